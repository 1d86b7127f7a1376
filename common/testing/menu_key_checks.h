#pragma once
// The check of a window's keys, by real key events on the shown, active window: every command of
// it is reached by keys, and a key that two of its items share runs no command of its menu bars
// and never ends the program. The check finds the window's menu bars, their items and its buttons
// itself. A run window runs it among its behaviour checks; any other window in a test of its own:
//
//   TEST_F(MyWindowTest, KeysReachEveryCommandAndASharedKeyRunsNone) {
//       tessmoor::expectKeysReachEveryCommand({&ctx, &window});
//   }

#include <QtCore/qnamespace.h>

#include <functional>

class QWidget;

namespace tessmoor {

class TestAppContext;
struct WindowUnderTest;

struct KeyedWindow {
    // Where neither this nor `quits` is given (a dialog of the program), the program's end is not
    // watched.
    TestAppContext* ctx = nullptr;
    QWidget* window = nullptr;
    // How many times the program was asked to end, where it does not ask the test context.
    std::function<int()> quits = {};
};

// - Every button of the window (its panels' too, shown or hidden) takes the focus by Tab or has a
//   mnemonic of its own.
// - Alt, then Right along each menu bar, lights every item of the bar in turn, commands too.
// - Each mnemonic of a bar that another item of the bar or a button of the window shares, pressed
//   three times with Escape after each: no command on the bar runs, the program is not asked to
//   end and the window stays shown.
// - Alt pressed and released alone: the item of the bar it puts the keyboard on is drawn lit, and
//   Return then opens that item's menu or runs its command (last: a command may close the window).
void expectKeysReachEveryCommand(const KeyedWindow& w);

// The same over a run window of the behaviour checks.
void keysReachEveryCommand(WindowUnderTest& w);

// `window` shown and made the active window, which its keys need; fails the test if it is not.
void showActiveForKeys(QWidget& window);
// A key pressed and released as the keyboard sends it to the active window: shortcuts first, then
// the open menu or the focus. `key` may be a letter of any alphabet (Qt::Key is its capital).
void pressKey(QWidget& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace tessmoor
