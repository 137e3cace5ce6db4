// Picking from the screen of an X server, on the live window: what a grab held
// by another client does, the keys of a pick, and the window's shortcuts kept
// quiet while it runs. It needs an X server of its own (the xcb platform); CTest
// runs it through tests/e2e/on_xvfb.sh.

#include "colorbox.h"
#include "editorspies.h"
#include "fieldedit.h"
#include "loupe.h"
#include "windowundertest.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <xcb/xcb.h>

#include <atomic>
#include <cstdlib>
#include <optional>
#include <thread>

namespace {

// Another client of the X server: it can hold a grab, paint the root window
// and move the pointer, as a user or another program would.
class OtherClient
{
public:
    OtherClient()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        const uint32_t overrideRedirect = 1;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, m_screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, m_screen->root_visual,
                          XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
        xcb_map_window(m_connection, m_window);
        sync();
    }
    ~OtherClient() { xcb_disconnect(m_connection); }
    Q_DISABLE_COPY(OtherClient)

    bool isConnected() const { return m_screen; }

    bool grabPointer()
    {
        auto *reply = xcb_grab_pointer_reply(
            m_connection,
            xcb_grab_pointer(m_connection, 0, m_window, XCB_EVENT_MASK_BUTTON_PRESS, XCB_GRAB_MODE_ASYNC,
                             XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
            nullptr);
        const bool done = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
        std::free(reply);
        return done;
    }

    bool grabKeyboard()
    {
        auto *reply = xcb_grab_keyboard_reply(
            m_connection,
            xcb_grab_keyboard(m_connection, 0, m_window, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC,
                              XCB_GRAB_MODE_ASYNC),
            nullptr);
        const bool done = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
        std::free(reply);
        return done;
    }

    void ungrab()
    {
        xcb_ungrab_pointer(m_connection, XCB_CURRENT_TIME);
        xcb_ungrab_keyboard(m_connection, XCB_CURRENT_TIME);
        sync();
    }

    void paintRoot(QRgb colour)
    {
        const uint32_t pixel = colour & 0xffffff;
        xcb_change_window_attributes(m_connection, m_screen->root, XCB_CW_BACK_PIXEL, &pixel);
        xcb_clear_area(m_connection, 0, m_screen->root, 0, 0, 0, 0);
        sync();
    }

    void movePointer(QPoint to)
    {
        xcb_warp_pointer(m_connection, XCB_NONE, m_screen->root, 0, 0, 0, 0, qint16(to.x()), qint16(to.y()));
        sync();
    }

    std::optional<QPoint> pointer()
    {
        auto *reply = xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_screen->root),
                                              nullptr);
        if (!reply)
            return std::nullopt;
        const QPoint at(reply->root_x, reply->root_y);
        std::free(reply);
        return at;
    }

private:
    void sync() { std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); }

    xcb_connection_t *m_connection;
    xcb_screen_t *m_screen = nullptr;
    xcb_window_t m_window = 0;
};

// Another program that wants the pointer grab the moment it is free, as one
// that opens a menu then would: once a window without a window manager
// (the loupe) is mapped, it asks for the grab again and again, and keeps it
// once it has it. It runs on a connection and a thread of its own.
class GrabCompetitor
{
public:
    GrabCompetitor()
        : m_thread([this] { run(); })
    {
    }
    ~GrabCompetitor()
    {
        m_stop = true;
        m_thread.join();
    }
    Q_DISABLE_COPY(GrabCompetitor)

    bool waitUntilReady() const
    {
        return QTest::qWaitFor([this] { return m_ready.load() || m_failed.load(); }) && m_ready;
    }
    bool holdsGrab() const { return m_held; }

private:
    void run()
    {
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c)) {
            m_failed = true;
            xcb_disconnect(c);
            return;
        }
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const uint32_t substructure = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &substructure);
        const xcb_window_t window = xcb_generate_id(c);
        const uint32_t overrideRedirect = 1;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_OVERRIDE_REDIRECT,
                          &overrideRedirect);
        xcb_map_window(c, window);
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        m_ready = true;
        bool mapped = false;
        while (!m_stop && !m_held) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
                if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                    const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                    mapped = mapped || (map->window != window && map->override_redirect);
                }
                std::free(event);
            }
            if (!mapped) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            auto *reply = xcb_grab_pointer_reply(
                c,
                xcb_grab_pointer(c, 0, window, XCB_EVENT_MASK_BUTTON_PRESS, XCB_GRAB_MODE_ASYNC,
                                 XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
                nullptr);
            m_held = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
            std::free(reply);
        }
        while (!m_stop)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        xcb_disconnect(c);
    }

    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_ready = false;
    std::atomic<bool> m_failed = false;
    std::atomic<bool> m_held = false;
    std::thread m_thread;
};

// The loupe of a running pick.
Loupe *shownLoupe()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *loupe = qobject_cast<Loupe *>(window); loupe && loupe->isVisible())
            return loupe;
    }
    return nullptr;
}

QString hexCode(const WindowUnderTest &w)
{
    QString code;
    for (int c = 0; c < 3; ++c)
        code += w.child<FieldEdit>(QStringLiteral("Text2_%1").arg(c))->text();
    return code;
}

} // namespace

class tst_ScreenPick : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void grabHeldElsewhere_data();
    void grabHeldElsewhere();
    void grabTakenOnce();
    void keysMoveAndTake();
    void escapeGivesUp();
};

void tst_ScreenPick::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: run it through tests/e2e/on_xvfb.sh");
}

void tst_ScreenPick::grabHeldElsewhere_data()
{
    QTest::addColumn<bool>("pointer");
    QTest::addColumn<QString>("cause");
    QTest::newRow("pointer") << true << "another program holds the mouse pointer";
    QTest::newRow("keyboard") << false << "another program holds the keyboard";
}

void tst_ScreenPick::grabHeldElsewhere()
{
    QFETCH(bool, pointer);
    QFETCH(QString, cause);

    // Given another client that holds the pointer or the keyboard
    OtherClient other;
    QVERIFY(other.isConnected());
    QVERIFY(pointer ? other.grabPointer() : other.grabKeyboard());
    WindowUnderTest w;
    QVERIFY(w.start());
    EditorSpies spies(w.window());

    // When Ctrl+E is pressed
    w.ctrlKey(Qt::Key_E);

    // Then one message names the cause, no pick runs and nothing changed
    QCOMPARE(w.messages().size(), 1);
    QCOMPARE(w.messages()[0].kind, frmMain::MessageKind::Error);
    QVERIFY2(w.messages()[0].text.contains(cause), qPrintable(w.messages()[0].text));
    QVERIFY(!shownLoupe());
    QCOMPARE(spies.changed(), QString());

    // And once the grab is let go, the next Ctrl+E starts a pick
    other.ungrab();
    w.ctrlKey(Qt::Key_E);
    QTRY_VERIFY(shownLoupe());
    QCOMPARE(w.messages().size(), 1);
    QTest::keyClick(shownLoupe(), Qt::Key_Escape);
    QTRY_VERIFY(!shownLoupe());
}

void tst_ScreenPick::grabTakenOnce()
{
    WindowUnderTest w;
    QVERIFY(w.start());
    w.window().move(400, 300);
    // Each round is a race between the pick and another program that wants
    // the grab as soon as the loupe shows.
    for (int round = 0; round < 8; ++round) {
        // Given another program that takes the pointer grab the moment it is free
        GrabCompetitor other;
        QVERIFY(other.waitUntilReady());
        const qsizetype messages = w.messages().size();

        // When a pick starts
        w.ctrlKey(Qt::Key_E);

        // Then either the pick did not start and says why, or it runs and holds
        // the grab all along: the other program never gets it while the loupe shows
        if (w.messages().size() > messages) {
            QVERIFY(!shownLoupe());
            QVERIFY2(w.messages().last().text.contains(QLatin1String("another program holds the mouse pointer")),
                     qPrintable(w.messages().last().text));
            continue;
        }
        QTRY_VERIFY(shownLoupe());
        QTest::qWait(150);
        QVERIFY2(!other.holdsGrab(), qPrintable(QStringLiteral("round %1").arg(round)));
        QTest::keyClick(shownLoupe(), Qt::Key_Escape);
        QTRY_VERIFY(!shownLoupe());
    }
}

void tst_ScreenPick::keysMoveAndTake()
{
    // Given a root window of one colour and the pointer on it, away from the
    // program's window
    OtherClient other;
    QVERIFY(other.isConnected());
    other.paintRoot(qRgb(0x12, 0x9A, 0xCE));
    WindowUnderTest w;
    QVERIFY(w.start());
    w.window().move(400, 300);
    other.movePointer(QPoint(40, 30));

    // When a pick runs
    w.ctrlKey(Qt::Key_E);
    QTRY_VERIFY(shownLoupe());
    Loupe *loupe = shownLoupe();

    // Then the loupe stands beside the pointer and shows the root's colour
    QTRY_COMPARE(QColor(loupe->centre()), QColor(0x12, 0x9A, 0xCE));
    QVERIFY(loupe->geometry().left() > 40 && loupe->geometry().top() > 30);

    // And while it runs, the window's shortcuts do nothing: Ctrl+X does not end
    // the program, Ctrl+T copies nothing
    QGuiApplication::clipboard()->setText(QStringLiteral("nothing copied"));
    w.ctrlKey(Qt::Key_X);
    w.ctrlKey(Qt::Key_T);
    QVERIFY(w.ends().isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("nothing copied"));

    // And the arrows move the pointer by one device pixel each
    QTest::keyClick(loupe, Qt::Key_Right);
    QTest::keyClick(loupe, Qt::Key_Right);
    QTest::keyClick(loupe, Qt::Key_Down);
    QTest::keyClick(loupe, Qt::Key_Left);
    QTest::keyClick(loupe, Qt::Key_Down);
    QTest::keyClick(loupe, Qt::Key_Up);
    QCOMPARE(other.pointer(), std::optional<QPoint>(QPoint(41, 31)));

    // And Enter takes the pixel under it into the fields
    QTest::keyClick(loupe, Qt::Key_Enter);
    QTRY_VERIFY(!shownLoupe());
    QCOMPARE(hexCode(w), QStringLiteral("129ACE"));
    QVERIFY(w.messages().isEmpty());
}

void tst_ScreenPick::escapeGivesUp()
{
    // Given a pick over a root window of another colour than the current one
    OtherClient other;
    QVERIFY(other.isConnected());
    other.paintRoot(qRgb(0xFF, 0x00, 0x00));
    WindowUnderTest w;
    QVERIFY(w.start());
    w.window().move(400, 300);
    other.movePointer(QPoint(40, 30));
    EditorSpies spies(w.window());
    w.ctrlKey(Qt::Key_E);
    QTRY_VERIFY(shownLoupe());
    QTRY_COMPARE(QColor(shownLoupe()->centre()), QColor(0xFF, 0x00, 0x00));

    // When Escape is pressed
    QTest::keyClick(shownLoupe(), Qt::Key_Escape);

    // Then the pick ends and nothing changed; the window's shortcuts work again
    QTRY_VERIFY(!shownLoupe());
    QCOMPARE(spies.changed(), QString());
    w.ctrlKey(Qt::Key_T);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#000000"));
}

QTEST_MAIN(tst_ScreenPick)

#include "tst_screenpick.moc"
