#include "common/ui/numeric_entry.h"

#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "common/ui/bar_gesture_origin.h"
#include "common/ui/objects_of_type.h"
#include "common/ui/panel_draft.h"
#include "common/ui/window_showing.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QValidator>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace tessmoor {

namespace {
// How many messages the boxes have shown: a press that showed one has lost its release to it.
int boxMessagesShown = 0;
// The control whose press moved the focus out of a box whose question was answered to go on:
// the question's modal box took that press's release.
QPointer<QWidget> pressLostItsRelease;

// Eats the mouse press being delivered to a control of `window`, then goes: the press that moved
// the focus out of a box whose check warned.
class SpentPress final : public QObject {
public:
    explicit SpentPress(QWidget& window) : QObject(&window), window_(window) {
        qApp->installEventFilter(this);
        // The press comes at once, in the same delivery; should none come, the filter goes with
        // the next pass of the event loop.
        QTimer::singleShot(0, this, [this] { finish(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) return false;
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != &window_) return false;
        event->accept();
        finish();
        return true;
    }

private:
    void finish() {
        qApp->removeEventFilter(this);
        deleteLater();
    }

    QWidget& window_;
};

void spendPressInDelivery(QWidget& window) { new SpentPress(window); }

}  // namespace

// Guards everything that reaches the text other than typed keys (paste, drop, input methods,
// undo): an edit is taken only when its text could have been typed. Texts written by code
// pass as they are.
class NumericEntry::TextValidator final : public QValidator {
public:
    TextValidator(NumericEntry& entry, QObject* parent) : QValidator(parent), entry_(entry) {}

    State validate(QString& input, int&) const override {
        if (entry_.writing_ > 0) return Acceptable;
        if (!entry_.isTypable(input)) {
            entry_.lastRejection_ = EntryRefusal::Key;
            return Invalid;
        }
        const int limit = entry_.config_.maxLength;
        if (limit > 0 && input.size() > limit && input.size() >= entry_.shownText_.size()) {
            entry_.lastRejection_ = EntryRefusal::TooLong;
            return Invalid;
        }
        return Acceptable;
    }

private:
    NumericEntry& entry_;
};

NumericEntry::NumericEntry(AppContext& ctx, QLineEdit& box, QScrollBar* bar, NumericEntryConfig config,
                           NumericEntryHooks hooks, QObject* parent)
    : QObject(parent),
      ctx_(ctx),
      box_(box),
      bar_(bar),
      config_(std::move(config)),
      hooks_(std::move(hooks)),
      validator_(new TextValidator(*this, this)),
      lastValidText_(box.text()),
      shownText_(box.text()),
      usedValue_(value()) {
    box_.setValidator(validator_);
    box_.installEventFilter(this);
    connect(&box_, &QLineEdit::textChanged, this, [this](const QString& text) {
        shownText_ = text;
        if (writing_ == 0) edited_ = true;
        // Typing, or the program's own write: the bar's return brings back nothing from before.
        if (barOrigin_ && gestureWriting_ == 0) barOrigin_->forget();
        if (hooks_.changed && hookSilenced_ == 0) hooks_.changed(*this, text);
    });
    connect(&box_, &QLineEdit::inputRejected, this, [this] { refuse(lastRejection_); });
    if (bar_) {
        const QSignalBlocker quiet(bar_);
        bar_->setRange(config_.barMinimum, config_.barMaximum);
        bar_->setSingleStep(config_.barSmallChange);
        bar_->setPageStep(config_.barLargeChange);
        bar_->setTracking(true);
        // Made first, so that each gesture is known before the hook below moves the bar.
        barOrigin_ = new BarGestureOrigin(*bar_, [this] { return keepForTheBarsReturn(); }, this);
        connect(bar_, &QScrollBar::valueChanged, this, &NumericEntry::barMoved);
        if (hooks_.barMovedByUser) {
            connect(bar_, &QScrollBar::actionTriggered, this, &NumericEntry::barActed);
            connect(bar_, &QScrollBar::sliderPressed, this, [this] { valueAtThumbPress_ = bar_->value(); });
            connect(bar_, &QScrollBar::sliderReleased, this, &NumericEntry::thumbReleased);
        }
    }
}

QString NumericEntry::text() const { return box_.text(); }

std::optional<double> NumericEntry::value() const {
    return parseLocaleNumber(box_.text().toStdString(), decimalComma());
}

std::optional<double> NumericEntry::testedValue() const {
    // A number too large to hold is tested as typed: a program's stored value may have kept the
    // last one it could hold.
    if (hooks_.storedValue && !tooLargeToHold()) return hooks_.storedValue();
    return value();
}

void NumericEntry::setText(const QString& text) {
    // Any write by the program ends a value shown again, even one that leaves the text as it
    // stood; the writes of a gesture on the bar are the teacher's (barMoved).
    if (gestureWriting_ == 0) {
        programsText_.clear();
        storedValue_.reset();
        // Also when the text stays: what it stands for may be another value.
        if (barOrigin_) barOrigin_->forget();
        // A new value of the program's, which waits for no check unless the program says so.
        checkPendingText_.reset();
    }
    lastValidText_ = text;
    edited_ = false;
    ++writing_;
    box_.setText(text);
    // A box the user is not working in shows the start of what the program wrote (a long
    // number's leading digits, not its last ones); in the box being typed into the caret stays
    // at the end, where typing goes on.
    if (!box_.hasFocus()) box_.setCursorPosition(0);
    --writing_;
}

void NumericEntry::writeValue(double value, const QString& pattern) {
    if (pattern.isEmpty()) return;
    setText(QString::fromStdString(formatNumber(value, pattern.toStdString(), decimalComma())));
}

void NumericEntry::showValueAgain(double value, const QString& pattern) {
    if (pattern.isEmpty()) return;
    writeValue(value, pattern);
    programsText_ = box_.text();
}

void NumericEntry::showStoredText(const QString& text, double value) {
    ++hookSilenced_;
    setText(text);
    programsText_ = box_.text();
    storedValue_ = value;
    --hookSilenced_;
}

std::optional<double> NumericEntry::storedValueShown() const {
    return showsProgramsText() ? storedValue_ : std::nullopt;
}

bool NumericEntry::showsProgramsText() const { return !programsText_.isNull() && box_.text() == programsText_; }

void NumericEntry::checkAsTyped() { checkPendingText_ = box_.text(); }

// The check follows the text, not the way the box came to show it: the bar's gestures write the
// box and bring it back, keys are typed and erased, and the value is the program's all the same.
bool NumericEntry::checkPending() const { return checkPendingText_ && box_.text() == *checkPendingText_; }

std::optional<double> NumericEntry::standsFor() const {
    if (const std::optional<double> stored = storedValueShown()) return stored;
    return value();
}

void NumericEntry::showStoredValue(double value, const QString& pattern) {
    ++hookSilenced_;
    setBarToValue(value);
    if (!pattern.isEmpty())
        showStoredText(QString::fromStdString(formatNumber(value, pattern.toStdString(), decimalComma())), value);
    --hookSilenced_;
}

void NumericEntry::setBarPosition(int position) {
    if (bar_) bar_->setValue(position);
}

void NumericEntry::setBarToValue(double value) {
    if (!bar_) return;
    if (const std::optional<int> position = heldBarPosition(value * config_.factor, bar_->minimum(), bar_->maximum())) {
        bar_->setValue(*position);
    }
}

bool NumericEntry::validate() {
    if (validating_) return true;
    edited_ = false;
    // The program's own value shown passes untested, unless a route of the program's put it there
    // for the check a typed value gets.
    const bool checkPending = this->checkPending();
    // This is the check the program's value waited for. A text the teacher made since is checked
    // as typed, and the program's value waits on, should its text come back.
    if (checkPending) checkPendingText_.reset();
    if (showsProgramsText() && !checkPending) return true;
    validating_ = true;
    warnedInValidation_ = false;
    declinedInValidation_ = false;
    if (hooks_.validate) {
        hooks_.validate(*this);
    } else {
        standardValidation();
    }
    validating_ = false;
    // A question answered not to go on, its text left as typed: the value is still not taken,
    // and the next command asks again.
    if (declinedInValidation_ && box_.text() != lastValidText_) edited_ = true;
    return !warnedInValidation_;
}

bool NumericEntry::commit() { return !(edited_ || checkPending()) || validate(); }

bool NumericEntry::checkFirst(NumericEntry& other) {
    if (&other == this || other.commit()) return true;
    if (validating_) warnedInValidation_ = true;
    return false;
}

void NumericEntry::standardValidation() {
    const bool readable = value().has_value();
    if (!readable && !hooks_.storedValue) {
        restoreLastValidText();
        refuse(EntryRefusal::Unreadable);
        return;
    }
    const double tested = *testedValue();
    std::optional<double> bound;
    const std::optional<EntryMessage>* message = nullptr;
    if (config_.minimum && tested < *config_.minimum) {
        bound = config_.minimum;
        message = &config_.belowMessage;
    } else if (config_.maximum && tested > *config_.maximum) {
        bound = config_.maximum;
        message = &config_.aboveMessage;
    }
    // The stored value of an emptied box is the last one typed, which may be out of range:
    // only a value in range is shown again untested.
    if (!readable && !bound && !config_.unreadableFormat.isEmpty()) {
        writeValue(tested, config_.unreadableFormat);
        return;
    }
    if (!bound) {
        // The program's value, checked for a route of its own, keeps its text and every digit.
        if (storedValueShown()) return;
        setBarToValue(tested);
        writeValue(tested, config_.acceptedFormat);
        return;
    }
    if (*message) warn(**message);
    if (config_.clampToRange) {
        setBarToValue(*bound);
        writeValue(*bound, config_.clampedFormat.isEmpty() ? config_.acceptedFormat : config_.clampedFormat);
    } else if (tooLargeToHold()) {
        // Nothing typed to leave for correcting: the stored value, or the last valid text, shows again.
        if (hooks_.storedValue) {
            writeValue(hooks_.storedValue(), config_.acceptedFormat);
        } else {
            restoreLastValidText();
        }
    }
    if (config_.returnFocusAfterWarning) returnFocus();
}

bool NumericEntry::tooLargeToHold() const {
    const std::optional<double> typed = value();
    return typed && std::isinf(*typed);
}

void NumericEntry::warn(const EntryMessage& message, Dialogs::Icon icon) {
    if (validating_) warnedInValidation_ = true;
    showMessage(message, icon, Dialogs::Buttons::Ok);
}

Dialogs::Answer NumericEntry::ask(const EntryMessage& message, Dialogs::Icon icon, Dialogs::Buttons buttons,
                                  Dialogs::Answer proceed) {
    const Dialogs::Answer answer = showMessage(message, icon, buttons);
    if (validating_ && answer != proceed) warnedInValidation_ = declinedInValidation_ = true;
    return answer;
}

Dialogs::Answer NumericEntry::showMessage(const EntryMessage& message, Dialogs::Icon icon, Dialogs::Buttons buttons) {
    ++boxMessagesShown;
    return messageAbout(ctx_, box_, message, icon, buttons);
}

Dialogs::Answer messageAbout(AppContext& ctx, QWidget& control, const EntryMessage& message, Dialogs::Icon icon,
                             Dialogs::Buttons buttons) {
    // The teacher is told to correct a value that is on the screen: its window comes to the front
    // (back from the minimised state) before the message, and the message stands over it. Asked
    // whatever window Qt holds active: a click on another window is handled before the window
    // manager's word that it took the focus, which comes after.
    QWidget* window = control.window();
    if (!window->isVisible()) return ctx.dialogs().message(message.text, message.title, icon, buttons);
    bringToFront(*window);
    return ctx.dialogs().messageAbout(control, message.text, message.title, icon, buttons);
}

void NumericEntry::returnFocus() { box_.setFocus(Qt::OtherFocusReason); }

void NumericEntry::restoreLastValidText() { setText(lastValidText_); }

bool NumericEntry::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &box_) return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            enter();
            return true;
        }
        if (key->key() == Qt::Key_Backspace) return false;
        // Shortcuts (copy, cut, paste, undo) go to the box; what they make passes the validator.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        const QString typed = key->text();
        if (typed.size() != 1 || !typed.front().isPrint()) return false;
        return !keyAccepted(typed.front());
    }
    case QEvent::FocusIn:
        hasFocus_ = true;
        firstKeyPending_ = config_.firstDigitReplaces;
        return false;
    case QEvent::FocusOut:
        focusLost(static_cast<QFocusEvent*>(event)->reason());
        return false;
    default:
        return false;
    }
}

bool NumericEntry::decimalComma() const { return ctx_.decimalComma(); }

QChar NumericEntry::separator() const { return decimalComma() ? QLatin1Char(',') : QLatin1Char('.'); }

bool NumericEntry::isTypable(const QString& text) const {
    const QChar sep = separator();
    qsizetype i = (config_.allowMinus && text.startsWith(QLatin1Char('-'))) ? 1 : 0;
    bool separatorSeen = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) continue;
        if (c == sep && !separatorSeen) {
            separatorSeen = true;
            continue;
        }
        return false;
    }
    return true;
}

bool NumericEntry::fitsLength(int addedLength) const {
    if (config_.maxLength <= 0) return true;
    const qsizetype after = box_.text().size() - box_.selectedText().size() + addedLength;
    return after <= config_.maxLength;
}

bool NumericEntry::keyAccepted(QChar key) {
    // A typed key replaces the selection: it is judged where it lands (the start of the selection,
    // else the caret) against the text that remains around it, so that a minus or separator typed
    // over a selected one takes its place.
    QString rest = box_.text();
    int caret = box_.cursorPosition();
    if (box_.hasSelectedText()) {
        caret = box_.selectionStart();
        rest.remove(caret, box_.selectionLength());
    }
    const bool isDigit = key >= QLatin1Char('0') && key <= QLatin1Char('9');
    const bool replaceText = firstKeyPending_ && isDigit && caret == 0;
    firstKeyPending_ = false;
    const bool minusAhead = caret == 0 && rest.startsWith(QLatin1Char('-'));

    if (isDigit) {
        if (config_.allowMinus && minusAhead) {
            refuse(EntryRefusal::Key);
            return false;
        }
        if (replaceText) {
            // The teacher's own edit: the text last written stays the one a refusal brings back.
            box_.clear();
            return true;
        }
    } else if (key == separator()) {
        if (rest.contains(key)) {
            if (config_.secondSeparatorWarning) warn(*config_.secondSeparatorWarning);
            refuse(EntryRefusal::Key);
            return false;
        }
    } else if (key == QLatin1Char('-')) {
        if (!config_.allowMinus || caret != 0 || minusAhead) {
            refuse(EntryRefusal::Key);
            return false;
        }
    } else {
        refuse(EntryRefusal::Key);
        return false;
    }
    if (!fitsLength(1)) {
        refuse(EntryRefusal::TooLong);
        return false;
    }
    return true;
}

void NumericEntry::enter() {
    if (validating_) return;
    if (hooks_.enterPressed) {
        hooks_.enterPressed(*this);
    } else {
        validate();
    }
}

void NumericEntry::focusLost(Qt::FocusReason reason) {
    if (!hasFocus_) return;
    hasFocus_ = false;
    // Another window taking the focus, or a menu popping up, is no leaving of the box.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    // Nor is the box hidden with its panel, which the focus leaves for the next control: a hidden
    // box never warns, and its panel drops what was typed.
    if (!box_.isVisible()) return;
    const QWidget* next = QApplication::focusWidget();
    if (!next || next == &box_ || next->window() != box_.window()) return;
    // A press that took the focus to a control comes to that control once the focus has moved:
    // after a warning, the modal box has taken its release, and the control must not go down
    // (a button sunk until the next click, a click spent on a command).
    const int shownBefore = boxMessagesShown;
    if (!validate()) {
        if (reason == Qt::MouseFocusReason) spendPressInDelivery(*box_.window());
    } else if (reason == Qt::MouseFocusReason && boxMessagesShown != shownBefore) {
        pressLostItsRelease = const_cast<QWidget*>(next);
    }
}

bool NumericEntry::writesBarText() const {
    return config_.barText || (!config_.barFormat.isEmpty() && config_.factor != 0);
}

void NumericEntry::barMoved(int position) {
    const BarGestureOrigin::Move move = barOrigin_->moveTo(position);
    if (!writesBarText()) return;
    // A gesture on the bar is the teacher's hand, as keys are: its writes keep the program's value
    // shown, so that the bar brought back to where it stood for the box's value shows its text and
    // stands for that value again, every digit, already for the change hook the write runs. The
    // program's own moves of the bar end it, as its other writes do.
    const bool gesture = move != BarGestureOrigin::Move::Program;
    if (gesture) ++gestureWriting_;
    if (move == BarGestureOrigin::Move::BackToOrigin) {
        barOrigin_->restore();
    } else if (config_.barText) {
        setText(config_.barText(position));
    } else {
        setText(QString::fromStdString(
            formatNumber(position * (1.0 / config_.factor), config_.barFormat.toStdString(), decimalComma())));
    }
    if (gesture) --gestureWriting_;
}

std::function<void()> NumericEntry::keepForTheBarsReturn() {
    if (!writesBarText()) return {};
    std::function<void()> shown = keepShown();
    if (!shown) return {};
    std::function<void()> kept = hooks_.keptBeyondText ? hooks_.keptBeyondText() : std::function<void()>{};
    return [shown = std::move(shown), kept = std::move(kept)] {
        shown();
        if (kept) kept();
    };
}

std::function<void()> NumericEntry::keepShown() {
    // Typing no check has taken is no value to come back to.
    if (edited_) return {};
    return [this, text = box_.text(), programsText = programsText_, storedValue = storedValue_] {
        ++gestureWriting_;
        programsText_ = programsText;
        storedValue_ = storedValue;
        setText(text);
        --gestureWriting_;
    };
}

void NumericEntry::barActed(int action) {
    if (action == QAbstractSlider::SliderMove && bar_->isSliderDown()) return;
    // An arrow at the bar's end, a wheel turned against it: nothing moved.
    if (bar_->sliderPosition() == bar_->value()) return;
    // The bar's new position is not yet its value: taking it now writes the box, and so the
    // program's value, before the hook acts on it.
    bar_->setValue(bar_->sliderPosition());
    hooks_.barMovedByUser(*this);
}

void NumericEntry::thumbReleased() {
    // A click on the thumb, or a drag brought back to where it started, moved nothing.
    if (bar_->value() != valueAtThumbPress_) hooks_.barMovedByUser(*this);
}

void NumericEntry::refuse(EntryRefusal why) {
    if (hooks_.refused) hooks_.refused(why);
}

namespace {

// The widget a command acts from: a menu item's is the window of the menu bar or the widget its
// context menu belongs to, not the pop-up menu.
QWidget* commandWidget(const QObject* command) {
    for (const QObject* o = command; o; o = o->parent()) {
        auto* widget = qobject_cast<QWidget*>(const_cast<QObject*>(o));
        if (widget && !qobject_cast<QMenu*>(widget)) return widget;
    }
    return nullptr;
}

// A panel's check of its values together, as its Ok makes it (see declareValuesTogetherCheck).
class ValuesTogetherCheck final : public QObject {
public:
    ValuesTogetherCheck(QWidget& panel, ValuesCheckReach reach, std::function<bool()> check)
        : QObject(&panel), panel_(panel), reach_(reach), check_(std::move(check)) {}
    // The panel shown, in `window` (a panel that is a window of its own is not its parent's),
    // for a command from outside it: the panel's own buttons make its checks themselves.
    bool appliesIn(const QWidget& window, const QWidget& command) const {
        if (!panel_.isVisible() || panel_.window() != &window) return false;
        if (reach_ == ValuesCheckReach::OtherWindows) return command.window() != &window;
        return &panel_ != &command && !panel_.isAncestorOf(&command);
    }
    bool pass() const { return check_(); }

private:
    QWidget& panel_;
    ValuesCheckReach reach_;
    std::function<bool()> check_;
};

// The program's shown windows other than `window`: the panels, view windows and dialogs whose
// boxes a command of `window` runs with.
std::vector<QWidget*> otherShownWindows(const QWidget& window) {
    std::vector<QWidget*> windows = shownProgramWindows();
    std::erase(windows, &window);
    return windows;
}

// Commits the edited boxes of `window` that it shows; false at the first that warned. A box
// hidden in its window (a closed panel's) holds no value of the run: its draft is dropped.
bool commitEntriesOfWindow(QWidget& window) {
    for (NumericEntry* entry : entriesIn(window))
        if (entry->box().isVisibleTo(&window) && !entry->commit()) return false;
    return true;
}

// A box of another window warned: that window comes to the front, the box's focus in it, for
// the teacher to correct what the warning names.
bool broughtToFront(QWidget& window) {
    bringToFront(window);
    return false;
}

// `passes(window)` for the command's window first, then for every other shown window; false at
// the first window where it warned, that window brought to the front when it is another.
template <class Passes>
bool passesInEveryWindow(QWidget& command, Passes passes) {
    QWidget* window = command.window();
    if (!passes(*window)) return false;
    for (QWidget* other : otherShownWindows(*window))
        if (!passes(*other)) return broughtToFront(*other);
    return true;
}

// The edited boxes, one box's warning at a time: the others wait for the next command. Every
// shown window's, since a value typed in a panel and not yet left is what its window shows, and
// so what a command of another window runs with.
bool commitEntriesFor(QWidget& command) { return passesInEveryWindow(command, commitEntriesOfWindow); }

// The checks the shown panels' Ok makes of their values together, for a command from outside.
bool passValuesTogetherChecksFor(QWidget& command) {
    return passesInEveryWindow(command, [&command](QWidget& window) {
        for (ValuesTogetherCheck* check : objectsOfType<ValuesTogetherCheck>(window))
            if (check->appliesIn(window, command) && !check->pass()) return false;
        return true;
    });
}

// Every check passed: the drafts of the shown panels the command is outside of go into the record.
void takePanelDraftsOfEveryWindowFor(QWidget& command) {
    QWidget* window = command.window();
    takePanelDraftsFor(*window, command);
    for (QWidget* other : otherShownWindows(*window)) takePanelDraftsFor(*other, command);
}

}  // namespace

std::vector<QWidget*> shownProgramWindows() {
    std::vector<QWidget*> windows;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // Pop-up menus and tips hold no values.
        if (!top->isVisible() || top->windowType() == Qt::Popup || top->windowType() == Qt::ToolTip) continue;
        windows.push_back(top);
    }
    return windows;
}

std::vector<NumericEntry*> entriesIn(QWidget& area) {
    std::vector<NumericEntry*> entries;
    for (NumericEntry* entry : objectsOfType<NumericEntry>(*area.window()))
        if (&entry->box() == &area || area.isAncestorOf(&entry->box())) entries.push_back(entry);
    return entries;
}

bool commitEditedEntries(const QObject& command) {
    QWidget* widget = commandWidget(&command);
    if (!widget) return true;
    if (!commitEntriesFor(*widget) || !passValuesTogetherChecksFor(*widget)) return false;
    takePanelDraftsOfEveryWindowFor(*widget);
    return true;
}

void declareValuesTogetherCheck(QWidget& panel, ValuesCheckReach reach, std::function<bool()> check) {
    new ValuesTogetherCheck(panel, reach, std::move(check));
}

namespace {

// The button of `button`'s exclusive group (its button group, or its auto-exclusive siblings)
// that is checked, if any.
QAbstractButton* checkedOfGroup(QAbstractButton& button) {
    if (button.group()) return button.group()->checkedButton();
    if (!button.autoExclusive() || !button.parentWidget()) return button.isChecked() ? &button : nullptr;
    for (auto* sibling : button.parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (sibling->autoExclusive() && sibling->isCheckable() && sibling->isChecked()) return sibling;
    return nullptr;
}

}  // namespace

void commitEditedEntriesOnPress(QAbstractButton& button, std::function<void()> action) {
    // Every click follows a press (the mouse's, Space's, click()'s, a shortcut's): the press's
    // outcome decides the click.
    struct Press {
        bool refused = false;
        // A checkable button's mark (a mode's radio button) as the press found it.
        QPointer<QAbstractButton> checked;
        bool wasChecked = false;
    };
    auto press = std::make_shared<Press>();
    // The panels' checks of their values together come with the click: a question they ask
    // (answered to go on) opened on the press would take the release, and the click with it. A
    // check that stops the click puts back the mark the click gave.
    auto click = [&button, press, action = std::move(action)] {
        if (press->refused) return;
        if (passValuesTogetherChecksFor(button)) {
            takePanelDraftsOfEveryWindowFor(button);
            action();
        } else if (button.isCheckable()) {
            if (press->checked && press->checked != &button) {
                press->checked->setChecked(true);
            } else {
                button.setChecked(press->wasChecked);
            }
        }
    };
    QObject::connect(&button, &QAbstractButton::pressed, &button, [&button, press, click] {
        press->checked = checkedOfGroup(button);
        press->wasChecked = button.isChecked();
        const int shownBefore = boxMessagesShown;
        const bool focusPressLostItsRelease = pressLostItsRelease == &button;
        pressLostItsRelease = nullptr;
        press->refused = !commitEntriesFor(button);
        if (press->refused) {
            button.setDown(false);
        } else if (focusPressLostItsRelease || boxMessagesShown != shownBefore) {
            // A box's question answered to go on: its modal box took the release, so the click
            // that the press began comes as the press ends, and the button is up for no second one.
            button.setDown(false);
            QTimer::singleShot(0, &button, [&button, click] {
                if (button.isCheckable()) button.setChecked(!button.isChecked() || button.autoExclusive());
                click();
            });
        }
    });
    QObject::connect(&button, &QAbstractButton::clicked, &button, click);
}

void commitEditedEntriesOnTrigger(QAction& item, std::function<void()> action) {
    QObject::connect(&item, &QAction::triggered, &item, [&item, action = std::move(action)] {
        if (commitEditedEntries(item)) action();
    });
}

std::optional<int> heldBarPosition(double scaled, int minimum, int maximum) {
    if (std::isnan(scaled)) return std::nullopt;
    if (scaled >= maximum) return maximum;
    if (scaled <= minimum) return minimum;
    return static_cast<int>(*roundHalfEven(scaled));
}

}  // namespace tessmoor
