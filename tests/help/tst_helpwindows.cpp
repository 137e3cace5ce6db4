/*
 * Tests the usage window, the version window and the main window's shortcuts that open them, all
 * on live widgets. Each help window is reached only through its static showInstance, instance and
 * closeInstance calls, and the tests expect one window per kind at most. cleanup closes both
 * windows, clears the link opener and runs pending deletions, so each test starts with neither
 * window on screen. The usage text is checked line by line and as a whole. Window flags, the fixed
 * size, key handling, link clicks through a replaceable opener and the Ctrl+U and Ctrl+V shortcuts
 * are checked against that text.
 */
#include "frmmain.h"
#include "frmuse.h"
#include "frmversion.h"
#include "usagetext.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// Top-level windows of one kind that are on the screen.
int shownWindows(const QString &objectName)
{
    // Counts only visible top-level widgets with that object name, so a closed window that still
    // awaits deletion is not counted.
    int n = 0;
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget *w : windows) {
        if (w->objectName() == objectName && w->isVisible())
            ++n;
    }
    return n;
}

QWidget *showHelpWindow(const QString &objectName)
{
    // Any name other than "frmUse" falls through to the version window; the data rows pass only
    // these two names.
    if (objectName == QLatin1String("frmUse"))
        return frmUse::showInstance();
    return frmVersion::showInstance();
}

QWidget *openHelpWindow(const QString &objectName)
{
    if (objectName == QLatin1String("frmUse"))
        return frmUse::instance();
    return frmVersion::instance();
}

// Keys go where the user's keys go: to the widget that has the focus.
QWidget *keyTarget(QWidget *window)
{
    // Falls back to the window itself when nothing inside it has the focus, so the key still
    // reaches the window.
    return window->focusWidget() ? window->focusWidget() : window;
}

} // namespace

class tst_HelpWindows : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void usageTextLines_data();
    void usageTextLines();
    void usageTextShape();

    void windowProperties_data();
    void windowProperties();
    void showingTwiceGivesOneWindow_data();
    void showingTwiceGivesOneWindow();

    void useWindowShowsUsageText();
    void escapeLeavesUseWindowOpen();
    void okDiscardsUseWindowAndNextOpeningStartsAfresh();

    void versionWindowClosesOn_data();
    void versionWindowClosesOn();
    void versionWindowTexts();
    void versionWindowTextsFitTheirLabels();
    void linkClickOpensAddress_data();
    void linkClickOpensAddress();
    void rightClickOnLinkOpensNothing();

    void mainWindowShortcutOpensOneWindow_data();
    void mainWindowShortcutOpensOneWindow();
};

void tst_HelpWindows::cleanup()
{
    frmUse::closeInstance();
    frmVersion::closeInstance();
    // Clears the opener set by the link tests, whose lambdas capture locals of a finished test by
    // reference; a later link click must not reach them.
    frmVersion::setLinkOpener({});
    // Runs pending deleteLater calls now, so the counts below see only windows that really remain.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(shownWindows(QStringLiteral("frmUse")), 0);
    QCOMPARE(shownWindows(QStringLiteral("frmVersion")), 0);
}

void tst_HelpWindows::usageTextLines_data()
{
    // Each line as leading blanks, its words and trailing blanks, counted apart
    // so that a lost or extra blank at either end shows.
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("leading");
    QTest::addColumn<QString>("words");
    QTest::addColumn<int>("trailing");
    // The first line is 59 dashes followed by 27 blanks, 86 characters in all.
    const QString dashes(59, u'-');
    QTest::newRow("1 dashes") << 1 << 0 << dashes << 27;
    QTest::newRow("2 name") << 2 << 19 << "Tintbox3.5" << 0;
    QTest::newRow("4 dashes") << 4 << 0 << dashes << 0;
    QTest::newRow("5 heading") << 5 << 0 << "[How to use]" << 0;
    QTest::newRow("6") << 6 << 6 << "How to use Tintbox is very simple." << 0;
    QTest::newRow("7") << 7 << 6 << "Follow the advice below, and you can use smoothly." << 0;
    QTest::newRow("8 empty") << 8 << 0 << "" << 0;
    QTest::newRow("9") << 9 << 9 << "1.Select your favourite color from sample color." << 1;
    QTest::newRow("10") << 10 << 9 << "2.Slide each scroll bar to change a little." << 0;
    QTest::newRow("11") << 11 << 9 << "3.Click the 'Add to Library' button to save the color." << 0;
    QTest::newRow("12") << 12 << 9 << "4.On the favoutite color of Library, right-click" << 1;
    QTest::newRow("13") << 13 << 12 << "to copy or delete the color." << 0;
    QTest::newRow("14 empty") << 14 << 0 << "" << 0;
    QTest::newRow("15") << 15 << 6 << "Moreover, you can find your favorite color," << 1;
    QTest::newRow("16") << 16 << 6 << "by inputting the color cord directly." << 0;
    QTest::newRow("17 empty") << 17 << 0 << "" << 0;
    QTest::newRow("18 greeting") << 18 << 6 << "Enjoy Tintbox!      Thank you." << 1;
}

void tst_HelpWindows::usageTextLines()
{
    QFETCH(int, line);
    QFETCH(int, leading);
    QFETCH(QString, words);
    QFETCH(int, trailing);

    // Splitting on CR LF turns the 17 breaks into 18 lines; the data numbers lines from 1, hence
    // the index line - 1.
    const QStringList lines = UsageText().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 18);
    QCOMPARE(lines.at(line - 1), QString(leading, u' ') + words + QString(trailing, u' '));
}

void tst_HelpWindows::usageTextShape()
{
    const QString text = UsageText();

    // 17 breaks of CR LF and no other line ends.
    QCOMPARE(text.count(QStringLiteral("\r\n")), 17);
    // Counting CR and LF on their own catches a lone CR or LF, which the split on CR LF would
    // leave hidden inside a line.
    QCOMPARE(text.count(u'\r'), 17);
    QCOMPARE(text.count(u'\n'), 17);
    QVERIFY(text.startsWith(QString(59, u'-') + QString(27, u' ') + QStringLiteral("\r\n")));
    QVERIFY(text.endsWith(QStringLiteral("\r\n      Enjoy Tintbox!      Thank you. ")));

    // Line 3: the copyright line, indented by eight blanks.
    const QString copyright = text.split(QStringLiteral("\r\n")).at(2);
    QVERIFY2(copyright.startsWith(QString(8, u' ') + QStringLiteral("Copyright ")),
             qPrintable(copyright));
    // The ninth character must not be a blank, so exactly eight blanks come before the word.
    QVERIFY(!copyright.at(8).isSpace());

    // Every character is plain ASCII: the text goes into a label as it is.
    for (const QChar c : text)
        QVERIFY2(c.unicode() < 0x80, qPrintable(QString(c)));
}

void tst_HelpWindows::windowProperties_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("twips");
    QTest::newRow("frmUse") << "frmUse" << "How to use" << QSize(5100, 4290);
    QTest::newRow("frmVersion") << "frmVersion" << "Version" << QSize(6060, 2910);
}

void tst_HelpWindows::windowProperties()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QSize, twips);

    QWidget *window = showHelpWindow(name);
    QVERIFY(window);
    QCOMPARE(window->objectName(), name);
    QCOMPARE(window->windowTitle(), title);
    QVERIFY(!window->windowIcon().isNull());
    // No owner, no modality: the main window stays usable.
    QCOMPARE(window->parentWidget(), nullptr);
    QCOMPARE(window->windowModality(), Qt::NonModal);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // A tool window gets no taskbar button; the close box stays.
    QCOMPARE(window->windowType(), Qt::Tool);
    QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Not resizable.
    const QSize pixels((twips.width() + 7) / 15, (twips.height() + 7) / 15);
    // A minimum equal to the maximum fixes the size, which is how a window that cannot be resized
    // shows here.
    QCOMPARE(window->minimumSize(), pixels);
    QCOMPARE(window->maximumSize(), pixels);
}

void tst_HelpWindows::showingTwiceGivesOneWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("frmUse") << "frmUse";
    QTest::newRow("frmVersion") << "frmVersion";
}

void tst_HelpWindows::showingTwiceGivesOneWindow()
{
    QFETCH(QString, name);

    QWidget *first = showHelpWindow(name);
    QWidget *second = showHelpWindow(name);

    // The same pointer from both calls, with one visible window, shows that the second call reused
    // the first window.
    QCOMPARE(second, first);
    QCOMPARE(shownWindows(name), 1);
    QCOMPARE(openHelpWindow(name), first);
}

void tst_HelpWindows::useWindowShowsUsageText()
{
    frmUse *window = frmUse::showInstance();
    auto *label = window->findChild<QLabel *>(QStringLiteral("Label1"));
    QVERIFY(label);
    QCOMPARE(label->text(), UsageText());
    QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(window->palette().color(QPalette::Window), QColor(192, 192, 192));
}

void tst_HelpWindows::escapeLeavesUseWindowOpen()
{
    frmUse *window = frmUse::showInstance();
    auto *ok = window->findChild<QPushButton *>(QStringLiteral("cmdOK"));
    QVERIFY(ok);
    // Unlike the version window, this OK button is not the default.
    QVERIFY(!ok->isDefault());

    // Escape at the window itself and at the button with the focus.
    QTest::keyClick(window, Qt::Key_Escape);
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Escape);
    // Runs pending deletions, so a window that Escape had scheduled for deletion would be gone
    // before the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(frmUse::instance(), window);
    QVERIFY(window->isVisible());
}

void tst_HelpWindows::okDiscardsUseWindowAndNextOpeningStartsAfresh()
{
    // A QPointer becomes null when the window is destroyed, which is how the discarding is
    // observed.
    QPointer<frmUse> first = frmUse::showInstance();
    auto *label = first->findChild<QLabel *>(QStringLiteral("Label1"));
    // The change marks this window, so the second opening can only show the full usage text if a
    // new window was built.
    label->setText(QStringLiteral("changed while open"));

    QTest::mouseClick(first->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
    // Polls, because the deletion may come later through the event loop.
    QTRY_VERIFY(first.isNull());
    QCOMPARE(frmUse::instance(), nullptr);
    QCOMPARE(shownWindows(QStringLiteral("frmUse")), 0);

    frmUse *second = frmUse::showInstance();
    QCOMPARE(second->findChild<QLabel *>(QStringLiteral("Label1"))->text(), UsageText());
    QCOMPARE(shownWindows(QStringLiteral("frmUse")), 1);
}

void tst_HelpWindows::versionWindowClosesOn_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void tst_HelpWindows::versionWindowClosesOn()
{
    QFETCH(int, key);
    QPointer<frmVersion> window = frmVersion::showInstance();
    auto *ok = window->findChild<QPushButton *>(QStringLiteral("cmdOK"));
    // Being the default button is what lets Enter and Return press OK.
    QVERIFY(ok->isDefault());
    QSignalSpy clicks(ok, &QPushButton::clicked);

    QTest::keyClick(keyTarget(window), Qt::Key(key));

    QTRY_VERIFY(window.isNull());
    QCOMPARE(frmVersion::instance(), nullptr);
    // Enter presses "OK"; Escape cancels without it, to the same end.
    QCOMPARE(clicks.count(), key == Qt::Key_Escape ? 0 : 1);
}

void tst_HelpWindows::versionWindowTexts()
{
    frmVersion *window = frmVersion::showInstance();
    const auto text = [window](const char *name) {
        auto *label = window->findChild<QLabel *>(QString::fromLatin1(name));
        // A missing label yields a marker with its name, so the comparison fails with readable
        // text instead of dereferencing null.
        return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
    };
    QCOMPARE(text("Label1"), QStringLiteral("Tintbox3.5"));
    QVERIFY(text("Label2").startsWith(QStringLiteral("© 2026 ")));
    QCOMPARE(text("Label6"), QStringLiteral(" E-Mail :"));
    QCOMPARE(text("lblMail"), frmVersion::ContactMailAddress());
    QCOMPARE(text("Label7"), QStringLiteral("Website :"));
    QCOMPARE(text("lblURL"), frmVersion::WebAddress());
    QCOMPARE(text("Label3"), QStringLiteral("Enjoy Tintbox !!"));

    // The addresses are the project's own, on the reserved example domain.
    QVERIFY(frmVersion::ContactMailAddress().endsWith(QStringLiteral("@example.org")));
    const QUrl web(frmVersion::WebAddress());
    QVERIFY(web.isValid());
    QCOMPARE(web.scheme(), QStringLiteral("https"));
    QVERIFY(web.host().endsWith(QStringLiteral("example.org")));
}

void tst_HelpWindows::versionWindowTextsFitTheirLabels()
{
    // A label clips what is wider than itself; with the fonts installed, no
    // text of the window may lose its end or run off the window.
    frmVersion *window = frmVersion::showInstance();
    const auto labels = window->findChildren<QLabel *>();
    // Exactly the seven labels read in versionWindowTexts; an extra or a missing label fails here.
    QCOMPARE(labels.size(), 7);
    for (const QLabel *label : labels) {
        // The width of the text in the label's own font, compared with the width of the label.
        const int width = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(width <= label->width(),
                 qPrintable(QStringLiteral("%1: %2 px of text in %3 px")
                                .arg(label->objectName()).arg(width).arg(label->width())));
        // right() is the last pixel column of the label, so it must stay below the window's width.
        QVERIFY2(label->geometry().right() < window->width(), qPrintable(label->objectName()));
    }
}

void tst_HelpWindows::linkClickOpensAddress_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QUrl>("expected");
    QTest::newRow("mail") << "lblMail" << QUrl(QStringLiteral("mailto:") + frmVersion::ContactMailAddress());
    QTest::newRow("web") << "lblURL" << QUrl(frmVersion::WebAddress());
}

void tst_HelpWindows::linkClickOpensAddress()
{
    QFETCH(QString, label);
    QFETCH(QUrl, expected);
    QList<QUrl> opened;
    // Clicks now record their URL in the list instead of opening it; cleanup clears the opener
    // afterwards.
    frmVersion::setLinkOpener([&opened](const QUrl &url) { opened.append(url); });
    QPointer<frmVersion> window = frmVersion::showInstance();
    auto *link = window->findChild<QLabel *>(label);
    QVERIFY(link);
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(!link->accessibleName().isEmpty());

    QTest::mouseClick(link, Qt::LeftButton);
    // Runs pending deletions, so if the click had deleted the window the QPointer would already be
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(opened, QList<QUrl>{expected});
    // Also compares the strings, the form in which the address is handed on.
    QCOMPARE(opened.first().toString(), expected.toString());
    // Opening a link changes nothing: the window stays as it was.
    QVERIFY(!window.isNull());
    QVERIFY(window->isVisible());
    QCOMPARE(frmVersion::instance(), window.data());
}

void tst_HelpWindows::rightClickOnLinkOpensNothing()
{
    int opened = 0;
    frmVersion::setLinkOpener([&opened](const QUrl &) { ++opened; });
    frmVersion *window = frmVersion::showInstance();

    QTest::mouseClick(window->findChild<QLabel *>(QStringLiteral("lblMail")), Qt::RightButton);
    // The caption beside the mail link is not a link, so a left click on it must open nothing
    // either.
    QTest::mouseClick(window->findChild<QLabel *>(QStringLiteral("Label6")), Qt::LeftButton);

    QCOMPARE(opened, 0);
}

void tst_HelpWindows::mainWindowShortcutOpensOneWindow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("name");
    QTest::newRow("Ctrl+U") << int(Qt::Key_U) << "frmUse";
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << "frmVersion";
}

void tst_HelpWindows::mainWindowShortcutOpensOneWindow()
{
    QFETCH(int, key);
    QFETCH(QString, name);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString library = dir.filePath(QStringLiteral("color.lib"));
    // The main window works on a copy in a temporary directory; owner read and write are set so it
    // can use the copy whatever the source's mode.
    QVERIFY(QFile::copy(QStringLiteral(TINTBOX_EMPTY_LIBRARY), library));
    QFile::setPermissions(library, QFile::ReadOwner | QFile::WriteOwner);
    // 580 bytes is the expected size of the empty library; another file stops the test here,
    // before the main window starts.
    QCOMPARE(QFileInfo(library).size(), 580);

    QStringList messages;
    int ends = 0;
    frmMain main(library);
    // Messages and end requests are collected instead of shown or acted on, so neither a box nor
    // an exit can block the test; both must stay empty.
    main.setMessageHandler([&messages](frmMain::MessageKind, const QString &text) { messages << text; });
    main.setEndHandler([&ends](int) { ++ends; });
    QVERIFY(main.StartUp());
    main.show();

    // Pressed twice, going back to the main window in between as the user does.
    for (int press = 0; press < 2; ++press) {
        // The help window shown by the first press may take activation, so the main window is made
        // active again before each press reaches its field.
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        auto *field = main.findChild<QLineEdit *>(QStringLiteral("Text2_0"));
        QVERIFY(field);
        field->setFocus();
        QTest::keyClick(field, Qt::Key(key), Qt::ControlModifier);
        // On the second press still one window: the shortcut reuses the window already open.
        QCOMPARE(shownWindows(name), 1);
    }

    QVERIFY(openHelpWindow(name));
    QCOMPARE(messages, QStringList());
    QCOMPARE(ends, 0);
    // The shortcut opened the window; it typed nothing into the field.
    QCOMPARE(main.findChild<QLineEdit *>(QStringLiteral("Text2_0"))->text(), QStringLiteral("00"));
}

QTEST_MAIN(tst_HelpWindows)
#include "tst_helpwindows.moc"
