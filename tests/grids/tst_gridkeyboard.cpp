// The sample palette and the library panel from the keyboard and for a screen
// reader, on the live window with real key events: the Tab chain, the arrows,
// picking, the slot pop-up, the focus mark and the accessibility events.

#include "colorbox.h"
#include "colorcodes.h"
#include "editorspies.h"
#include "fieldedit.h"
#include "gridpart.h"
#include "librarygrid.h"
#include "samplegrid.h"
#include "windowundertest.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <memory>
#include <vector>

using namespace ColorCodes;

namespace {

SampleGrid *palette(const WindowUnderTest &w)
{
    return w.child<SampleGrid>(QStringLiteral("lblSColor"));
}

LibraryGrid *library(const WindowUnderTest &w)
{
    return w.child<LibraryGrid>(QStringLiteral("lblLibrary"));
}

CellGrid *gridNamed(const WindowUnderTest &w, const QString &name)
{
    return w.child<CellGrid>(name);
}

// A key typed where the keyboard focus is, as a user types it.
void type(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *target = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                        : QApplication::focusWidget();
    QTest::keyClick(target, key, modifiers);
}

void typeTimes(Qt::Key key, int times)
{
    for (int i = 0; i < times; ++i)
        type(key);
}

QStringList hexTexts(const WindowUnderTest &w)
{
    QStringList texts;
    for (int c = 0; c < 3; ++c)
        texts << w.child<FieldEdit>(QStringLiteral("Text2_%1").arg(c))->text();
    return texts;
}

QMenu *openPopup()
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

const QByteArray TwoFilled = WindowUnderTest::library(
    {WindowUnderTest::line("#FF6347", "255,099,071"), WindowUnderTest::line("#FFFFFF", "255,255,255")});

// Records the focus events of the accessibility framework while it lives, with
// the name and description of the object each one is about.
class AccessibilityRecorder
{
public:
    struct Focus
    {
        QObject *object;
        int child;
        QString name;
        QString description;
    };

    AccessibilityRecorder()
    {
        s_recorder = this;
        QAccessible::installUpdateHandler(&AccessibilityRecorder::handle);
        // Nothing is sent until the platform says an assistive technology
        // listens, which on the desktop its accessibility bridge does.
        if (QPlatformAccessibility *platform = platformAccessibility())
            platform->setActive(true);
    }
    ~AccessibilityRecorder()
    {
        if (QPlatformAccessibility *platform = platformAccessibility())
            platform->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        s_recorder = nullptr;
    }
    Q_DISABLE_COPY(AccessibilityRecorder)

    QList<Focus> focus;

private:
    static QPlatformAccessibility *platformAccessibility()
    {
        QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration();
        return integration ? integration->accessibility() : nullptr;
    }
    static void handle(QAccessibleEvent *event)
    {
        if (!s_recorder || event->type() != QAccessible::Focus)
            return;
        QAccessibleInterface *iface = event->accessibleInterface();
        s_recorder->focus.append({event->object(), event->child(),
                                  iface ? iface->text(QAccessible::Name) : QString(),
                                  iface ? iface->text(QAccessible::Description) : QString()});
    }
    static AccessibilityRecorder *s_recorder;
};
AccessibilityRecorder *AccessibilityRecorder::s_recorder = nullptr;

} // namespace

class tst_GridKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void gridsComeAfterTheLastControlOfTheTabChain();
    void arrowsMove_data();
    void arrowsMove();
    void spaceOrEnterPicksASwatch_data();
    void spaceOrEnterPicksASwatch();
    void enterOnASlotPicksIt_data();
    void enterOnASlotPicksIt();
    void menuKeyOpensTheSlotPopup_data();
    void menuKeyOpensTheSlotPopup();
    void noKeyDeletesAndThePaletteHasNoPopup();
    void focusMarkShowsOnEveryColour_data();
    void focusMarkShowsOnEveryColour();
    void hiddenLibraryLeavesTheTabChain();
    void screenReaderFollowsTheFocus();
    void accessibleChildrenStandWhereTheLabelsStood();
    void slotLabelsShowTheirTooltip();
    void newUserWithTheKeyboardAlone();
};

void tst_GridKeyboard::gridsComeAfterTheLastControlOfTheTabChain()
{
    // Given a fresh start, the focus in the red hexadecimal field
    WindowUnderTest w;
    QVERIFY(w.start());
    QTRY_COMPARE(QApplication::focusWidget(), w.child<QWidget>(QStringLiteral("Text2_0")));

    // When Tab is pressed through the fifteen other controls
    typeTimes(Qt::Key_Tab, 15);
    QCOMPARE(QApplication::focusWidget(), w.child<QWidget>(QStringLiteral("Text1_2")));

    // Then the palette, the library and the first field follow, each once
    type(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), palette(w));
    QCOMPARE(palette(w)->currentCell(), 0);
    type(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), library(w));
    QCOMPARE(library(w)->currentCell(), 0);
    type(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.child<QWidget>(QStringLiteral("Text2_0")));

    // and Shift+Tab goes back the same way
    type(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), library(w));
    type(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), palette(w));
    type(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), w.child<QWidget>(QStringLiteral("Text1_2")));
}

void tst_GridKeyboard::arrowsMove_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("from");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("to");

    const QString sample = QStringLiteral("lblSColor");
    const QString slotGrid = QStringLiteral("lblLibrary");
    QTest::newRow("right") << sample << 0 << QList<int>{Qt::Key_Right} << 1;
    QTest::newRow("down, down, left") << sample << 5 << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Left} << 24;
    QTest::newRow("up") << sample << 92 << QList<int>{Qt::Key_Up} << 82;
    // At the edges the focus stays.
    QTest::newRow("left at the first") << sample << 0 << QList<int>{Qt::Key_Left} << 0;
    QTest::newRow("up in the top row") << sample << 7 << QList<int>{Qt::Key_Up} << 7;
    QTest::newRow("right at a row's end") << sample << 39 << QList<int>{Qt::Key_Right} << 39;
    QTest::newRow("left at a row's start") << sample << 40 << QList<int>{Qt::Key_Left} << 40;
    QTest::newRow("right at the last") << sample << 128 << QList<int>{Qt::Key_Right} << 128;
    QTest::newRow("down in the last row") << sample << 121 << QList<int>{Qt::Key_Down} << 121;
    // The last row's tenth place is empty: down from above it stays.
    QTest::newRow("down onto the empty place") << sample << 119 << QList<int>{Qt::Key_Down} << 119;
    QTest::newRow("down into the last row") << sample << 118 << QList<int>{Qt::Key_Down} << 128;
    QTest::newRow("home") << sample << 93 << QList<int>{Qt::Key_Home} << 90;
    QTest::newRow("end") << sample << 93 << QList<int>{Qt::Key_End} << 99;
    QTest::newRow("end of the last row") << sample << 121 << QList<int>{Qt::Key_End} << 128;
    QTest::newRow("to Tomato") << sample << 0
                               << (QList<int>(9, Qt::Key_Down) << Qt::Key_Right << Qt::Key_Right)
                               << 92;
    QTest::newRow("slot right") << slotGrid << 0 << QList<int>{Qt::Key_Right} << 1;
    QTest::newRow("slot down") << slotGrid << 2 << QList<int>{Qt::Key_Down} << 7;
    QTest::newRow("slot right at a row's end") << slotGrid << 4 << QList<int>{Qt::Key_Right} << 4;
    QTest::newRow("slot down in the last row") << slotGrid << 17 << QList<int>{Qt::Key_Down} << 17;
    QTest::newRow("slot up in the first row") << slotGrid << 3 << QList<int>{Qt::Key_Up} << 3;
    QTest::newRow("slot end") << slotGrid << 11 << QList<int>{Qt::Key_End} << 14;
    QTest::newRow("slot home") << slotGrid << 19 << QList<int>{Qt::Key_Home} << 15;
}

void tst_GridKeyboard::arrowsMove()
{
    QFETCH(QString, grid);
    QFETCH(int, from);
    QFETCH(QList<int>, keys);
    QFETCH(int, to);

    // Given the keyboard on a cell of the grid
    WindowUnderTest w(TwoFilled);
    QVERIFY(w.start());
    CellGrid *cells = gridNamed(w, grid);
    QVERIFY(cells);
    cells->setFocus(Qt::TabFocusReason);
    cells->setCurrentCell(from);
    const EditorSpies editorSpies(w.window());
    const QByteArray file = w.libraryBytes();

    // When the keys are pressed
    for (const int key : keys)
        type(Qt::Key(key));

    // Then the focus moved to the cell, and nothing was picked or changed
    QCOMPARE(cells->currentCell(), to);
    QCOMPARE(QApplication::focusWidget(), cells);
    QCOMPARE(editorSpies.changed(), QString());
    QCOMPARE(w.libraryBytes(), file);
    QVERIFY(!QApplication::activePopupWidget());
}

void tst_GridKeyboard::spaceOrEnterPicksASwatch_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("pairs");

    QTest::newRow("Space on Tomato") << int(Qt::Key_Space) << 92 << QStringList{"FF", "63", "47"};
    QTest::newRow("Return on White") << int(Qt::Key_Return) << 2 << QStringList{"FF", "FF", "FF"};
    QTest::newRow("keypad Enter on Plum") << int(Qt::Key_Enter) << 128
                                          << QStringList{"DD", "A0", "DD"};
}

void tst_GridKeyboard::spaceOrEnterPicksASwatch()
{
    QFETCH(int, key);
    QFETCH(int, index);
    QFETCH(QStringList, pairs);

    // Given a colour of none of the swatches, and the keyboard on a swatch
    WindowUnderTest w;
    QVERIFY(w.start());
    for (int c = 0; c < 3; ++c)
        w.child<QScrollBar>(QStringLiteral("HScroll1_%1").arg(c))->setValue(c + 1);
    palette(w)->setFocus(Qt::TabFocusReason);
    palette(w)->setCurrentCell(index);
    std::vector<std::unique_ptr<QSignalSpy>> sliders;
    for (int c = 0; c < 3; ++c) {
        sliders.push_back(std::make_unique<QSignalSpy>(
            w.child<QScrollBar>(QStringLiteral("HScroll1_%1").arg(c)), &QScrollBar::valueChanged));
    }

    // When the key is pressed
    type(Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

    // Then the swatch is picked as a press picks it: each channel moves once
    QCOMPARE(hexTexts(w), pairs);
    for (int c = 0; c < 3; ++c)
        QCOMPARE(sliders[c]->count(), 1);
    const int red = pairs[0].toInt(nullptr, 16);
    const int green = pairs[1].toInt(nullptr, 16);
    const int blue = pairs[2].toInt(nullptr, 16);
    QCOMPARE(w.child<ColorBox>(QStringLiteral("Label1"))->backColor(), ColorValue(red, green, blue));
    // and the keyboard stays on the swatch
    QCOMPARE(QApplication::focusWidget(), palette(w));
    QCOMPARE(palette(w)->currentCell(), index);
}

void tst_GridKeyboard::enterOnASlotPicksIt_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("pairs");

    QTest::newRow("Return on a filled slot") << int(Qt::Key_Return) << 1
                                             << QStringList{"FF", "FF", "FF"};
    QTest::newRow("Space on a filled slot") << int(Qt::Key_Space) << 0
                                            << QStringList{"FF", "63", "47"};
    QTest::newRow("Return on an empty slot") << int(Qt::Key_Return) << 2
                                             << QStringList{"00", "00", "00"};
}

void tst_GridKeyboard::enterOnASlotPicksIt()
{
    QFETCH(int, key);
    QFETCH(int, slot);
    QFETCH(QStringList, pairs);

    // Given two filled slotGrid, a colour of neither, and the keyboard on a slot
    WindowUnderTest w(TwoFilled);
    QVERIFY(w.start());
    for (int c = 0; c < 3; ++c)
        w.child<QScrollBar>(QStringLiteral("HScroll1_%1").arg(c))->setValue(c + 1);
    library(w)->setFocus(Qt::TabFocusReason);
    library(w)->setCurrentCell(slot);
    const qint16 slotIndex = w.window().SlotIndex();

    // When the key is pressed
    type(Qt::Key(key));

    // Then the slot's colour is current, as after a click on its swatch;
    // the slot of the pop-up commands is still the one last pressed
    QCOMPARE(hexTexts(w), pairs);
    QCOMPARE(w.window().SlotIndex(), slotIndex);
    QCOMPARE(w.libraryBytes(), TwoFilled);
    QVERIFY(!QApplication::activePopupWidget());
}

void tst_GridKeyboard::menuKeyOpensTheSlotPopup_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("deleteEnabled");

    QTest::newRow("Menu on a filled slot") << int(Qt::Key_Menu) << 0 << 1 << true;
    QTest::newRow("Menu on an empty slot") << int(Qt::Key_Menu) << 0 << 7 << false;
    QTest::newRow("Shift+F10 on a filled slot") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << 0
                                                << true;
    QTest::newRow("Shift+F10 on the last slot") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << 19
                                                << false;
}

void tst_GridKeyboard::menuKeyOpensTheSlotPopup()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, slot);
    QFETCH(bool, deleteEnabled);

    // Given two filled slotGrid, Delete left in the opposite state by an earlier
    // pop-up, and the keyboard on a slot
    WindowUnderTest w(TwoFilled);
    QVERIFY(w.start());
    auto *deleteItem = w.child<QAction>(QStringLiteral("LMenuDelete"));
    GridPart::find(w.window(), QStringLiteral("lblColor_%1").arg(deleteEnabled ? 10 : 0))
        .press(Qt::RightButton);
    QVERIFY(openPopup());
    QCOMPARE(deleteItem->isEnabled(), !deleteEnabled);
    openPopup()->close();
    library(w)->setFocus(Qt::TabFocusReason);
    library(w)->setCurrentCell(slot);

    // When the key is pressed
    type(Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // Then the slot's pop-up opens at its swatch, as for a right press
    QCOMPARE(openPopup(), w.child<QMenu>(QStringLiteral("LMenuCopy")));
    QCOMPARE(w.window().SlotIndex(), slot);
    QCOMPARE(deleteItem->isEnabled(), deleteEnabled);
    const GridPart swatch = GridPart::find(w.window(), QStringLiteral("lblColor_%1").arg(slot));
    QVERIFY(openPopup()->geometry().contains(swatch.mapToGlobal(QPoint(swatch.rect().width() / 2, swatch.rect().height() / 2))));

    // and its copy items act on that slot
    QVERIFY(w.chooseFromPopup("LMenuCopyHexadecimal"));
    QCOMPARE(QGuiApplication::clipboard()->text(), library(w)->hexadecimalCaption(slot));
    QCOMPARE(w.libraryBytes(), TwoFilled);
}

void tst_GridKeyboard::noKeyDeletesAndThePaletteHasNoPopup()
{
    // Given two filled slotGrid and the keyboard on the first
    WindowUnderTest w(TwoFilled);
    QVERIFY(w.start());
    library(w)->setFocus(Qt::TabFocusReason);
    const EditorSpies editorSpies(w.window());

    // When the keys that delete elsewhere are pressed
    for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_D, Qt::Key_Minus})
        type(key);
    type(Qt::Key_Delete, Qt::ShiftModifier);
    type(Qt::Key_D, Qt::AltModifier);

    // Then no slot is gone and nothing else changed
    QCOMPARE(w.window().LibraryCount(), 2);
    QCOMPARE(w.libraryBytes(), TwoFilled);
    QCOMPARE(editorSpies.changed(), QString());

    // and on the palette the Menu key opens nothing
    palette(w)->setFocus(Qt::TabFocusReason);
    type(Qt::Key_Menu);
    type(Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(editorSpies.changed(), QString());
}

void tst_GridKeyboard::focusMarkShowsOnEveryColour_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("White") << "lblSColor_2" << QColor(0xFF, 0xFF, 0xFF);
    QTest::newRow("Black") << "lblSColor_18" << QColor(0, 0, 0);
    QTest::newRow("DimGray, at the left edge") << "lblSColor_20" << QColor(0x69, 0x69, 0x69);
    QTest::newRow("Gray") << "lblSColor_21" << QColor(0xBE, 0xBE, 0xBE);
    QTest::newRow("Yellow") << "lblSColor_75" << QColor(0xFF, 0xFF, 0x00);
    QTest::newRow("Plum, the last") << "lblSColor_128" << QColor(0xDD, 0xA0, 0xDD);
    QTest::newRow("white slot") << "lblColor_1" << QColor(0xFF, 0xFF, 0xFF);
    QTest::newRow("empty slot") << "lblColor_12" << QColor(0, 0, 0);
}

void tst_GridKeyboard::focusMarkShowsOnEveryColour()
{
    QFETCH(QString, label);
    QFETCH(QColor, colour);

    // Given the keyboard on the swatch, in its grid with the focus
    WindowUnderTest w(TwoFilled);
    QVERIFY(w.start());
    const GridPart swatch = GridPart::find(w.window(), label);
    QVERIFY(swatch);
    CellGrid *grid = swatch.grid();
    grid->setFocus(Qt::TabFocusReason);
    grid->setCurrentCell(grid->cellOfPart(swatch.part()));

    // Then across the middle of the swatch, each way, a black line outside
    // its border, a white one on it and a black one inside; from two pixels
    // in, where the colour tests look, the swatch keeps its colour
    const QRect r = swatch.rect();
    auto pixelsAcross = [&] {
        const QImage image = grid->grab().toImage();
        QList<QColor> line;
        const int midY = r.center().y();
        for (const int x : {r.left() - 1, r.left(), r.left() + 1, r.left() + 2, r.center().x(),
                            r.right() - 2, r.right() - 1, r.right(), r.right() + 1})
            line << (image.rect().contains(x, midY) ? image.pixelColor(x, midY) : QColor());
        const int midX = r.center().x();
        for (const int y : {r.top() - 1, r.top(), r.top() + 1, r.top() + 2, r.bottom() - 2,
                            r.bottom() - 1, r.bottom(), r.bottom() + 1})
            line << (image.rect().contains(midX, y) ? image.pixelColor(midX, y) : QColor());
        return line;
    };
    // (A line outside the grid's own rectangle, at its left or top edge, is
    // not there: QColor() stands for it.)
    auto outside = [&](int x, int y) {
        return QRect(QPoint(0, 0), grid->size()).contains(x, y) ? QColor(Qt::black) : QColor();
    };
    const QColor black(Qt::black), white(Qt::white);
    const QList<QColor> marked{
        outside(r.left() - 1, r.center().y()), white, black, colour, colour, colour, black, white,
        outside(r.right() + 1, r.center().y()),
        outside(r.center().x(), r.top() - 1), white, black, colour, colour, black, white,
        outside(r.center().x(), r.bottom() + 1)};
    QCOMPARE(pixelsAcross(), marked);

    // When the focus leaves the grid
    type(Qt::Key_Tab);
    QVERIFY(!grid->hasFocus());

    // Then the border is the swatch's own again
    const QList<QColor> plain = pixelsAcross();
    const QColor border(64, 64, 64);
    QCOMPARE(plain[1], border);
    QCOMPARE(plain[2], colour);
    QCOMPARE(plain[7], border);
    QCOMPARE(plain[10], border);
    QCOMPARE(plain[15], border);
}

void tst_GridKeyboard::hiddenLibraryLeavesTheTabChain()
{
    // Given the keyboard in the library
    WindowUnderTest w(TwoFilled);
    QVERIFY(w.start());
    typeTimes(Qt::Key_Tab, 17);
    QCOMPARE(QApplication::focusWidget(), library(w));

    // When the panel is hidden with Ctrl+Q
    type(Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(w.window().LibraryState(), 1);

    // Then the focus goes on to the first control, and Tab passes the slotGrid by
    auto *first = w.child<QWidget>(QStringLiteral("Text2_0"));
    QCOMPARE(QApplication::focusWidget(), first);
    typeTimes(Qt::Key_Tab, 16);
    QCOMPARE(QApplication::focusWidget(), palette(w));
    type(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), first);
    type(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), palette(w));
    QVERIFY(GridPart::find(w.window(), QStringLiteral("lblColor_0")).accessible()->state().offscreen);

    // When it is shown again with Ctrl+O
    type(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(w.window().LibraryState(), 0);

    // Then the slotGrid are a stop again
    QCOMPARE(QApplication::focusWidget(), palette(w));
    type(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), library(w));
    QVERIFY(!GridPart::find(w.window(), QStringLiteral("lblColor_0")).accessible()->state().offscreen);
}

void tst_GridKeyboard::screenReaderFollowsTheFocus()
{
    WindowUnderTest w(TwoFilled);
    QVERIFY(w.start());
    AccessibilityRecorder recorder;
    QVERIFY(QAccessible::isActive());
    typeTimes(Qt::Key_Tab, 15);
    recorder.focus.clear();

    // When Tab enters the palette
    type(Qt::Key_Tab);

    // Then the first swatch is announced with its name and code, after the grid
    QTRY_VERIFY(!recorder.focus.isEmpty() && recorder.focus.last().object == palette(w)
                && recorder.focus.last().child == 0);
    QCOMPARE(recorder.focus.last().name, QStringLiteral("Thistle"));
    QCOMPARE(recorder.focus.last().description, QStringLiteral("#D8BFD8"));
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(palette(w));
    QCOMPARE(grid->focusChild(), grid->child(0));
    QVERIFY(grid->child(0)->state().focused);
    QVERIFY(!grid->child(1)->state().focused);

    // When the arrows move on
    recorder.focus.clear();
    type(Qt::Key_Right);
    type(Qt::Key_Down);

    // Then each swatch the focus reaches is announced at once
    QCOMPARE(recorder.focus.size(), 2);
    QCOMPARE(recorder.focus[0].child, 1);
    QCOMPARE(recorder.focus[0].name, QStringLiteral("Gainsboro"));
    QCOMPARE(recorder.focus[1].child, 11);
    QCOMPARE(recorder.focus[1].name, QStringLiteral("Seashell"));
    QCOMPARE(recorder.focus[1].description, QStringLiteral("#FFF5EE"));
    QVERIFY(grid->child(11)->state().focused);

    // and an arrow against the edge announces nothing new
    recorder.focus.clear();
    type(Qt::Key_Up);
    type(Qt::Key_Up);
    QCOMPARE(recorder.focus.size(), 1);
    QCOMPARE(recorder.focus[0].child, 1);

    // When Tab goes on to the library and the arrows to an empty slot
    recorder.focus.clear();
    type(Qt::Key_Tab);
    QTRY_VERIFY(!recorder.focus.isEmpty() && recorder.focus.last().object == library(w)
                && recorder.focus.last().child == 0);
    QCOMPARE(recorder.focus.last().name, QStringLiteral("Library slot 1"));
    QCOMPARE(recorder.focus.last().description, QStringLiteral("#FF6347 255,099,071"));
    type(Qt::Key_Right);
    type(Qt::Key_Right);
    QCOMPARE(recorder.focus.last().child, LibraryGrid::partOf(2, LibraryGrid::Label::Swatch));
    QCOMPARE(recorder.focus.last().name, QStringLiteral("Library slot 3"));
    QCOMPARE(recorder.focus.last().description, QStringLiteral("empty"));

    // and when a colour is added there, the slot's texts follow
    type(Qt::Key_A, Qt::ControlModifier);
    const GridPart slot3 = GridPart::find(w.window(), QStringLiteral("lblColor_2"));
    QCOMPARE(slot3.accessibleDescription(), QStringLiteral("#000000 000,000,000"));
    QCOMPARE(GridPart::find(w.window(), QStringLiteral("lblDecimal_2")).accessibleName(),
             QStringLiteral("000,000,000"));
}

void tst_GridKeyboard::accessibleChildrenStandWhereTheLabelsStood()
{
    WindowUnderTest w(TwoFilled);
    QVERIFY(w.start());

    // One child for each swatch, and three for each slot, in the labels' order
    QAccessibleInterface *sample = QAccessible::queryAccessibleInterface(palette(w));
    QAccessibleInterface *slotGrid = QAccessible::queryAccessibleInterface(library(w));
    QVERIFY(sample && slotGrid);
    QCOMPARE(sample->childCount(), 129);
    QCOMPARE(slotGrid->childCount(), 60);
    QVERIFY(!sample->child(129));

    // each with its texts, its place on the screen and its parent
    struct Expected
    {
        const char *label;
        QAccessible::Role role;
        const char *name;
        const char *description;
        QRect geometry;  // in the window's client area
    };
    const Expected expected[] = {
        {"lblSColor_0", QAccessible::ListItem, "Thistle", "#D8BFD8", QRect(8, 0, 17, 17)},
        {"lblSColor_92", QAccessible::ListItem, "Tomato", "#FF6347", QRect(40, 144, 17, 17)},
        {"lblSColor_128", QAccessible::ListItem, "Plum", "#DDA0DD", QRect(136, 192, 17, 17)},
        {"lblColor_0", QAccessible::ListItem, "Library slot 1", "#FF6347 255,099,071",
         QRect(416, 8, 33, 33)},
        {"lblHexadecimal_1", QAccessible::StaticText, "#FFFFFF", "Right-click, and Copy or Delete",
         QRect(472, 40, 49, 17)},
        {"lblDecimal_19", QAccessible::StaticText, "     0,0,0", "Right-click, and Copy or Delete",
         QRect(656, 272, 65, 17)},
    };
    QWidget *client = palette(w)->parentWidget();
    for (const Expected &e : expected) {
        const GridPart part = GridPart::find(w.window(), QString::fromLatin1(e.label));
        QVERIFY2(part, e.label);
        QCOMPARE(part.geometry(), e.geometry);
        QAccessibleInterface *child = part.accessible();
        QVERIFY(child && child->isValid());
        QCOMPARE(child->role(), e.role);
        QCOMPARE(child->text(QAccessible::Name), QString::fromLatin1(e.name));
        QCOMPARE(child->text(QAccessible::Description), QString::fromLatin1(e.description));
        const QRect onScreen(client->mapToGlobal(e.geometry.topLeft()), e.geometry.size());
        QCOMPARE(child->rect(), onScreen);
        QAccessibleInterface *parent = child->parent();
        QCOMPARE(parent, QAccessible::queryAccessibleInterface(part.grid()));
        QCOMPARE(parent->indexOfChild(child), part.part());
        QCOMPARE(parent->childAt(onScreen.center().x(), onScreen.center().y()), child);
        // Swatches take the keyboard focus; captions do not
        QCOMPARE(child->state().focusable, e.role == QAccessible::ListItem);
    }
    // The bare place of the last row has no child
    const QPoint bare = client->mapToGlobal(QPoint(8 + 16 * 9 + 8, 16 * 12 + 8));
    QVERIFY(!sample->childAt(bare.x(), bare.y()));

    // A screen reader's press picks as Space does, and a slot's menu opens
    QAccessibleActionInterface *press = sample->child(92)->actionInterface();
    QVERIFY(press);
    press->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(hexTexts(w), (QStringList{"FF", "63", "47"}));
    QAccessibleActionInterface *slot = slotGrid->child(0)->actionInterface();
    QVERIFY(slot->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    slot->doAction(QAccessibleActionInterface::showMenuAction());
    QCOMPARE(openPopup(), w.child<QMenu>(QStringLiteral("LMenuCopy")));
    QVERIFY(w.child<QAction>(QStringLiteral("LMenuDelete"))->isEnabled());
    openPopup()->close();
    QVERIFY(!slotGrid->child(1)->actionInterface());
}

void tst_GridKeyboard::slotLabelsShowTheirTooltip()
{
    WindowUnderTest w(TwoFilled);
    QVERIFY(w.start());
    // Every one of the 60 labels, rows two to four included
    for (int i = 0; i < 20; ++i) {
        for (const char *array : {"lblColor_%1", "lblHexadecimal_%1", "lblDecimal_%1"}) {
            const QString name = QString::fromLatin1(array).arg(i);
            const GridPart part = GridPart::find(w.window(), name);
            QVERIFY2(part, qPrintable(name));
            QCOMPARE(part.toolTip(), QStringLiteral("Right-click, and Copy or Delete"));
        }
    }
    // and none between the slotGrid
    LibraryGrid *grid = library(w);
    const QPoint between(GridPart::find(w.window(), QStringLiteral("lblColor_0")).rect().right() + 10,
                         10);
    QCOMPARE(grid->partAt(between), -1);
    QHelpEvent help(QEvent::ToolTip, between, grid->mapToGlobal(between));
    QApplication::sendEvent(grid, &help);
    QVERIFY(!help.isAccepted());
}

void tst_GridKeyboard::newUserWithTheKeyboardAlone()
{
    // Given a fresh start on the empty library
    WindowUnderTest w;
    QVERIFY(w.start());
    QTRY_COMPARE(QApplication::focusWidget(), w.child<QWidget>(QStringLiteral("Text2_0")));

    // When the user tabs into the palette, goes to "Tomato" and presses Enter
    typeTimes(Qt::Key_Tab, 16);
    typeTimes(Qt::Key_Down, 9);
    typeTimes(Qt::Key_Right, 2);
    type(Qt::Key_Return);

    // Then the preview turns tomato
    QCOMPARE(w.child<ColorBox>(QStringLiteral("Label1"))->backColor(), ColorValue(255, 99, 71));

    // When Ctrl+A adds it, and Tab leads to the library's first slot
    type(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(w.window().LibraryCount(), 1);
    type(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), library(w));

    // and the Menu key opens the new slot's pop-up, where the keys choose
    // "Copy(#FFFFFF)"
    type(Qt::Key_Menu);
    QCOMPARE(openPopup(), w.child<QMenu>(QStringLiteral("LMenuCopy")));
    QVERIFY(w.child<QAction>(QStringLiteral("LMenuDelete"))->isEnabled());
    type(Qt::Key_Down);
    type(Qt::Key_Down);
    QCOMPARE(openPopup()->activeAction(), w.child<QAction>(QStringLiteral("LMenuCopyHexadecimal")));
    type(Qt::Key_Return);

    // Then the clipboard holds the slot's code, and the library file the slot
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#FF6347"));
    QCOMPARE(w.libraryBytes(), WindowUnderTest::library({WindowUnderTest::line("#FF6347", "255,099,071")}));
    QVERIFY(w.messages().isEmpty());
}

QTEST_MAIN(tst_GridKeyboard)
#include "tst_gridkeyboard.moc"
