// Copy formats of the user's own and the recent colours on the live window:
// the dialog adds, renames, reorders and removes formats with a preview that
// follows the colour and shows a fault where it is; "Copy As" in the Edit
// menu and in a slot's pop-up copies with them; "Recent Colours" lists what
// was copied and, chosen, runs the same cascade as a swatch.

#include "copyformats.h"
#include "copyformatsdialog.h"
#include "gridpart.h"
#include "recentcolors.h"
#include "settingsfile.h"
#include "windowundertest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int TomatoSwatch = 92;

QMenu *openPopup()
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

void closePopups()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

// Opens a submenu of the open pop-up with a mouse press on its title, as a
// user does; the submenu, or nothing when it did not open.
QMenu *openSubmenu(const QString &titleName)
{
    QMenu *menu = openPopup();
    if (!menu)
        return nullptr;
    QAction *title = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->objectName() == titleName)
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

// Opens the Edit menu over the preview, as a press on it does.
QMenu *openEditMenu(const WindowUnderTest &w)
{
    QTest::mousePress(w.child<QWidget>(QStringLiteral("Label1")), Qt::LeftButton);
    return openPopup();
}

QStringList captionsOf(const QMenu *menu)
{
    QStringList captions;
    for (const QAction *action : menu->actions())
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

QColor clipboardColour()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasColor() ? qvariant_cast<QColor>(data->colorData()) : QColor();
}

// Every change signal of the editor in the order it came, with its value.
class CascadeLog
{
public:
    explicit CascadeLog(const QWidget &window)
    {
        for (int c = 0; c < 3; ++c) {
            for (const QString &name : {QStringLiteral("Text1_%1"), QStringLiteral("Text2_%1")}) {
                auto *field = window.findChild<QLineEdit *>(name.arg(c));
                QObject::connect(field, &QLineEdit::textChanged, field,
                                 [this, field](const QString &t) { m_log << field->objectName() + u'=' + t; });
            }
            auto *slider = window.findChild<QScrollBar *>(QStringLiteral("HScroll1_%1").arg(c));
            QObject::connect(slider, &QScrollBar::valueChanged, slider, [this, slider](int v) {
                m_log << slider->objectName() + u'=' + QString::number(v);
            });
        }
    }
    const QStringList &log() const { return m_log; }

private:
    QStringList m_log;
};

} // namespace

class tst_Formats : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void addFormatThenCopyAsFromTheEditMenu();
    void dialogShowsFaults_data();
    void dialogShowsFaults();
    void dialogRenamesReordersRemovesAndCancels();
    void previewFollowsTheColour();
    void copyAsFromSlotPopup_data();
    void copyAsFromSlotPopup();
    void recentListsCopiesNewestFirst();
    void recentChoiceIsASwatchPress();
    void dialogKeepsItsSizeWithLongTemplates();
    void copyAsCutsLongOutputs();

private:
    CopyFormatsDialog *openDialog(const WindowUnderTest &w);

    QTemporaryDir m_config;
};

void tst_Formats::initTestCase()
{
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
}

void tst_Formats::init()
{
    // The recent colours of the last test written before the file goes.
    RecentColors::flush();
    QVERIFY(QDir(m_config.filePath(QStringLiteral("tintbox"))).removeRecursively());
    QGuiApplication::clipboard()->setText(QStringLiteral("nothing copied"));
}

void tst_Formats::cleanup()
{
    closePopups();
}

CopyFormatsDialog *tst_Formats::openDialog(const WindowUnderTest &w)
{
    w.child<QAction>(QStringLiteral("MenuCopyFormats"))->trigger();
    auto *dialog = w.window().findChild<CopyFormatsDialog *>();
    return dialog && QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
}

void tst_Formats::addFormatThenCopyAsFromTheEditMenu()
{
    // Given the window, tomato clicked, and the dialog with its five examples
    WindowUnderTest w;
    QVERIFY(w.start());
    GridPart::find(w.window(), QStringLiteral("lblSColor_%1").arg(TomatoSwatch)).press(Qt::LeftButton);
    CopyFormatsDialog *dialog = openDialog(w);
    QVERIFY(dialog);
    auto *list = dialog->findChild<QListWidget *>(QStringLiteral("formatList"));
    QCOMPARE(list->count(), 5);

    // When a format is added, named and given its template by keys
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("addButton")), Qt::LeftButton);
    QCOMPARE(list->count(), 6);
    QCOMPARE(list->currentRow(), 5);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Swift 3"));
    WindowUnderTest::typeOver(dialog->findChild<QLineEdit *>(QStringLiteral("templateEdit")),
                              QStringLiteral("Color(red: {r:f3}, green: {g:f3}, blue: {b:f3})"));
    const QString swift = QStringLiteral("Color(red: 1.000, green: 0.388, blue: 0.278)");
    QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("previewLabel"))->text().contains(swift));
    QCOMPARE(list->item(5)->text(), QStringLiteral("Swift 3"));
    auto *save = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save);
    QVERIFY(save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);

    // Then it is saved after the examples, and the dialog is gone
    QTRY_VERIFY(!w.window().findChild<CopyFormatsDialog *>());
    QList<CopyFormat> expected = CopyFormats::examples();
    expected.append({QStringLiteral("Swift 3"), QStringLiteral("Color(red: {r:f3}, green: {g:f3}, blue: {b:f3})")});
    QCOMPARE(CopyFormats::load(), expected);

    // And Edit > Copy As shows it with its text and copies it with the colour
    QVERIFY(openEditMenu(w));
    QMenu *copyAs = openSubmenu(QStringLiteral("MenuCopyAs_title"));
    QVERIFY(copyAs);
    QCOMPARE(captionsOf(copyAs).last(), QStringLiteral("Swift 3: ") + swift);
    QCOMPARE(captionsOf(copyAs).first(), QStringLiteral("Qt: QColor(255, 99, 71)"));
    QVERIFY(w.chooseFromPopup("MenuCopyAs5"));
    QCOMPARE(QGuiApplication::clipboard()->text(), swift);
    QCOMPARE(clipboardColour(), QColor(255, 99, 71));
    QCOMPARE(RecentColors::load().first(), (RecentColors::Color{255, 99, 71}));
    QVERIFY(w.messages().isEmpty());
}

void tst_Formats::dialogShowsFaults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("preview");  // a part of it
    QTest::addColumn<QString>("problem");  // a part of it; empty: Save is enabled
    QTest::addColumn<QString>("colour");   // shown meanwhile; empty: tomato stays

    QTest::newRow("unknown placeholder") << "A" << "rgb({r} {nope})" << "Character 10: unknown placeholder"
                                         << "character 10" << QString();
    QTest::newRow("unclosed brace") << "A" << "vec3({r:f3}, {g" << "Character 14: a \"{\" that is never closed"
                                    << "never closed" << QString();
    QTest::newRow("bad decimals") << "A" << "{r:f10}" << "Character 4: bad decimals" << "bad decimals" << QString();
    QTest::newRow("empty template") << "A" << "" << "Character 1: the template is empty" << "empty" << QString();
    QTest::newRow("built-in name") << "html" << "{hex}" << "FF6347" << "built-in format" << QString();
    QTest::newRow("taken name") << "Qt" << "{hex}" << "FF6347" << "names another format" << QString();
    QTest::newRow("no name") << "" << "{hex}" << "FF6347" << "needs a name" << QString();
    QTest::newRow("fine") << "Mine" << "{{{hex:x}}}" << "{ff6347}" << "" << QString();
    QTest::newRow("CSS name") << "B" << "{name}" << "tomato" << "" << QString();
    QTest::newRow("no CSS name is no fault") << "B" << "{name}" << "#010203 has no CSS name: nothing to copy" << ""
                                             << "010203";
}

void tst_Formats::dialogShowsFaults()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, preview);
    QFETCH(QString, problem);
    QFETCH(QString, colour);
    QVERIFY(!preview.isEmpty());

    // Given the dialog on tomato, or on the colour given, and a format added
    WindowUnderTest w;
    QVERIFY(w.start());
    GridPart::find(w.window(), QStringLiteral("lblSColor_%1").arg(TomatoSwatch)).press(Qt::LeftButton);
    CopyFormatsDialog *dialog = openDialog(w);
    QVERIFY(dialog);
    if (!colour.isEmpty()) {
        const QColor c(u'#' + colour);
        dialog->setColour({c.red(), c.green(), c.blue()});
    }
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("addButton")), Qt::LeftButton);

    // When its name and template are typed
    WindowUnderTest::typeOver(dialog->findChild<QLineEdit *>(QStringLiteral("nameEdit")), name);
    WindowUnderTest::typeOver(dialog->findChild<QLineEdit *>(QStringLiteral("templateEdit")), text);

    // Then the preview shows the text or where and why it fails, and Save is
    // disabled while anything is wrong, with the reason shown
    const QString shown = dialog->findChild<QLabel *>(QStringLiteral("previewLabel"))->text();
    QVERIFY2(shown.contains(preview.toHtmlEscaped()), qPrintable(shown));
    const QString reason = dialog->findChild<QLabel *>(QStringLiteral("problemLabel"))->text();
    auto *save = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save);
    QCOMPARE(save->isEnabled(), problem.isEmpty());
    if (problem.isEmpty())
        QCOMPARE(reason, QString());
    else
        QVERIFY2(reason.contains(problem), qPrintable(reason));
    // A failing template is marked where it fails
    if (shown.startsWith(u'<') && shown.contains(QStringLiteral("Character")))
        QVERIFY(shown.contains(QStringLiteral("<span")));
}

void tst_Formats::dialogRenamesReordersRemovesAndCancels()
{
    WindowUnderTest w;
    QVERIFY(w.start());
    CopyFormatsDialog *dialog = openDialog(w);
    QVERIFY(dialog);
    auto *list = dialog->findChild<QListWidget *>(QStringLiteral("formatList"));
    const auto click = [&dialog](const char *name) {
        QTest::mouseClick(dialog->findChild<QPushButton *>(QString::fromLatin1(name)), Qt::LeftButton);
    };

    // When the third is moved up, the first renamed, the last removed
    list->setCurrentRow(2);
    click("upButton");
    QCOMPARE(list->currentRow(), 1);
    list->setCurrentRow(0);
    WindowUnderTest::typeOver(dialog->findChild<QLineEdit *>(QStringLiteral("nameEdit")),
                              QStringLiteral("Qt colour"));
    QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("upButton"))->isEnabled());
    list->setCurrentRow(4);
    QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("downButton"))->isEnabled());
    click("removeButton");

    // Then the list shows it; Cancel keeps what was saved, Save writes it
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    QCOMPARE(names, (QStringList{"Qt colour", "SwiftUI", "Android", "GLSL"}));
    QList<CopyFormat> shown = dialog->formats();
    QCOMPARE(shown[0].text, QStringLiteral("QColor({r}, {g}, {b})"));
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    QTRY_VERIFY(!w.window().findChild<CopyFormatsDialog *>());
    QCOMPARE(CopyFormats::load(), CopyFormats::examples());

    dialog = openDialog(w);
    QVERIFY(dialog);
    list = dialog->findChild<QListWidget *>(QStringLiteral("formatList"));
    list->setCurrentRow(0);
    click("removeButton");
    click("removeButton");
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)->click();
    QTRY_VERIFY(!w.window().findChild<CopyFormatsDialog *>());
    QCOMPARE(CopyFormats::load(), CopyFormats::examples().mid(2));
}

void tst_Formats::previewFollowsTheColour()
{
    // Given the dialog open on black, showing the Android example
    WindowUnderTest w;
    QVERIFY(w.start());
    CopyFormatsDialog *dialog = openDialog(w);
    QVERIFY(dialog);
    dialog->findChild<QListWidget *>(QStringLiteral("formatList"))->setCurrentRow(1);
    auto *preview = dialog->findChild<QLabel *>(QStringLiteral("previewLabel"));
    QVERIFY(preview->text().contains(QStringLiteral("0xFF000000")));

    // When a swatch is pressed in the main window
    GridPart::find(w.window(), QStringLiteral("lblSColor_%1").arg(TomatoSwatch)).press(Qt::LeftButton);

    // Then the preview shows the new colour
    QVERIFY2(preview->text().contains(QStringLiteral("0xFFFF6347")), qPrintable(preview->text()));
}

void tst_Formats::copyAsFromSlotPopup_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");  // empty: disabled, nothing copied

    QTest::newRow("Android") << "LMenuCopyAs1" << "0xFF05A0FF";
    QTest::newRow("Tailwind") << "LMenuCopyAs4" << "bg-[#05A0FF]";
    QTest::newRow("name of a colour without one") << "LMenuCopyAs5" << "";
}

void tst_Formats::copyAsFromSlotPopup()
{
    QFETCH(QString, item);
    QFETCH(QString, text);

    // Given a slot holding #05A0FF, which has no CSS name, and a format with {name}
    QList<CopyFormat> formats = CopyFormats::examples();
    formats.append({QStringLiteral("Named"), QStringLiteral("{name}")});
    QVERIFY(CopyFormats::save(formats));
    WindowUnderTest w(WindowUnderTest::library({WindowUnderTest::line("#05A0FF", "005,160,255")}));
    QVERIFY(w.start());
    const QByteArray file = w.libraryBytes();

    // When its pop-up opens and Copy As > the item is chosen
    GridPart::find(w.window(), QStringLiteral("lblColor_0")).press(Qt::RightButton);
    QCOMPARE(openPopup(), w.child<QMenu>(QStringLiteral("LMenuCopy")));
    QMenu *copyAs = openSubmenu(QStringLiteral("LMenuCopyAs_title"));
    QVERIFY(copyAs);
    auto *action = w.child<QAction>(item);
    QVERIFY(action);
    QCOMPARE(action->isEnabled(), !text.isEmpty());
    const bool closed = w.chooseFromPopup(qPrintable(item));

    // Then the clipboard holds the text and the colour, or nothing new
    if (text.isEmpty()) {
        QVERIFY(!closed);
        QCOMPARE(action->text(), QStringLiteral("Named: (no CSS name)"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("nothing copied"));
        QVERIFY(RecentColors::load().isEmpty());
    } else {
        QVERIFY(closed);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        QCOMPARE(clipboardColour(), QColor(5, 160, 255));
        QCOMPARE(RecentColors::load(), (QList<RecentColors::Color>{{5, 160, 255}}));
    }
    QCOMPARE(w.libraryBytes(), file);
}

void tst_Formats::recentListsCopiesNewestFirst()
{
    // Given tomato copied, then #05A0FF copied, then tomato again
    WindowUnderTest w;
    QVERIFY(w.start());
    GridPart::find(w.window(), QStringLiteral("lblSColor_%1").arg(TomatoSwatch)).press(Qt::LeftButton);
    w.ctrlKey(Qt::Key_T);
    for (int c = 0; c < 3; ++c)
        WindowUnderTest::typeOver(w.child<QLineEdit>(QStringLiteral("Text2_%1").arg(c)),
                                  QStringLiteral("05A0FF").mid(2 * c, 2));
    w.ctrlKey(Qt::Key_H);
    QTest::mouseClick(w.child<QPushButton>(QStringLiteral("cmdCopyDecimal")), Qt::LeftButton);
    GridPart::find(w.window(), QStringLiteral("lblSColor_%1").arg(TomatoSwatch)).press(Qt::LeftButton);
    w.ctrlKey(Qt::Key_R);

    // When Recent Colours opens
    QVERIFY(openEditMenu(w));
    QMenu *recent = openSubmenu(QStringLiteral("MenuRecent_title"));
    QVERIFY(recent);

    // Then it lists each once, newest first, with swatches and the CSS name
    QCOMPARE(captionsOf(recent), (QStringList{"#FF6347\ttomato", "#05A0FF", "-",
                                              "Clear Recent Colours(&C)"}));
    const QImage swatch = recent->actions().at(1)->icon().pixmap(16, 16).toImage();
    QCOMPARE(swatch.pixelColor(8, 8), QColor(5, 160, 255));

    // And Clear empties it, here and in the file
    QVERIFY(w.chooseFromPopup("MenuRecentClear"));
    QVERIFY(RecentColors::load().isEmpty());
    QVERIFY(openEditMenu(w));
    recent = openSubmenu(QStringLiteral("MenuRecent_title"));
    QVERIFY(recent);
    QCOMPARE(captionsOf(recent), (QStringList{"(none yet)", "-", "Clear Recent Colours(&C)"}));
    QVERIFY(!recent->actions().last()->isEnabled());
}

void tst_Formats::recentChoiceIsASwatchPress()
{
    // Given tomato in the recent list, saved by another window
    RecentColors::add({255, 99, 71});

    // When one window presses the tomato swatch and another chooses tomato
    // from Recent Colours
    WindowUnderTest bySwatch;
    QVERIFY(bySwatch.start());
    const CascadeLog swatchLog(bySwatch.window());
    GridPart::find(bySwatch.window(), QStringLiteral("lblSColor_%1").arg(TomatoSwatch)).press(Qt::LeftButton);

    WindowUnderTest byRecent;
    QVERIFY(byRecent.start());
    const CascadeLog recentLog(byRecent.window());
    QVERIFY(openEditMenu(byRecent));
    QVERIFY(openSubmenu(QStringLiteral("MenuRecent_title")));
    QVERIFY(byRecent.chooseFromPopup("MenuRecent0"));

    // Then the same changes ran in the same order
    QVERIFY(!swatchLog.log().isEmpty());
    QCOMPARE(recentLog.log(), swatchLog.log());
    QCOMPARE(byRecent.child<QScrollBar>(QStringLiteral("HScroll1_1"))->value(), 99);
}

void tst_Formats::dialogKeepsItsSizeWithLongTemplates()
{
    // Given the dialog on tomato, shown, and a format added
    WindowUnderTest w;
    QVERIFY(w.start());
    GridPart::find(w.window(), QStringLiteral("lblSColor_%1").arg(TomatoSwatch)).press(Qt::LeftButton);
    CopyFormatsDialog *dialog = openDialog(w);
    QVERIFY(dialog);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("addButton")), Qt::LeftButton);
    // The size once the layouts asked for have been made.
    const auto laidOut = [dialog] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return dialog->size();
    };
    const QSize size = laidOut();
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("templateEdit"));
    auto *preview = dialog->findChild<QLabel *>(QStringLiteral("previewLabel"));
    auto *save = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save);

    // When a template of 160 characters is typed
    WindowUnderTest::typeOver(field, QStringLiteral("{hex}").repeated(32));

    // Then the dialog keeps its size and the preview is cut
    QCOMPARE(laidOut(), size);
    QVERIFY2(preview->text().contains(QStringLiteral("FF6347FF6347")) && preview->text().contains(u'…'),
             qPrintable(preview->text()));
    QVERIFY(save->isEnabled());

    // When a template far past the limit is pasted over it
    QGuiApplication::clipboard()->setText(QStringLiteral("{r}").repeated(70000));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);

    // Then it is refused with a message, and the dialog keeps its size
    QCOMPARE(field->text().size(), CopyFormats::MaxTemplateLength + 1);
    QVERIFY(!save->isEnabled());
    const QString problem = dialog->findChild<QLabel *>(QStringLiteral("problemLabel"))->toolTip();
    QVERIFY2(problem.contains(QStringLiteral("at most %1 characters").arg(CopyFormats::MaxTemplateLength)),
             qPrintable(problem));
    QCOMPARE(laidOut(), size);

    // And back to a short template, it is taken again
    WindowUnderTest::typeOver(field, QStringLiteral("{hex}"));
    QVERIFY(save->isEnabled());
    QCOMPARE(laidOut(), size);
}

void tst_Formats::copyAsCutsLongOutputs()
{
    // Given a format whose output is 1,200 characters long
    const QString longest = QStringLiteral("{hex}").repeated(CopyFormats::MaxTemplateLength / 5);
    QVERIFY(CopyFormats::save({{QStringLiteral("Long"), longest}}));
    WindowUnderTest w;
    QVERIFY(w.start());
    GridPart::find(w.window(), QStringLiteral("lblSColor_%1").arg(TomatoSwatch)).press(Qt::LeftButton);

    // When Edit > Copy As opens
    QVERIFY(openEditMenu(w));
    QMenu *copyAs = openSubmenu(QStringLiteral("MenuCopyAs_title"));
    QVERIFY(copyAs);

    // Then its item is cut short, the menu far narrower than the text
    const QString caption = captionsOf(copyAs).first();
    QVERIFY2(caption.startsWith(QStringLiteral("Long: FF6347")) && caption.contains(u'…'), qPrintable(caption));
    QVERIFY(copyAs->width() < copyAs->fontMetrics().horizontalAdvance(QStringLiteral("FF6347").repeated(200)) / 4);

    // And choosing it copies the whole output
    QVERIFY(w.chooseFromPopup("MenuCopyAs0"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("FF6347").repeated(200));
}

QTEST_MAIN(tst_Formats)
#include "tst_formats.moc"
