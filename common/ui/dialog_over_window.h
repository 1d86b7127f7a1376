#pragma once
// A dialog that stands over a program's window: the window manager keeps it above that window,
// and brings it along whenever that window comes in front, so that a window taking the keyboard
// never covers the dialog's buttons. The print dialog stands so over the window whose start
// control takes the keyboard after its Начать.

class QWidget;

namespace tessmoor {

// Made a dialog transient for `window`'s top-level window. Called before `dialog` is first shown:
// a window's kind is fixed once the window manager has it.
void standOver(QWidget& dialog, QWidget& window);

}  // namespace tessmoor
