#include "common/ui/window_showing.h"

#include "common/ui/objects_of_type.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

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

// Asks the window manager to add (or remove) states of `window` (EWMH _NET_WM_STATE, from an
// application), as its title bar or a pager asks it; the window manager tells Qt what it did.
void askWindowManagersState(QWidget& window, bool add, const char* one, const char* two = nullptr) {
    xcb_connection_t* connection = xConnection();
    QWindow* handle = madeXWindow(window);
    if (!connection || !handle) return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(handle->winId());
    message.type = atomNamed(connection, "_NET_WM_STATE");
    message.data.data32[0] = add ? 1 : 0;
    message.data.data32[1] = atomNamed(connection, one);
    message.data.data32[2] = two ? atomNamed(connection, two) : 0;
    message.data.data32[3] = 1;  // asked by an application
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// The states whose size and place are the window manager's, which a hide may cost a window.
constexpr Qt::WindowStates kStatesKeptThroughHide = Qt::WindowMaximized | Qt::WindowFullScreen;

// Takes out of a withdrawn window's own record of its state (EWMH _NET_WM_STATE, which the window
// manager reads as it maps the window) the maximised and full-screen states Qt no longer holds: Qt
// writes a state asked while the window is withdrawn there, and adds to that record as it maps the
// window but never takes out of it, so a window shown normal would be mapped in the state (pekwm
// then sizes it for the state and drops the state at Qt's next request, leaving it screen-sized).
void clearStatesQtLeft(QWidget& window) {
    xcb_connection_t* connection = xConnection();
    QWindow* handle = madeXWindow(window);
    if (!connection || !handle) return;
    // The platform window is told too: it writes its own states into the record as it maps.
    const Qt::WindowStates widgetStates = window.windowState() & kStatesKeptThroughHide;
    if ((handle->windowStates() & kStatesKeptThroughHide) != widgetStates)
        handle->setWindowStates((handle->windowStates() & ~kStatesKeptThroughHide) | widgetStates);
    const auto id = static_cast<xcb_window_t>(handle->winId());
    const xcb_atom_t state = atomNamed(connection, "_NET_WM_STATE");
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 1024), nullptr),
        &std::free);
    if (!reply || reply->format != 32) return;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    std::vector<xcb_atom_t> left;
    std::vector<xcb_atom_t> notHeld;
    if (!(widgetStates & Qt::WindowMaximized)) {
        notHeld.push_back(atomNamed(connection, "_NET_WM_STATE_MAXIMIZED_HORZ"));
        notHeld.push_back(atomNamed(connection, "_NET_WM_STATE_MAXIMIZED_VERT"));
    }
    if (!(widgetStates & Qt::WindowFullScreen)) notHeld.push_back(atomNamed(connection, "_NET_WM_STATE_FULLSCREEN"));
    std::copy_if(atoms, atoms + count, std::back_inserter(left), [&notHeld](xcb_atom_t atom) {
        return std::find(notHeld.begin(), notHeld.end(), atom) == notHeld.end();
    });
    if (static_cast<int>(left.size()) == count) return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(left.size()), left.data());
    xcb_flush(connection);
}

// Asks the window manager to unroll `window`.
void unshade(QWidget& window) { askWindowManagersState(window, false, "_NET_WM_STATE_SHADED"); }

// Sizes `window`'s X window to `size` (device-independent pixels), as the X server holds it.
void resizeXWindow(QWidget& window, QSize size) {
    xcb_connection_t* connection = xConnection();
    QWindow* handle = madeXWindow(window);
    if (!connection || !handle) return;
    const QSize pixels = size * handle->devicePixelRatio();
    const std::uint32_t values[] = {static_cast<std::uint32_t>(std::max(1, pixels.width())),
                                    static_cast<std::uint32_t>(std::max(1, pixels.height()))};
    xcb_configure_window(connection, static_cast<xcb_window_t>(handle->winId()),
                         XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    xcb_flush(connection);
}


// The geometry a window last had on the screen outside the window manager's states, and the one
// it had before its last change of size there.
class NormalGeometry final : public QObject {
public:
    explicit NormalGeometry(QWidget& window) : QObject(&window) {}

    static NormalGeometry& of(QWidget& window) {
        NormalGeometry* kept = childOfType<NormalGeometry>(window);
        return kept ? *kept : *new NormalGeometry(window);
    }

    void take(QRect now) {
        if (now.size() != geometry.size()) beforeLastResize = geometry;
        geometry = now;
    }

    // The geometry before a state of `stateSize`: a window manager may give a window the state's
    // size before it tells the state (icewm and fluxbox may), which is then taken for a normal
    // one; the geometry before it is the one.
    QRect before(QSize stateSize) const {
        if (geometry.size() != stateSize || !beforeLastResize.isValid()) return geometry;
        return beforeLastResize;
    }

private:
    QRect geometry;
    QRect beforeLastResize;
};

// What a window the program hid had of the window manager's state, from its hide until it is
// shown again: the states, and the geometry it had in them and before them.
class StateAtHide final : public QObject {
public:
    StateAtHide(QWidget& window, Qt::WindowStates states, QRect stateGeometry, QRect normalGeometry)
        : QObject(&window), states(states), stateGeometry(stateGeometry), normalGeometry(normalGeometry) {}

    static StateAtHide* of(QWidget& window) { return childOfType<StateAtHide>(window); }

    const Qt::WindowStates states;
    const QRect stateGeometry;
    const QRect normalGeometry;
    // The program itself took the state away while the window was hidden: it comes back normal.
    bool leftByTheProgram = false;
    // Shown normal at its size before the state; the state is asked once the window is mapped.
    bool stateAskedAfterMap = false;
};

// Where a window the program hid stood on the screen, from its hide until it is shown again,
// unless the program places it meanwhile. A window manager withdrawing the window may put it
// elsewhere: metacity and marco leave the withdrawn window where its frame stood, though its size
// hints ask that it keep its own place (static gravity), and Qt, told so, would show it there,
// its frame as much higher and further left as the frame is high and wide, at every opening.
class PlaceAtHide final : public QObject {
public:
    PlaceAtHide(QWidget& window, QPoint at) : QObject(&window), at(at) {}

    static PlaceAtHide* of(QWidget& window) { return childOfType<PlaceAtHide>(window); }

    const QPoint at;
};

class StateKeeper final : public QObject {
public:
    explicit StateKeeper(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (settingState_) return false;
        if (event->type() == QEvent::Expose) {
            if (auto* handle = qobject_cast<QWindow*>(watched); handle && handle->isExposed()) askStateOnceMapped(*handle);
            return false;
        }
        if (!watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        // Menus and tool tips are the program's own, never the window manager's.
        if (!window->isWindow() || window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip)
            return false;
        switch (event->type()) {
        case QEvent::Move:
            // A move while hidden: the window manager's, as it withdraws the window, or the
            // program's own placing, which stands.
            if (!window->isVisible() && !event->spontaneous()) delete PlaceAtHide::of(*window);
            [[fallthrough]];
        case QEvent::Resize:
            if (!inAWindowManagersState(*window)) NormalGeometry::of(*window).take(window->geometry());
            break;
        case QEvent::Hide:
            // The program's own hide; a window the window manager unmaps (minimised) keeps its
            // state in Qt's record anyway.
            if (!event->spontaneous()) remember(*window);
            break;
        case QEvent::WindowStateChange:
            if (window->isVisible()) break;
            if (event->spontaneous()) {
                setBack(*window);
            } else if (StateAtHide* kept = StateAtHide::of(*window)) {
                kept->leftByTheProgram = (window->windowState() & kept->states) != kept->states;
            }
            break;
        case QEvent::Show:
            showWhereItWas(*window);
            showNormalFirst(*window);
            clearStatesQtLeft(*window);
            break;
        case QEvent::ShowToParent:
            askStateAfterMap(*window);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Sets the window's state in Qt, which asks it of the window manager, unwatched.
    void setState(QWidget& window, Qt::WindowStates states) {
        settingState_ = true;
        window.setWindowState(states);
        settingState_ = false;
    }

    static void remember(QWidget& window) {
        forget(window);
        delete PlaceAtHide::of(window);
        new PlaceAtHide(window, window.geometry().topLeft());
        const Qt::WindowStates states = window.windowState() & kStatesKeptThroughHide;
        if (!states) return;
        const NormalGeometry* normal = childOfType<NormalGeometry>(window);
        new StateAtHide(window, states, window.geometry(),
                        normal ? normal->before(window.size()) : window.normalGeometry());
    }

    static void forget(QWidget& window) { delete StateAtHide::of(window); }

    // The window manager's answer to the hide took the state away (metacity, xfwm4): Qt's record
    // gets it back, so that the program's show shows the window in it and a state the program
    // itself then sets is its own.
    void setBack(QWidget& window) {
        const StateAtHide* kept = StateAtHide::of(window);
        if (!kept || kept->leftByTheProgram || (window.windowState() & kept->states) == kept->states) return;
        setState(window, window.windowState() | kept->states);
    }

    // A window shown again goes on the screen where it was hidden, unless the program placed it
    // meanwhile: its own area where it stood, which keeps its frame where it stood (static
    // gravity). A window hidden in a state comes back at its geometry before the state instead.
    static void showWhereItWas(QWidget& window) {
        const PlaceAtHide* place = PlaceAtHide::of(window);
        if (!place) return;
        const QPoint at = place->at;
        delete place;
        if (StateAtHide::of(window) || window.geometry().topLeft() == at) return;
        window.setGeometry(QRect(at, window.size()));
    }

    // A window shown again goes on the screen normal, at the geometry it had before the state:
    // in the state it was hidden in, which askStateAfterMap asks once it is mapped, or normal
    // for good where the program took the state away meanwhile. Qt leaves a hidden window at
    // the state's geometry when its state is taken away, and a window manager maps a normal
    // window where it stands (fluxbox, jwm and metacity): it would come back normal at the
    // state's size, with no size before for the window manager's restore to bring back.
    void showNormalFirst(QWidget& window) {
        StateAtHide* kept = StateAtHide::of(window);
        if (!kept) return;
        const bool stateKept = (window.windowState() & kept->states) == kept->states;
        // Qt takes the state away, telling no one, from a hidden window the program places
        // (setGeometry): the window keeps the state the teacher left it in, and the place the
        // program gave it is the one the window manager's restore brings back.
        const bool placedInTheState =
            !stateKept && !kept->leftByTheProgram && window.geometry() != kept->stateGeometry;
        if (!stateKept && !kept->leftByTheProgram && !placedInTheState) {
            forget(window);
            return;
        }
        const QRect normal = placedInTheState ? window.geometry() : normalGeometryOf(window, *kept);
        if (stateKept) setState(window, window.windowState() & ~kept->states);
        if (normal.isValid()) {
            window.setGeometry(normal);
            // metacity tells the window it withdraws the geometry it had before the state, in
            // a notice of its own, while the X window keeps the state's size: Qt, taking the
            // notice, would not size the X window to what it believes it holds already.
            resizeXWindow(window, normal.size());
        }
        if (stateKept || placedInTheState) {
            kept->stateAskedAfterMap = true;
        } else {
            forget(window);
        }
    }

    // The state is asked once the window manager has put the window on the screen, as its title
    // bar would ask it: asked as the window is being mapped, it may reach a window manager that
    // has not taken the window yet, which sizes the window for the state but keeps no record of
    // it (pekwm does), so that nothing restores the window and Qt's own record is not told. A
    // window held off the screen is never put there: its state is asked at once.
    void askStateAfterMap(QWidget& window) {
        const StateAtHide* kept = StateAtHide::of(window);
        if (!kept || !kept->stateAskedAfterMap) return;
        QWindow* handle = window.windowHandle();
        if (handle && !handle->isExposed() && !window.testAttribute(Qt::WA_DontShowOnScreen)) {
            waitingForMap_.emplace_back(&window);
            return;
        }
        askState(window);
    }

    void askStateOnceMapped(QWindow& handle) {
        for (auto it = waitingForMap_.begin(); it != waitingForMap_.end();) {
            QWidget* window = it->data();
            if (window && window->windowHandle() != &handle) {
                ++it;
                continue;
            }
            it = waitingForMap_.erase(it);
            if (window && window->isVisible()) askState(*window);
        }
    }

    void askState(QWidget& window) {
        const StateAtHide* kept = StateAtHide::of(window);
        if (!kept || !kept->stateAskedAfterMap) return;
        const Qt::WindowStates states = kept->states;
        forget(window);
        if (xConnection() && !window.testAttribute(Qt::WA_DontShowOnScreen)) {
            if (states & Qt::WindowMaximized)
                askWindowManagersState(window, true, "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT");
            if (states & Qt::WindowFullScreen) askWindowManagersState(window, true, "_NET_WM_STATE_FULLSCREEN");
            return;
        }
        setState(window, window.windowState() | states);
    }

    // The geometry before the state: the one the window last had on the screen outside a state,
    // unless the window manager gave the window the state's size before it told the state (icewm
    // does), which then went for that geometry; then the geometry the window manager left the
    // window at when it withdrew it (icewm, openbox and metacity leave the one before the state).
    static QRect normalGeometryOf(const QWidget& window, const StateAtHide& kept) {
        if (kept.normalGeometry.isValid() && kept.normalGeometry.size() != kept.stateGeometry.size())
            return kept.normalGeometry;
        if (window.geometry().size() != kept.stateGeometry.size()) return window.geometry();
        return {};
    }

    bool settingState_ = false;
    // Windows shown whose state is asked once the window manager has mapped them.
    std::vector<QPointer<QWidget>> waitingForMap_;
};

}  // namespace

void keepEveryWindowsStateThroughItsHide(QCoreApplication& app) { app.installEventFilter(new StateKeeper(&app)); }

bool inAWindowManagersState(QWidget& window) {
    if (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return true;
    return netWmStateHasAnyOf(window, {"_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT",
                                       "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_HIDDEN"});
}

QRect geometryOutsideTheWindowManagersStates(QWidget& window) {
    if (!inAWindowManagersState(window)) return window.geometry();
    if (const StateAtHide* kept = StateAtHide::of(window); kept && kept->normalGeometry.isValid())
        return kept->normalGeometry;
    if (const NormalGeometry* normal = childOfType<NormalGeometry>(window)) {
        if (const QRect before = normal->before(window.size()); before.isValid()) return before;
    }
    return window.normalGeometry();
}

void showInState(QWidget& window, Qt::WindowStates states) {
    states &= kStatesKeptThroughHide;
    if (states && !window.isVisible()) {
        const QRect normal = window.geometry();
        window.setWindowState(window.windowState() | states);
        delete StateAtHide::of(window);
        // As a window the program hid in the state: StateKeeper shows it normal at `normal`.
        new StateAtHide(window, states, QRect(), normal);
    }
    window.show();
}

void showNormalThroughTheWindowManager(QWidget& window) {
    const Qt::WindowStates states = window.windowState();
    const bool onTheScreen = window.isVisible() && !window.testAttribute(Qt::WA_DontShowOnScreen) &&
                             window.windowHandle() && window.windowHandle()->isExposed();
    if (!xConnection() || !onTheScreen || (states & Qt::WindowMinimized) || !(states & kStatesKeptThroughHide)) {
        window.showNormal();
        return;
    }
    if (states & Qt::WindowMaximized)
        askWindowManagersState(window, false, "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT");
    if (states & Qt::WindowFullScreen) askWindowManagersState(window, false, "_NET_WM_STATE_FULLSCREEN");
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
