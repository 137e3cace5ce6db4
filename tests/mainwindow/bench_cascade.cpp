// Benchmarks of the colour editor's cascade on the real, shown main window:
// one slider change through ShowColor and everything it rewrites, and a thumb
// dragged across the whole range.
//
// Run as a Qt Test benchmark (timings, or -callgrind for instruction counts):
//   bench_cascade [Qt Test options]
// or, to count the instructions of many changes under callgrind:
//   bench_cascade --changes N
// which makes N slider changes after a warm-up, each inside the function
// changeSlider and each followed by the repaint a dragged thumb gets, so that
//   valgrind --tool=callgrind --toggle-collect='*changeSlider*' bench_cascade --changes N
// counts the changes themselves and nothing else;
//   bench_cascade --moves N
// drags the red slider's thumb with the mouse, one pixel to and fro, N times
// after a warm-up. Each move is the mouse-move event, the cascade it runs and
// the event processing that repaints and flushes the window, all inside the
// function moveThumb:
//   valgrind --tool=callgrind --toggle-collect='*moveThumb*' bench_cascade --moves N
//   bench_cascade --paints N
// makes N such moves and prints, for each, the widgets that got a paint event
// and the bounding rectangle of what they painted.
// The platform is the one QT_QPA_PLATFORM names (offscreen when unset).

#include "fieldedit.h"
#include "frmmain.h"
#include "sliderpart.h"

#include <QApplication>
#include <QFile>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The window on a library file of its own, shown, with the keyboard focus on
// the red slider as when its thumb is dragged.
class ShownWindow
{
public:
    ShownWindow()
    {
        const QString path = m_dir.filePath(QStringLiteral("color.lib"));
        if (!QFile::copy(QStringLiteral(TINTBOX_EMPTY_LIBRARY), path))
            qFatal("cannot copy the empty library");
        m_window = std::make_unique<frmMain>(path);
        m_window->setMessageHandler([](frmMain::MessageKind, const QString &text) {
            qFatal("unexpected message: %s", qPrintable(text));
        });
        m_window->setEndHandler([](int) {});
        if (!m_window->StartUp())
            qFatal("the window did not start");
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            qFatal("the window was not exposed");
        red = m_window->findChild<QScrollBar *>(QStringLiteral("HScroll1_0"));
        redDecimal = m_window->findChild<FieldEdit *>(QStringLiteral("Text1_0"));
        preview = m_window->findChild<QWidget *>(QStringLiteral("Label1"));
        if (!red || !redDecimal || !preview)
            qFatal("controls not found");
        red->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }

    QScrollBar *red = nullptr;
    FieldEdit *redDecimal = nullptr;
    QWidget *preview = nullptr;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<frmMain> m_window;
};

// Moves the slider between 100 and 101: one decimal field, one readout and one
// hexadecimal field change. Out of line, so that callgrind can count it alone.
Q_NEVER_INLINE void changeSlider(QScrollBar *slider)
{
    slider->setValue(slider->value() == 100 ? 101 : 100);
}

int countChanges(int count)
{
    ShownWindow shown;
    // The first changes load fonts and fill caches; they are not counted.
    for (int i = 0; i < 20; ++i) {
        shown.red->setValue(i % 2 == 0 ? 100 : 101);
        QCoreApplication::processEvents();
    }
    for (int i = 0; i < count; ++i) {
        changeSlider(shown.red);
        // The window repaints between two moves of a dragged thumb, so every
        // change finds the controls it marks for repainting clean.
        QCoreApplication::processEvents();
    }
    const QString expected = shown.red->value() == 100 ? QStringLiteral("100") : QStringLiteral("101");
    if (shown.redDecimal->text() != expected)
        qFatal("the cascade did not run");
    return 0;
}

// Counts the paint events of one widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget)
        : QObject(widget)
    {
        widget->installEventFilter(this);
    }
    Q_DISABLE_COPY(PaintCounter)

    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Notes every paint event of the application: the widget and the bounding
// rectangle of its region.
class PaintTracer : public QObject
{
public:
    PaintTracer() { qApp->installEventFilter(this); }
    ~PaintTracer() override { qApp->removeEventFilter(this); }
    Q_DISABLE_COPY(PaintTracer)

    // Prints what was painted since the last call, and forgets it.
    void print()
    {
        for (const QString &line : std::as_const(m_lines))
            std::printf("  %s\n", qPrintable(line));
        m_lines.clear();
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const QRect r = static_cast<QPaintEvent *>(event)->region().boundingRect();
            m_lines << QStringLiteral("%1 %2: %3,%4 %5x%6")
                           .arg(QString::fromLatin1(object->metaObject()->className()),
                                object->objectName())
                           .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        }
        return false;
    }

private:
    QStringList m_lines;
};

// Presses the mouse on the middle of a slider's thumb, as a drag begins.
QPoint pressThumb(QScrollBar *slider)
{
    const QRect thumb = sliderPart(slider, QStyle::SC_ScrollBarSlider);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, thumb.center());
    if (!slider->isSliderDown())
        qFatal("the press missed the thumb");
    return thumb.center();
}

// One move of the held thumb and the repaint it leads to. Out of line, so that
// callgrind can count it alone.
Q_NEVER_INLINE void moveThumb(QScrollBar *slider, QPoint to)
{
    QTest::mouseMove(slider, to);
    QCoreApplication::processEvents();
}

int countMoves(int count, bool trace)
{
    ShownWindow shown;
    shown.red->setValue(128);
    QCoreApplication::processEvents();
    const QPoint start = pressThumb(shown.red);
    const QPoint points[2] = {start + QPoint(1, 0), start};
    // The first moves load fonts and fill caches; they are not counted, so
    // they do not go through moveThumb.
    for (int i = 0; i < 20; ++i) {
        QTest::mouseMove(shown.red, points[i % 2]);
        QCoreApplication::processEvents();
    }
    const PaintCounter previewPaints(shown.preview);
    std::unique_ptr<PaintTracer> tracer;
    if (trace)
        tracer = std::make_unique<PaintTracer>();
    for (int i = 0; i < count; ++i) {
        const int from = shown.red->value();
        moveThumb(shown.red, points[i % 2]);
        if (tracer) {
            std::printf("move %d, value %d to %d, painted:\n", i + 1, from, shown.red->value());
            tracer->print();
        }
    }
    tracer.reset();
    QTest::mouseRelease(shown.red, Qt::LeftButton, Qt::NoModifier, points[(count + 1) % 2]);
    // Every move changed the colour and repainted the preview before the next.
    if (previewPaints.count != count)
        qFatal("%d moves repainted the preview %d times", count, previewPaints.count);
    if (shown.redDecimal->text() != QString::number(shown.red->value()))
        qFatal("the cascade did not run");
    return 0;
}

} // namespace

class CascadeBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void oneSliderChange();
    void thumbSweep();

private:
    std::unique_ptr<ShownWindow> m_shown;
};

void CascadeBenchmark::initTestCase()
{
    m_shown = std::make_unique<ShownWindow>();
}

void CascadeBenchmark::cleanupTestCase()
{
    m_shown.reset();
}

void CascadeBenchmark::oneSliderChange()
{
    QScrollBar *red = m_shown->red;
    red->setValue(100);
    QBENCHMARK {
        red->setValue(red->value() == 100 ? 101 : 100);
    }
    QCOMPARE(m_shown->redDecimal->text(), QString::number(red->value()));
}

void CascadeBenchmark::thumbSweep()
{
    // The thumb held and moved through every value, as a drag does: each move
    // sets the value at once and runs the whole cascade.
    QScrollBar *red = m_shown->red;
    red->setValue(128);
    red->setSliderDown(true);
    QBENCHMARK {
        for (int v = 0; v < 256; ++v)
            red->setSliderPosition(v);
    }
    red->setSliderDown(false);
    QCOMPARE(red->value(), 255);
    QCOMPARE(m_shown->redDecimal->text(), QStringLiteral("255"));
}

int main(int argc, char *argv[])
{
    // Figures from the same platform as the tests, unless told otherwise.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--changes") == 0)
        return countChanges(QByteArray(argv[2]).toInt());
    if (argc == 3 && std::strcmp(argv[1], "--moves") == 0)
        return countMoves(QByteArray(argv[2]).toInt(), false);
    if (argc == 3 && std::strcmp(argv[1], "--paints") == 0)
        return countMoves(QByteArray(argv[2]).toInt(), true);
    CascadeBenchmark benchmark;
    return QTest::qExec(&benchmark, argc, argv);
}

#include "bench_cascade.moc"
