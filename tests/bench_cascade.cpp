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
// counts the changes themselves and nothing else.

#include "fieldedit.h"
#include "frmmain.h"

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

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
        if (!red || !redDecimal)
            qFatal("controls not found");
        red->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }

    QScrollBar *red = nullptr;
    FieldEdit *redDecimal = nullptr;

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
    CascadeBenchmark benchmark;
    return QTest::qExec(&benchmark, argc, argv);
}

#include "bench_cascade.moc"
