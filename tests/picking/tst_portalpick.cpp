// Picking a colour through the desktop portal, on the live window, against a
// stand-in portal (fakeportal) on a private session bus that this program
// starts: an answered colour, the ends without a colour (the user's cancel or
// a picker that cannot run), failures of every kind, a wait given up by asking
// again, nothing of the program's own shown meanwhile, and the screenshot to
// pick from where the portal has no colour picker. On the offscreen platform
// the window always asks the portal.

#include "colorbox.h"
#include "editorspies.h"
#include "fieldedit.h"
#include "loupe.h"
#include "colorpick.h"
#include "portalbackend.h"
#include "portalpicker.h"
#include "windowundertest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>

namespace {

// A child process that ends with this test program, even if it crashes.
void endWithParent(QProcess &process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

// A session bus of this program's own. It activates no services, so no real
// portal can answer on it.
class PrivateBus
{
public:
    bool start()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty() || !m_dir.isValid())
            return false;
        const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                   " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>\n"
                   "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                   "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        file.close();
        endWithParent(m_daemon);
        m_daemon.start(daemon, {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                                QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted() || !m_daemon.waitForReadyRead(10000))
            return false;
        const QByteArray address = m_daemon.readLine().trimmed();
        if (address.isEmpty())
            return false;
        // Read when the program first uses the session bus, which is after this.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        return true;
    }

    ~PrivateBus()
    {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000))
            m_daemon.kill();
        m_daemon.waitForFinished();
    }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
};

bool busRunning = false;

// Portal files as Debian 12 installs them, for the back ends the stand-in
// portal plays. Read where the program looks for them
// ($XDG_DESKTOP_PORTAL_DIR), with the session's desktop ($XDG_CURRENT_DESKTOP)
// set by each test; by default none, and no back end runs.
class PortalFiles
{
public:
    bool write()
    {
        const QList<std::pair<QString, QByteArray>> files{
            {"gnome", "[portal]\nDBusName=org.freedesktop.impl.portal.desktop.gnome\n"
                      "Interfaces=org.freedesktop.impl.portal.Account;org.freedesktop.impl.portal.Screenshot;\n"
                      "UseIn=gnome\n"},
            {"gtk", "[portal]\nDBusName=org.freedesktop.impl.portal.desktop.gtk\n"
                    "Interfaces=org.freedesktop.impl.portal.FileChooser;org.freedesktop.impl.portal.Access;\n"
                    "UseIn=gnome\n"},
            {"kde", "[portal]\nDBusName=org.freedesktop.impl.portal.desktop.kde\n"
                    "Interfaces=org.freedesktop.impl.portal.Access;org.freedesktop.impl.portal.Screenshot\n"
                    "UseIn=KDE\n"},
            {"wlr", "[portal]\nDBusName=org.freedesktop.impl.portal.desktop.wlr\n"
                    "Interfaces=org.freedesktop.impl.portal.Screenshot;org.freedesktop.impl.portal.ScreenCast;\n"
                    "UseIn=wlroots;sway;Wayfire;river;phosh;Hyprland;\n"},
        };
        for (const auto &[name, bytes] : files) {
            QFile file(m_dir.filePath(name + QStringLiteral(".portal")));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return false;
        }
        qputenv("XDG_DESKTOP_PORTAL_DIR", QFile::encodeName(m_dir.path()));
        return m_dir.isValid();
    }

    // The bus name of the back end the portal chooses on the given desktop.
    static QString backendOf(const QString &desktop)
    {
        if (desktop == QLatin1String("GNOME"))
            return QStringLiteral("org.freedesktop.impl.portal.desktop.gnome");
        if (desktop == QLatin1String("KDE"))
            return QStringLiteral("org.freedesktop.impl.portal.desktop.kde");
        if (desktop == QLatin1String("sway"))
            return QStringLiteral("org.freedesktop.impl.portal.desktop.wlr");
        return QString();
    }

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

PortalFiles *portalFiles = nullptr;

// The stand-in portal in one mode; see fakeportal.cpp. On a desktop of the
// portal files it is that desktop's back end too; otherwise no back end runs.
class FakePortal
{
public:
    explicit FakePortal(const QStringList &arguments, const QString &desktop = QString())
    {
        endWithParent(m_process);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!desktop.isEmpty())
            environment.insert(QStringLiteral("FAKEPORTAL_BACKEND"), PortalFiles::backendOf(desktop));
        m_process.setProcessEnvironment(environment);
        qputenv("XDG_CURRENT_DESKTOP", desktop.toUtf8());
        m_process.start(QStringLiteral(FAKEPORTAL_PATH), arguments);
        m_ready = m_process.waitForStarted() && m_process.waitForReadyRead(10000)
                  && m_process.readLine().trimmed() == "ready";
    }
    ~FakePortal()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    Q_DISABLE_COPY(FakePortal)

    bool isReady() const { return m_ready; }

    // A line on its standard input: how a held request ends.
    void answer(const QByteArray &line)
    {
        m_process.write(line + '\n');
        m_process.waitForBytesWritten();
    }

    // Waits until it was called the given number of times.
    bool waitForCalls(int count)
    {
        return QTest::qWaitFor([&] { return calls().size() >= count; }, 10000);
    }

    // Every line it wrote since it was ready.
    QStringList calls()
    {
        m_process.waitForReadyRead(0);
        m_output += QString::fromUtf8(m_process.readAllStandardOutput());
        return m_output.split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QProcess m_process;
    bool m_ready = false;
    QString m_output;
};

// The controls that show the current colour, read back at once.
struct Editor
{
    explicit Editor(const WindowUnderTest &w)
        : preview(w.child<ColorBox>(QStringLiteral("Label1")))
    {
        for (int c = 0; c < 3; ++c) {
            hex[c] = w.child<FieldEdit>(QStringLiteral("Text2_%1").arg(c));
            decimal[c] = w.child<FieldEdit>(QStringLiteral("Text1_%1").arg(c));
            slider[c] = w.child<QScrollBar>(QStringLiteral("HScroll1_%1").arg(c));
        }
    }
    QString hexCode() const { return hex[0]->text() + hex[1]->text() + hex[2]->text(); }
    QString decimalCode() const
    {
        return decimal[0]->text() + u',' + decimal[1]->text() + u',' + decimal[2]->text();
    }
    QColor sliders() const { return QColor(slider[0]->value(), slider[1]->value(), slider[2]->value()); }
    QColor previewColour() const
    {
        const quint32 v = preview->backColor();
        return QColor(int(v & 0xff), int((v >> 8) & 0xff), int((v >> 16) & 0xff));
    }

    ColorBox *preview;
    FieldEdit *hex[3];
    FieldEdit *decimal[3];
    QScrollBar *slider[3];
};

// A window of the program's own besides the main window that shows: the
// desktop's picker reads the live screen, this one too.
QWidget *otherWindowShown(const WindowUnderTest &w)
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window != &w.window() && window->isVisible())
            return window;
    }
    return nullptr;
}

QList<QWidget *> shownScreenshots()
{
    QList<QWidget *> shown;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->objectName() == QLatin1String("ScreenshotPicker") && window->isVisible())
            shown.append(window);
    }
    return shown;
}

QWidget *shownScreenshot()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->objectName() == QLatin1String("ScreenshotPicker") && window->isVisible())
            return window;
    }
    return nullptr;
}

// A screenshot whose every pixel differs: red is x, green is y.
QImage screenshotPicture()
{
    QImage image(240, 180, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x, y, 77));
    }
    return image;
}

// Counts every time a window other than the main window is shown.
class WindowShows : public QObject
{
public:
    explicit WindowShows(const QWidget *mainWindow)
        : m_mainWindow(mainWindow)
    {
        qApp->installEventFilter(this);
    }
    ~WindowShows() override { qApp->removeEventFilter(this); }
    Q_DISABLE_COPY(WindowShows)

    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            const auto *widget = static_cast<const QWidget *>(watched);
            if (widget->isWindow() && widget != m_mainWindow)
                ++count;
        }
        return false;
    }

private:
    const QWidget *m_mainWindow;
};

// Keeps the event loop from running for a while, as a busy window would.
void busyFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!timer.hasExpired(ms))
        QThread::msleep(10);
}

QString hexOf(const QColor &c)
{
    return QString::asprintf("%02X%02X%02X", c.red(), c.green(), c.blue());
}

} // namespace

class tst_PortalPick : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void editMenuEndsWithPick();
    void answeredColour_data();
    void answeredColour();
    void answerEntersLikeSwatch_data();
    void answerEntersLikeSwatch();
    void oldPortalAnswersOnItsOwnPath();
    void backendChosenAsThePortalDoes_data();
    void backendChosenAsThePortalDoes();
    void endWithoutColour_data();
    void endWithoutColour();
    void failuresAreReported_data();
    void failuresAreReported();
    void askingAgainClosesTheWait_data();
    void askingAgainClosesTheWait();
    void nothingShownDuringThePick_data();
    void nothingShownDuringThePick();
    void screenshotPick_data();
    void screenshotPick();
    void screenshotOnEveryScreen_data();
    void screenshotOnEveryScreen();
    void screenshotGivenUp();
    void screenshotRefused_data();
    void screenshotRefused();
    void loupeFollowsFontChange();
    void loupeKeepsClearOfItsPixels_data();
    void loupeKeepsClearOfItsPixels();
};

void tst_PortalPick::init()
{
    if (!busRunning)
        QSKIP("dbus-daemon is not installed; the test command installs it");
}

void tst_PortalPick::editMenuEndsWithPick()
{
    // Given the window
    WindowUnderTest w;
    QVERIFY(w.start());
    auto *edit = w.child<QMenu>(QStringLiteral("MenuEdit"));
    QVERIFY(edit);

    // Then the Edit menu holds its three copy items first, as they were, and
    // ends with a separator and the pick, followed only by the contrast check
    // behind a separator of its own
    const QList<QAction *> items = edit->actions();
    QVERIFY(items.size() >= 7);
    const QStringList copyNames{"MenuCopyHexadecimalNotSharp", "MenuCopyHexadecimal", "MenuCopyDecimal"};
    const QStringList copyCaptions{"Copy(FFFFFF)(&H)", "Copy(#FFFFFF)(&T)", "Copy(255,255,255)(&R)"};
    const QList<QKeySequence> copyKeys{QKeySequence(Qt::CTRL | Qt::Key_H), QKeySequence(Qt::CTRL | Qt::Key_T),
                                       QKeySequence(Qt::CTRL | Qt::Key_R)};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(items[i]->objectName(), copyNames[i]);
        QCOMPARE(items[i]->text(), copyCaptions[i]);
        QCOMPARE(items[i]->shortcut(), copyKeys[i]);
    }
    // (the copy formats and recent colours come after them)
    const qsizetype contrast = items.indexOf(w.child<QAction>(QStringLiteral("MenuContrast")));
    QVERIFY(contrast >= 6);
    QVERIFY(items[contrast - 1]->isSeparator());
    QVERIFY(items[contrast - 3]->isSeparator());
    QAction *pick = items[contrast - 2];
    QCOMPARE(pick->objectName(), QStringLiteral("MenuPickColor"));
    QCOMPARE(pick->text(), QStringLiteral("Pick from Screen(&S)"));
    QCOMPARE(pick->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));

    // And no other item of the window has its shortcut
    int sameKey = 0;
    const auto actions = w.window().findChildren<QAction *>();
    for (const QAction *action : actions)
        sameKey += action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_E);
    QCOMPARE(sameKey, 1);
}

void tst_PortalPick::answeredColour_data()
{
    QTest::addColumn<QStringList>("answer");  // red, green, blue as the portal sends them
    QTest::addColumn<QString>("code");

    QTest::newRow("0.2, 0.4, 0.6") << QStringList{"0.2", "0.4", "0.6"} << "336699";
    QTest::newRow("black") << QStringList{"0", "0", "0"} << "000000";
    QTest::newRow("white") << QStringList{"1", "1", "1"} << "FFFFFF";
    // Rounded to the nearest, halves upwards: 0.5 × 255 = 127.5 gives 128;
    // 127.49 / 255 gives 127, 128.51 / 255 gives 129.
    QTest::newRow("halves upwards") << QStringList{"0.5", "0.49996078", "0.50396078"} << "807F81";
    QTest::newRow("out of range clamped") << QStringList{"-0.25", "1.5", "0.0019"} << "00FF00";
}

void tst_PortalPick::answeredColour()
{
    QFETCH(QStringList, answer);
    QFETCH(QString, code);

    // Given a portal that answers the colour
    FakePortal portal(QStringList{QStringLiteral("answer")} + answer);
    QVERIFY(portal.isReady());
    WindowUnderTest w;
    QVERIFY(w.start());
    Editor editor(w);

    // When Ctrl+E is pressed while the red field has the focus
    QVERIFY(QApplication::focusWidget() == editor.hex[0]);
    w.ctrlKey(Qt::Key_E);

    // Then every control shows the colour, and the wait is over
    QVERIFY(portal.waitForCalls(1));
    QTRY_COMPARE(editor.hexCode(), code);
    const QColor colour(code.mid(0, 2).toInt(nullptr, 16), code.mid(2, 2).toInt(nullptr, 16),
                        code.mid(4, 2).toInt(nullptr, 16));
    QCOMPARE(editor.sliders(), colour);
    QCOMPARE(editor.previewColour(), colour);
    QCOMPARE(editor.decimalCode(),
             QStringLiteral("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue()));
    QTRY_VERIFY(!otherWindowShown(w));
    QVERIFY(w.messages().isEmpty());

    // And the portal was asked once, with a token for its request
    const QStringList calls = portal.calls();
    QCOMPARE(calls.size(), 1);
    QVERIFY2(calls[0].startsWith(QLatin1String("PickColor parent= handle_token=tintbox")), qPrintable(calls[0]));

    // And Ctrl+T copies it
    w.ctrlKey(Qt::Key_T);
    QCOMPARE(QGuiApplication::clipboard()->text(), u'#' + code);
}

void tst_PortalPick::answerEntersLikeSwatch_data()
{
    QTest::addColumn<bool>("fromPreview");
    QTest::newRow("Ctrl+E") << false;
    QTest::newRow("preview's pop-up") << true;
}

void tst_PortalPick::answerEntersLikeSwatch()
{
    QFETCH(bool, fromPreview);

    // Given a portal that answers (5, 160, 255), and a red field holding one
    // typed character
    FakePortal portal({QStringLiteral("answer"), QStringLiteral("0.0196"), QStringLiteral("0.6275"),
                       QStringLiteral("1")});
    QVERIFY(portal.isReady());
    WindowUnderTest w;
    QVERIFY(w.start());
    Editor editor(w);
    WindowUnderTest::typeOver(editor.hex[0], QStringLiteral("f"));
    QSignalSpy hexWrites[3] = {QSignalSpy(editor.hex[0], &QLineEdit::textChanged),
                               QSignalSpy(editor.hex[1], &QLineEdit::textChanged),
                               QSignalSpy(editor.hex[2], &QLineEdit::textChanged)};

    // When the pick runs by its shortcut or from the preview's pop-up
    if (fromPreview) {
        QTest::mousePress(editor.preview, Qt::RightButton, {}, editor.preview->rect().center());
        QVERIFY(w.chooseFromPopup("MenuPickColor"));
    } else {
        w.ctrlKey(Qt::Key_E);
    }

    // Then the pairs were written as a swatch writes them: each field changed,
    // the red one first, and the colour followed
    QTRY_COMPARE(editor.hexCode(), QStringLiteral("05A0FF"));
    QCOMPARE(hexWrites[0].size(), 1);
    QCOMPARE(hexWrites[0].first().first().toString(), QStringLiteral("05"));
    QVERIFY(hexWrites[1].size() >= 1);
    QVERIFY(hexWrites[2].size() >= 1);
    QCOMPARE(editor.decimalCode(), QStringLiteral("5,160,255"));

    // And Add to Library stores it in the first free slot
    w.ctrlKey(Qt::Key_A);
    QCOMPARE(w.libraryBytes(),
             WindowUnderTest::library({WindowUnderTest::line("#05A0FF", "005,160,255")}));
    QVERIFY(w.messages().isEmpty());
}

void tst_PortalPick::oldPortalAnswersOnItsOwnPath()
{
    // Given a portal that chooses its request's path itself, as before 0.9
    FakePortal portal({QStringLiteral("oldpath"), QStringLiteral("0.2"), QStringLiteral("0.4"),
                       QStringLiteral("0.6")});
    QVERIFY(portal.isReady());
    WindowUnderTest w;
    QVERIFY(w.start());
    Editor editor(w);

    // When the pick runs
    w.ctrlKey(Qt::Key_E);

    // Then its answer on that path is taken
    QTRY_COMPARE(editor.hexCode(), QStringLiteral("336699"));
    QTRY_VERIFY(!otherWindowShown(w));
    QVERIFY(w.messages().isEmpty());
}

void tst_PortalPick::backendChosenAsThePortalDoes_data()
{
    QTest::addColumn<QStringList>("desktops");  // as XDG_CURRENT_DESKTOP lists them
    QTest::addColumn<QString>("backend");

    QTest::newRow("GNOME") << QStringList{"GNOME"} << "org.freedesktop.impl.portal.desktop.gnome";
    QTest::newRow("any case") << QStringList{"kde"} << "org.freedesktop.impl.portal.desktop.kde";
    QTest::newRow("sway") << QStringList{"sway"} << "org.freedesktop.impl.portal.desktop.wlr";
    QTest::newRow("the first desktop with one") << QStringList{"ubuntu", "KDE", "GNOME"}
                                                << "org.freedesktop.impl.portal.desktop.kde";
    // gtk's names GNOME but takes no screenshots.
    QTest::newRow("none names it: the first by file name")
        << QStringList{"Unity"} << "org.freedesktop.impl.portal.desktop.gnome";
    QTest::newRow("no desktop") << QStringList() << "org.freedesktop.impl.portal.desktop.gnome";
}

void tst_PortalPick::backendChosenAsThePortalDoes()
{
    QFETCH(QStringList, desktops);
    QFETCH(QString, backend);

    // Given the portal files of GNOME, gtk, KDE and wlroots, when the
    // back end for screenshots is chosen on the desktops, then it is the
    // portal's choice
    QCOMPARE(PortalBackend::screenshotBackend(portalFiles->path(), desktops), backend);
    // And in a folder without portal files there is none
    QTemporaryDir empty;
    QCOMPARE(PortalBackend::screenshotBackend(empty.path(), desktops), QString());
}

void tst_PortalPick::endWithoutColour_data()
{
    QTest::addColumn<QString>("desktop");  // whose back end the portal has; empty for one unknown
    QTest::addColumn<QStringList>("portal");
    QTest::addColumn<QString>("cause");  // part of the message; empty for a cancel

    // A quick Escape: the user's cancel answered 300 ms after the call.
    const QString quick = QStringLiteral("300");
    const QString pickerCannotRun = QStringLiteral("the desktop's colour picker cannot run here");
    // GNOME's back end answers 1 for Escape and 2 for a failure, at any time.
    QTest::newRow("GNOME, 1 at once: the user's cancel") << "GNOME" << QStringList{"cancel"} << QString();
    QTest::newRow("GNOME, 2 later: cannot run") << "GNOME" << QStringList{"late", "2", quick} << pickerCannotRun;
    // KDE's answers 1 for both, also where KWin cannot run its picker, and
    // the wlr back end 2 for both: a picker that cannot run ends at once.
    // Nothing else is tried: no screenshot, no second picker.
    QTest::newRow("KDE, 1 at once: cannot run") << "KDE" << QStringList{"cancel"} << pickerCannotRun;
    QTest::newRow("KDE, 1 at 300 ms: the user's cancel") << "KDE" << QStringList{"late", "1", quick} << QString();
    QTest::newRow("wlroots, 2 at once: cannot run") << "sway" << QStringList{"other"} << pickerCannotRun;
    QTest::newRow("wlroots, 2 at 300 ms: the user's cancel") << "sway" << QStringList{"late", "2", quick}
                                                              << QString();
    // A back end not known: the time alone.
    QTest::newRow("unknown, 1 at once: cannot run") << "" << QStringList{"cancel"} << pickerCannotRun;
    QTest::newRow("unknown, 2 at 300 ms: the user's cancel") << "" << QStringList{"late", "2", quick} << QString();
    // The same for the screenshot of a portal without a colour picker.
    QTest::newRow("screenshot, 2 at once: cannot run")
        << "" << QStringList{"latescreenshot", "2", "0"} << QStringLiteral("the desktop's screenshot tool cannot run here");
    QTest::newRow("screenshot, 1 at 300 ms: the user's cancel") << "" << QStringList{"latescreenshot", "1", quick}
                                                                << QString();
}

void tst_PortalPick::endWithoutColour()
{
    QFETCH(QString, desktop);
    QFETCH(QStringList, portal);
    QFETCH(QString, cause);

    // Given a portal whose request ends without a colour, at once or after a
    // while, and a window showing a colour
    FakePortal fake(portal, desktop);
    QVERIFY(fake.isReady());
    WindowUnderTest w;
    QVERIFY(w.start());
    Editor editor(w);
    WindowUnderTest::typeOver(editor.hex[1], QStringLiteral("80"));
    EditorSpies spies(w.window());
    WindowShows shows(&w.window());

    // When the pick runs
    w.ctrlKey(Qt::Key_E);
    QVERIFY(fake.waitForCalls(1));
    const QString method = fake.calls().first().section(u' ', 0, 0);
    const auto *pick = w.window().findChild<ColorPick *>();
    QVERIFY(pick);

    // Then the pick ends: a cancel says nothing, a picker that cannot run
    // says so once
    QTRY_VERIFY(!pick->isRunning());
    if (cause.isEmpty()) {
        QVERIFY2(w.messages().isEmpty(), qPrintable(w.messages().value(0).text));
    } else {
        QCOMPARE(w.messages().size(), 1);
        QCOMPARE(w.messages()[0].kind, frmMain::MessageKind::Error);
        QVERIFY2(w.messages()[0].text.contains(cause), qPrintable(w.messages()[0].text));
    }

    // And nothing changed or showed, and nothing more was asked
    QCOMPARE(spies.changed(), QString());
    QCOMPARE(editor.hexCode(), QStringLiteral("008000"));
    QCOMPARE(shows.count, 0);
    QCOMPARE(fake.calls().size(), 1);

    // And the pick is over: the next one asks anew, closing nothing
    w.ctrlKey(Qt::Key_E);
    QVERIFY(fake.waitForCalls(2));
    QVERIFY2(fake.calls()[1].startsWith(method), qPrintable(fake.calls().join(u'|')));
}

void tst_PortalPick::failuresAreReported_data()
{
    QTest::addColumn<QStringList>("portal");  // empty: no portal at all
    QTest::addColumn<QString>("cause");       // part of the message that names it
    QTest::addColumn<int>("waitMs");

    QTest::newRow("no portal") << QStringList() << "no desktop portal runs" << 5000;
    QTest::newRow("portal refuses") << QStringList{"refuse"} << "refused (Picking colours is not allowed)"
                                    << 5000;
    // What the portal answers where its backend fails at once: the
    // screenshot is not tried.
    QTest::newRow("picker cannot run") << QStringList{"other"}
                                       << "the desktop's colour picker cannot run here" << 5000;
    QTest::newRow("no Screenshot portal") << QStringList{"nointerface"}
                                          << "has no Screenshot portal, which picks colours. It needs the "
                                             "portal backend of your desktop"
                                          << 5000;
    QTest::newRow("answer is no number") << QStringList{"answer", "nan", "0", "0"}
                                         << "answered without a colour" << 5000;
    // The call is given up after five seconds.
    QTest::newRow("portal never replies") << QStringList{"silent"} << "did not answer within 5 seconds"
                                          << 15000;
}

void tst_PortalPick::failuresAreReported()
{
    QFETCH(QStringList, portal);
    QFETCH(QString, cause);
    QFETCH(int, waitMs);

    // Given such a portal, or none
    std::unique_ptr<FakePortal> fake;
    if (!portal.isEmpty()) {
        fake = std::make_unique<FakePortal>(portal);
        QVERIFY(fake->isReady());
    }
    WindowUnderTest w;
    QVERIFY(w.start());
    Editor editor(w);
    WindowUnderTest::typeOver(editor.hex[2], QStringLiteral("C0"));
    EditorSpies spies(w.window());
    const QByteArray library = w.libraryBytes();

    // When the pick runs
    w.ctrlKey(Qt::Key_E);

    // Then one message names the cause, and the colour and the library are as
    // they were
    QTRY_COMPARE_WITH_TIMEOUT(w.messages().size(), 1, waitMs);
    QCOMPARE(w.messages()[0].kind, frmMain::MessageKind::Error);
    QVERIFY2(w.messages()[0].text.contains(cause), qPrintable(w.messages()[0].text));
    QTRY_VERIFY(!otherWindowShown(w));
    QCOMPARE(spies.changed(), QString());
    QCOMPARE(editor.hexCode(), QStringLiteral("0000C0"));
    QCOMPARE(w.libraryBytes(), library);
    QVERIFY(w.ends().isEmpty());

    // And the window goes on: the next pick asks again
    w.ctrlKey(Qt::Key_E);
    QTRY_COMPARE_WITH_TIMEOUT(w.messages().size(), 2, waitMs);
}

void tst_PortalPick::askingAgainClosesTheWait_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("messages");  // after the second call's time-out, if any

    QTest::newRow("request never answers") << "never" << 0;
    // Only the second call's time-out is reported.
    QTest::newRow("call never returns") << "silent" << 1;
}

void tst_PortalPick::askingAgainClosesTheWait()
{
    QFETCH(QString, mode);
    QFETCH(int, messages);

    // Given a portal that keeps the pick waiting, where no picker shows
    FakePortal portal({mode});
    QVERIFY(portal.isReady());
    WindowUnderTest w;
    QVERIFY(w.start());
    Editor editor(w);
    EditorSpies spies(w.window());
    WindowShows shows(&w.window());
    w.ctrlKey(Qt::Key_E);
    QVERIFY(portal.waitForCalls(1));
    const QString token = portal.calls().first().section(QStringLiteral("handle_token="), 1);

    // When Ctrl+E is pressed again
    w.ctrlKey(Qt::Key_E);

    // Then the portal is asked to close the very request it was given, and
    // asked anew
    QVERIFY(portal.waitForCalls(3));
    QVERIFY2(portal.calls()[1].startsWith(QLatin1String("Close /org/freedesktop/portal/desktop/request/")),
             qPrintable(portal.calls()[1]));
    QVERIFY(portal.calls()[1].endsWith(u'/' + token));
    QVERIFY2(portal.calls()[2].startsWith(QLatin1String("PickColor")), qPrintable(portal.calls()[2]));
    QVERIFY(!portal.calls()[2].endsWith(token));

    // And one time-out is told, which ends the pick: the next Ctrl+E asks
    // anew, closing nothing, and nothing more is told
    QTRY_COMPARE_WITH_TIMEOUT(w.messages().size(), messages, 3 * PortalPicker::ReplyTimeoutMs);
    if (messages) {
        QVERIFY(!w.window().findChild<ColorPick *>()->isRunning());
        w.ctrlKey(Qt::Key_E);
        QVERIFY(portal.waitForCalls(4));
        QVERIFY2(portal.calls()[3].startsWith(QLatin1String("PickColor")), qPrintable(portal.calls()[3]));
        QCOMPARE(w.messages().size(), messages);
    }

    // And nothing showed or changed
    QCOMPARE(shows.count, 0);
    QCOMPARE(spies.changed(), QString());
    QCOMPARE(editor.hexCode(), QStringLiteral("000000"));
}

void tst_PortalPick::nothingShownDuringThePick_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("answer");  // given to a held request while the window is busy
    QTest::addColumn<bool>("fails");

    QTest::newRow("answered after a while") << "held" << QByteArray("0 0.2 0.4 0.6") << false;
    QTest::newRow("refused after a while") << "held" << QByteArray("refuse") << true;
    QTest::newRow("refused at once") << "refuse" << QByteArray() << true;
}

void tst_PortalPick::nothingShownDuringThePick()
{
    QFETCH(QString, mode);
    QFETCH(QByteArray, answer);
    QFETCH(bool, fails);

    // Given a portal that answers or fails, at once or while the window is
    // busy
    FakePortal portal({mode});
    QVERIFY(portal.isReady());
    WindowUnderTest w;
    QVERIFY(w.start());
    Editor editor(w);
    WindowShows shows(&w.window());

    // When the pick runs, and waits a while as the desktop's picker is up
    w.ctrlKey(Qt::Key_E);
    QVERIFY(portal.waitForCalls(1));
    QTest::qWait(1000);
    const int showsWhileWaiting = shows.count;
    if (!answer.isEmpty()) {
        portal.answer(answer);
        busyFor(700);
    }

    // Then no window of the program's own showed meanwhile, nor after it
    if (fails)
        QTRY_COMPARE(w.messages().size(), 1);
    else
        QTRY_COMPARE(editor.hexCode(), QStringLiteral("336699"));
    QTest::qWait(500);
    QCOMPARE(showsWhileWaiting, 0);
    QCOMPARE(shows.count, 0);

    // And the window takes keys at once
    w.ctrlKey(Qt::Key_T);
    QCOMPARE(QGuiApplication::clipboard()->text(), fails ? QStringLiteral("#000000") : QStringLiteral("#336699"));
}

void tst_PortalPick::screenshotPick_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("desktop");  // whose back end the portal has
    QTest::addColumn<bool>("byKeys");

    QTest::newRow("version 1, click") << "screenshot" << "" << false;
    QTest::newRow("version 1, arrows and Enter") << "screenshot" << "" << true;
    QTest::newRow("no PickColor after all, click") << "unknown" << "" << false;
    // Version 2, whose back end has no colour picker: PickColor would end at
    // once, as where the picker cannot run, so it is not asked.
    QTest::newRow("back end without a colour picker, click") << "nopicker" << "sway" << false;
}

void tst_PortalPick::screenshotPick()
{
    QFETCH(QString, mode);
    QFETCH(QString, desktop);
    QFETCH(bool, byKeys);

    // Given a portal without a colour picker, whose screenshot is a picture
    // where red is x and green is y
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shot.png"));
    QVERIFY(screenshotPicture().save(file));
    FakePortal portal({mode, QUrl::fromLocalFile(file).toString()}, desktop);
    QVERIFY(portal.isReady());
    WindowUnderTest w;
    QVERIFY(w.start());
    Editor editor(w);

    // When the pick runs, the screenshot covers the screen, the one thing
    // asked of the portal
    w.ctrlKey(Qt::Key_E);
    QTRY_VERIFY(shownScreenshot());
    QWidget *shot = shownScreenshot();
    QVERIFY(QTest::qWaitForWindowExposed(shot));
    QCOMPARE(shot->geometry(), shot->screen()->geometry());
    const QStringList calls = portal.calls();
    QCOMPARE(calls.size(), 1);
    QVERIFY2(calls.last().startsWith(QLatin1String("Screenshot interactive=true handle_token=tintbox")),
             qPrintable(calls.join(u'|')));

    // And the pointer goes over a pixel, one device pixel to one picture pixel
    const qreal ratio = shot->devicePixelRatioF();
    // (A move to where the last test left the pointer would be no move.)
    const QPoint at(40, 30);
    QTest::mouseMove(shot->windowHandle(), at + QPoint(7, 7));
    QTest::mouseMove(shot->windowHandle(), at);
    QPoint pixel(qRound(at.x() * ratio), qRound(at.y() * ratio));
    auto *loupe = shot->findChild<Loupe *>();
    QVERIFY(loupe);
    QTRY_COMPARE(QColor(loupe->centre()), QColor(pixel.x(), pixel.y(), 77));
    const int reach = Loupe::Radius + 1;
    QVERIFY(!loupe->geometry().intersects(QRect(at - QPoint(reach, reach), QSize(2 * reach, 2 * reach))));

    if (byKeys) {
        // And the arrows move one pixel each, Enter takes it
        QTest::keyClick(shot, Qt::Key_Right);
        QTest::keyClick(shot, Qt::Key_Right);
        QTest::keyClick(shot, Qt::Key_Down);
        pixel += QPoint(2, 1);
        QCOMPARE(QColor(loupe->centre()), QColor(pixel.x(), pixel.y(), 77));
        QTest::keyClick(shot, Qt::Key_Enter);
    } else {
        QTest::mouseClick(shot->windowHandle(), Qt::LeftButton, {}, at);
    }

    // Then that pixel's colour is the colour, and the screenshot is gone
    QTRY_COMPARE(editor.sliders(), QColor(pixel.x(), pixel.y(), 77));
    QCOMPARE(editor.hexCode(), hexOf(QColor(pixel.x(), pixel.y(), 77)));
    QTRY_VERIFY(!shownScreenshot());
    QVERIFY(w.messages().isEmpty());
}

void tst_PortalPick::screenshotOnEveryScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QPoint>("at");  // where the pointer goes on that screen
    QTest::newRow("left") << "left" << QPoint(40, 30);
    QTest::newRow("right") << "right" << QPoint(25, 470);
}

void tst_PortalPick::screenshotOnEveryScreen()
{
    QFETCH(QString, screen);
    QFETCH(QPoint, at);
    if (QGuiApplication::screens().size() != 2)
        QSKIP("needs the two screens of twoscreens.json: CTest runs it as tst_portalpick_screens");

    // Given a desktop of two screens side by side, and a portal whose
    // screenshot of the whole desktop holds a colour of its own at each pixel
    QRect desktop;
    for (const QScreen *s : QGuiApplication::screens())
        desktop |= s->geometry();
    QImage picture(desktop.size(), QImage::Format_RGB32);
    const auto colourAt = [](QPoint p) { return qRgb(p.x() & 0xff, p.y() & 0xff, (p.x() >> 8) << 4 | p.y() >> 8); };
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, colourAt(QPoint(x, y)));
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("desktop.png"));
    QVERIFY(picture.save(file));
    FakePortal portal({QStringLiteral("screenshot"), QUrl::fromLocalFile(file).toString()});
    QVERIFY(portal.isReady());
    WindowUnderTest w;
    QVERIFY(w.start());
    Editor editor(w);

    // When the pick runs, each screen shows its own part of the desktop
    w.ctrlKey(Qt::Key_E);
    QTRY_COMPARE(shownScreenshots().size(), 2);
    QWidget *shot = nullptr;
    for (QWidget *s : shownScreenshots()) {
        QVERIFY(QTest::qWaitForWindowExposed(s));
        QCOMPARE(s->geometry(), s->screen()->geometry());
        if (s->screen()->name() == screen)
            shot = s;
    }
    QVERIFY(shot);

    // And the pointer over a pixel of that screen shows and takes the
    // desktop's pixel there
    QTest::mouseMove(shot->windowHandle(), at + QPoint(3, 3));
    QTest::mouseMove(shot->windowHandle(), at);
    const QPoint pixel = shot->screen()->geometry().topLeft() - desktop.topLeft() + at;
    auto *loupe = shot->findChild<Loupe *>();
    QVERIFY(loupe);
    QTRY_COMPARE(QColor(loupe->centre()), QColor(colourAt(pixel)));
    QTest::mouseClick(shot->windowHandle(), Qt::LeftButton, {}, at);
    QTRY_COMPARE(editor.sliders(), QColor(colourAt(pixel)));
    QTRY_VERIFY(shownScreenshots().isEmpty());
    QVERIFY(w.messages().isEmpty());
}

void tst_PortalPick::screenshotGivenUp()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shot.png"));
    QVERIFY(screenshotPicture().save(file));
    const QList<std::function<void(QWidget *)>> ways = {
        [](QWidget *shot) { QTest::keyClick(shot, Qt::Key_Escape); },
        [](QWidget *shot) { QTest::mouseClick(shot->windowHandle(), Qt::RightButton, {}, QPoint(50, 50)); },
    };
    for (const auto &giveUp : ways) {
        // Given the screenshot shown for a pick
        FakePortal portal({QStringLiteral("screenshot"), QUrl::fromLocalFile(file).toString()});
        QVERIFY(portal.isReady());
        WindowUnderTest w;
        QVERIFY(w.start());
        EditorSpies spies(w.window());
        w.ctrlKey(Qt::Key_E);
        QTRY_VERIFY(shownScreenshot());

        // When Escape or a right click gives up
        giveUp(shownScreenshot());

        // Then it is gone and nothing changed
        QTRY_VERIFY(!shownScreenshot());
        QCOMPARE(spies.changed(), QString());
        QVERIFY(w.messages().isEmpty());
    }
}

void tst_PortalPick::screenshotRefused_data()
{
    QTest::addColumn<QString>("uri");    // %1 stands for a folder of the test's own
    QTest::addColumn<QString>("cause");

    QTest::newRow("web address") << "https://example.com/shot.png" << "is not a local file";
    QTest::newRow("file on another host") << "file://elsewhere%1/shot.png" << "is not a local file";
    QTest::newRow("relative name") << "shot.png" << "is not a local file";
    QTest::newRow("missing file") << "file://%1/missing.png" << "it is not a file";
    QTest::newRow("folder") << "file://%1" << "it is not a file";
    // Opening a named pipe for reading would wait for a writer for ever.
    QTest::newRow("named pipe") << "file://%1/pipe.png" << "it is not a file";
    QTest::newRow("not a picture") << "file://%1/text.png" << "Cannot read the screenshot";
}

void tst_PortalPick::screenshotRefused()
{
    QFETCH(QString, uri);
    QFETCH(QString, cause);

    // Given a portal whose screenshot is no readable local picture
    QTemporaryDir dir;
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.png"))).constData(), 0600) == 0);
    QFile text(dir.filePath(QStringLiteral("text.png")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a picture\n");
    text.close();
    FakePortal portal({QStringLiteral("screenshot"), QString(uri).replace(QStringLiteral("%1"), dir.path())});
    QVERIFY(portal.isReady());
    WindowUnderTest w;
    QVERIFY(w.start());
    EditorSpies spies(w.window());

    // When the pick runs
    w.ctrlKey(Qt::Key_E);

    // Then the message names the cause, and nothing is shown or changed
    QTRY_COMPARE(w.messages().size(), 1);
    QVERIFY2(w.messages()[0].text.contains(cause), qPrintable(w.messages()[0].text));
    QVERIFY(!shownScreenshot());
    QTRY_VERIFY(!otherWindowShown(w));
    QCOMPARE(spies.changed(), QString());
}

void tst_PortalPick::loupeFollowsFontChange()
{
    // Given a loupe that has shown its code in a small font
    QImage patch(Loupe::Side, Loupe::Side, QImage::Format_RGB32);
    patch.fill(qRgb(0x4D, 0xB6, 0xAC));
    Loupe loupe;
    loupe.setPatch(patch);
    QFont small = loupe.font();
    small.setPixelSize(9);
    loupe.setFont(small);
    const QImage before = loupe.grab().toImage();

    // When its font grows
    QFont large = small;
    large.setPixelSize(16);
    loupe.setFont(large);

    // Then it shows its code as a loupe made with that font does
    Loupe reference;
    reference.setFont(large);
    reference.setPatch(patch);
    const QImage expected = reference.grab().toImage();
    QVERIFY(before != expected);
    QCOMPARE(loupe.grab().toImage(), expected);
}

void tst_PortalPick::loupeKeepsClearOfItsPixels_data()
{
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<bool>("left");   // the loupe lies left of the pointer
    QTest::addColumn<bool>("above");  // the loupe lies above the pointer

    QTest::newRow("middle") << QPointF(400, 300) << false << false;
    QTest::newRow("top left corner") << QPointF(0, 0) << false << false;
    QTest::newRow("near the right edge") << QPointF(760, 300) << true << false;
    QTest::newRow("near the bottom edge") << QPointF(400, 560) << false << true;
    QTest::newRow("bottom right corner") << QPointF(799.5, 599.5) << true << true;
}

void tst_PortalPick::loupeKeepsClearOfItsPixels()
{
    QFETCH(QPointF, pointer);
    QFETCH(bool, left);
    QFETCH(bool, above);

    // Given a screen of 800 × 600 and a loupe
    const QRect screen(0, 0, 800, 600);
    Loupe loupe;

    // When it is placed for the pointer
    const QRect placed(Loupe::placeFor(pointer, loupe.size(), screen), loupe.size());

    // Then it lies on the screen, on the expected side, and clear of the
    // pixels it shows even at half scale, where a pixel is two of its units
    QVERIFY2(screen.contains(placed), qPrintable(QStringLiteral("%1,%2").arg(placed.x()).arg(placed.y())));
    QCOMPARE(placed.right() < pointer.x(), left);
    QCOMPARE(placed.bottom() < pointer.y(), above);
    const int reach = 2 * (Loupe::Radius + 1);
    const QRect shown(QPoint(int(pointer.x()) - reach, int(pointer.y()) - reach), QSize(2 * reach, 2 * reach));
    QVERIFY(!placed.intersects(shown));
}

int main(int argc, char *argv[])
{
    // The bus comes first: nothing may reach another session bus before it.
    PrivateBus bus;
    busRunning = bus.start();
    PortalFiles files;
    if (!files.write())
        return 1;
    portalFiles = &files;
    QApplication app(argc, argv);
    tst_PortalPick test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_portalpick.moc"
