// The colour editor on the real main window: sliders, readouts, decimal and
// hexadecimal fields, driven by real key and mouse events and by the widgets'
// own setters, with the change cascades running through the widgets' signals.

#include "colorbox.h"
#include "colorcodes.h"
#include "editorspies.h"
#include "fieldedit.h"
#include "frmmain.h"
#include "frmversion.h"
#include "sliderpart.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <memory>

// QtCore's hook that sees every signal emission begin and end, the one behind
// QtTest's -vs option. It is the only way to watch how deep the change handlers
// nest: a slot connected here runs after the window's own handlers, never
// around them. QtCore exports it without a public header, so it is declared
// here as QtCore declares it.
struct QSignalSpyCallbackSet
{
    using BeginCallback = void (*)(QObject *caller, int signalIndex, void **argv);
    using EndCallback = void (*)(QObject *caller, int signalIndex);
    BeginCallback signal_begin_callback;
    BeginCallback slot_begin_callback;
    EndCallback signal_end_callback;
    EndCallback slot_end_callback;
};
void qt_register_signal_spy_callbacks(QSignalSpyCallbackSet *callback_set);

namespace {

struct Rgb
{
    int r = 0;
    int g = 0;
    int b = 0;
    int operator[](int c) const { return c == 0 ? r : c == 1 ? g : b; }
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

char *toString(const Rgb &rgb)
{
    return qstrdup(QByteArray("(" + QByteArray::number(rgb.r) + ", " + QByteArray::number(rgb.g)
                              + ", " + QByteArray::number(rgb.b) + ")"));
}

char *toString(const QList<Rgb> &path)
{
    QByteArray text;
    for (const Rgb &rgb : path) {
        char *one = toString(rgb);
        text += one;
        text += ' ';
        delete[] one;
    }
    return qstrdup(text);
}

const QString RangeMessage = QStringLiteral("Specify between 0 and 255");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The index of a signal among all signals of its class, as the spy hook counts.
int signalIndex(const QMetaMethod &signal)
{
    const QMetaObject *meta = signal.enclosingMetaObject();
    int index = 0;
    for (int m = 0; m < signal.methodIndex(); ++m) {
        if (meta->method(m).methodType() == QMetaMethod::Signal)
            ++index;
    }
    return index;
}

// Follows how deeply the emissions of the editor's change signals nest.
class CascadeDepth
{
public:
    CascadeDepth(const QList<QObject *> &sliders, const QList<QObject *> &fields)
        : m_sliders(sliders)
        , m_fields(fields)
        , m_valueChanged(signalIndex(QMetaMethod::fromSignal(&QScrollBar::valueChanged)))
        , m_textChanged(signalIndex(QMetaMethod::fromSignal(&QLineEdit::textChanged)))
    {
        s_current = this;
        static QSignalSpyCallbackSet callbacks{&begin, nullptr, &end, nullptr};
        qt_register_signal_spy_callbacks(&callbacks);
    }
    ~CascadeDepth()
    {
        qt_register_signal_spy_callbacks(nullptr);
        s_current = nullptr;
    }
    Q_DISABLE_COPY(CascadeDepth)

    // The deepest nesting since the last reset; 1 is a change that set off none.
    int maxDepth() const { return m_max; }
    int depth() const { return m_depth; }
    void reset() { m_max = 0; }

private:
    bool counts(QObject *caller, int index) const
    {
        return (index == m_valueChanged && m_sliders.contains(caller))
               || (index == m_textChanged && m_fields.contains(caller));
    }
    static void begin(QObject *caller, int index, void **)
    {
        if (s_current && s_current->counts(caller, index))
            s_current->m_max = std::max(s_current->m_max, ++s_current->m_depth);
    }
    static void end(QObject *caller, int index)
    {
        if (s_current && s_current->counts(caller, index))
            --s_current->m_depth;
    }

    static inline CascadeDepth *s_current = nullptr;
    QList<QObject *> m_sliders;
    QList<QObject *> m_fields;
    int m_valueChanged;
    int m_textChanged;
    int m_depth = 0;
    int m_max = 0;
};

// Key events for the typing tables: characters typed, and one key pressed.
QTestEventList typed(const char *keys)
{
    QTestEventList events;
    events.addKeyClicks(QString::fromLatin1(keys));
    return events;
}

QTestEventList pressed(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTestEventList events;
    events.addKeyClick(key, modifiers);
    return events;
}

} // namespace

class EditorTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpState();
    void sliderShowsColour_data();
    void sliderShowsColour();
    void sliderDraggedShowsEveryMove();
    void sameSliderValueRunsNothing();
    void rewriteOfSameTextResetsEditing();
    void decimalField_data();
    void decimalField();
    void decimalWorkedCascade();
    void hexField_data();
    void hexField();
    void hexPairsWrittenInOrder();
    void hexWorkedCascade_data();
    void hexWorkedCascade();
    void hexPairsWaitForOneCharacterField();
    void sliderMoveWinsOverStalePair();
    void clickSelectsWholeText_data();
    void clickSelectsWholeText();
    void tabSelectsWholeText();
    void windowShortcutsWinInField_data();
    void windowShortcutsWinInField();
    void exitEndsWithoutSaving_data();
    void exitEndsWithoutSaving();
    void closingSavesAndEnds();
    void controlsHaveDistinctAccessibleNames();
    void randomEditsComeToRest();

private:
    struct Message
    {
        frmMain::MessageKind kind;
        QString text;
        Rgb sliders;  // the colour while the message box is open
    };

    Rgb sliders() const;
    void setColour(const Rgb &rgb);
    void clickInto(QWidget *widget);
    // A click that moves the focus into the field from elsewhere.
    void focusByClick(QWidget *widget);
    // Every control that shows the colour shows the sliders' colour in its
    // standard form; the readouts as ChannelText, or padded once padded is true.
    void verifyShowsSliders(bool padded = false);
    QStringList texts(const std::array<FieldEdit *, 3> &fields) const;
    QStringList readoutTexts() const;

    QByteArray m_emptyLibrary;   // as the package installs it
    QByteArray m_fixtureLibrary; // the same library with blanks before each comma
    QDateTime m_fixtureTime;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_libraryPath;
    std::unique_ptr<frmMain> m_window;
    QList<Message> m_messages;
    QList<int> m_ends;
    QStringList m_readoutsAtStartUp;

    ColorBox *m_preview = nullptr;
    std::array<QScrollBar *, 3> m_slider{};
    std::array<FieldEdit *, 3> m_decimal{};
    std::array<FieldEdit *, 3> m_hex{};
    std::array<QLabel *, 3> m_readout{};
};

void EditorTest::initTestCase()
{
    // Closing the window must leave the test running.
    QApplication::setQuitOnLastWindowClosed(false);

    m_emptyLibrary = readFile(QStringLiteral(TINTBOX_EMPTY_LIBRARY));
    QCOMPARE(m_emptyLibrary.size(), 580);
    // Blanks before the comma read the same, so the window starts alike, but a
    // rewrite of the file shows.
    m_fixtureLibrary = m_emptyLibrary;
    m_fixtureLibrary.replace("\",     \"", "\"  ,     \"");
    QVERIFY(m_fixtureLibrary != m_emptyLibrary);
    m_fixtureTime = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
}

void EditorTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_libraryPath = m_dir->filePath(QStringLiteral("color.lib"));
    {
        QFile file(m_libraryPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(m_fixtureLibrary), m_fixtureLibrary.size());
        QVERIFY(file.flush());
        // An old time, so that any write of the file would change it.
        QVERIFY(file.setFileTime(m_fixtureTime, QFileDevice::FileModificationTime));
    }

    m_window = std::make_unique<frmMain>(m_libraryPath);
    m_preview = m_window->findChild<ColorBox *>(QStringLiteral("Label1"));
    QVERIFY(m_preview);
    const char *const readoutNames[3] = {"lblR", "lblG", "lblB"};
    for (int c = 0; c < 3; ++c) {
        m_slider[c] = m_window->findChild<QScrollBar *>(QStringLiteral("HScroll1_%1").arg(c));
        m_decimal[c] = m_window->findChild<FieldEdit *>(QStringLiteral("Text1_%1").arg(c));
        m_hex[c] = m_window->findChild<FieldEdit *>(QStringLiteral("Text2_%1").arg(c));
        m_readout[c] = m_window->findChild<QLabel *>(QLatin1String(readoutNames[c]));
        QVERIFY(m_slider[c] && m_decimal[c] && m_hex[c] && m_readout[c]);
    }
    m_window->setMessageHandler([this](frmMain::MessageKind kind, const QString &text) {
        m_messages.append({kind, text, sliders()});
    });
    m_window->setEndHandler([this](int exitCode) { m_ends.append(exitCode); });

    QVERIFY(m_window->StartUp());
    // Read before any event runs, so before the timer's first tick.
    m_readoutsAtStartUp = readoutTexts();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void EditorTest::cleanup()
{
    frmVersion::closeInstance();
    m_window.reset();
    m_dir.reset();
    m_messages.clear();
    m_ends.clear();
}

Rgb EditorTest::sliders() const
{
    return {m_slider[0]->value(), m_slider[1]->value(), m_slider[2]->value()};
}

void EditorTest::setColour(const Rgb &rgb)
{
    for (int c = 0; c < 3; ++c)
        m_slider[c]->setValue(rgb[c]);
}

void EditorTest::clickInto(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
}

void EditorTest::focusByClick(QWidget *widget)
{
    QWidget *elsewhere = widget == m_slider[0] ? m_slider[1] : m_slider[0];
    elsewhere->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), elsewhere);
    clickInto(widget);
    QCOMPARE(QApplication::focusWidget(), widget);
}

QStringList EditorTest::texts(const std::array<FieldEdit *, 3> &fields) const
{
    return {fields[0]->text(), fields[1]->text(), fields[2]->text()};
}

QStringList EditorTest::readoutTexts() const
{
    return {m_readout[0]->text(), m_readout[1]->text(), m_readout[2]->text()};
}

void EditorTest::verifyShowsSliders(bool padded)
{
    using namespace ColorCodes;
    const Rgb rgb = sliders();
    QCOMPARE(m_preview->backColor(), ColorValue(rgb[0], rgb[1], rgb[2]));
    for (int c = 0; c < 3; ++c) {
        QCOMPARE(m_decimal[c]->text(), ChannelText(rgb[c]));
        QCOMPARE(m_hex[c]->text(), HexadecimalPair(rgb[c]));
        QCOMPARE(m_readout[c]->text(), padded ? PaddedChannelText(rgb[c]) : ChannelText(rgb[c]));
    }
}

void EditorTest::startUpState()
{
    QTRY_COMPARE(QApplication::focusWidget(), m_hex[0]);
    QCOMPARE(m_hex[0]->selectedText(), QStringLiteral("00"));
    QCOMPARE(sliders(), (Rgb{0, 0, 0}));
    QCOMPARE(texts(m_decimal), (QStringList{"0", "0", "0"}));
    QCOMPARE(texts(m_hex), (QStringList{"00", "00", "00"}));
    QCOMPARE(m_preview->backColor(), 0u);
    QVERIFY(m_messages.isEmpty());
    QVERIFY(m_ends.isEmpty());
    QCOMPARE(m_readoutsAtStartUp, (QStringList{"0", "0", "0"}));
    QTRY_COMPARE(readoutTexts(), (QStringList{"000", "000", "000"}));
}

void EditorTest::sliderShowsColour_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("padded");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<quint32>("preview");

    QTest::newRow("red 0") << 0 << 0 << "0" << "000" << "00" << 0u;
    QTest::newRow("red 5") << 0 << 5 << "5" << "005" << "05" << 5u;
    QTest::newRow("red 9") << 0 << 9 << "9" << "009" << "09" << 9u;
    QTest::newRow("red 10") << 0 << 10 << "10" << "010" << "0A" << 10u;
    QTest::newRow("red 15") << 0 << 15 << "15" << "015" << "0F" << 15u;
    QTest::newRow("red 16") << 0 << 16 << "16" << "016" << "10" << 16u;
    QTest::newRow("red 160") << 0 << 160 << "160" << "160" << "A0" << 160u;
    QTest::newRow("red 255") << 0 << 255 << "255" << "255" << "FF" << 255u;
    QTest::newRow("green 255") << 1 << 255 << "255" << "255" << "FF" << 65280u;
    QTest::newRow("blue 255") << 2 << 255 << "255" << "255" << "FF" << 16711680u;
}

void EditorTest::sliderShowsColour()
{
    QFETCH(int, channel);
    QFETCH(int, value);
    QFETCH(QString, decimal);
    QFETCH(QString, padded);
    QFETCH(QString, hex);
    QFETCH(quint32, preview);

    // Given the channel at another value, padded by a tick.
    m_slider[channel]->setValue(77);
    QTRY_COMPARE(m_readout[channel]->text(), QStringLiteral("077"));

    // When the slider moves to the value.
    m_slider[channel]->setValue(value);

    // Then, before any tick, every control shows it; the readout is padded later.
    QCOMPARE(m_preview->backColor(), preview);
    for (int c = 0; c < 3; ++c) {
        const bool moved = c == channel;
        QCOMPARE(m_slider[c]->value(), moved ? value : 0);
        QCOMPARE(m_decimal[c]->text(), moved ? decimal : QStringLiteral("0"));
        QCOMPARE(m_readout[c]->text(), moved ? decimal : QStringLiteral("0"));
        QCOMPARE(m_hex[c]->text(), moved ? hex : QStringLiteral("00"));
    }
    QStringList afterTick{"000", "000", "000"};
    afterTick[channel] = padded;
    QTRY_COMPARE(readoutTexts(), afterTick);
    QVERIFY(m_messages.isEmpty());
}

void EditorTest::sliderDraggedShowsEveryMove()
{
    // Given the green thumb held with the mouse.
    QScrollBar *bar = m_slider[1];
    const QRect thumb = sliderPart(bar, QStyle::SC_ScrollBarSlider);
    QVERIFY(thumb.isValid());
    QPoint at = thumb.center();
    QTest::mousePress(bar, Qt::LeftButton, {}, at);
    QVERIFY(bar->isSliderDown());

    // When it is dragged to the right, then every move shows the new colour at
    // once, while the button is still down.
    int previous = bar->value();
    for (int move = 0; move < 3; ++move) {
        at += QPoint(12, 0);
        QTest::mouseMove(bar, at);
        QVERIFY(bar->isSliderDown());
        QVERIFY2(bar->value() > previous, "the thumb did not move");
        previous = bar->value();
        verifyShowsSliders();
        if (QTest::currentTestFailed())
            return;
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
    QCOMPARE(bar->value(), previous);
    verifyShowsSliders();
}

void EditorTest::sameSliderValueRunsNothing()
{
    // Given a colour whose readouts have been padded.
    setColour({10, 20, 30});
    QTRY_COMPARE(readoutTexts(), (QStringList{"010", "020", "030"}));
    const EditorSpies editorSpies(*m_window);

    // When each slider is set to the value it holds.
    setColour({10, 20, 30});

    // Then nothing ran: no signal, and the readouts were not rewritten.
    QCOMPARE(editorSpies.changed(), QString());
    QCOMPARE(readoutTexts(), (QStringList{"010", "020", "030"}));
}

void EditorTest::rewriteOfSameTextResetsEditing()
{
    // Given green edited by hand back to the text it had (so it has undo
    // history) and left, and the blue hexadecimal field focused with its pair
    // selected.
    setColour({0, 12, 0});
    focusByClick(m_decimal[1]);
    QTest::keyClick(m_decimal[1], Qt::Key_End);
    QTest::keyClick(m_decimal[1], Qt::Key_A);
    QTest::keyClick(m_decimal[1], Qt::Key_Backspace);
    QCOMPARE(m_decimal[1]->text(), QStringLiteral("12"));
    QVERIFY(m_decimal[1]->isUndoAvailable());
    focusByClick(m_hex[2]);
    QVERIFY(m_hex[2]->hasSelectedText());

    // When red moves, ShowColor writes both fields with the texts they hold.
    m_slider[0]->setValue(1);

    // Then both are left as a write of their text leaves a line edit.
    QCOMPARE(m_decimal[1]->text(), QStringLiteral("12"));
    QVERIFY(!m_decimal[1]->isUndoAvailable());
    QCOMPARE(m_decimal[1]->cursorPosition(), 2);
    QCOMPARE(m_hex[2]->text(), QStringLiteral("00"));
    QVERIFY(!m_hex[2]->hasSelectedText());
    QCOMPARE(m_hex[2]->cursorPosition(), 2);
}

void EditorTest::decimalField_data()
{
    // What happens in the green decimal field, focused by a click (which
    // selects its text) and then edited; red and blue stay 100 and 200.
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QTestEventList>("edit");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("messages");

    const QTestEventList paste = pressed(Qt::Key_Insert, Qt::ShiftModifier);
    const QTestEventList erase = pressed(Qt::Key_Backspace);

    QTest::newRow("255") << 0 << QString() << typed("255") << 255 << "255" << 0;
    // Typing passes through 2 and 25, so the refused value leaves a changed channel.
    QTest::newRow("256 typed") << 0 << QString() << typed("256") << 0 << "0" << 1;
    QTest::newRow("999 over 40") << 40 << "999" << paste << 0 << "0" << 1;
    QTest::newRow("999 over 0 stays empty") << 0 << "999" << paste << 0 << "" << 1;
    QTest::newRow("-1 over 40") << 40 << "-1" << paste << 0 << "0" << 1;
    QTest::newRow("-1 typed over 0") << 0 << QString() << typed("-1") << 0 << "" << 1;
    QTest::newRow("12a kept") << 12 << QString() << typed("12a") << 12 << "12a" << 0;
    QTest::newRow("12a replaced") << 0 << "12a" << paste << 12 << "12" << 0;
    QTest::newRow("2.5 typed") << 0 << QString() << typed("2.5") << 2 << "2.5" << 0;
    QTest::newRow("2.5 over 40") << 40 << "2.5" << paste << 2 << "2" << 0;
    QTest::newRow("3.5 typed") << 0 << QString() << typed("3.5") << 4 << "4" << 0;
    QTest::newRow(".5 over 40") << 40 << ".5" << paste << 0 << "0" << 0;
    QTest::newRow("-.4 over 40") << 40 << "-.4" << paste << 0 << "0" << 0;
    QTest::newRow("blank 7") << 0 << QString() << typed(" 7") << 7 << "7" << 0;
    QTest::newRow("abc over 40") << 40 << "abc" << paste << 0 << "0" << 0;
    QTest::newRow("emptied over 40") << 40 << QString() << erase << 0 << "0" << 0;
    QTest::newRow("emptied over 0") << 0 << QString() << erase << 0 << "" << 0;
    QTest::newRow("long paste cut") << 0 << "1234" << paste << 123 << "123" << 0;
}

void EditorTest::decimalField()
{
    QFETCH(int, start);
    QFETCH(QString, clipboard);
    QFETCH(QTestEventList, edit);
    QFETCH(int, channel);
    QFETCH(QString, field);
    QFETCH(int, messages);

    setColour({100, start, 200});
    if (!clipboard.isEmpty())
        QGuiApplication::clipboard()->setText(clipboard);
    focusByClick(m_decimal[1]);
    QCOMPARE(m_decimal[1]->selectedText(), m_decimal[1]->text());

    edit.simulate(m_decimal[1]);

    QCOMPARE(sliders(), (Rgb{100, channel, 200}));
    QCOMPARE(m_decimal[1]->text(), field);
    QCOMPARE(m_hex[1]->text(), ColorCodes::HexadecimalPair(channel));
    QCOMPARE(texts(m_decimal)[0], QStringLiteral("100"));
    QCOMPARE(texts(m_decimal)[2], QStringLiteral("200"));
    QCOMPARE(m_messages.size(), messages);
    for (const Message &message : std::as_const(m_messages)) {
        QCOMPARE(message.kind, frmMain::MessageKind::Mistake);
        QCOMPARE(message.text, RangeMessage);
    }
}

void EditorTest::decimalWorkedCascade()
{
    // Given green at 25, its field showing "25", with the cursor behind it.
    setColour({100, 25, 200});
    focusByClick(m_decimal[1]);
    QTest::keyClick(m_decimal[1], Qt::Key_End);
    QSignalSpy greenText(m_decimal[1], &QLineEdit::textChanged);
    QSignalSpy red(m_slider[0], &QScrollBar::valueChanged);
    QSignalSpy green(m_slider[1], &QScrollBar::valueChanged);
    QSignalSpy blue(m_slider[2], &QScrollBar::valueChanged);

    // When a "6" is typed.
    QTest::keyClick(m_decimal[1], Qt::Key_6);

    // Then the message came while green still held 25; the field was emptied
    // and green became 0, which rewrote the field. The spy's slot runs after the
    // window's handler, so it sees the nested writes first.
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].text, RangeMessage);
    QCOMPARE(m_messages[0].sliders, (Rgb{100, 25, 200}));
    QCOMPARE(greenText.count(), 3);
    QCOMPARE(greenText[0][0].toString(), QStringLiteral("0"));
    QCOMPARE(greenText[1][0].toString(), QString());
    QCOMPARE(greenText[2][0].toString(), QStringLiteral("256"));
    QCOMPARE(green.count(), 1);
    QCOMPARE(green[0][0].toInt(), 0);
    QCOMPARE(red.count(), 0);
    QCOMPARE(blue.count(), 0);
    verifyShowsSliders();
}

void EditorTest::hexField_data()
{
    // Keys typed into one hexadecimal field after a click selected its pair.
    QTest::addColumn<Rgb>("start");
    QTest::addColumn<int>("field");
    QTest::addColumn<QTestEventList>("edit");
    QTest::addColumn<Rgb>("end");
    QTest::addColumn<QString>("text");

    const QTestEventList erase = pressed(Qt::Key_Backspace);

    QTest::newRow("ff kept when red was 255") << Rgb{255, 0, 0} << 0 << typed("ff")
                                              << Rgb{255, 0, 0} << "ff";
    QTest::newRow("ff shown as FF") << Rgb{0, 0, 0} << 0 << typed("ff") << Rgb{255, 0, 0} << "FF";
    QTest::newRow("0A") << Rgb{0, 0, 0} << 1 << typed("0A") << Rgb{0, 10, 0} << "0A";
    QTest::newRow("A0") << Rgb{0, 0, 0} << 1 << typed("A0") << Rgb{0, 160, 0} << "A0";
    QTest::newRow("a0") << Rgb{0, 0, 0} << 1 << typed("a0") << Rgb{0, 160, 0} << "A0";
    QTest::newRow("one character") << Rgb{1, 2, 3} << 2 << typed("A") << Rgb{1, 2, 3} << "A";
    QTest::newRow("pair deleted") << Rgb{1, 2, 3} << 2 << erase << Rgb{1, 2, 0} << "00";
    QTest::newRow("not a hex digit") << Rgb{1, 2, 3} << 1 << typed("G1") << Rgb{1, 2, 3} << "G1";
    QTest::newRow("third character cut") << Rgb{0, 0, 0} << 0 << typed("abc") << Rgb{171, 0, 0}
                                         << "AB";
}

void EditorTest::hexField()
{
    QFETCH(Rgb, start);
    QFETCH(int, field);
    QFETCH(QTestEventList, edit);
    QFETCH(Rgb, end);
    QFETCH(QString, text);

    setColour(start);
    focusByClick(m_hex[field]);
    QCOMPARE(m_hex[field]->selectedText(), m_hex[field]->text());

    edit.simulate(m_hex[field]);

    QCOMPARE(sliders(), end);
    QCOMPARE(m_hex[field]->text(), text);
    for (int c = 0; c < 3; ++c) {
        QCOMPARE(m_decimal[c]->text(), ColorCodes::ChannelText(end[c]));
        if (c != field)
            QCOMPARE(m_hex[c]->text(), ColorCodes::HexadecimalPair(end[c]));
    }
    QVERIFY(m_messages.isEmpty());
}

void EditorTest::hexPairsWrittenInOrder()
{
    // Given a colour whose fields all hold pairs.
    setColour({30, 40, 50});
    QList<Rgb> path;
    for (QScrollBar *bar : m_slider)
        connect(bar, &QScrollBar::valueChanged, this, [&] { path.append(sliders()); });

    // When three pairs are written in order, as a swatch or a slot does.
    m_hex[0]->setText(QStringLiteral("05"));
    m_hex[1]->setText(QStringLiteral("A0"));
    m_hex[2]->setText(QStringLiteral("FF"));

    // Then each write moved one channel, in order.
    QCOMPARE(path, (QList<Rgb>{{5, 40, 50}, {5, 160, 50}, {5, 160, 255}}));
    QCOMPARE(texts(m_decimal), (QStringList{"5", "160", "255"}));
    verifyShowsSliders();
}

void EditorTest::hexWorkedCascade_data()
{
    // The texts the green field took, as a spy sees them: its slot runs after
    // the window's handler, so a nested rewrite comes before the typed text
    // that caused it.
    QTest::addColumn<int>("green");
    QTest::addColumn<QStringList>("fieldTexts");
    QTest::addColumn<int>("greenChanges");
    QTest::addColumn<QString>("finalText");

    QTest::newRow("green changes") << 40 << QStringList{"a", "AB", "ab"} << 1 << "AB";
    QTest::newRow("green already 171") << 171 << QStringList{"a", "ab"} << 0 << "ab";
}

void EditorTest::hexWorkedCascade()
{
    QFETCH(int, green);
    QFETCH(QStringList, fieldTexts);
    QFETCH(int, greenChanges);
    QFETCH(QString, finalText);

    setColour({30, green, 50});
    focusByClick(m_hex[1]);
    QSignalSpy greenText(m_hex[1], &QLineEdit::textChanged);
    QSignalSpy red(m_slider[0], &QScrollBar::valueChanged);
    QSignalSpy greenValue(m_slider[1], &QScrollBar::valueChanged);
    QSignalSpy blue(m_slider[2], &QScrollBar::valueChanged);

    QTest::keyClicks(m_hex[1], QStringLiteral("ab"));

    QStringList seen;
    for (const QList<QVariant> &args : std::as_const(greenText))
        seen << args[0].toString();
    QCOMPARE(seen, fieldTexts);
    QCOMPARE(greenValue.count(), greenChanges);
    QCOMPARE(red.count(), 0);
    QCOMPARE(blue.count(), 0);
    QCOMPARE(sliders(), (Rgb{30, 171, 50}));
    QCOMPARE(m_decimal[1]->text(), QStringLiteral("171"));
    QCOMPARE(m_hex[1]->text(), finalText);
}

void EditorTest::hexPairsWaitForOneCharacterField()
{
    // Given blue holding one typed character.
    setColour({1, 2, 3});
    focusByClick(m_hex[2]);
    QTest::keyClicks(m_hex[2], QStringLiteral("C"));

    // When pairs are typed into red and green, no colour is set yet.
    focusByClick(m_hex[0]);
    QTest::keyClicks(m_hex[0], QStringLiteral("11"));
    focusByClick(m_hex[1]);
    QTest::keyClicks(m_hex[1], QStringLiteral("22"));
    QCOMPARE(sliders(), (Rgb{1, 2, 3}));
    QCOMPARE(texts(m_hex), (QStringList{"11", "22", "C"}));

    // Then completing blue applies all three pairs as they were typed.
    focusByClick(m_hex[2]);
    QTest::keyClicks(m_hex[2], QStringLiteral("33"));
    QCOMPARE(sliders(), (Rgb{0x11, 0x22, 0x33}));
    verifyShowsSliders();
}

void EditorTest::sliderMoveWinsOverStalePair()
{
    // Given green holding one character and blue a typed pair that names
    // another value than the blue slider's.
    setColour({10, 20, 30});
    focusByClick(m_hex[1]);
    QTest::keyClicks(m_hex[1], QStringLiteral("A"));
    focusByClick(m_hex[2]);
    QTest::keyClicks(m_hex[2], QStringLiteral("7F"));
    QCOMPARE(sliders(), (Rgb{10, 20, 30}));
    QSignalSpy blue(m_slider[2], &QScrollBar::valueChanged);

    // When red moves.
    m_slider[0]->setValue(99);

    // Then rewriting green completed three pairs and briefly set blue from the
    // stale pair, but the run of the move wrote its own blue last.
    QCOMPARE(blue.count(), 2);
    QCOMPARE(blue[0][0].toInt(), 127);
    QCOMPARE(blue[1][0].toInt(), 30);
    QCOMPARE(sliders(), (Rgb{99, 20, 30}));
    verifyShowsSliders();
}

void EditorTest::clickSelectsWholeText_data()
{
    QTest::addColumn<QString>("field");
    for (const char *name : {"Text1_0", "Text1_1", "Text1_2", "Text2_0", "Text2_1", "Text2_2"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void EditorTest::clickSelectsWholeText()
{
    QFETCH(QString, field);
    setColour({255, 16, 5});
    auto *edit = m_window->findChild<FieldEdit *>(field);
    QVERIFY(edit);
    // A press near the left edge would put the cursor at the start.
    focusByClick(edit);

    QVERIFY(!edit->text().isEmpty());
    QCOMPARE(edit->selectedText(), edit->text());
    QCOMPARE(edit->selectionStart(), 0);
}

void EditorTest::tabSelectsWholeText()
{
    setColour({255, 16, 5});
    QTRY_COMPARE(QApplication::focusWidget(), m_hex[0]);
    QSet<QWidget *> visited;
    // Sixteen controls and the two swatch grids take the focus; a round of
    // Tab comes back to the first.
    for (int press = 0; press < 18; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (auto *edit = qobject_cast<FieldEdit *>(QApplication::focusWidget())) {
            visited.insert(edit);
            QVERIFY2(edit->selectedText() == edit->text(), qPrintable(edit->objectName()));
            QVERIFY(!edit->text().isEmpty());
        }
    }
    QCOMPARE(QApplication::focusWidget(), m_hex[0]);
    QCOMPARE(visited.size(), 6);
}

enum class ShortcutEffect { Ends, Adds, OpensVersion, Copies };

void EditorTest::windowShortcutsWinInField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("effect");

    QTest::newRow("Ctrl+X in red decimal") << "Text1_0" << int(Qt::Key_X) << int(ShortcutEffect::Ends);
    QTest::newRow("Ctrl+A in green hex") << "Text2_1" << int(Qt::Key_A) << int(ShortcutEffect::Adds);
    QTest::newRow("Ctrl+V in blue decimal")
        << "Text1_2" << int(Qt::Key_V) << int(ShortcutEffect::OpensVersion);
    QTest::newRow("Ctrl+H in red hex") << "Text2_0" << int(Qt::Key_H) << int(ShortcutEffect::Copies);
}

void EditorTest::windowShortcutsWinInField()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(int, effect);

    // Given a field focused by a click, its text selected, and something to
    // paste: cutting or pasting would change the field.
    auto *edit = m_window->findChild<FieldEdit *>(field);
    QVERIFY(edit);
    focusByClick(edit);
    QVERIFY(edit->hasSelectedText());
    const QString before = edit->text();
    QGuiApplication::clipboard()->setText(QStringLiteral("77"));

    QTest::keyClick(edit, Qt::Key(key), Qt::ControlModifier);

    QCOMPARE(edit->text(), before);
    switch (ShortcutEffect(effect)) {
    case ShortcutEffect::Ends:
        QCOMPARE(m_ends, QList<int>{0});
        QCOMPARE(readFile(m_libraryPath), m_fixtureLibrary);
        QCOMPARE(QFileInfo(m_libraryPath).lastModified(), m_fixtureTime);
        break;
    case ShortcutEffect::Adds:
        QCOMPARE(m_window->LibraryCount(), 1);
        QVERIFY(readFile(m_libraryPath).startsWith("\"#000000\",     \"000,000,000\"\r\n"));
        QVERIFY(m_ends.isEmpty());
        break;
    case ShortcutEffect::OpensVersion: {
        QWidget *version = nullptr;
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows) {
            if (w != m_window.get() && w->isVisible()
                && w->windowTitle() == QStringLiteral("Version"))
                version = w;
        }
        QVERIFY2(version, "no version window is shown");
        QVERIFY(m_ends.isEmpty());
        break;
    }
    case ShortcutEffect::Copies:
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("000000"));
        QVERIFY(m_ends.isEmpty());
        break;
    }
    QVERIFY(m_messages.isEmpty());
}

void EditorTest::exitEndsWithoutSaving_data()
{
    QTest::addColumn<bool>("button");
    QTest::newRow("End button") << true;
    QTest::newRow("Exit menu item") << false;
}

void EditorTest::exitEndsWithoutSaving()
{
    QFETCH(bool, button);
    if (button) {
        auto *end = m_window->findChild<QPushButton *>(QStringLiteral("cmdExit"));
        QVERIFY(end);
        QTest::mouseClick(end, Qt::LeftButton);
    } else {
        auto *exit = m_window->findChild<QAction *>(QStringLiteral("MenuExit"));
        QVERIFY(exit);
        exit->trigger();
    }
    QCOMPARE(m_ends, QList<int>{0});
    QCOMPARE(readFile(m_libraryPath), m_fixtureLibrary);
    QCOMPARE(QFileInfo(m_libraryPath).lastModified(), m_fixtureTime);
}

void EditorTest::closingSavesAndEnds()
{
    QVERIFY(m_window->close());
    QCOMPARE(m_ends, QList<int>{0});
    QCOMPARE(readFile(m_libraryPath), m_emptyLibrary);
}

void EditorTest::controlsHaveDistinctAccessibleNames()
{
    QSet<QString> names;
    QList<QWidget *> controls;
    for (int c = 0; c < 3; ++c)
        controls << m_slider[c] << m_decimal[c] << m_hex[c];
    for (QWidget *control : std::as_const(controls)) {
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        names.insert(control->accessibleName());
    }
    QCOMPARE(names.size(), controls.size());
}

void EditorTest::randomEditsComeToRest()
{
    QList<QObject *> sliderObjects(m_slider.begin(), m_slider.end());
    QList<QObject *> fieldObjects(m_decimal.begin(), m_decimal.end());
    fieldObjects.append(QList<QObject *>(m_hex.begin(), m_hex.end()));
    CascadeDepth depth(sliderObjects, fieldObjects);

    // Characters a person might type into either kind of field.
    const QString typeable = QStringLiteral("0123456789abcdefABCDEFg.- x");
    const QString hexDigits = QStringLiteral("0123456789ABCDEFabcdef");
    const QList<QAbstractSlider::SliderAction> actions = {
        QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
        QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
        QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum,
    };
    std::array<FieldEdit *, 6> fields{m_decimal[0], m_decimal[1], m_decimal[2],
                                      m_hex[0],     m_hex[1],     m_hex[2]};

    QRandomGenerator random(20240917);
    int sliderSteps = 0;
    int movedSteps = 0;
    int deepest = 0;
    for (int step = 0; step < 4000; ++step) {
        depth.reset();
        bool sliderDriven = false;
        QString what;
        const int kind = random.bounded(10);
        if (kind <= 1) {
            FieldEdit *edit = fields[random.bounded(6)];
            what = QStringLiteral("click into %1").arg(edit->objectName());
            clickInto(edit);
        } else if (kind <= 4) {
            const QChar ch = typeable[random.bounded(typeable.size())];
            what = QStringLiteral("type '%1'").arg(ch);
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
        } else if (kind == 5) {
            const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End};
            const Qt::Key key = keys[random.bounded(4)];
            what = QStringLiteral("key %1").arg(int(key));
            QTest::keyClick(QApplication::focusWidget(), key);
        } else if (kind <= 7) {
            const int channel = random.bounded(3);
            QScrollBar *bar = m_slider[channel];
            const int value = random.bounded(256);
            what = QStringLiteral("%1 set to %2").arg(bar->objectName()).arg(value);
            Rgb expected = sliders();
            (channel == 0 ? expected.r : channel == 1 ? expected.g : expected.b) = value;
            if (random.bounded(2)) {
                bar->setValue(value);
            } else {
                // A drag: the value follows the thumb while it is held.
                bar->setSliderDown(true);
                bar->setSliderPosition(value);
                bar->setSliderDown(false);
            }
            // Whatever the fields held, the move's own colour is the one that stays.
            QVERIFY2(sliders() == expected, qPrintable(what));
            sliderDriven = true;
        } else if (kind == 8) {
            QScrollBar *bar = m_slider[random.bounded(3)];
            const auto action = actions[random.bounded(actions.size())];
            what = QStringLiteral("%1 action %2").arg(bar->objectName()).arg(int(action));
            bar->triggerAction(action);
            sliderDriven = true;
        } else {
            // Three pairs written in order, as a swatch or a library slot does.
            QString pairs[3];
            for (QString &pair : pairs) {
                pair = QString(hexDigits[random.bounded(hexDigits.size())])
                       + hexDigits[random.bounded(hexDigits.size())];
            }
            const Rgb pair{pairs[0].toInt(nullptr, 16), pairs[1].toInt(nullptr, 16),
                           pairs[2].toInt(nullptr, 16)};
            what = QStringLiteral("pairs %1 %2 %3").arg(pairs[0], pairs[1], pairs[2]);
            for (int c = 0; c < 3; ++c)
                m_hex[c]->setText(pairs[c]);
            QVERIFY2(sliders() == pair, qPrintable(what));
        }
        const QByteArray where = QStringLiteral("step %1: %2").arg(step).arg(what).toUtf8();

        QVERIFY2(depth.depth() == 0, where);
        deepest = std::max(deepest, depth.maxDepth());
        QVERIFY2(depth.maxDepth() < 50, where + " nested " + QByteArray::number(depth.maxDepth()));
        for (int c = 0; c < 3; ++c) {
            QVERIFY2(m_slider[c]->value() >= 0 && m_slider[c]->value() <= 255, where);
            const QString readout = m_readout[c]->text();
            const int v = m_slider[c]->value();
            QVERIFY2(readout == ColorCodes::ChannelText(v)
                         || readout == ColorCodes::PaddedChannelText(v),
                     where + " readout " + readout.toUtf8());
        }
        const Rgb rgb = sliders();
        QVERIFY2(m_preview->backColor() == ColorCodes::ColorValue(rgb[0], rgb[1], rgb[2]), where);
        if (sliderDriven) {
            ++sliderSteps;
            const bool moved = depth.maxDepth() > 0;
            // A move runs ShowColor, which leaves every control in standard form.
            if (moved) {
                ++movedSteps;
                verifyShowsSliders();
                if (QTest::currentTestFailed())
                    QFAIL(where);
            }
        }
    }
    QVERIFY(sliderSteps > 1000);
    QVERIFY(movedSteps > 1000);
    // The hook saw the cascades nest: a move rewrites fields inside the slider's
    // change, and some of those rewrites move sliders again.
    QVERIFY(deepest >= 3);
    // The walk went through the refusals as well.
    QVERIFY(!m_messages.isEmpty());
    for (const Message &message : std::as_const(m_messages))
        QCOMPARE(message.text, RangeMessage);
}

QTEST_MAIN(EditorTest)
#include "tst_editor.moc"
