// A stand-in for a desktop's clipboard manager, for the test of a copy made by
// a program that ends: it owns the CLIPBOARD_MANAGER selection, and when a
// program that owns the clipboard asks it to SAVE_TARGETS, it reads the
// clipboard's text, takes the clipboard over and answers the program. From
// then on it serves that text to whoever pastes. Prints "ready" once it owns
// CLIPBOARD_MANAGER and "saved TEXT" for each save; runs until it is killed.
//
//   clipboardmanager [save | ignore | refuse]
//
// "save" (the default) is the manager above. "ignore" owns CLIPBOARD_MANAGER
// but never answers SAVE_TARGETS, as managers that only keep a history do;
// "refuse" answers it at once without saving (no property). Both print
// "asked" for each request.

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

xcb_connection_t *connection;
xcb_window_t window;

xcb_atom_t atom(const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return a;
}

xcb_timestamp_t now()
{
    // A zero-length append to our own property gives a PropertyNotify with the
    // server's time.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                        nullptr);
    xcb_flush(connection);
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const xcb_timestamp_t time = reinterpret_cast<xcb_property_notify_event_t *>(event)->time;
            std::free(event);
            return time;
        }
        std::free(event);
    }
    return XCB_CURRENT_TIME;
}

void notify(const xcb_selection_request_event_t *request, xcb_atom_t property)
{
    xcb_selection_notify_event_t answer{};
    answer.response_type = XCB_SELECTION_NOTIFY;
    answer.time = request->time;
    answer.requestor = request->requestor;
    answer.selection = request->selection;
    answer.target = request->target;
    answer.property = property;
    xcb_send_event(connection, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&answer));
    xcb_flush(connection);
}

// The clipboard's text as UTF8_STRING, asked of its owner.
std::string readClipboard(xcb_atom_t clipboard, xcb_atom_t utf8, xcb_atom_t property)
{
    xcb_convert_selection(connection, window, clipboard, utf8, property, XCB_CURRENT_TIME);
    xcb_flush(connection);
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        const bool notified = (event->response_type & 0x7f) == XCB_SELECTION_NOTIFY;
        const bool refused =
            notified && reinterpret_cast<xcb_selection_notify_event_t *>(event)->property == XCB_ATOM_NONE;
        std::free(event);
        if (refused)
            return std::string();
        if (!notified)
            continue;
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 1, window, property, XCB_ATOM_ANY, 0, 1 << 16), nullptr);
        std::string text;
        if (reply)
            text.assign(static_cast<const char *>(xcb_get_property_value(reply)),
                        size_t(xcb_get_property_value_length(reply)));
        std::free(reply);
        return text;
    }
    return std::string();
}

} // namespace

int main(int argc, char *argv[])
{
    const std::string_view mode = argc > 1 ? argv[1] : "save";
    if (mode != "save" && mode != "ignore" && mode != "refuse") {
        std::fprintf(stderr, "usage: clipboardmanager [save | ignore | refuse]\n");
        return 64;
    }
    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "clipboardmanager: no X server\n");
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    window = xcb_generate_id(connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    const xcb_atom_t manager = atom("CLIPBOARD_MANAGER");
    const xcb_atom_t saveTargets = atom("SAVE_TARGETS");
    const xcb_atom_t clipboard = atom("CLIPBOARD");
    const xcb_atom_t targets = atom("TARGETS");
    const xcb_atom_t utf8 = atom("UTF8_STRING");
    const xcb_atom_t saved = atom("TINTBOX_TEST_SAVED");

    xcb_set_selection_owner(connection, window, manager, now());
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, manager), nullptr);
    const bool owned = owner && owner->owner == window;
    std::free(owner);
    if (!owned) {
        std::fprintf(stderr, "clipboardmanager: another program owns CLIPBOARD_MANAGER\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    std::string text;
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        if ((event->response_type & 0x7f) != XCB_SELECTION_REQUEST) {
            std::free(event);
            continue;
        }
        const auto *request = reinterpret_cast<xcb_selection_request_event_t *>(event);
        const xcb_atom_t property = request->property != XCB_ATOM_NONE ? request->property : request->target;
        if (request->selection == manager && request->target == saveTargets && mode != "save") {
            std::printf("asked\n");
            std::fflush(stdout);
            if (mode == "refuse")
                notify(request, XCB_ATOM_NONE);
        } else if (request->selection == manager && request->target == saveTargets) {
            const xcb_selection_request_event_t copy = *request;
            text = readClipboard(clipboard, utf8, saved);
            xcb_set_selection_owner(connection, window, clipboard, now());
            std::printf("saved %s\n", text.c_str());
            std::fflush(stdout);
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, copy.requestor, property, XCB_ATOM_NONE,
                                32, 0, nullptr);
            notify(&copy, property);
        } else if (request->selection == clipboard && request->target == targets) {
            const xcb_atom_t offered[] = {targets, utf8};
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request->requestor, property,
                                XCB_ATOM_ATOM, 32, 2, offered);
            notify(request, property);
        } else if (request->selection == clipboard && request->target == utf8) {
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request->requestor, property, utf8, 8,
                                uint32_t(text.size()), text.data());
            notify(request, property);
        } else {
            notify(request, XCB_ATOM_NONE);
        }
        std::free(event);
    }
    return 0;
}
