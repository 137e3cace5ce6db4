/*
 * Owns the X11 CLIPBOARD selection through an input-only window that is never mapped, and answers
 * each request from the offer over one xcb connection. run interns the atoms, gets a server time
 * through a property change, takes the selection and tells the handshake. It then answers
 * SelectionRequest events until another client clears the selection, a clipboard manager says it
 * keeps a copy, or the connection ends. put serves TARGETS, TIMESTAMP and each form, and
 * putMultiple calls put for each pair; m_forms must stay in the offer's type order, since put
 * indexes the types by it.
 */
#include "x11owner.h"

#include "handshake.h"
#include "offer.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace X11Owner {

namespace {

// Releases xcb replies and events, which xcb allocates with malloc, when the owning pointer goes
// out of scope.
struct Free
{
    void operator()(void *p) const { std::free(p); }
};
template<typename T>
using Owned = std::unique_ptr<T, Free>;

class Server
{
public:
    Server(xcb_connection_t *connection, const Offer &offer)
        : m_connection(connection)
        , m_offer(offer)
    {
    }
    Server(const Server &) = delete;
    Server &operator=(const Server &) = delete;

    int run(Handshake &handshake);

private:
    xcb_atom_t atom(const char *name) const;
    xcb_timestamp_t now() const;
    void answer(const xcb_selection_request_event_t &request) const;
    bool put(xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property) const;
    bool putMultiple(xcb_window_t requestor, xcb_atom_t property) const;

    xcb_connection_t *m_connection;
    const Offer &m_offer;
    xcb_window_t m_window = XCB_WINDOW_NONE;
    xcb_timestamp_t m_time = XCB_CURRENT_TIME;
    xcb_atom_t m_clipboard = XCB_ATOM_NONE;
    xcb_atom_t m_targets = XCB_ATOM_NONE;
    xcb_atom_t m_timestamp = XCB_ATOM_NONE;
    xcb_atom_t m_multiple = XCB_ATOM_NONE;
    xcb_atom_t m_atomPair = XCB_ATOM_NONE;
    // The atoms of the offer's forms, in the order of its types.
    std::vector<xcb_atom_t> m_forms;
};

xcb_atom_t Server::atom(const char *name) const
{
    // Interns the name, creating it if absent (only_if_exists is 0), and blocks for the reply; a
    // failed request gives XCB_ATOM_NONE.
    const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : XCB_ATOM_NONE;
}

// The server's time: selections are owned from a time, never from "now".
xcb_timestamp_t Server::now() const
{
    // Appending zero bytes changes nothing, but the server still sends PropertyNotify with its
    // time to the window, which listens for property changes. Events that come before it are read
    // and dropped, and CurrentTime is returned if the connection ends first.
    xcb_change_property(m_connection, XCB_PROP_MODE_APPEND, m_window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                        nullptr);
    xcb_flush(m_connection);
    while (const Owned<xcb_generic_event_t> event{xcb_wait_for_event(m_connection)}) {
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY)
            return reinterpret_cast<const xcb_property_notify_event_t *>(event.get())->time;
    }
    return XCB_CURRENT_TIME;
}

bool Server::put(xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property) const
{
    // TARGETS lists the three special targets, then every form.
    if (target == m_targets) {
        std::vector<xcb_atom_t> targets{m_targets, m_timestamp, m_multiple};
        targets.insert(targets.end(), m_forms.begin(), m_forms.end());
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_ATOM, 32,
                            uint32_t(targets.size()), targets.data());
        return true;
    }
    // TIMESTAMP gives the time from which the selection was owned.
    if (target == m_timestamp) {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_INTEGER, 32, 1,
                            &m_time);
        return true;
    }
    for (size_t i = 0; i < m_forms.size(); ++i) {
        if (m_forms[i] != target)
            continue;
        // Form i is the atom of type i, and the offer has data for each of its own types, so the
        // optional is set here.
        const std::string bytes = *m_offer.data(m_offer.types()[i]);
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, requestor, property, target, 8,
                            uint32_t(bytes.size()), bytes.data());
        return true;
    }
    return false;
}

// Several forms at once, as clipboard managers ask when they save: the
// property lists pairs of a target and the property to put it in; a pair
// that cannot be given gets None as its property.
bool Server::putMultiple(xcb_window_t requestor, xcb_atom_t property) const
{
    // Reads up to 1024 32-bit units of the requestor's pair list; the value length is in bytes,
    // hence the division by 4. With an odd count, the last atom is written back unchanged.
    const Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, requestor, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto *pairs = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    std::vector<xcb_atom_t> answered(pairs, pairs + xcb_get_property_value_length(reply.get()) / 4);
    for (size_t i = 0; i + 1 < answered.size(); i += 2) {
        // A nested MULTIPLE is refused rather than served. Any target that put cannot give gets
        // None in its property slot, and the list is written back as ATOM_PAIR so the requestor
        // sees which pairs were filled.
        if (answered[i] == m_multiple || !put(requestor, answered[i], answered[i + 1]))
            answered[i + 1] = XCB_ATOM_NONE;
    }
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, requestor, property, m_atomPair, 32,
                        uint32_t(answered.size()), answered.data());
    return true;
}

void Server::answer(const xcb_selection_request_event_t &request) const
{
    // An old requestor names no property: the target's name stands for it.
    const xcb_atom_t property = request.property != XCB_ATOM_NONE ? request.property : request.target;
    // Only CLIPBOARD is served. MULTIPLE needs a real property to read its pairs from, because the
    // target's name cannot stand in for it.
    const bool given = request.selection == m_clipboard
                       && (request.target == m_multiple ? request.property != XCB_ATOM_NONE
                                                              && putMultiple(request.requestor, property)
                                                        : put(request.requestor, request.target, property));
    // A notify is sent for every request, with None as its property on refusal, so no requestor is
    // left waiting. Sent with no event mask, it reaches the client that created the requestor's
    // window.
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = given ? property : XCB_ATOM_NONE;
    xcb_send_event(m_connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&notify));
    xcb_flush(m_connection);
}

int Server::run(Handshake &handshake)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    // A 1x1 input-only window under the root that listens only for property changes, which now()
    // relies on.
    m_window = xcb_generate_id(m_connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    m_clipboard = atom("CLIPBOARD");
    m_targets = atom("TARGETS");
    m_timestamp = atom("TIMESTAMP");
    m_multiple = atom("MULTIPLE");
    m_atomPair = atom("ATOM_PAIR");
    for (const std::string &type : m_offer.types())
        m_forms.push_back(atom(type.c_str()));
    const xcb_atom_t manager = atom("CLIPBOARD_MANAGER");
    const xcb_atom_t saveTargets = atom("SAVE_TARGETS");
    const xcb_atom_t saveProperty = atom("TINTBOX_SAVE_TARGETS");

    // The server ignores an owner change timed before the last one, so ownership is set from a
    // real server time and then read back to see whether it took.
    m_time = now();
    xcb_set_selection_owner(m_connection, m_window, m_clipboard, m_time);
    const Owned<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, m_clipboard), nullptr));
    if (!owner || owner->owner != m_window)
        return handshake.failed(xcb_connection_has_error(m_connection) ? "the X server went away"
                                                                        : "the X server kept the clipboard from it");
    handshake.owned();

    const Owned<xcb_get_selection_owner_reply_t> managerOwner(
        xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, manager), nullptr));
    // When a clipboard manager runs, it is asked to save the forms listed in the
    // TINTBOX_SAVE_TARGETS property; it then requests each form, and the loop below answers those
    // requests.
    if (managerOwner && managerOwner->owner != XCB_WINDOW_NONE) {
        // The forms worth keeping; the manager asks for each of them.
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, saveProperty, XCB_ATOM_ATOM, 32,
                            uint32_t(m_forms.size()), m_forms.data());
        xcb_convert_selection(m_connection, m_window, manager, saveTargets, saveProperty, m_time);
        xcb_flush(m_connection);
    }

    while (const Owned<xcb_generic_event_t> event{xcb_wait_for_event(m_connection)}) {
        switch (event->response_type & 0x7f) {
        case XCB_SELECTION_REQUEST:
            answer(*reinterpret_cast<const xcb_selection_request_event_t *>(event.get()));
            break;
        case XCB_SELECTION_CLEAR:
            // Another client took CLIPBOARD, so there is nothing left to serve.
            if (reinterpret_cast<const xcb_selection_clear_event_t *>(event.get())->selection == m_clipboard)
                return 0;
            break;
        case XCB_SELECTION_NOTIFY: {
            // The manager's answer: the property named means it keeps the
            // code from now on; none means it would not.
            const auto *notify = reinterpret_cast<const xcb_selection_notify_event_t *>(event.get());
            if (notify->selection == manager && notify->target == saveTargets && notify->property != XCB_ATOM_NONE)
                return 0;
            break;
        }
        default:
            break;
        }
    }
    // The X server went away, and the clipboard with it.
    return handshake.lost("the X server went away");
}

} // namespace

int serve(const Offer &offer, Handshake &handshake)
{
    // A null name means the display named by DISPLAY. xcb_connect returns a connection object even
    // when it fails, and that object must still be disconnected.
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        const char *display = std::getenv("DISPLAY");
        return handshake.failed(std::string("cannot connect to the X server ") + (display ? display : "(DISPLAY is not set)"));
    }
    const int status = Server(connection, offer).run(handshake);
    xcb_disconnect(connection);
    return status;
}

} // namespace X11Owner
