#pragma once
// A numeric text box paired with a horizontal scroll bar, the way every input panel of the
// package enters a quantity.
//
// Typing: digits, one decimal separator of the locale's kind (the context's decimal-comma
// answer), a minus only at the start of a box that takes negative values (and no digit in
// front of it), Backspace and Enter; every other key is dropped. A paste or drop is taken only when the text it makes could have been
// typed. A length limit refuses keys and pastes that would make the text longer.
//
// The bar's position is the value times a factor; moving the bar writes position / factor
// into the box with the bar's format, or the text the program makes of the position. The box's
// change hook runs on every change of its text, typed or written, as the programs' Change
// handlers do; only a stored value shown (showStoredValue) leaves it out, so that what the box
// rounds never becomes the value.
//
// Validation runs on Enter (the focus stays) and when the focus moves from the box to another
// control of the same window; not when the window itself loses the focus, and not again while
// it runs (while its own message is shown). The standard validation takes a range, formats
// and messages; programs whose rules are special give their own validation, built from the
// same operations (warn, setBarToValue, writeValue, returnFocus).
//
// A command that acts on the window's values (Go, Restart, a menu item that resets, Ok, Add)
// commits the boxes the user edited and has not left first, in its own window and in the
// program's other shown windows (commitEditedEntries): the same validation, message and bound
// as leaving the box. A window whose run takes its value from a
// box at a reset asks changedSinceUsed() at Go and marks the value used at every reset.
//
// A value that ends where it began changes nothing: a box whose text is the one the program
// showed for its own value (showStoredValue, showStoredText) stands for that value, every digit,
// also when keys were typed and erased on the way back to it (storedValueShown). The bar moved
// and brought back to where it stood for the box's value (a value shown, or typed and checked)
// shows that text again and stands for that value, whatever text its own positions write on the
// way (BarGestureOrigin).

#include "common/ui/dialogs.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <tuple>
#include <vector>

class QAbstractButton;
class QAction;
class QLineEdit;
class QScrollBar;
class QWidget;

namespace tessmoor {

class AppContext;
class BarGestureOrigin;
class NumericEntry;

// A warning box of a numeric box: its text and title, shown with the warning icon.
struct EntryMessage {
    QString text;
    QString title;
};

// Every member has a default, so that a panel names only the rules it sets:
// `{.barMinimum = 0, .barMaximum = 100, .factor = 100}`.
struct NumericEntryConfig {
    // Typing.
    bool allowMinus = false;  // a minus may be typed at the start
    int maxLength = 0;        // the longest text the user can make; 0 for no limit
    // Shown when the locale's separator is typed into a text that holds one; without it the
    // key is dropped silently.
    std::optional<EntryMessage> secondSeparatorWarning{};
    // The first digit typed at the start of the box after it gets the focus replaces the text.
    bool firstDigitReplaces = false;

    // The scroll bar: its range and steps, position = value x factor, and the format of the
    // text it writes.
    int barMinimum = 0;
    int barMaximum = 0;
    int barSmallChange = 1;
    int barLargeChange = 10;
    double factor = 1.0;
    QString barFormat{};
    // The text the moved bar writes, in place of position / factor in `barFormat`: for a box
    // that shows its value in a unit of the program's choosing, worked out in its own order.
    std::function<QString(int position)> barText{};

    // The standard validation. A value below `minimum` or above `maximum` shows the message
    // of that side (if any), is clamped to the bound when `clampToRange` (else the value and
    // text stay, only the warning is shown) and the focus goes back to the box (see
    // `returnFocusAfterWarning`). The texts written use `acceptedFormat`, or `clampedFormat`
    // after a clamp when it is given. A text that is no number (empty, a lone "-" or
    // separator) shows the stored value again with `unreadableFormat` when it is given and the
    // value is in range; otherwise the stored value is tested like any.
    std::optional<double> minimum{};
    std::optional<double> maximum{};
    std::optional<EntryMessage> belowMessage{};
    std::optional<EntryMessage> aboveMessage{};
    bool clampToRange = true;
    // A value out of range sends the focus back to the box, after its message if there is one;
    // without it the focus goes where the user sent it.
    bool returnFocusAfterWarning = true;
    QString acceptedFormat{};
    QString clampedFormat{};
    QString unreadableFormat{};
};

// Why the box refused an input; a program that beeps on bad input beeps here.
enum class EntryRefusal {
    Key,        // a key or paste that could not have been typed there
    TooLong,    // the text would pass the length limit
    Unreadable  // validation found no number and put the last valid text back
};

struct NumericEntryHooks {
    // The box's Change: every change of the text, typed or written by code.
    std::function<void(NumericEntry&, const QString& text)> changed;
    // The value validation tests: the program's stored value, which its change hook keeps in
    // step with the text. Without it the value of the text is tested, and a text that is no
    // number brings the last valid text back.
    std::function<double()> storedValue;
    // Replaces the standard validation.
    std::function<void(NumericEntry&)> validate;
    // What Enter does; validation unless given.
    std::function<void(NumericEntry&)> enterPressed;
    // Every refused input.
    std::function<void(EntryRefusal)> refused;
    // The user moved the bar (an arrow, the trough, the wheel, a key, the thumb let go; a thumb
    // being dragged only when it is let go), after the box took the bar's new value: a run that
    // starts afresh with what the box shows does so here. A gesture that leaves the bar where it
    // was (a click on the thumb, an arrow at the bar's end, a drag brought back) is no move.
    std::function<void(NumericEntry&)> barMovedByUser{};
    // What the program keeps of the box's value beyond its text (a speed kept with every digit
    // typed while the box shows four decimals): asked as the teacher's gestures on the bar begin,
    // it gives what puts that back, which runs when they bring the bar back to where they began,
    // after the box took its text again.
    std::function<std::function<void()>()> keptBeyondText{};
};

// NumericEntryHooks::keptBeyondText for a program that keeps the box's value, with more digits
// than its text, in `values`: they come back as the gestures found them.
template <class... Values>
std::function<std::function<void()>()> keepingValues(Values&... values) {
    return [&values...] { return [&values..., kept = std::tuple(values...)] { std::tie(values...) = kept; }; };
}

class NumericEntry : public QObject {
public:
    // The entry works on `box` and `bar` (the bar may be null) and must not outlive them: give
    // it the box or its window as parent. It sets the bar's range and steps from `config`
    // without writing the box.
    NumericEntry(AppContext& ctx, QLineEdit& box, QScrollBar* bar, NumericEntryConfig config,
                 NumericEntryHooks hooks = {}, QObject* parent = nullptr);

    // The rules may change while the program runs (a bound that follows an option); the bar's
    // range and steps are the bar's own once the entry is made.
    NumericEntryConfig& config() { return config_; }
    QLineEdit& box() { return box_; }
    QScrollBar* bar() { return bar_; }

    QString text() const;
    // The text read in the user's locale; no value for a text that is no number.
    std::optional<double> value() const;
    // Whether the text is a number too large to hold (it reads as an infinity). A change hook
    // that keeps only finite values leaves it unstored; validation takes it as beyond every bound.
    bool tooLargeToHold() const;
    // The value validation tests: the stored value when the program gives one, else value(); a
    // number too large to hold as typed (infinity), whatever the program stored.
    std::optional<double> testedValue() const;
    // The text last written by code, which bad input brings back.
    QString lastValidText() const { return lastValidText_; }

    // Writes by code: they run the change hook and become the last valid text. A box without
    // the focus then shows the start of its text.
    void setText(const QString& text);
    void writeValue(double value, const QString& pattern);
    // The current value written back into a box whose text was no number (emptied, a lone
    // separator). Until the text changes again, validation leaves it alone: the value is the
    // program's own and may lie outside the range typed values must keep (an end of a bar).
    void showValueAgain(double value, const QString& pattern);
    // The program's own `value` (a record's, as a panel shows it again) shown as `text`, written
    // with the change hook left out, so that the text's rounding stays in the box and never
    // becomes the program's value. Validation leaves the text alone as it leaves a value shown
    // again: a box the teacher passes without typing keeps every digit.
    void showStoredText(const QString& text, double value);
    // The same for `value` written with `pattern`, the bar moved to it.
    void showStoredValue(double value, const QString& pattern);
    // What the box shows and stands for now, kept to be shown again as it was (a bar brought back
    // to where it stood for it): the text, standing for the program's value where it did, written
    // as a gesture on the bar writes. Nothing while the box holds typing no check has taken.
    std::function<void()> keepShown();
    // The value showStoredValue or showStoredText last showed, while the box's text is the one
    // they wrote: keys typed and erased back to it, or the bar moved and moved back to it, leave
    // it; any other write ends it. A box that gives one stands for that value, every digit, not
    // for its text's rounding: its change hook takes it in place of the text's value, and
    // validation leaves the box alone.
    std::optional<double> storedValueShown() const;
    // The value the box stands for: storedValueShown(), else value(). What a change hook takes.
    std::optional<double> standsFor() const;
    // The box's value, which the program wrote by a route of its own (its conversion to another
    // origin, a bound that moved with another box), is checked as a typed one: leaving the box
    // and the next commit run its validation, which refuses what it refuses typed. A value that
    // passes stays as shown, every digit. Called after the write. The check waits for as long as
    // the box shows the text it was called on, also when the teacher's hand comes back to it (the
    // bar moved and brought back, a key typed and erased, the same text typed over it); the
    // check itself, or another write of the program's, ends it.
    void checkAsTyped();
    // Moves the bar, whose change (only when the position changes) writes the box with the
    // bar's format.
    void setBarPosition(int position);
    // Bar := value x factor held between the bar's minimum and maximum; a NaN leaves it.
    void setBarToValue(double value);

    // The box's validation, as Enter and leaving run it; ignored while it already runs. False
    // when it warned (the value was refused or held to a bound): a command waiting on it stops.
    bool validate();
    // Whether the user changed the text (typing, pasting, deleting) since it was last validated
    // or written by code.
    bool edited() const { return edited_; }
    // The validation of a box the user edited, or whose value waits for its check (checkAsTyped);
    // nothing for a box as it was last checked or written.
    // False when it warned.
    bool commit();
    // Within this box's validation, before a rule between boxes uses `other`'s value: `other`'s own
    // check runs first, as a commit runs it (a value typed or waiting for its check). Its refusal
    // is this box's too, so that the command waiting on them stops at `other`'s message, never at
    // one that takes a refused value as the rule's bound. False when `other` warned.
    bool checkFirst(NumericEntry& other);
    // Whether the value the box stands for (standsFor) differs from the one it stood for when the
    // program last called markUsed(): a value the run has not yet taken. Keys typed and erased, a
    // value typed over and typed back, change nothing.
    bool changedSinceUsed() const { return standsFor() != usedValue_; }
    void markUsed() { usedValue_ = standsFor(); }
    // The config's rule, for a validation hook that adds to it.
    void standardValidation();

    // Pieces of a validation. Every message of a box goes through warn or ask, which show it with
    // the box's window restored and in front (the box it names is on the screen). Within the
    // validation a warning is a refusal: validate() and commit() give false, and a command waiting
    // on them stops. A question (a value beyond a limit, to be taken anyhow?) is a refusal unless
    // answered `proceed`.
    void warn(const EntryMessage& message, Dialogs::Icon icon = Dialogs::Icon::Warning);
    Dialogs::Answer ask(const EntryMessage& message, Dialogs::Icon icon, Dialogs::Buttons buttons,
                        Dialogs::Answer proceed);
    void returnFocus();
    void restoreLastValidText();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class TextValidator;
    friend class TextValidator;

    bool decimalComma() const;
    QChar separator() const;
    bool isTypable(const QString& text) const;
    bool keyAccepted(QChar key);
    bool fitsLength(int addedLength) const;
    void enter();
    void focusLost(Qt::FocusReason reason);
    void barMoved(int position);
    // What comes back when the bar does (keepShown, and what the program keeps beyond the text);
    // nothing when the program writes the box for its bar itself.
    std::function<void()> keepForTheBarsReturn();
    bool writesBarText() const;
    void barActed(int action);
    void thumbReleased();
    void refuse(EntryRefusal why);
    bool showsProgramsText() const;
    bool checkPending() const;
    Dialogs::Answer showMessage(const EntryMessage& message, Dialogs::Icon icon, Dialogs::Buttons buttons);

    AppContext& ctx_;
    QLineEdit& box_;
    QScrollBar* bar_;
    NumericEntryConfig config_;
    NumericEntryHooks hooks_;
    TextValidator* validator_;
    QString lastValidText_;
    QString shownText_;
    // The text showValueAgain or a stored value's showing wrote, until the next write: the
    // program's own value, which the text stands for whenever the typing brings it back.
    QString programsText_;
    std::optional<double> storedValue_;  // the value of a stored value's showing
    int writing_ = 0;
    int hookSilenced_ = 0;  // the writes of a stored value, which the change hook does not see
    // The box written by a gesture on the bar, which keeps the program's value shown.
    int gestureWriting_ = 0;
    // Where the teacher's gestures on the bar began, and the box's text and value there.
    BarGestureOrigin* barOrigin_ = nullptr;
    bool validating_ = false;
    bool warnedInValidation_ = false;
    bool declinedInValidation_ = false;
    int valueAtThumbPress_ = 0;
    bool hasFocus_ = false;
    bool edited_ = false;
    // The text checkAsTyped was called on, whose value waits for the box's check while the box
    // shows it; nothing when no check waits.
    std::optional<QString> checkPendingText_;
    std::optional<double> usedValue_;
    bool firstKeyPending_ = false;
    EntryRefusal lastRejection_ = EntryRefusal::Key;
};

// A message about `control`, a value the teacher entered (a box, or the box a panel's check of its
// values together refuses): its window comes to the front (back from the minimised state), and the
// message stands over it with the control in sight, whichever window the command came from. The
// one path of every such message; a box's own go through NumericEntry::warn and ask.
Dialogs::Answer messageAbout(AppContext& ctx, QWidget& control, const EntryMessage& message, Dialogs::Icon icon,
                             Dialogs::Buttons buttons = Dialogs::Buttons::Ok);

// Commits every numeric box the user edited of the window `command` belongs to (a button, a
// menu item of its menu bar or context menu, a control, the window itself), then of every other
// shown window of the program (a panel, a view window, a dialog), and runs the values-together
// checks of the shown panels it is not a part of: what a command acting on the program's values
// runs before it acts. False when a box or a check warned: the command stops there, as
// its button does, and the box has the focus back for correcting, its window in front.
[[nodiscard]] bool commitEditedEntries(const QObject& command);
// The program's shown top-level windows (minimised ones too), pop-up menus and tips left out: the
// windows whose boxes and pictures hold the program's values.
std::vector<QWidget*> shownProgramWindows();
// The numeric entries whose boxes lie in `area` (a panel, or a whole window).
std::vector<NumericEntry*> entriesIn(QWidget& area);
// Which commands run a panel's values-together check for it.
enum class ValuesCheckReach {
    // Every command from outside the panel: its window's commands take the panel's values
    // with no check of their own.
    OutsideThePanel,
    // The commands of the program's other windows (a dialog's Start): the panel's own window
    // checks it in its commands already, and the check's question would come twice.
    OtherWindows
};
// The check `panel`'s Ok makes of its values together (a speed too low for the distance, an
// orbit inside the atmosphere), which the commands of `reach` run while the panel is shown:
// true when the values pass; false after the check's own message. Declared once, as the panel
// is built; it lives as long as the panel.
void declareValuesTogetherCheck(QWidget& panel, ValuesCheckReach reach, std::function<bool()> check);
// `button`'s press commits the edited boxes of the program's shown windows, its own first; its
// click then runs the shown panels' values-together checks and `action`, unless the commit or a
// check warned. A box's warning spends the press: the button comes back up at once (the modal
// box took the release) and no click follows, whether the press came from the mouse, a key or
// click().
void commitEditedEntriesOnPress(QAbstractButton& button, std::function<void()> action);

// `item` runs `action` when triggered, after commitEditedEntries(item) and only when no box or
// check warned: a menu item that runs or restarts with the program's values.
void commitEditedEntriesOnTrigger(QAction& item, std::function<void()> action);

// The bar position for a scaled value held between the bar's ends: `maximum` when the value is
// not below it, `minimum` when not above it, else the value rounded half to even. No value
// for NaN.
std::optional<int> heldBarPosition(double scaled, int minimum, int maximum);

}  // namespace tessmoor
