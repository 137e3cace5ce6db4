/*
 * Tells whether an X11 clipboard manager runs by asking the X server who owns the
 * CLIPBOARD_MANAGER selection, over the connection the Qt X11 platform already holds. The xcb
 * functions are looked up at run time in the libxcb that is already loaded. A missing piece gives
 * false: no X11 connection, no library, no symbol, no atom or no owner.
 */
#include "clipboardmanager.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

#include <dlfcn.h>

namespace ClipboardManager {

namespace {

template<typename T>
T *function(void *library, const char *name)
{
    // dlsym gives null for a missing symbol; the caller checks all four before using any of them.
    return reinterpret_cast<T *>(dlsym(library, name));
}

struct FreeReply
{
    // xcb replies are allocated with malloc and belong to the caller, so the unique_ptrs below
    // release them with free.
    void operator()(void *reply) const { std::free(reply); }
};

} // namespace

bool runs()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    // The copy of libxcb the X11 platform loaded: linked into the program, it
    // would cost every start (xcbscreen.cpp says how much).
    void *library = dlopen("libxcb.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (!library)
        return false;
    const auto internAtom = function<decltype(xcb_intern_atom)>(library, "xcb_intern_atom");
    const auto internAtomReply = function<decltype(xcb_intern_atom_reply)>(library, "xcb_intern_atom_reply");
    const auto getOwner = function<decltype(xcb_get_selection_owner)>(library, "xcb_get_selection_owner");
    const auto getOwnerReply =
        function<decltype(xcb_get_selection_owner_reply)>(library, "xcb_get_selection_owner_reply");
    if (!internAtom || !internAtomReply || !getOwner || !getOwnerReply)
        return false;

    static constexpr char Name[] = "CLIPBOARD_MANAGER";
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> atom(
        internAtomReply(connection, internAtom(connection, 1, sizeof Name - 1, Name), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, FreeReply> owner(
        getOwnerReply(connection, getOwner(connection, atom->atom), nullptr));
    // The owner is a window; XCB_WINDOW_NONE means nobody holds the selection.
    return owner && owner->owner != XCB_WINDOW_NONE;
}

} // namespace ClipboardManager
