// The copy commands on the live window: the texts of the current colour and of a
// library slot, by menu, button, shortcut and pop-up, and what the clipboard
// holds besides the text. Then the CSS forms of both, from the submenus "Copy
// as CSS(&C)" at the end of the Edit menu and of the slot pop-up.

#include "editorspies.h"
#include "fieldedit.h"
#include "gridpart.h"
#include "windowundertest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

enum class Way { Menu, Button, Key };

struct Command
{
    const char *action;
    const char *button;
    Qt::Key key;
};

const Command CurrentColourCommands[3] = {
    {"MenuCopyHexadecimalNotSharp", "cmdCopyHexadecimalNotSharp", Qt::Key_H},
    {"MenuCopyHexadecimal", "cmdCopyHexadecimal", Qt::Key_T},
    {"MenuCopyDecimal", "cmdCopyDecimal", Qt::Key_R},
};

const char *const SlotCommands[3] = {
    "LMenuCopyHexadecimalNotSharp",
    "LMenuCopyHexadecimal",
    "LMenuCopyDecimal",
};

// Types a colour into the three hexadecimal fields, pair by pair.
void typeHex(const WindowUnderTest &w, const QString &code)
{
    for (int c = 0; c < 3; ++c)
        WindowUnderTest::typeOver(w.child<FieldEdit>(QStringLiteral("Text2_%1").arg(c)),
                                  code.mid(2 * c, 2));
}

void runCurrentColourCommand(const WindowUnderTest &w, int command, Way way)
{
    const Command &cmd = CurrentColourCommands[command];
    switch (way) {
    case Way::Menu:
        w.child<QAction>(QString::fromLatin1(cmd.action))->trigger();
        break;
    case Way::Button:
        QTest::mouseClick(w.child<QPushButton>(QString::fromLatin1(cmd.button)), Qt::LeftButton);
        break;
    case Way::Key:
        w.ctrlKey(cmd.key);
        break;
    }
}

// Something no command puts there, so a command that puts nothing shows.
void clearClipboard()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("nothing copied"));
}

// The colour the clipboard carries besides its text; invalid when none.
QColor clipboardColour()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasColor())
        return QColor();
    return qvariant_cast<QColor>(data->colorData());
}

QMenu *openPopup()
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// The captions and object names of a menu's items in their order, separators
// as "-".
QStringList itemsOf(const QMenu *menu)
{
    QStringList items;
    for (const QAction *action : menu->actions()) {
        items << (action->isSeparator()
                      ? QStringLiteral("-")
                      : action->objectName() + u' ' + action->text()
                            + (action->shortcut().isEmpty()
                                   ? QString()
                                   : u' ' + action->shortcut().toString()));
    }
    return items;
}

// Opens the submenu "Copy as CSS(&C)" of the open pop-up with a mouse press on
// it, as a user does; the submenu, or nothing when it did not open.
QMenu *openCssSubmenu(const char *titleName)
{
    QMenu *menu = openPopup();
    if (!menu)
        return nullptr;
    QAction *title = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QLatin1String(titleName))
            title = action;
    }
    if (!title)
        return nullptr;
    const QPoint at = menu->actionGeometry(title).center();
    QTest::mouseMove(menu, at);
    QTest::mousePress(menu, Qt::LeftButton, {}, at);
    QMenu *submenu = openPopup();
    return submenu != menu && submenu == title->menu() ? submenu : nullptr;
}

// The captions of the CSS items as a user reads them, access keys left out.
QStringList cssCaptions(const QMenu *submenu)
{
    QStringList captions;
    for (const QAction *action : submenu->actions())
        captions << action->text().remove(u'&');
    return captions;
}

} // namespace

Q_DECLARE_METATYPE(Way)

class tst_Copy : public QObject
{
    Q_OBJECT

private slots:
    void currentColour_data();
    void currentColour();
    void handTypedFieldsAreCopiedAsTheyStand_data();
    void handTypedFieldsAreCopiedAsTheyStand();
    void slotCopiesFromPopup_data();
    void slotCopiesFromPopup();
    void editPopupOverPreview_data();
    void editPopupOverPreview();
    void copyingChangesNothing();
    void firstItemsStayAndCssComesLast();
    void editCssCopies_data();
    void editCssCopies();
    void editCssCaptionsFollowTheColour();
    void slotCssCopies_data();
    void slotCssCopies();
    void slotCssByKeys();
};

void tst_Copy::currentColour_data()
{
    QTest::addColumn<QString>("typed");  // empty: black as after start
    QTest::addColumn<int>("command");
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("text");

    const struct
    {
        Way way;
        const char *name;
    } ways[] = {{Way::Menu, "menu"}, {Way::Button, "button"}, {Way::Key, "shortcut"}};
    const char *const texts[3] = {"05A0FF", "#05A0FF", "5,160,255"};
    for (const auto &way : ways) {
        for (int command = 0; command < 3; ++command) {
            QTest::addRow("%s, %s", texts[command], way.name)
                << "05A0FF" << command << way.way << QString::fromLatin1(texts[command]);
        }
    }
    const char *const black[3] = {"000000", "#000000", "0,0,0"};
    for (int command = 0; command < 3; ++command) {
        QTest::addRow("black after start, %s", black[command])
            << QString() << command << Way::Key << QString::fromLatin1(black[command]);
    }
}

void tst_Copy::currentColour()
{
    QFETCH(QString, typed);
    QFETCH(int, command);
    QFETCH(Way, way);
    QFETCH(QString, text);

    // Given the colour typed in (or black after start), with the fields as the
    // sliders wrote them
    WindowUnderTest w;
    QVERIFY(w.start());
    if (!typed.isEmpty())
        typeHex(w, typed);
    if (typed == QLatin1String("05A0FF")) {
        QCOMPARE(w.child<FieldEdit>(QStringLiteral("Text1_0"))->text(), QStringLiteral("5"));
        QCOMPARE(w.child<QScrollBar>(QStringLiteral("HScroll1_1"))->value(), 160);
    }
    clearClipboard();

    // When the command runs
    runCurrentColourCommand(w, command, way);

    // Then the clipboard holds its text and, with it, the colour
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->text(), text);
    const QColor expected = typed.isEmpty() ? QColor(0, 0, 0) : QColor(5, 160, 255);
    QCOMPARE(clipboardColour(), expected);
    QVERIFY(w.messages().isEmpty());
}

void tst_Copy::handTypedFieldsAreCopiedAsTheyStand_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<QColor>>("colours");

    const QColor none;
    QTest::newRow("red hex \"ff\" typed over FF")
        << "FFA0FF" << "Text2_0" << "ff" << QStringList{"ffA0FF", "#ffA0FF", "255,160,255"}
        << QList<QColor>{QColor(255, 160, 255), QColor(255, 160, 255), QColor(255, 160, 255)};
    QTest::newRow("red hex half typed \"f\"")
        << "05A0FF" << "Text2_0" << "f" << QStringList{"fA0FF", "#fA0FF", "5,160,255"}
        << QList<QColor>{none, none, QColor(5, 160, 255)};
    QTest::newRow("blue hex half typed \"0\"")
        << "05A0FF" << "Text2_2" << "0" << QStringList{"05A00", "#05A00", "5,160,255"}
        << QList<QColor>{none, none, QColor(5, 160, 255)};
    QTest::newRow("red decimal \"12a\"")
        << "0CA0FF" << "Text1_0" << "12a" << QStringList{"0CA0FF", "#0CA0FF", "12a,160,255"}
        << QList<QColor>{QColor(12, 160, 255), QColor(12, 160, 255), none};
}

void tst_Copy::handTypedFieldsAreCopiedAsTheyStand()
{
    QFETCH(QString, colour);
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QStringList, texts);
    QFETCH(QList<QColor>, colours);

    // Given a colour, and then a field typed over without changing it
    WindowUnderTest w;
    QVERIFY(w.start());
    typeHex(w, colour);
    auto *edit = w.child<FieldEdit>(field);
    QVERIFY(edit);
    WindowUnderTest::typeOver(edit, keys);
    QCOMPARE(edit->text(), keys);

    for (int command = 0; command < 3; ++command) {
        // When each command runs by its shortcut
        clearClipboard();
        runCurrentColourCommand(w, command, Way::Key);

        // Then the text is the fields' as they stand, and a colour goes with it
        // only where the text names one
        QCOMPARE(QGuiApplication::clipboard()->text(), texts[command]);
        QCOMPARE(clipboardColour(), colours[command]);
    }
    QCOMPARE(edit->text(), keys);
    QVERIFY(w.messages().isEmpty());
}

void tst_Copy::slotCopiesFromPopup_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");

    const QColor sky(5, 160, 255);
    QTest::newRow("filled, Copy(FFFFFF)") << 0 << 0 << "05A0FF" << sky;
    QTest::newRow("filled, Copy(#FFFFFF)") << 0 << 1 << "#05A0FF" << sky;
    QTest::newRow("filled, Copy(255,255,255)") << 0 << 2 << "005,160,255" << sky;
    QTest::newRow("empty, Copy(FFFFFF)") << 1 << 0 << "000000" << QColor(0, 0, 0);
    QTest::newRow("empty, Copy(#FFFFFF)") << 1 << 1 << "#000000" << QColor(0, 0, 0);
    // The empty mark's blanks make it no colour code.
    QTest::newRow("empty, Copy(255,255,255)") << 1 << 2 << "     0,0,0" << QColor();
    QTest::newRow("last slot, Copy(#FFFFFF)") << 19 << 1 << "#000000" << QColor(0, 0, 0);
}

void tst_Copy::slotCopiesFromPopup()
{
    QFETCH(int, slot);
    QFETCH(int, command);
    QFETCH(QString, text);
    QFETCH(QColor, colour);

    // Given slot 0 filled and the rest empty
    WindowUnderTest w(WindowUnderTest::library(
        {WindowUnderTest::line("#05A0FF", "005,160,255")}));
    QVERIFY(w.start());
    clearClipboard();

    // When the slot is right-clicked and a copy item chosen
    GridPart::find(w.window(), QStringLiteral("lblColor_%1").arg(slot)).press(Qt::RightButton);
    QCOMPARE(QApplication::activePopupWidget(), w.child<QMenu>(QStringLiteral("LMenuCopy")));
    QVERIFY(w.chooseFromPopup(SlotCommands[command]));

    // Then the clipboard holds the slot's caption text
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    QCOMPARE(clipboardColour(), colour);
    QCOMPARE(w.window().SlotIndex(), slot);
}

void tst_Copy::editPopupOverPreview_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers();
    QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers();
    QTest::newRow("middle") << Qt::MiddleButton << Qt::KeyboardModifiers();
    QTest::newRow("shift right") << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void tst_Copy::editPopupOverPreview()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    WindowUnderTest w;
    QVERIFY(w.start());
    typeHex(w, QStringLiteral("05A0FF"));
    clearClipboard();
    auto *preview = w.child<QWidget>(QStringLiteral("Label1"));
    QVERIFY(preview);

    // When any button is pressed over the preview
    const QPoint at(40, 30);
    QTest::mousePress(preview, button, modifiers, at);

    // Then the Edit menu pops up at the pointer
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QCOMPARE(menu, w.child<QMenu>(QStringLiteral("MenuEdit")));
    QVERIFY(menu->geometry().contains(preview->mapToGlobal(at)));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("nothing copied"));

    // and its items copy
    QVERIFY(w.chooseFromPopup("MenuCopyHexadecimal"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#05A0FF"));
}

void tst_Copy::copyingChangesNothing()
{
    // Given a colour and a filled slot
    const QByteArray file = WindowUnderTest::library({WindowUnderTest::line("#05A0FF", "005,160,255")});
    WindowUnderTest w(file);
    QVERIFY(w.start());
    typeHex(w, QStringLiteral("FF6347"));
    GridPart::find(w.window(), QStringLiteral("lblDecimal_0")).press(Qt::LeftButton);
    QCOMPARE(w.window().SlotIndex(), 0);

    const EditorSpies editorSpies(w.window());

    // When all six copies run
    QStringList copied;
    for (int command = 0; command < 3; ++command) {
        runCurrentColourCommand(w, command, Way::Key);
        copied << QGuiApplication::clipboard()->text();
    }
    for (const char *slotCommand : SlotCommands) {
        GridPart::find(w.window(), QStringLiteral("lblHexadecimal_0")).press(Qt::RightButton);
        QVERIFY(w.chooseFromPopup(slotCommand));
        copied << QGuiApplication::clipboard()->text();
    }

    // Then each copied, and no field, slider, slot or file changed, and nothing
    // was said
    QCOMPARE(copied, (QStringList{"FF6347", "#FF6347", "255,99,71", "05A0FF", "#05A0FF",
                                  "005,160,255"}));
    QCOMPARE(editorSpies.changed(), QString());
    QCOMPARE(w.window().SlotIndex(), 0);
    QCOMPARE(w.window().LibraryCount(), 1);
    QCOMPARE(w.libraryBytes(), file);
    QVERIFY(w.messages().isEmpty());
}

void tst_Copy::firstItemsStayAndCssComesLast()
{
    WindowUnderTest w;
    QVERIFY(w.start());

    // The copy and delete items keep their captions, shortcuts and order; the CSS
    // submenu follows them behind a separator of its own, and in the Edit menu
    // the pick from the screen and the contrast check come next, each behind
    // another, and the Adjust Colour panel last.
    QCOMPARE(itemsOf(w.child<QMenu>(QStringLiteral("MenuEdit"))),
             (QStringList{"MenuCopyHexadecimalNotSharp Copy(FFFFFF)(&H) Ctrl+H",
                          "MenuCopyHexadecimal Copy(#FFFFFF)(&T) Ctrl+T",
                          "MenuCopyDecimal Copy(255,255,255)(&R) Ctrl+R", "-",
                          "MenuCopyCss_title Copy as CSS(&C)", "-",
                          "MenuPickColor Pick from Screen(&S) Ctrl+E", "-",
                          "MenuContrast Contrast Check(&K)… Ctrl+K", "-",
                          "MenuCopyFormats Copy Formats(&F)…", "MenuCopyAs_title Copy As(&A)",
                          "MenuRecent_title Recent Colours(&N)", "-",
                          "MenuAdjust Ad&just Colour Ctrl+J"}));
    QCOMPARE(itemsOf(w.child<QMenu>(QStringLiteral("LMenuCopy"))),
             (QStringList{"LMenuCopyHexadecimalNotSharp Copy(FFFFFF)",
                          "LMenuCopyHexadecimal Copy(#FFFFFF)",
                          "LMenuCopyDecimal Copy(255,255,255)", "-", "LMenuDelete Delete(&D)", "-",
                          "LMenuCopyCss_title Copy as CSS(&C)", "-",
                          "LMenuCopyAs_title Copy As(&A)"}));
    QCOMPARE(w.child<QAction>(QStringLiteral("separator0")),
             w.child<QMenu>(QStringLiteral("LMenuCopy"))->actions().at(3));

    // Nothing of the submenus is built before a menu opens.
    QVERIFY(!w.child<QMenu>(QStringLiteral("MenuCopyCss")));
    QVERIFY(!w.child<QMenu>(QStringLiteral("LMenuCopyCss")));
    QVERIFY(!w.child<QMenu>(QStringLiteral("MenuCopyAs")));
    QVERIFY(!w.child<QMenu>(QStringLiteral("LMenuCopyAs")));
    QVERIFY(!w.child<QMenu>(QStringLiteral("MenuRecent")));
}

void tst_Copy::editCssCopies_data()
{
    QTest::addColumn<int>("swatch");  // -1: the colour typed below instead
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");

    const QColor tomato(255, 99, 71);
    QTest::newRow("tomato, rgb") << 92 << QString() << "MenuCopyCssRgb" << "rgb(255 99 71)" << tomato;
    QTest::newRow("tomato, hsl") << 92 << QString() << "MenuCopyCssHsl" << "hsl(9 100% 64%)" << tomato;
    QTest::newRow("tomato, oklch") << 92 << QString() << "MenuCopyCssOklch"
                                   << "oklch(69.6% 0.196 32.3)" << tomato;
    QTest::newRow("tomato, name") << 92 << QString() << "MenuCopyCssName" << "tomato" << tomato;
    const QColor sky(5, 160, 255);
    QTest::newRow("typed, oklch") << -1 << "05A0FF" << "MenuCopyCssOklch"
                                  << "oklch(68.5% 0.176 246.4)" << sky;
    // No name: the item is disabled, and choosing it copies nothing.
    QTest::newRow("typed, no name") << -1 << "05A0FF" << "MenuCopyCssName" << QString() << QColor();
    const QColor black(0, 0, 0);
    QTest::newRow("black after start, rgb") << -1 << QString() << "MenuCopyCssRgb" << "rgb(0 0 0)"
                                            << black;
    QTest::newRow("black after start, name") << -1 << QString() << "MenuCopyCssName" << "black"
                                             << black;
}

void tst_Copy::editCssCopies()
{
    QFETCH(int, swatch);
    QFETCH(QString, typed);
    QFETCH(QString, item);
    QFETCH(QString, text);
    QFETCH(QColor, colour);

    // Given a colour picked from a swatch, typed in, or black after start
    WindowUnderTest w(WindowUnderTest::library({WindowUnderTest::line("#05A0FF", "005,160,255")}));
    QVERIFY(w.start());
    if (swatch >= 0)
        GridPart::find(w.window(), QStringLiteral("lblSColor_%1").arg(swatch)).press(Qt::LeftButton);
    if (!typed.isEmpty())
        typeHex(w, typed);
    const QByteArray file = w.libraryBytes();
    clearClipboard();
    const EditorSpies editorSpies(w.window());

    // When the Edit pop-up opens over the preview and its CSS submenu opens
    QTest::mousePress(w.child<QWidget>(QStringLiteral("Label1")), Qt::RightButton);
    QCOMPARE(openPopup(), w.child<QMenu>(QStringLiteral("MenuEdit")));
    QMenu *submenu = openCssSubmenu("MenuCopyCss_title");
    QVERIFY(submenu);
    QCOMPARE(submenu->objectName(), QStringLiteral("MenuCopyCss"));
    QCOMPARE(submenu->title(), QStringLiteral("Copy as CSS(&C)"));
    auto *action = w.child<QAction>(item);
    QVERIFY(action);
    QCOMPARE(action->isEnabled(), !text.isEmpty());

    // and the item is chosen
    const bool closed = w.chooseFromPopup(qPrintable(item));

    // Then the clipboard holds its text with the colour, or, for a disabled
    // item, nothing new; nothing else changed
    if (text.isEmpty()) {
        QVERIFY(!closed);
        QCOMPARE(action->text(), QStringLiteral("&Name: (no CSS name)"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("nothing copied"));
        QCOMPARE(clipboardColour(), QColor());
    } else {
        QVERIFY(closed);
        QVERIFY(action->text().remove(u'&').endsWith(text));
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        QCOMPARE(clipboardColour(), colour);
    }
    QCOMPARE(editorSpies.changed(), QString());
    QCOMPARE(w.libraryBytes(), file);
    QCOMPARE(w.window().LibraryCount(), 1);
    QVERIFY(w.messages().isEmpty());
}

void tst_Copy::editCssCaptionsFollowTheColour()
{
    WindowUnderTest w;
    QVERIFY(w.start());
    auto *edit = w.child<QMenu>(QStringLiteral("MenuEdit"));
    QSignalSpy shown(edit, &QMenu::aboutToShow);

    // Given tomato, the submenu shows its forms, each with an access key of
    // its own
    GridPart::find(w.window(), QStringLiteral("lblSColor_92")).press(Qt::LeftButton);
    QTest::mousePress(w.child<QWidget>(QStringLiteral("Label1")), Qt::LeftButton);
    QMenu *submenu = openCssSubmenu("MenuCopyCss_title");
    QVERIFY(submenu);
    QCOMPARE(cssCaptions(submenu), (QStringList{"rgb(255 99 71)", "hsl(9 100% 64%)",
                                                "oklch(69.6% 0.196 32.3)", "Name: tomato"}));
    QStringList keys;
    for (const QAction *action : submenu->actions())
        keys << QKeySequence::mnemonic(action->text()).toString();
    QCOMPARE(keys, (QStringList{"Alt+R", "Alt+H", "Alt+O", "Alt+N"}));
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();

    // When the colour changes and the submenu opens again, from the menu bar's
    // Edit menu this time
    typeHex(w, QStringLiteral("05A0FF"));
    edit->popup(w.window().mapToGlobal(QPoint(10, 10)));
    QCOMPARE(openCssSubmenu("MenuCopyCss_title"), submenu);

    // Then it shows the new colour's forms, and no name
    QCOMPARE(cssCaptions(submenu), (QStringList{"rgb(5 160 255)", "hsl(203 100% 51%)",
                                                "oklch(68.5% 0.176 246.4)",
                                                "Name: (no CSS name)"}));
    QVERIFY(!submenu->actions().at(3)->isEnabled());
    QCOMPARE(shown.count(), 2);
    // and the submenu was made once
    QCOMPARE(edit->findChildren<QMenu *>(QStringLiteral("MenuCopyCss")).size(), 1);
}

void tst_Copy::slotCssCopies_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");

    const QColor tomato(255, 99, 71);
    QTest::newRow("tomato, rgb") << 0 << "LMenuCopyCssRgb" << "rgb(255 99 71)" << tomato;
    QTest::newRow("tomato, hsl") << 0 << "LMenuCopyCssHsl" << "hsl(9 100% 64%)" << tomato;
    QTest::newRow("tomato, oklch") << 0 << "LMenuCopyCssOklch" << "oklch(69.6% 0.196 32.3)" << tomato;
    QTest::newRow("tomato, name") << 0 << "LMenuCopyCssName" << "tomato" << tomato;
    QTest::newRow("white, oklch") << 1 << "LMenuCopyCssOklch" << "oklch(100% 0 0)"
                                  << QColor(255, 255, 255);
    QTest::newRow("sky, no name") << 2 << "LMenuCopyCssName" << QString() << QColor();
    // An empty slot copies its swatch colour, black.
    const QColor black(0, 0, 0);
    QTest::newRow("empty, rgb") << 3 << "LMenuCopyCssRgb" << "rgb(0 0 0)" << black;
    QTest::newRow("empty, hsl") << 3 << "LMenuCopyCssHsl" << "hsl(0 0% 0%)" << black;
    QTest::newRow("empty, oklch") << 3 << "LMenuCopyCssOklch" << "oklch(0% 0 0)" << black;
    QTest::newRow("empty, name") << 3 << "LMenuCopyCssName" << "black" << black;
    QTest::newRow("last slot, empty, rgb") << 19 << "LMenuCopyCssRgb" << "rgb(0 0 0)" << black;
}

void tst_Copy::slotCssCopies()
{
    QFETCH(int, slot);
    QFETCH(QString, item);
    QFETCH(QString, text);
    QFETCH(QColor, colour);

    // Given tomato, white and sky in slots 0 to 2, and plum as the current colour
    const QByteArray file = WindowUnderTest::library({
        WindowUnderTest::line("#FF6347", "255,099,071"),
        WindowUnderTest::line("#FFFFFF", "255,255,255"),
        WindowUnderTest::line("#05A0FF", "005,160,255"),
    });
    WindowUnderTest w(file);
    QVERIFY(w.start());
    typeHex(w, QStringLiteral("DDA0DD"));
    clearClipboard();
    const EditorSpies editorSpies(w.window());

    // When the slot's pop-up opens, then its CSS submenu, and an item is chosen
    GridPart::find(w.window(), QStringLiteral("lblColor_%1").arg(slot)).press(Qt::RightButton);
    QCOMPARE(openPopup(), w.child<QMenu>(QStringLiteral("LMenuCopy")));
    QMenu *submenu = openCssSubmenu("LMenuCopyCss_title");
    QVERIFY(submenu);
    QCOMPARE(submenu->objectName(), QStringLiteral("LMenuCopyCss"));
    auto *action = w.child<QAction>(item);
    QVERIFY(action);
    QCOMPARE(action->isEnabled(), !text.isEmpty());
    const bool closed = w.chooseFromPopup(qPrintable(item));

    // Then the clipboard holds the slot's colour in that form, not the current
    // colour's; nothing else changed
    if (text.isEmpty()) {
        QVERIFY(!closed);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("nothing copied"));
    } else {
        QVERIFY(closed);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        QCOMPARE(clipboardColour(), colour);
    }
    QCOMPARE(w.window().SlotIndex(), slot);
    QCOMPARE(editorSpies.changed(), QString());
    QCOMPARE(w.libraryBytes(), file);
    QVERIFY(w.messages().isEmpty());
}

void tst_Copy::slotCssByKeys()
{
    // Given tomato added to the library from its swatch
    WindowUnderTest w;
    QVERIFY(w.start());
    GridPart::find(w.window(), QStringLiteral("lblSColor_92")).press(Qt::LeftButton);
    w.ctrlKey(Qt::Key_A);
    QCOMPARE(w.window().LibraryCount(), 1);
    typeHex(w, QStringLiteral("000000"));
    clearClipboard();

    // When the new slot's pop-up opens and C, then R, are pressed
    GridPart::find(w.window(), QStringLiteral("lblHexadecimal_0")).press(Qt::RightButton);
    QMenu *popup = openPopup();
    QCOMPARE(popup, w.child<QMenu>(QStringLiteral("LMenuCopy")));
    QTest::keyClick(popup, Qt::Key_C);
    QMenu *submenu = openPopup();
    QVERIFY(submenu);
    QCOMPARE(submenu->objectName(), QStringLiteral("LMenuCopyCss"));
    QTest::keyClick(submenu, Qt::Key_R);

    // Then the slot's rgb() is on the clipboard and every menu is closed
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("rgb(255 99 71)"));
    QCOMPARE(clipboardColour(), QColor(255, 99, 71));
    QVERIFY(!QApplication::activePopupWidget());
}

QTEST_MAIN(tst_Copy)
#include "tst_copy.moc"
