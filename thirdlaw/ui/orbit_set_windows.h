#pragma once
// Where the four orbit-set windows plug into the program. The program owns the main window and
// shows one window at a time: an item of the menu "&Орбиты" (or the command line) hides the main
// window and shows an orbit-set window made by createOrbitSetWindow; closing that window comes
// back through OrbitSetHost::closeOrbitSet.

#include "common/core/uniform_random.h"
#include "thirdlaw/model/period_law_state.h"
#include "thirdlaw/ui/period_law_window.h"

#include <QMainWindow>

#include <functional>

namespace tessmoor {
class AppContext;
}

namespace thirdlaw {

// The object name of each window: "Form_CPseq", "Form_CPsim", "Form_ARseq", "Form_ARsim".
QString orbitSetWindowName(OrbitSetKind kind);

// The window the command-line number opens instead of the main window: 1 and 4 the
// simultaneous common-point window, 2, 3 and 5 the simultaneous arbitrary window.
std::optional<OrbitSetKind> orbitSetForCommandLine(int number);

// What the program gives an orbit-set window.
struct OrbitSetHost {
    tessmoor::AppContext& ctx;
    PeriodLawShared& shared;
    tessmoor::UniformRandom& random;  // the program's one star-field generator
    int commandLineNumber = 0;        // the number the program was started with, 0 for none
    // The close of the window ("Закрыть" and the close box): ends the program when the command
    // line opened this window, else hides it and shows the main window again. The window pauses
    // its own run first.
    std::function<void(OrbitSetKind)> closeOrbitSet;
    // Ends the program ("Выход").
    std::function<void()> quit;
};

// An orbit-set window. The program places it (7 % of the screen from its left and top, the main
// window's size), shows it, and then calls activateOrbitSet, which sets up and redraws its run.
// A window that is to be loaded afresh at its next opening deletes itself when its frame's close
// box closes it (Qt::WA_DeleteOnClose); the program then makes a new one. Its own "Закрыть"
// only hides it.
class OrbitSetWindow : public QMainWindow {
public:
    using QMainWindow::QMainWindow;
    virtual void activateOrbitSet() {}
};

// Makes the window of `kind`; its parent is none (a top-level window) and `host` outlives it.
OrbitSetWindow* createOrbitSetWindow(OrbitSetKind kind, OrbitSetHost& host);

}  // namespace thirdlaw
