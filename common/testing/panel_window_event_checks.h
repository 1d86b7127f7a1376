#pragma once
// One table of checks of the rule "a window event runs only values the panel's checks took", run
// over every window whose input panel stores its boxes as they are typed and whose resize or
// change of state (minimise and restore, maximise and back) restarts the run. For each declared
// box the check opens the panel on a run its Ok took (the window's `prepare`), types a value the
// panel's Ok refuses into the box key by key, as a teacher does, stays in the box, and then
// resizes, minimises and restores, or maximises and restores the window:
//
//   - no message comes;
//   - a panel the event closed leaves the run's values and state (what the window's `runState`
//     reads: its read-outs, its clock, what its record runs) as the panel's Ok took them, shows
//     for every box the number it showed before the typing, and holds no typed text for a later
//     command to take;
//   - a panel the event left open still holds the typed text, for the checks of the command that
//     takes it (the shared check of boxes and commands holds those), and the run is as the typing
//     left it: the event restarted nothing with the typed value.
//
//   class MyPanelWindowEvents : public MyWindowTest,
//                               public ::testing::WithParamInterface<tessmoor::PanelWindowEventCheck> {};
//   TESSMOOR_PANEL_WINDOW_EVENT_CHECKS(MyWindow, MyPanelWindowEvents, panelWindowEvents());

#include "common/testing/named_checks.h"
#include "common/testing/test_app_context.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class QLineEdit;
class QWidget;

namespace tessmoor {

// A text a teacher types into a box of the panel, which the panel's Ok would refuse (out of the
// box's range, or with the other values together).
struct TypedIntoPanel {
    std::string name;  // what the case is, for the failure's trace
    QString box;       // the object name of the box
    QString text;
};

struct PanelWindowEventWindow {
    TestAppContext* ctx = nullptr;
    QWidget* window = nullptr;  // the window resized, minimised and maximised
    QWidget* panel = nullptr;   // the panel that holds the boxes
    // Before every case: the run at its start from values the panel's Ok took, the panel open.
    std::function<void()> prepare{};
    std::vector<TypedIntoPanel> typed;
    // What runs: the window's read-outs, the run's clock and whether it goes, the values the
    // run's record steps with (not the panel's own values, which hold every keystroke).
    std::function<QString()> runState{};
};

using PanelWindowEventCheck = NamedCheck<PanelWindowEventWindow>;

// The teacher's hand on a box: its window brought to the front, a click into the box, its whole
// text selected with End and Shift+Home and `text` typed over it key by key. The focus stays in
// the box: nothing checks the value.
void typeAsTeacher(QLineEdit& box, const QString& text);

// The teacher's key typed and erased: a click into the box, End, a digit and BackSpace (a box full
// to its length takes no digit: its last character is erased with BackSpace and typed again).
// The focus stays in the box, whose text ends as it began; false, with the failure, when it
// takes neither.
bool typeAKeyAndEraseIt(QLineEdit& box);

// A run state written as its named values, "running 0 t 0 r0 8": a failure shows what differs.
// Each value with `digits` significant digits; 17 write every digit of a double.
QString namedValues(std::initializer_list<std::pair<const char*, double>> values, int digits = 12);

const std::vector<PanelWindowEventCheck>& panelWindowEventChecks();

}  // namespace tessmoor

#define TESSMOOR_PANEL_WINDOW_EVENT_CHECKS(prefix, Suite, ...)                                                     \
    TESSMOOR_NAMED_CHECKS(prefix, Suite, ::tessmoor::PanelWindowEventWindow, ::tessmoor::panelWindowEventChecks(), \
                          __VA_ARGS__)
