#pragma once
// One table of checks of the rule "what the window shows is what runs", run over every window
// with numeric boxes and the commands that act on them. A window declares its boxes (object
// name, range, messages, the model's value the box sets), its commands (object name of the
// button or menu item, or how to invoke it) and its bars; each check types into every box,
// invokes every command without Enter or leaving the box (a button pressed and released with the
// real mouse, a modal box opened on the press taking the release), and looks at the model:
//
//   - a value in range, different from the model's, is the value the model holds;
//   - a value out of range (0 below a positive range, or one below it, the upper bound plus one)
//     brings the box's own message and nothing else: the command stops there, its button comes
//     back up, the window's state stays and the box has the focus; the command once more then
//     runs the bound, and the model holds it;
//   - a number too large to hold (400 nines) is out of range like any other;
//   - an angle box folds a value beyond its range by whole turns instead (see EntryBox::turn);
//   - an emptied box gives what the box's rule gives, with no message;
//   - a click on a bar's thumb changes nothing; an arrow, the trough and the wheel run what the
//     box then shows;
//   - a box typed in and not left, and a command of another window clicked (a view window's
//     Restart, a print dialog's Start): the box's message alone, the command stopped, the box's
//     window in front with the focus in the box; the command once more runs the bound;
//   - values each box takes alone and its panel's Ok refuses together stop every command from
//     outside the panel at the panel's message.
//   - a value out of range typed into a box and not left is its panel's draft: a redraw leaves
//     every picture outside the panel as it was, a running tick leaves the run's record as it was,
//     and the box still shows the typed text;
//   - a panel hidden with such a value typed, by a route that does not commit it, drops it: the
//     next command runs with no box's message and the record keeps the accepted values;
//   - a value in range typed and not left, taken by a command from outside the panel, and then
//     the panel's cancel: the value taken keeps running (the cancel drops the draft, it brings
//     back no older copy).
//   - a value in range typed key by key on a way through other texts (a value the box refuses, a
//     lone 0, the value's first digits) and taken by a command that takes the same values alike
//     every time (see repeatableCommands), after the box's other value in range was taken: the
//     record is the one the value typed at once gave; a keystroke in passing changes no state;
//   - a key typed into a box and erased, then each of those commands: the record and the box's
//     model are what the command alone leaves, every digit (a value that ends where it began
//     changes nothing);
//   - a value the box refuses typed, which the program wrote there by a route of its own (a
//     conversion to another origin), is refused as a typed one by a click through the box and by
//     every command (see writtenRefusals): as written, and after each way back to it (its bar
//     moved one step and back, a key typed and erased, the same text typed over it);
//   - after a switch of what the boxes stand for (units, an origin, a quantity, a mode: the window's
//     radio buttons, found on it with its boxes, not declared), every command checks each box by
//     the rules then in force: a value typed and checked, then the switch, that a click through the
//     box refuses, and a value the switch refuses typed first, typed after it, are refused by
//     every declared command with that message, the window's state and the record as they were.
// A case a box cannot be typed into fails unless the box declares it not applicable; a window
// that declares no command of another window, no values refused together, no record, no route
// that hides its panel or no cancel of it says why.
//
//   class MyWindowEntryCommands : public MyWindowTest,
//                                 public ::testing::WithParamInterface<tessmoor::EntryCommandCheck> {};
//   TESSMOOR_ENTRY_COMMAND_CHECKS(MyWindow, MyWindowEntryCommands, entryCommandWindow());

#include "common/testing/named_checks.h"
#include "common/testing/test_app_context.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

class QWidget;

namespace tessmoor {

// A case of the table a box cannot take, for the reason given.
enum class EntryCase {
    BelowRange,      // the value below its range typed (0, or the minimum less one)
    AboveRange,      // the maximum plus one typed
    TooLargeToHold,  // 400 nines typed
    Emptied          // the text deleted
};

struct NotApplicable {
    EntryCase what;
    std::string reason;  // why the box takes no such text (a length limit, no minus)
};

// A numeric box of the window.
struct EntryBox {
    QString name;  // the object name of its text box
    double minimum = 0;
    double maximum = 0;
    // The texts of the messages a value below and above the range brings.
    QString belowMessage;
    QString aboveMessage;
    // The value the model holds, which the box sets when a command takes it.
    std::function<double()> model;
    // Two values in range; the check types the one that differs from the model's value.
    double inRange = 0;
    double otherInRange = 0;
    // What the model holds after the box was emptied and a command run: no value for the value
    // it held before.
    std::optional<double> emptyGives{};
    // How far the model's value may lie from the value expected, relative to it (a model that
    // keeps single precision, a box that rounds).
    double tolerance = 1e-9;
    // An angle box brings every value it can hold into its range by whole turns of this size,
    // with no message, and after the command shows the value brought in. A number too large to
    // hold has no such value: it brings the box's above message (none when the box has none),
    // and the model and the box keep the value they held.
    std::optional<double> turn{};
    // The cases the box cannot be typed into, each with its reason. A case the box refuses and
    // that is not declared here fails, and so does one declared here that the box takes.
    std::vector<NotApplicable> notApplicable{};
    // The box has the focus back after its warning; false where the program's rule lets the
    // focus go where the user sent it.
    bool takesFocusBack = true;
};

// A box with one message for both sides of its range.
EntryBox rangeBox(const QString& name, double minimum, double maximum, const QString& message,
                  std::function<double()> model, double inRange, double otherInRange, double tolerance = 1e-9);

// A command of the window that acts on its boxes' values: a button, which the check presses and
// releases with the real mouse as a teacher clicks, or an item of the menu bar or of the context
// menu, which it triggers.
struct EntryCommand {
    QString name;  // the object name of its button or menu item (of the menu bar or context menu)
    // How to invoke it when not by clicking the button or triggering the item.
    std::function<void()> invoke{};
    // The answers of the dialogs the command opens when it acts (a printer dialog), queued only
    // when it is to act.
    std::function<void()> answerDialogs{};
};

// A scroll bar that writes a box: a click on its thumb that moves nothing changes nothing, and
// an arrow, the trough and the wheel move it so that what runs is what the box then shows.
struct EntryBar {
    QString name;  // the object name of the bar
    QString box;   // the object name of the box it writes
    // The value that runs after the bar moved, which the box must show.
    std::function<double()> model;
    double tolerance = 1e-9;
};

// A command of another top-level window than the boxes' (a view window's, a dialog's): the
// teacher types in a box, does not leave it, and clicks there.
struct ElsewhereCommand {
    // The window that holds the command, shown by `prepare` (or `show`) before each case.
    std::function<QWidget*()> window;
    EntryCommand command;
    // Shows the command's window where a case needs it (a dialog the command's own window opens);
    // the box's window is then prepared anew, as the teacher comes back to the panel.
    std::function<void()> show{};
};

// Values each box of a panel takes alone (typed, and the box left) that the panel's Ok refuses
// together, with the message its check gives.
struct RefusedTogether {
    std::function<void()> enter;
    QString message;
    // The declared commands (of `commands` or `commandsElsewhere`, by name) from outside the
    // panel, which the panel's check must stop.
    std::vector<QString> commands;
};

// A route by which the program itself writes into a box a value the box refuses typed: a start
// converted to another origin, a bound that moved with another box.
struct WrittenRefusal {
    std::string name;  // the route, as the teacher takes it
    QString box;       // the object name of the box the value stands in
    // The teacher's steps: values typed and their boxes left, then the route taken, with no
    // message.
    std::function<void()> enter;
    QString message;  // the box's message, as for the value typed
    double bound = 0;  // what the box's model holds once the command runs after the message
    double tolerance = 1e-9;
};

// A window under the checks.
struct EntryCommandWindow {
    TestAppContext* ctx = nullptr;
    QWidget* window = nullptr;
    std::vector<EntryBox> boxes;
    std::vector<EntryCommand> commands;
    // Brings the window where its boxes are typed into and its commands act, before every case
    // (stops a run, opens an input panel that a command closed).
    std::function<void()> prepare{};
    // The commands check the boxes' values together after taking them (a panel's Ok that tells
    // a speed too low for the distance): their further messages are answered Ok, and the model
    // then holds what `furtherCheckGives` says that check makes of the box's value (the value
    // itself when not given).
    bool commandsCheckFurther = false;
    std::function<double(const EntryBox& box, double taken)> furtherCheckGives{};
    // What a command that acts changes and a box's own check does not: whether the run goes,
    // the run's clock and values, the lists a command adds to. With the boxes' visibility and
    // the marks of the window's check items and boxes it is the state that a command stopped by
    // a box's warning leaves as it was. Every window gives it.
    std::function<QString()> runState{};
    // The bars, and how to bring the run where a restart shows (started, some ticks run).
    std::vector<EntryBar> bars{};
    std::function<void()> runAWhile{};
    // Why the window declares no bar, when it declares none.
    std::string noBars{};
    // The commands of the program's other windows that run with these boxes' values, or why
    // there are none here.
    std::vector<ElsewhereCommand> commandsElsewhere{};
    std::string noCommandsElsewhere{};
    // The values the panel refuses together, or why it has no such check (or where it is
    // declared).
    std::optional<RefusedTogether> refusedTogether{};
    std::string noRefusedTogether{};
    // A value typed and not left is the panel's draft: with a value out of range typed into each
    // box (an angle box: one it would fold), a redraw of every window leaves every picture as it
    // was (its image; save `draftPictures`, and the pictures of the box's own panel where the
    // panel is a part of a window), a running tick leaves the run's record as it was, no message
    // comes, and the box still shows the typed text.
    // `record` writes out every field of the run's record that the model and the pictures read,
    // save what the run's time moves (its clock, the bodies' places and speeds) and whether it
    // goes: the accepted values and what derives from them.
    std::function<QString()> record{};
    // Runs the run a few ticks (starting it where it is stopped), as its timer does.
    std::function<void()> tick{};
    // Redraws every picture of the program's windows from the record, as a restored or uncovered
    // window does (a repaint of the top-level windows when not given).
    std::function<void()> redraw{};
    // Why the window declares no record, when it declares none; why it declares no tick (no run
    // of time), when it declares a record and no tick.
    std::string noRecord{};
    std::string noTick{};
    // The object names of the pictures that show the draft as it is typed, where the program's
    // rule draws one (a preview of the starting configuration) outside a panel that is a part of
    // a window.
    std::vector<QString> draftPictures{};
    // Hides the boxes' panel by a route that does not commit it (its window's close box, a
    // window event, a menu item that closes it); with a value out of range typed into each box
    // first, the next declared command that is still shown then runs with no box's message, and
    // the box's model and the record keep the accepted values. Or why the boxes have no such
    // route (they lie in the window itself).
    std::function<void()> hidePanel{};
    std::string noHidePanel{};
    // The declared commands (of `commands` or `commandsElsewhere`, by name) that leave the same
    // record whenever they take the same values (an Ok, a Restart; not an Add that lengthens a
    // list): a value typed key by key on a way through other texts and taken by each must leave
    // the record the value typed at once left, and a key typed and erased the record the command
    // alone leaves. The window's first command when none is named.
    std::vector<QString> repeatableCommands{};
    // The panel's cancel (its Закрыть). With a value in range typed into each box and not left,
    // a command from outside the panel (a declared command of another window, else a button of
    // the window that lies outside the panel) takes it; the cancel then leaves the box's model
    // holding what was taken, with no message, and the panel shown again shows it. Or why the
    // panel has no cancel.
    std::function<void()> cancelPanel{};
    std::string noCancelPanel{};
    // The routes by which the program writes into a box a value the box refuses typed. After
    // each, as written and after each way back to it (the box's bar moved one step and back, a
    // key typed and erased, the same text typed over it), the value is refused as a typed one:
    // a click through the box, and every declared
    // command (the window's and the other windows'), bring the box's message alone, told about
    // the box with its window in front and the focus in it; the command stops and the record
    // stays as it was; the command once more runs the bound. Or why the window has no such route.
    std::vector<WrittenRefusal> writtenRefusals{};
    std::string noWrittenRefusals{};
};

// Declares the bars named `bars[i].first` over the declared boxes named `bars[i].second`: what the
// bar runs is the box's model.
void addBarsOverBoxes(EntryCommandWindow& w, std::initializer_list<std::pair<const char*, const char*>> bars);

using EntryCommandCheck = NamedCheck<EntryCommandWindow>;

// The print menu item, whose figure starts the run afresh from the boxes' values: `text`, out of
// range, typed into the box `boxName` of `window` without leaving it and the item triggered, brings
// the box's `message` alone, and no print dialog is shown.
void expectPrintStopsAtTheBoxsWarning(TestAppContext& ctx, QWidget& window, const QString& boxName,
                                      const QString& text, const QString& message);

// The print dialog's Start (Начать) as a command of another window than the boxes': the dialog
// opened by `window`'s Печать item (its further messages answered Ok) on a 600 dpi PDF printer,
// which the teacher chooses as it first loads when it `asksForAPrinter`, or when the test context
// has no printer installed.
ElsewhereCommand printDialogStart(TestAppContext& ctx, QWidget& window, bool asksForAPrinter = true);

// Every check of the table.
const std::vector<EntryCommandCheck>& entryCommandChecks();

}  // namespace tessmoor

// The table's checks over one window as the tests prefix/Suite.Hold/<check>: `Suite` is the
// fixture with the EntryCommandCheck parameter and the rest an expression that gives the
// window's EntryCommandWindow (commas allowed).
#define TESSMOOR_ENTRY_COMMAND_CHECKS(prefix, Suite, ...)                                                \
    TESSMOOR_NAMED_CHECKS(prefix, Suite, ::tessmoor::EntryCommandWindow, ::tessmoor::entryCommandChecks(), __VA_ARGS__)
