// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/close_requests.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>

#if defined(VANTREL_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace platform::qt {

#if defined(VANTREL_HAVE_XCB)

namespace {

// Asks the server for the atom and waits for the reply. The 0 lets the server create a name it
// does not know yet, so XCB_ATOM_NONE here means the request failed.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    // xcb hands over a malloc'd reply that the caller must free; after a failure it is null, which
    // free accepts.
    std::free(reply);
    return atom;
}

class CloseRequestFilter final : public QAbstractNativeEventFilter {
public:
    CloseRequestFilter(xcb_atom_t protocols, xcb_atom_t deleteWindow, std::function<bool(WId)> close)
        : protocols_(protocols), deleteWindow_(deleteWindow), close_(std::move(close))
    {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override
    {
        // The type tells which structure the message points to, so it is checked before the casts
        // below.
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks events sent by another client, as a window manager's are: 161 & 0x7F
        // gives 33, XCB_CLIENT_MESSAGE.
        if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* request = static_cast<const xcb_client_message_event_t*>(message);
        // WM_PROTOCOLS messages also carry other protocols, such as WM_TAKE_FOCUS, named in the
        // first data word; those must still reach Qt.
        if (request->format != 32 || request->type != protocols_ || request->data.data32[0] != deleteWindow_)
            return false;
        // Without a modal dialog Qt delivers the close itself.
        if (QGuiApplication::modalWindow() == nullptr)
            return false;
        // True ends the event here, so Qt never sees it.
        return close_(static_cast<WId>(request->window));
    }

private:
    const xcb_atom_t protocols_;
    const xcb_atom_t deleteWindow_;
    const std::function<bool(WId)> close_;
};

}  // namespace

// Needs an existing QGuiApplication, else nothing is installed. Each successful call adds another
// filter.
void WatchBlockedCloseRequests(std::function<bool(WId window)> close)
{
    // Null when Qt runs on another platform plugin, such as Wayland.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->connection() == nullptr)
        return;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t protocols = InternAtom(connection, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = InternAtom(connection, "WM_DELETE_WINDOW");
    if (protocols == XCB_ATOM_NONE || deleteWindow == XCB_ATOM_NONE)
        return;
    // Lives as long as the application.
    qGuiApp->installNativeEventFilter(new CloseRequestFilter(protocols, deleteWindow, std::move(close)));
}

#else

void WatchBlockedCloseRequests(std::function<bool(WId)> /*close*/) {}

#endif

}  // namespace platform::qt
