#pragma once
// Showing top-level windows so that every window manager keeps them on the screen.
//
// Each show and hide of a top-level window is a request to the window manager, which answers it
// in its own time. A window shown, hidden and shown again before the manager answered the first
// request leaves the requests crossing: icewm then keeps the window unmapped while Qt believes it
// shown. And a window the manager unmapped behind Qt's back is not brought back by show(), which
// Qt skips for a window it believes shown.

#include <QPointer>
#include <QRect>
#include <Qt>

#include <vector>

class QCoreApplication;
class QWidget;

namespace tessmoor {

// Holds windows off the screen while it lives: the code shows and hides them as it would (their
// visibility in Qt is as ever), but no request reaches the window manager. When it ends, each
// held window then visible is shown once, in its final state, in the order held, and the last of
// them is raised and activated.
class WindowsShownAtEnd {
public:
    WindowsShownAtEnd() = default;
    ~WindowsShownAtEnd();
    WindowsShownAtEnd(const WindowsShownAtEnd&) = delete;
    WindowsShownAtEnd& operator=(const WindowsShownAtEnd&) = delete;

    // Holds `window`, a top-level window not yet shown; a window already shown stays as it is.
    void hold(QWidget& window);

private:
    std::vector<QPointer<QWidget>> held_;
};

// Whether the window manager holds `window` minimised, maximised or full-screen, a state whose
// size and place are the window manager's: a move or resize of the program's own would take the
// state away. Qt learns such a state a moment after the window manager has set it, and the
// window may take its new size before (icewm maximises a window so): on an X display the window
// manager's own record of the window's state is read as well.
bool inAWindowManagersState(QWidget& window);

// Keeps, for every top-level window of `app` for as long as the application lives, the maximised
// or full-screen state the window manager gave it through the program's own hide and show, and
// the size the window manager's restore brings back. A window manager withdraws a window the
// program hides, and may take its state away with it (metacity and xfwm4 do, and Qt then takes
// the window for a normal one): the window would come back at the state's size but normal. Qt's
// record of such a window gets its state back while it is hidden; a state the program itself
// sets meanwhile is the program's choice and is kept, and a window the program makes normal
// meanwhile comes back at the geometry it had before the state, which the window manager's
// restore would have given it. And a window shown again in such a state is
// mapped normal, at the geometry it had before the state, and the state is asked once it is
// mapped, as the window manager's title bar asks it: mapped in the state, the window manager
// would take the state's size for the size before (metacity, icewm and jwm do), and its restore
// would not bring that size back; the state is asked of the window manager once it has mapped the
// window, as its title bar asks it. And a window the program hides comes back where it stood,
// unless the program places it meanwhile: metacity and marco leave a window they withdraw where
// its frame stood. Every program's application keeps its windows so, and so does every test's.
void keepEveryWindowsStateThroughItsHide(QCoreApplication& app);

// The geometry `window` has outside the window manager's states: its own while it is in none,
// else the one it last had on the screen in none, which the window manager's restore brings back.
QRect geometryOutsideTheWindowManagersStates(QWidget& window);

// Shows `window` at its present geometry and then, once it is mapped, in the maximised or
// full-screen state of `states` (the other states are left out), as the program's own show
// brings back a window it hid in such a state: the window manager's restore gives that geometry.
void showInState(QWidget& window, Qt::WindowStates states);

// Brings `window` out of the maximised or full-screen state as the window manager's own restore
// does, and shows it: a window on the screen has the window manager asked, which then tells Qt,
// so that both agree (Qt's own request sizes the window and leaves pekwm holding it maximised).
// A minimised window, or one not on the screen (hidden, or no window manager), is made normal by
// Qt, which keeps its state while the window is off the screen.
void showNormalThroughTheWindowManager(QWidget& window);

// Brings `window` to the front: out of the minimised state, shown, raised and activated. A window
// that the window manager unmapped after it had been on the screen, while Qt still believes it
// shown, is shown anew, which asks the window manager to map it again.
void bringToFront(QWidget& window);

// Waits until the window manager has put `window`, brought to the front, there: the window is on
// the screen and the active one. Window events are handled meanwhile, the user's input waits. A
// window manager that keeps another window active ends the wait at its bound, `kFrontWaitMs`.
inline constexpr int kFrontWaitMs = 2000;
void waitUntilInFront(QWidget& window);

}  // namespace tessmoor
