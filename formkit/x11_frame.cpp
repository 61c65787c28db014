/*
 * Talks to the X server over Qt's own xcb connection to write window manager hints, read the
 * maximised state, ask for its end and watch it change. Each public function first gets the
 * connection and gives up when there is none. Changes and requests are flushed at once, while
 * questions wait for the server's reply. State changes come back through an event filter, which
 * runs the caller's function later from the event loop.
 */
#include "formkit/x11_frame.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace formkit::x11 {

namespace {

// xcb hands out replies allocated with malloc, so they must be released with free, not delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// Null for a null window or when Qt does not run on X11. The connection stays Qt's and must not be
// closed here.
xcb_connection_t* ConnectionOf(const QWindow* window) {
    if (window == nullptr) {
        return nullptr;
    }
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->connection();
}

// Waits for a round trip to the server. The 0 (only_if_exists) makes the server create an unknown
// name, so XCB_ATOM_NONE comes back only when the request fails.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply == nullptr ? xcb_atom_t{XCB_ATOM_NONE} : reply->atom;
}

// winId() creates the native window if there is none yet, so even asking for the id can have that
// effect.
xcb_window_t WindowId(const QWindow* window) {
    return static_cast<xcb_window_t>(window->winId());
}

// Sees the X events Qt reads and picks out the window's state changes.
class StateWatcher : public QObject, public QAbstractNativeEventFilter {
public:
    // The owner becomes the QObject parent and deletes the watcher. The watched window may go
    // sooner, which is why it is held in a QPointer.
    StateWatcher(QWindow* window, QObject* owner, xcb_atom_t state, std::function<void()> changed)
        : QObject(owner), window_(window), state_(state), changed_(std::move(changed)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~StateWatcher() override {
        // The owner may outlive the application object, and then there is no filter list left to
        // leave.
        if (QCoreApplication::instance() != nullptr) {
            QCoreApplication::instance()->removeNativeEventFilter(this);
        }
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t" || window_ == nullptr) {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit only marks an event sent by another client: 0x9c and 0x1c are both a
        // property notify (28).
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
            return false;
        }
        const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
        if (property->window == WindowId(window_) && property->atom == state_) {
            // After Qt has read the event too, never inside its reading.
            QMetaObject::invokeMethod(this, changed_, Qt::QueuedConnection);
        }
        // False lets Qt handle the event as well; true would swallow it.
        return false;
    }

private:
    QPointer<QWindow> window_;
    xcb_atom_t state_;
    std::function<void()> changed_;
};

} // namespace

void SetMotifHints(QWindow* window, MotifHints hints) {
    xcb_connection_t* connection = ConnectionOf(window);
    if (connection == nullptr) {
        return;
    }
    const xcb_atom_t atom = Atom(connection, "_MOTIF_WM_HINTS");
    if (atom == XCB_ATOM_NONE) {
        return;
    }
    // flags, functions, decorations, input mode, status
    const std::array<std::uint32_t, 5> words{kHintFunctions | kHintDecorations, hints.functions,
                                             hints.decorations, 0, 0};
    // Format 32 means 32-bit units, so the length is 5 words, not 20 bytes. The property's type is
    // the same atom as its name.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, WindowId(window), atom, atom, 32,
                        static_cast<std::uint32_t>(words.size()), words.data());
    // xcb buffers requests, and without a flush this one could wait until something else is sent.
    xcb_flush(connection);
}

bool IsMaximisedInAnyDirection(QWindow* window) {
    xcb_connection_t* connection = ConnectionOf(window);
    if (connection == nullptr) {
        return false;
    }
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t vertical = Atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT");
    const xcb_atom_t horizontal = Atom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ");
    // Offset and length count 32-bit units, so this reads up to 64 atoms from the start of the
    // list.
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, WindowId(window), state, XCB_ATOM_ATOM, 0, 64),
        nullptr));
    // A window without the property answers with type none and format 0, which counts as not
    // maximised.
    if (reply == nullptr || reply->format != 32 || reply->type != XCB_ATOM_ATOM) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes are 3 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == vertical || atoms[i] == horizontal) {
            return true;
        }
    }
    return false;
}

void AskToUnmaximise(QWindow* window) {
    xcb_connection_t* connection = ConnectionOf(window);
    if (connection == nullptr) {
        return;
    }
    // The geometry is fetched only for its root field, the root window of the screen this window
    // is on.
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(
        connection, xcb_get_geometry(connection, WindowId(window)), nullptr));
    if (geometry == nullptr) {
        return;
    }
    constexpr std::uint32_t kRemove = 0;
    constexpr std::uint32_t kFromAnApplication = 1;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = WindowId(window);
    // For a window on screen the state belongs to the window manager, so a message asks for the
    // change instead of the property being rewritten. One message can name two states, so both
    // directions end together.
    message.type = Atom(connection, "_NET_WM_STATE");
    message.data.data32[0] = kRemove;
    message.data.data32[1] = Atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT");
    message.data.data32[2] = Atom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ");
    message.data.data32[3] = kFromAnApplication;
    // xcb_send_event sends 32 bytes whatever the event type.
    std::array<char, 32> bytes{};
    static_assert(sizeof(message) == 32);
    std::memcpy(bytes.data(), &message, sizeof(message));
    // Window managers listen on the root window with these two masks; the message names the window
    // it is about in its own field.
    xcb_send_event(connection, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   bytes.data());
    xcb_flush(connection);
}

void OnStateChange(QWindow* window, QObject* owner, std::function<void()> changed) {
    xcb_connection_t* connection = ConnectionOf(window);
    if (connection == nullptr) {
        return;
    }
    // Not a leak: the owner deletes the watcher, which also drops a call still queued.
    new StateWatcher(window, owner, Atom(connection, "_NET_WM_STATE"), std::move(changed));
}

} // namespace formkit::x11
