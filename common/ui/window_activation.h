#pragma once
// A window's Activate: the work a window does when the user turns to it from another window of
// the program. Coming back from a modal box the window opened (a message, an input box) or from
// another application is no activation of this kind: a panel open in the window stays open and
// a topic stays as it was.

#include <functional>

class QWidget;

namespace tessmoor {

// Runs `activated` each time `window` becomes the active window after another, non-modal window
// of the program was.
void onActivation(QWidget& window, std::function<void()> activated);

}  // namespace tessmoor
