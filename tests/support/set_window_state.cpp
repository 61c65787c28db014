// set_window_state WINDOW_ID ATOM...: writes the window's _NET_WM_STATE as
// those atoms in that order, as a window manager does (xprop -set writes one
// atom at most), for the X tests that play the window manager themselves.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Asks the server for the atom's number and waits for the answer. The 0 (only_if_exists) makes the
// server create a name it does not know yet. The reply is the caller's to free, and free accepts
// the null of a failed request.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply == nullptr ? xcb_atom_t{XCB_ATOM_NONE} : reply->atom;
    std::free(reply);
    return atom;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: set_window_state WINDOW_ID ATOM...\n");
        return 2;
    }
    char* end = nullptr;
    // Base 0 takes the id in hexadecimal or decimal: 0x10 and 16 name the same window.
    const unsigned long window = std::strtoul(argv[1], &end, 0);
    // An empty argument also leaves end on the closing zero, so it needs its own test.
    if (*argv[1] == '\0' || *end != '\0') {
        std::fprintf(stderr, "set_window_state: %s is not a window id\n", argv[1]);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "set_window_state: cannot connect to the X server\n");
        return 1;
    }
    std::vector<xcb_atom_t> atoms;
    for (int i = 2; i < argc; ++i) {
        atoms.push_back(Atom(connection, argv[i]));
    }
    // Replaces the whole old list; with no atoms given, the length is 0 and the property is left
    // empty.
    const xcb_void_cookie_t done = xcb_change_property_checked(
        connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window),
        Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
        static_cast<std::uint32_t>(atoms.size()), atoms.data());
    // Waits until the server has handled the change, so exit status 0 means the property is
    // already written.
    xcb_generic_error_t* error = xcb_request_check(connection, done);
    const int status = error == nullptr ? 0 : 1;
    if (error != nullptr) {
        std::fprintf(stderr, "set_window_state: X error %d\n", error->error_code);
    }
    std::free(error);
    xcb_disconnect(connection);
    return status;
}
