#include "common/ui/window_showing.h"

#include "common/ui/objects_of_type.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>

namespace tessmoor {

namespace {

// Whether a window has been on the screen since Qt last showed it, and whether it still is: a
// window visible to Qt that was on the screen and is not any more was unmapped by someone else
// (the window manager, or another client), and stays so until it is mapped again.
class ExposureWatch final : public QObject {
public:
    explicit ExposureWatch(QWidget& window) : QObject(&window), window_(window) {}

    static ExposureWatch* of(QWidget& window) { return childOfType<ExposureWatch>(window); }

    // Starts watching the window's platform window, which exists once the window was shown.
    void watch() {
        QWindow* handle = window_.windowHandle();
        if (!handle || handle == watched_) return;
        if (watched_) watched_->removeEventFilter(this);
        watched_ = handle;
        handle->installEventFilter(this);
        onScreenSinceShown_ = handle->isExposed();
    }

    bool unmappedBehindQtsBack() const {
        return watched_ && window_.isVisible() && !window_.isMinimized() && onScreenSinceShown_ && !watched_->isExposed();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == watched_) {
            if (event->type() == QEvent::Show) onScreenSinceShown_ = false;
            if (event->type() == QEvent::Expose && watched_->isExposed()) onScreenSinceShown_ = true;
        }
        return false;
    }

private:
    QWidget& window_;
    QPointer<QWindow> watched_;
    bool onScreenSinceShown_ = false;
};

// The window manager's shading (a window rolled up into its title bar, which icewm offers): the
// window stands unmapped while the window manager keeps it, and only the window manager unrolls
// it. Without an X display nothing is ever shaded.
xcb_connection_t* xConnection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The window's X window when it has one already: asking for it would make one, which a window
// held off the screen through a start (or never shown) must not get here.
QWindow* madeXWindow(QWidget& window) {
    QWindow* handle = window.windowHandle();
    return handle && handle->handle() ? handle : nullptr;
}

// Whether the window manager's record of the window's state (EWMH _NET_WM_STATE) holds one of
// `states`. A window with no X window yet has no such record.
bool netWmStateHasAnyOf(QWidget& window, std::initializer_list<const char*> states) {
    xcb_connection_t* connection = xConnection();
    QWindow* handle = madeXWindow(window);
    if (!connection || !handle) return false;
    const xcb_atom_t state = atomNamed(connection, "_NET_WM_STATE");
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection, 0, static_cast<xcb_window_t>(handle->winId()), state, XCB_ATOM_ATOM, 0, 32);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (const char* name : states) {
        if (std::find(atoms, atoms + count, atomNamed(connection, name)) != atoms + count) return true;
    }
    return false;
}

bool shaded(QWidget& window) { return netWmStateHasAnyOf(window, {"_NET_WM_STATE_SHADED"}); }

// Asks the window manager to unroll `window` (EWMH _NET_WM_STATE, remove, from an application).
void unshade(QWidget& window) {
    xcb_connection_t* connection = xConnection();
    QWindow* handle = madeXWindow(window);
    if (!connection || !handle) return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(handle->winId());
    message.type = atomNamed(connection, "_NET_WM_STATE");
    message.data.data32[0] = 0;  // remove
    message.data.data32[1] = atomNamed(connection, "_NET_WM_STATE_SHADED");
    message.data.data32[3] = 1;  // asked by an application
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

}  // namespace

bool inAWindowManagersState(QWidget& window) {
    if (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return true;
    return netWmStateHasAnyOf(window, {"_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT",
                                       "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_HIDDEN"});
}

void WindowsShownAtEnd::hold(QWidget& window) {
    if (window.isVisible()) return;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    held_.emplace_back(&window);
}

WindowsShownAtEnd::~WindowsShownAtEnd() {
    QWidget* front = nullptr;
    for (const QPointer<QWidget>& window : held_) {
        if (!window) continue;
        // Hidden while still held, so that no request goes out; then shown for real, once.
        const bool shown = window->isVisible();
        if (shown) window->hide();
        window->setAttribute(Qt::WA_DontShowOnScreen, false);
        if (!shown) continue;
        window->show();
        front = window;
    }
    if (!front) return;
    front->raise();
    front->activateWindow();
}

void bringToFront(QWidget& window) {
    ExposureWatch* watch = ExposureWatch::of(window);
    // Asked before the window leaves the minimised state: a minimised window is unmapped too, and
    // leaving that state maps it again by itself.
    // A shaded window is unmapped by the window manager, which keeps it: it is unrolled, never
    // hidden and shown anew (which would withdraw it from a window manager still answering).
    const bool rolledUp = window.isVisible() && shaded(window);
    const bool unmapped = !rolledUp && watch && watch->unmappedBehindQtsBack();
    if (rolledUp) unshade(window);
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    if (unmapped) window.hide();
    window.show();
    window.raise();
    window.activateWindow();
    if (!watch) watch = new ExposureWatch(window);
    watch->watch();
}

void waitUntilInFront(QWidget& window) {
    const QPointer<QWidget> watched(&window);
    const auto inFront = [&watched] {
        // A window held off the screen (a start-up not yet ended) is never exposed.
        return !watched || !watched->isVisible() || watched->testAttribute(Qt::WA_DontShowOnScreen) ||
               (watched->isActiveWindow() && watched->windowHandle() && watched->windowHandle()->isExposed());
    };
    if (inFront()) return;
    const QDeadlineTimer bound(kFrontWaitMs);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (inFront() || bound.hasExpired()) loop.quit();
    });
    poll.start(10);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace tessmoor
