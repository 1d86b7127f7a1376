#include "common/testing/entry_command_checks.h"

#include "common/core/numbers.h"
#include "common/testing/panel_window_event_checks.h"
#include "common/testing/patient_wait.h"
#include "common/testing/print_dialog_lookup.h"
#include "common/testing/scroll_bar_gestures.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/panel_draft.h"
#include "common/ui/picture_box.h"
#include "common/ui/print_dialog.h"
#include "common/ui/tests/print_dialog_fakes.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace tessmoor {

EntryBox rangeBox(const QString& name, double minimum, double maximum, const QString& message,
                  std::function<double()> model, double inRange, double otherInRange, double tolerance) {
    return {.name = name,
            .minimum = minimum,
            .maximum = maximum,
            .belowMessage = message,
            .aboveMessage = message,
            .model = std::move(model),
            .inRange = inRange,
            .otherInRange = otherInRange,
            .tolerance = tolerance};
}

void addBarsOverBoxes(EntryCommandWindow& w, std::initializer_list<std::pair<const char*, const char*>> bars) {
    for (const auto& [bar, boxName] : bars) {
        const QString name = QString::fromLatin1(boxName);
        const auto box = std::find_if(w.boxes.begin(), w.boxes.end(), [&](const EntryBox& b) { return b.name == name; });
        if (box == w.boxes.end()) {
            ADD_FAILURE() << "no declared box " << boxName << " under the bar " << bar;
            continue;
        }
        w.bars.push_back({.name = QString::fromLatin1(bar), .box = name, .model = box->model, .tolerance = box->tolerance});
    }
}

namespace {

std::string std8(const QString& text) { return text.toStdString(); }

const char* caseName(EntryCase what) {
    switch (what) {
    case EntryCase::BelowRange: return "a value below the range";
    case EntryCase::AboveRange: return "a value above the range";
    case EntryCase::TooLargeToHold: return "a number too large to hold";
    case EntryCase::Emptied: return "an emptied box";
    }
    return "a case";
}

const NotApplicable* declaredNotApplicable(const EntryBox& box, EntryCase what) {
    for (const NotApplicable& n : box.notApplicable)
        if (n.what == what) return &n;
    return nullptr;
}

// A value as a user types it, with the locale's separator.
QString typedText(const EntryCommandWindow& w, double value) {
    QString text = QString::number(value, 'f', 6);
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    if (w.ctx->decimalComma()) text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QLineEdit* entryBoxOf(const EntryCommandWindow& w, const QString& name) {
    auto* edit = w.window->findChild<QLineEdit*>(name);
    EXPECT_NE(edit, nullptr) << "no box " << std8(name);
    return edit;
}

// The window of `widget` shown and active, as the teacher works in it: the focus moves as the
// mouse sends it.
void activate(QWidget& widget) {
    QWidget* top = widget.window();
    ASSERT_TRUE(top->isVisible()) << "the window of " << std8(widget.objectName()) << " is not shown";
    if (top->isActiveWindow()) return;
    top->activateWindow();
    ASSERT_TRUE(testing::waitPatientlyForActive(top))
        << "the window of " << std8(widget.objectName()) << " is not active";
    // The window system's focus may have come back to the window after a box's message with the
    // application not told (no window of its own active): it takes the window as its active one,
    // as a teacher's click there makes it, so that a click gives the focus.
    if (!top->isActiveWindow()) QApplication::setActiveWindow(top);
}

// A teacher's click on `button`, a box that opens on the press standing as a modal box does.
void teacherClick(EntryCommandWindow& w, QAbstractButton& button) {
    activate(button);
    if (::testing::Test::HasFatalFailure()) return;
    clickAsTeacher(w.ctx->scripted(), button);
    EXPECT_FALSE(button.isDown()) << "the button " << std8(button.objectName()) << " stays drawn pressed";
}

void invokeCommand(EntryCommandWindow& w, const EntryCommand& command) {
    if (command.invoke) {
        command.invoke();
        return;
    }
    if (auto* button = w.window->findChild<QAbstractButton*>(command.name)) {
        teacherClick(w, *button);
        return;
    }
    if (auto* item = w.window->findChild<QAction*>(command.name)) {
        item->trigger();
        return;
    }
    ADD_FAILURE() << "no command " << std8(command.name);
}

// The state a command stopped by a box's warning leaves as it was: the window's run, the boxes
// shown or hidden (a panel closed), the marks of its check items and check boxes.
QString windowState(const EntryCommandWindow& w) {
    QString state = w.runState ? w.runState() : QString();
    for (const EntryBox& box : w.boxes) {
        if (const auto* edit = w.window->findChild<QLineEdit*>(box.name))
            state += QStringLiteral(" %1:%2").arg(box.name).arg(edit->isVisible() ? "shown" : "hidden");
    }
    for (const QAction* item : w.window->findChildren<QAction*>()) {
        if (item->isCheckable() && !item->objectName().isEmpty())
            state += QStringLiteral(" %1:%2").arg(item->objectName()).arg(item->isChecked());
    }
    for (const QAbstractButton* button : w.window->findChildren<QAbstractButton*>()) {
        if (button->isCheckable() && !button->objectName().isEmpty())
            state += QStringLiteral(" %1:%2").arg(button->objectName()).arg(button->isChecked());
    }
    return state;
}

// Types `text` over the whole of the box's text as the user does, and stays in the box: nothing
// validates it. False when the box refuses such a text (a length limit, a minus it takes not):
// a failure unless the box declares the case not applicable, with its reason.
bool typeWithoutLeaving(QLineEdit& box, const QString& text) {
    activate(box);
    box.setFocus();
    box.selectAll();
    if (text.isEmpty()) {
        box.del();
    } else {
        box.insert(text);
    }
    return box.text() == text;
}

bool typedOrNotApplicable(const EntryBox& box, QLineEdit& edit, const QString& text, EntryCase what) {
    const bool typed = typeWithoutLeaving(edit, text);
    if (::testing::Test::HasFatalFailure()) return false;
    const NotApplicable* declared = declaredNotApplicable(box, what);
    if (!typed && !declared)
        ADD_FAILURE() << "the box " << std8(box.name) << " refuses " << caseName(what) << " (\""
                      << std8(text.left(12)) << "\"); declare it not applicable, with the reason";
    if (typed && declared)
        ADD_FAILURE() << "the box " << std8(box.name) << " takes " << caseName(what) << ", declared not applicable ("
                      << declared->reason << ")";
    return typed;
}

bool nearEnough(double actual, double expected, double tolerance) {
    return std::abs(actual - expected) <= tolerance * std::max(1.0, std::abs(expected));
}

// What the model holds after a command took `taken` from the box: the value, or what the
// command's own check of the values together makes of it.
double expectedAfterCommand(const EntryCommandWindow& w, const EntryBox& box, double taken) {
    return w.commandsCheckFurther && w.furtherCheckGives ? w.furtherCheckGives(box, taken) : taken;
}

// The command run as it acts: its dialogs answered, and the further checks' messages too.
void invokeActing(EntryCommandWindow& w, const EntryCommand& command) {
    if (command.answerDialogs) command.answerDialogs();
    if (w.commandsCheckFurther) w.ctx->scripted().answerEveryFurtherMessage(Dialogs::Answer::Ok);
    invokeCommand(w, command);
    w.ctx->scripted().answerEveryFurtherMessage(std::nullopt);
}

// Each box with each command, the window prepared before each.
template <class Case>
void forEachPair(EntryCommandWindow& w, Case&& run) {
    ASSERT_FALSE(w.boxes.empty());
    ASSERT_FALSE(w.commands.empty());
    ASSERT_TRUE(w.runState) << "the window declares no run state";
    for (const EntryBox& box : w.boxes) {
        for (const EntryCommand& command : w.commands) {
            SCOPED_TRACE(std8(box.name + QStringLiteral(" then ") + command.name));
            if (w.prepare) w.prepare();
            QLineEdit* edit = entryBoxOf(w, box.name);
            if (!edit) return;
            run(box, command, *edit);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

// The state the box's own check of `text` leaves with no command (some boxes start the run afresh
// with the bound): what a command stopped by the warning must leave. The window is then prepared
// again and `text` typed anew.
QString stateAfterTheBoxAlone(EntryCommandWindow& w, QLineEdit& edit, const QString& text) {
    w.ctx->scripted().clearCalls();
    w.ctx->scripted().answerMessage(Dialogs::Answer::Ok);
    EXPECT_FALSE(commitEditedEntries(edit)) << "the box's own check did not warn";
    w.ctx->scripted().clearCalls();
    const QString state = windowState(w);
    if (w.prepare) w.prepare();
    EXPECT_TRUE(typeWithoutLeaving(edit, text));
    return state;
}

// The command stopped at `message` (`whose`: the box's, the panel's): that message alone was
// shown, and the window's state is still `before`.
void expectStoppedAt(const EntryCommandWindow& w, const QString& message, const QString& before, const char* whose) {
    EXPECT_EQ(w.ctx->scripted().pendingAnswers(), 0u) << whose << " message was not shown";
    const auto& calls = w.ctx->scripted().calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(std8(calls.front().text), std8(message));
    EXPECT_EQ(calls.size(), 1u) << "the command went on after " << whose << " message: " << std8(calls.back().text);
    EXPECT_EQ(std8(windowState(w)), std8(before)) << "the command went on after " << whose << " message";
}

// Types `text`, out of range, and invokes the command: the box's message alone, the command
// stopped (the window's state as it was, the focus in the box); the command once more then runs
// `bound`.
void expectHeldToBound(EntryCommandWindow& w, const EntryBox& box, const EntryCommand& command, QLineEdit& edit,
                       const QString& text, EntryCase what, double bound, const QString& message) {
    SCOPED_TRACE("typed " + std8(text.left(12)) + (text.size() > 12 ? "..." : ""));
    if (!typedOrNotApplicable(box, edit, text, what)) return;
    const QString before = stateAfterTheBoxAlone(w, edit, text);
    if (::testing::Test::HasFatalFailure()) return;
    w.ctx->scripted().clearCalls();
    w.ctx->scripted().answerMessage(Dialogs::Answer::Ok);
    invokeCommand(w, command);
    expectStoppedAt(w, message, before, "the box's");
    if (::testing::Test::HasFatalFailure()) return;
    // The box is where the window's focus is (the window itself may not be the active one).
    if (box.takesFocusBack) {
        EXPECT_EQ(edit.window()->focusWidget(), &edit) << "the box has not the focus back";
    }
    w.ctx->scripted().clearCalls();
    invokeActing(w, command);
    for (const DialogCall& call : w.ctx->scripted().calls())
        EXPECT_NE(std8(call.text), std8(message)) << "the bound the box shows was refused";
    const double expected = expectedAfterCommand(w, box, bound);
    EXPECT_TRUE(nearEnough(box.model(), expected, box.tolerance)) << "the model holds " << box.model() << ", not "
                                                                  << expected;
}

// The value of what the box shows, in the locale's notation.
std::optional<double> shownValue(const EntryCommandWindow& w, const QLineEdit& edit) {
    return parseLocaleNumber(edit.text().toStdString(), w.ctx->decimalComma());
}

// An angle box: `value`, beyond the range, typed and the command invoked: no message, and the
// model and the box hold the value brought into the range by whole turns.
void expectFolded(EntryCommandWindow& w, const EntryBox& box, const EntryCommand& command, QLineEdit& edit,
                  double value, EntryCase what) {
    const QString text = typedText(w, value);
    SCOPED_TRACE("typed " + std8(text));
    if (!typedOrNotApplicable(box, edit, text, what)) return;
    w.ctx->scripted().clearCalls();
    invokeActing(w, command);
    EXPECT_TRUE(w.ctx->scripted().calls().empty()) << "a message for an angle that folds";
    double folded = value;
    while (folded > box.maximum) folded -= *box.turn;
    while (folded < box.minimum) folded += *box.turn;
    const double expected = expectedAfterCommand(w, box, folded);
    EXPECT_TRUE(nearEnough(box.model(), expected, box.tolerance)) << "the model holds " << box.model() << ", not "
                                                                  << expected;
    const std::optional<double> shown = shownValue(w, edit);
    EXPECT_TRUE(shown && nearEnough(*shown, folded, 1e-4)) << "the box shows " << std8(edit.text());
}

// An angle box: a number too large to hold brings the box's message, if it has one, and changes
// nothing: with a message, the command stops there.
void expectTooLargeRefused(EntryCommandWindow& w, const EntryBox& box, const EntryCommand& command, QLineEdit& edit) {
    const double before = box.model();
    if (!typedOrNotApplicable(box, edit, QString(400, QLatin1Char('9')), EntryCase::TooLargeToHold)) return;
    const QString stateBefore = windowState(w);
    w.ctx->scripted().clearCalls();
    if (box.aboveMessage.isEmpty()) {
        invokeActing(w, command);
        EXPECT_TRUE(w.ctx->scripted().calls().empty()) << "a message for a box that has none";
    } else {
        w.ctx->scripted().answerMessage(Dialogs::Answer::Ok);
        invokeCommand(w, command);
        expectStoppedAt(w, box.aboveMessage, stateBefore, "the box's");
        if (::testing::Test::HasFatalFailure()) return;
    }
    EXPECT_TRUE(nearEnough(box.model(), before, box.tolerance)) << "the model holds " << box.model() << ", not "
                                                                << before;
    const std::optional<double> shown = shownValue(w, edit);
    EXPECT_TRUE(shown && nearEnough(*shown, before, 1e-4)) << "the box shows " << std8(edit.text().left(20));
}

void typedValueIsWhatTheCommandRuns(EntryCommandWindow& w) {
    forEachPair(w, [&w](const EntryBox& box, const EntryCommand& command, QLineEdit& edit) {
        const double value = nearEnough(box.model(), box.inRange, box.tolerance) ? box.otherInRange : box.inRange;
        const QString text = typedText(w, value);
        SCOPED_TRACE("typed " + std8(text));
        ASSERT_TRUE(typeWithoutLeaving(edit, text)) << "the box refuses a value in its range";
        w.ctx->scripted().clearCalls();
        invokeActing(w, command);
        if (!w.commandsCheckFurther) {
            EXPECT_TRUE(w.ctx->scripted().calls().empty()) << "a message for a value in range";
        }
        const double expected = expectedAfterCommand(w, box, value);
        EXPECT_TRUE(nearEnough(box.model(), expected, box.tolerance)) << "the model holds " << box.model() << ", not "
                                                                      << expected;
    });
}

void valueOutOfRangeIsHeldToItsBound(EntryCommandWindow& w) {
    forEachPair(w, [&w](const EntryBox& box, const EntryCommand& command, QLineEdit& edit) {
        if (box.turn) {
            expectFolded(w, box, command, edit, box.minimum - 1, EntryCase::BelowRange);
            if (w.prepare) w.prepare();
            expectFolded(w, box, command, edit, box.maximum + 1, EntryCase::AboveRange);
            return;
        }
        const double below = box.minimum > 0 ? 0 : box.minimum - 1;
        expectHeldToBound(w, box, command, edit, typedText(w, below), EntryCase::BelowRange, box.minimum,
                          box.belowMessage);
        if (::testing::Test::HasFatalFailure()) return;
        if (w.prepare) w.prepare();
        expectHeldToBound(w, box, command, edit, typedText(w, box.maximum + 1), EntryCase::AboveRange, box.maximum,
                          box.aboveMessage);
    });
}

void numberTooLargeToHoldIsHeldToTheBound(EntryCommandWindow& w) {
    forEachPair(w, [&w](const EntryBox& box, const EntryCommand& command, QLineEdit& edit) {
        if (box.turn) {
            expectTooLargeRefused(w, box, command, edit);
            return;
        }
        expectHeldToBound(w, box, command, edit, QString(400, QLatin1Char('9')), EntryCase::TooLargeToHold,
                          box.maximum, box.aboveMessage);
    });
}

void emptiedBoxGivesWhatItsRuleGives(EntryCommandWindow& w) {
    forEachPair(w, [&w](const EntryBox& box, const EntryCommand& command, QLineEdit& edit) {
        const double before = box.model();
        if (!typedOrNotApplicable(box, edit, QString(), EntryCase::Emptied)) return;
        w.ctx->scripted().clearCalls();
        invokeActing(w, command);
        if (!w.commandsCheckFurther) {
            EXPECT_TRUE(w.ctx->scripted().calls().empty()) << "a message for an emptied box";
        }
        const double expected = box.emptyGives ? expectedAfterCommand(w, box, *box.emptyGives) : before;
        EXPECT_TRUE(nearEnough(box.model(), expected, box.tolerance)) << "the model holds " << box.model() << ", not "
                                                                      << expected;
        EXPECT_FALSE(edit.text().isEmpty()) << "the box stays empty";
    });
}

// A bar's gestures over a run that has gone a while: the thumb clicked where it is changes
// nothing (the run, the box); an arrow, the trough and the wheel each run what the box then shows.
void barsRunWhatTheBoxShows(EntryCommandWindow& w) {
    if (w.bars.empty()) {
        EXPECT_FALSE(w.noBars.empty()) << "the window declares no bar, and does not say why";
        return;
    }
    ASSERT_TRUE(w.runState) << "the window declares no run state";
    for (const EntryBar& declared : w.bars) {
        SCOPED_TRACE(std8(declared.name));
        if (w.prepare) w.prepare();
        auto* bar = w.window->findChild<QScrollBar*>(declared.name);
        ASSERT_NE(bar, nullptr) << "no bar " << std8(declared.name);
        QLineEdit* edit = entryBoxOf(w, declared.box);
        ASSERT_NE(edit, nullptr);
        activate(*bar);
        if (w.runAWhile) w.runAWhile();
        w.ctx->scripted().clearCalls();
        const QString state = windowState(w);
        const QString text = edit->text();
        const QPoint thumb = scrollBarPartRect(*bar, QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, thumb);
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, thumb);
        EXPECT_EQ(std8(windowState(w)), std8(state)) << "a click on the thumb changed the run";
        EXPECT_EQ(std8(edit->text()), std8(text)) << "a click on the thumb changed the box";
        // Away from the bar's ends, so that each gesture moves it.
        bar->setValue((bar->minimum() + bar->maximum()) / 2);
        const auto runsWhatTheBoxShows = [&](const char* gesture) {
            SCOPED_TRACE(gesture);
            const std::optional<double> shown = shownValue(w, *edit);
            ASSERT_TRUE(shown) << "the box shows " << std8(edit->text());
            EXPECT_TRUE(nearEnough(declared.model(), *shown, declared.tolerance))
                << "the run takes " << declared.model() << ", the box shows " << std8(edit->text());
        };
        for (const QStyle::SubControl part : {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubPage}) {
            if (w.runAWhile) w.runAWhile();
            const int position = bar->value();
            clickScrollBarPart(*bar, part);
            EXPECT_NE(bar->value(), position);
            runsWhatTheBoxShows(part == QStyle::SC_ScrollBarAddLine ? "the arrow" : "the trough");
        }
        if (w.runAWhile) w.runAWhile();
        const int position = bar->value();
        turnWheelOver(*bar, true);
        EXPECT_NE(bar->value(), position);
        runsWhatTheBoxShows("the wheel");
        EXPECT_TRUE(w.ctx->scripted().calls().empty()) << "a message for a bar's move";
    }
}

// The command named `name` of `window` itself: a control of the window, or an item of its menu
// bar or context menu (not one of a window it holds, a magnified window with the same names).
template <class T>
T* commandOfWindow(QWidget& window, const QString& name) {
    for (T* found : window.findChildren<T*>(name)) {
        const QObject* o = found;
        while (o && (!o->isWidgetType() || qobject_cast<const QMenu*>(o))) o = o->parent();
        if (o && static_cast<const QWidget*>(o)->window() == &window) return found;
    }
    return nullptr;
}

// The teacher leaves the box for the other window, which takes the focus as a window does (no
// check of the box), and clicks the command there.
void invokeElsewhere(EntryCommandWindow& w, const ElsewhereCommand& c) {
    QWidget* window = c.window();
    ASSERT_NE(window, nullptr) << "no window of " << std8(c.command.name);
    if (auto* button = commandOfWindow<QAbstractButton>(*window, c.command.name); button && !c.command.invoke) {
        teacherClick(w, *button);
        return;
    }
    activate(*window);
    if (::testing::Test::HasFatalFailure()) return;
    if (c.command.invoke) {
        c.command.invoke();
    } else if (auto* item = commandOfWindow<QAction>(*window, c.command.name)) {
        item->trigger();
    } else {
        ADD_FAILURE() << "no command " << std8(c.command.name) << " in " << std8(window->objectName());
    }
}

void prepareForElsewhere(EntryCommandWindow& w, const ElsewhereCommand& c) {
    if (w.prepare) w.prepare();
    if (!c.show) return;
    c.show();
    if (w.prepare) w.prepare();
}

// The command of another window run as it acts: its dialogs answered, and the further checks'
// messages too.
void invokeElsewhereActing(EntryCommandWindow& w, const ElsewhereCommand& c) {
    if (c.command.answerDialogs) c.command.answerDialogs();
    if (w.commandsCheckFurther) w.ctx->scripted().answerEveryFurtherMessage(Dialogs::Answer::Ok);
    invokeElsewhere(w, c);
    w.ctx->scripted().answerEveryFurtherMessage(std::nullopt);
}

// A box typed in above its range and not left, and a command of another window: the box's
// message alone, the command stopped, the box's window in front with the focus in the box; the
// command once more runs the bound. The commands take the boxes in turn (an angle box folds
// instead, and is left out).
void boxInAnotherWindowStopsTheCommand(EntryCommandWindow& w) {
    if (w.commandsElsewhere.empty()) {
        EXPECT_FALSE(w.noCommandsElsewhere.empty())
            << "the window declares no command of another window, and does not say why";
        return;
    }
    ASSERT_TRUE(w.runState) << "the window declares no run state";
    std::vector<const EntryBox*> boxes;
    for (const EntryBox& box : w.boxes)
        if (!box.turn && !declaredNotApplicable(box, EntryCase::AboveRange)) boxes.push_back(&box);
    ASSERT_FALSE(boxes.empty()) << "no box that warns above its range";
    for (std::size_t i = 0; i < w.commandsElsewhere.size(); ++i) {
        const ElsewhereCommand& c = w.commandsElsewhere[i];
        const EntryBox& box = *boxes[i % boxes.size()];
        SCOPED_TRACE(std8(box.name + QStringLiteral(" then ") + c.command.name + QStringLiteral(" of another window")));
        prepareForElsewhere(w, c);
        QLineEdit* edit = entryBoxOf(w, box.name);
        ASSERT_NE(edit, nullptr);
        const QString text = typedText(w, box.maximum + 1);
        ASSERT_TRUE(typeWithoutLeaving(*edit, text));
        const QString before = stateAfterTheBoxAlone(w, *edit, text);
        if (::testing::Test::HasFatalFailure()) return;
        w.ctx->scripted().clearCalls();
        w.ctx->scripted().answerMessage(Dialogs::Answer::Ok);
        invokeElsewhere(w, c);
        if (::testing::Test::HasFatalFailure()) return;
        expectStoppedAt(w, box.aboveMessage, before, "the box's");
        if (::testing::Test::HasFatalFailure()) return;
        EXPECT_EQ(w.ctx->scripted().calls().front().about, edit) << "the box's message is told about another control";
        if (box.takesFocusBack) {
            EXPECT_EQ(edit->window()->focusWidget(), edit) << "the box has not the focus back";
            EXPECT_TRUE(testing::waitPatientlyForActive(edit->window())) << "the box's window is not in front";
        }
        w.ctx->scripted().clearCalls();
        invokeElsewhereActing(w, c);
        for (const DialogCall& call : w.ctx->scripted().calls())
            EXPECT_NE(std8(call.text), std8(box.aboveMessage)) << "the bound the box shows was refused";
        const double expected = expectedAfterCommand(w, box, box.maximum);
        EXPECT_TRUE(nearEnough(box.model(), expected, box.tolerance)) << "the model holds " << box.model() << ", not "
                                                                      << expected;
    }
}

// Values each box took alone that the panel's Ok refuses together: every command from outside
// the panel declared for it stops at the panel's message, the state as it was.
void valuesRefusedTogetherStopTheCommands(EntryCommandWindow& w) {
    if (!w.refusedTogether) {
        EXPECT_FALSE(w.noRefusedTogether.empty())
            << "the window declares no values refused together, and does not say why";
        return;
    }
    const RefusedTogether& refused = *w.refusedTogether;
    ASSERT_FALSE(refused.commands.empty());
    ASSERT_TRUE(w.runState) << "the window declares no run state";
    for (const QString& name : refused.commands) {
        SCOPED_TRACE(std8(name));
        const auto own = std::find_if(w.commands.begin(), w.commands.end(),
                                      [&](const EntryCommand& c) { return c.name == name; });
        const auto elsewhere = std::find_if(w.commandsElsewhere.begin(), w.commandsElsewhere.end(),
                                            [&](const ElsewhereCommand& c) { return c.command.name == name; });
        ASSERT_TRUE(own != w.commands.end() || elsewhere != w.commandsElsewhere.end()) << "not a declared command";
        if (own != w.commands.end()) {
            if (w.prepare) w.prepare();
        } else {
            prepareForElsewhere(w, *elsewhere);
        }
        // What the preparing asked (a printer chosen as a dialog first loads) is no box's answer.
        w.ctx->scripted().clearCalls();
        refused.enter();
        if (::testing::Test::HasFatalFailure()) return;
        w.ctx->scripted().clearCalls();
        const QString before = windowState(w);
        w.ctx->scripted().answerMessage(Dialogs::Answer::Ok);
        if (own != w.commands.end()) {
            invokeCommand(w, *own);
        } else {
            invokeElsewhere(w, *elsewhere);
        }
        if (::testing::Test::HasFatalFailure()) return;
        expectStoppedAt(w, refused.message, before, "the panel's");
        if (::testing::Test::HasFatalFailure()) return;
        // Told over the panel's window, brought in front of the window the command came from.
        const QWidget* about = w.ctx->scripted().calls().front().about;
        EXPECT_TRUE(about && about->window() == w.window) << "the panel's message is told about no control of its window";
        if (elsewhere != w.commandsElsewhere.end()) {
            EXPECT_TRUE(tessmoor::testing::waitPatientlyForActive(w.window)) << "the panel's window is not in front";
        }
        w.ctx->scripted().clearCalls();
    }
}

// Each box in turn, the window prepared before each.
template <class Case>
void forEachBox(EntryCommandWindow& w, Case&& run) {
    ASSERT_FALSE(w.boxes.empty());
    for (const EntryBox& box : w.boxes) {
        SCOPED_TRACE(std8(box.name));
        if (w.prepare) w.prepare();
        QLineEdit* edit = entryBoxOf(w, box.name);
        if (!edit) return;
        run(box, *edit);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// A value the box refuses, as the teacher types it: above its range, else below it; an angle box
// folds what it is given, and takes the value beyond its maximum. A box that takes neither (a
// length limit, no minus) gets a value in range other than the model's: typed, it is a draft all
// the same.
QString draftText(const EntryCommandWindow& w, const EntryBox& box) {
    if (!declaredNotApplicable(box, EntryCase::AboveRange)) return typedText(w, box.maximum + 1);
    if (!declaredNotApplicable(box, EntryCase::BelowRange))
        return typedText(w, box.minimum > 0 ? 0 : box.minimum - 1);
    return typedText(w, nearEnough(box.model(), box.inRange, box.tolerance) ? box.otherInRange : box.inRange);
}

// The program's shown windows: where its pictures are.
void redrawEveryWindow(const EntryCommandWindow& w) {
    if (w.redraw) {
        w.redraw();
        return;
    }
    for (QWidget* window : shownProgramWindows()) window->repaint();
}

struct PictureImage {
    QPointer<PictureBox> picture;
    QString name;
    QImage image;
};

// The images of the shown pictures that read the run's record: every picture of the program's
// shown windows but the declared previews of the draft and those of the box's own panel, which
// may show it. A panel that is a whole window may hold the run's pictures too: its previews are
// declared.
std::vector<PictureImage> recordPictures(const EntryCommandWindow& w, QLineEdit& edit) {
    const QWidget* panel = draftPanelOf(edit);
    if (panel && panel->isWindow()) panel = nullptr;
    std::vector<PictureImage> images;
    for (QWidget* window : shownProgramWindows()) {
        for (PictureBox* picture : window->findChildren<PictureBox*>()) {
            if (!picture->isVisible() || (panel && panel->isAncestorOf(picture))) continue;
            if (std::find(w.draftPictures.begin(), w.draftPictures.end(), picture->objectName()) != w.draftPictures.end())
                continue;
            const QString name = window->objectName() + QLatin1Char('/') + picture->objectName();
            images.push_back({picture, name, picture->snapshot()});
        }
    }
    return images;
}

void expectPicturesAsBefore(const EntryCommandWindow& w, QLineEdit& edit, const std::vector<PictureImage>& before) {
    for (const PictureImage& now : recordPictures(w, edit)) {
        const auto was = std::find_if(before.begin(), before.end(),
                                      [&](const PictureImage& b) { return b.picture == now.picture; });
        if (was == before.end()) {
            ADD_FAILURE() << "the picture " << std8(now.name) << " was shown by the typing alone";
            continue;
        }
        EXPECT_TRUE(was->image == now.image) << "the picture " << std8(now.name) << " drew the typed value";
    }
}

// The window's back to the accepted value, for the next box: the text it showed before,
// typed and committed from the box itself, whose panel's draft then holds it and the record
// stays.
void retypeTheAcceptedText(EntryCommandWindow& w, QLineEdit& edit, const QString& accepted) {
    w.ctx->scripted().clearCalls();
    if (!typeWithoutLeaving(edit, accepted)) return;
    EXPECT_TRUE(commitEditedEntries(edit)) << "the box refused the text it showed before";
    EXPECT_TRUE(w.ctx->scripted().calls().empty()) << "a message for the text the box showed before";
}

// A value out of range typed into each box and not left: the box's panel holds it as its draft.
// A redraw of every window leaves every picture outside the panel as it was, a running tick
// leaves the run's record as it was, nothing is told, and the box still shows the typed text.
void typedValueStaysThePanelsDraft(EntryCommandWindow& w) {
    if (!w.record) {
        EXPECT_FALSE(w.noRecord.empty()) << "the window declares no record, and does not say why";
        return;
    }
    if (!w.tick) {
        EXPECT_FALSE(w.noTick.empty()) << "the window declares no tick, and does not say why";
    }
    forEachBox(w, [&w](const EntryBox& box, QLineEdit& edit) {
        activate(edit);
        if (::testing::Test::HasFatalFailure()) return;
        const QString accepted = edit.text();
        const QString text = draftText(w, box);
        w.ctx->scripted().clearCalls();
        const QString record = w.record();
        redrawEveryWindow(w);
        const std::vector<PictureImage> pictures = recordPictures(w, edit);
        ASSERT_TRUE(typeWithoutLeaving(edit, text)) << "the box refuses " << std8(text);
        EXPECT_EQ(std8(w.record()), std8(record)) << "the typing reached the run's record";
        redrawEveryWindow(w);
        expectPicturesAsBefore(w, edit, pictures);
        if (w.tick) {
            w.tick();
            EXPECT_EQ(std8(w.record()), std8(record)) << "a running tick took the typed value";
        }
        EXPECT_EQ(std8(edit.text()), std8(text)) << "the box no longer shows the typed text";
        for (const DialogCall& call : w.ctx->scripted().calls())
            ADD_FAILURE() << "a message while nothing was committed: " << std8(call.text);
        retypeTheAcceptedText(w, edit, accepted);
    });
}

// Types `text` over the whole of the box's text as the teacher does, key by key, each key an
// event the box filters, and stays in the box.
bool typeKeyByKey(QLineEdit& box, const QString& text) {
    activate(box);
    box.setFocus();
    box.selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(&box, Qt::Key_Delete);
    } else {
        QTest::keyClicks(&box, text);
    }
    return box.text() == text;
}

void eraseKeyByKey(QLineEdit& box) {
    box.end(false);
    for (int n = box.text().size(); n > 0; --n) QTest::keyClick(&box, Qt::Key_Backspace);
}

// A commit of the window's values by a declared command that leaves the same record when it takes
// the same values again.
struct CommitRoute {
    QString name;
    std::function<void()> prepare;
    std::function<void()> take;
};

std::vector<CommitRoute> repeatableRoutes(EntryCommandWindow& w) {
    std::vector<QString> names = w.repeatableCommands;
    if (names.empty() && !w.commands.empty()) names.push_back(w.commands.front().name);
    std::vector<CommitRoute> routes;
    for (const QString& name : names) {
        const auto own = std::find_if(w.commands.begin(), w.commands.end(),
                                      [&](const EntryCommand& c) { return c.name == name; });
        const auto other = std::find_if(w.commandsElsewhere.begin(), w.commandsElsewhere.end(),
                                        [&](const ElsewhereCommand& c) { return c.command.name == name; });
        if (own != w.commands.end()) {
            routes.push_back({name, [&w] { if (w.prepare) w.prepare(); }, [&w, &command = *own] { invokeActing(w, command); }});
        } else if (other != w.commandsElsewhere.end()) {
            routes.push_back({name + QStringLiteral(" of another window"), [&w, &c = *other] { prepareForElsewhere(w, c); },
                              [&w, &c = *other] { invokeElsewhereActing(w, c); }});
        } else {
            ADD_FAILURE() << "the repeatable command " << std8(name) << " is not a declared command";
        }
    }
    return routes;
}

// Each box with each repeatable command (a window with a record only): the window's values taken
// the same way every time.
template <class Case>
void forEachRepeatableRouteAndBox(EntryCommandWindow& w, Case&& run) {
    if (!w.record) {
        EXPECT_FALSE(w.noRecord.empty()) << "the window declares no record, and does not say why";
        return;
    }
    const std::vector<CommitRoute> routes = repeatableRoutes(w);
    ASSERT_FALSE(routes.empty());
    for (const CommitRoute& route : routes) {
        SCOPED_TRACE(std8(QStringLiteral("taken by ") + route.name));
        for (const EntryBox& box : w.boxes) {
            SCOPED_TRACE(std8(box.name));
            run(route, box);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

// A value in range typed into each box at once and taken by a commit (each repeatable command,
// or the window's first); the box's other value in range taken the same way; then the first
// value typed again, key by key on a way through other texts (a value the box refuses, erased; a
// lone 0, erased; the value's own first digits), and taken. What the texts on the way did is no
// accepted value: the record and the box's model come out as the first value typed at once left
// them (each commit a change of the box's value), and no message comes.
void keystrokeInPassingChangesNoState(EntryCommandWindow& w) {
    forEachRepeatableRouteAndBox(w, [&w](const CommitRoute& route, const EntryBox& box) {
        const bool first = !nearEnough(box.model(), box.inRange, box.tolerance);
        const QString text = typedText(w, first ? box.inRange : box.otherInRange);
        const QString other = typedText(w, first ? box.otherInRange : box.inRange);
        const auto takeTypedAtOnce = [&](const QString& typed) {
            route.prepare();
            QLineEdit* edit = entryBoxOf(w, box.name);
            ASSERT_NE(edit, nullptr);
            ASSERT_TRUE(typeWithoutLeaving(*edit, typed)) << "the box refuses a value in its range";
            route.take();
        };
        takeTypedAtOnce(text);
        if (::testing::Test::HasFatalFailure()) return;
        const QString record = w.record();
        const double model = box.model();
        takeTypedAtOnce(other);
        if (::testing::Test::HasFatalFailure()) return;

        route.prepare();
        QLineEdit* edit = entryBoxOf(w, box.name);
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(typeKeyByKey(*edit, draftText(w, box)));
        eraseKeyByKey(*edit);
        ASSERT_TRUE(typeKeyByKey(*edit, QStringLiteral("0")));
        eraseKeyByKey(*edit);
        ASSERT_TRUE(typeKeyByKey(*edit, text)) << "the box refuses " << std8(text) << " typed key by key";
        w.ctx->scripted().clearCalls();
        route.take();
        if (::testing::Test::HasFatalFailure()) return;
        if (!w.commandsCheckFurther) {
            EXPECT_TRUE(w.ctx->scripted().calls().empty()) << "a message for a value in range";
        }
        EXPECT_TRUE(nearEnough(box.model(), model, box.tolerance))
            << "the model holds " << box.model() << ", typed at once " << model;
        EXPECT_EQ(std8(w.record()), std8(record)) << "the texts on the way to " << std8(text) << " reached the record";
    });
}

// Each repeatable command run with nothing typed, and again after a key typed into a box and
// erased: a value that ends where it began changes nothing. The record and the box's model come
// out as the command alone left them, every digit, and no message comes.
void keyTypedAndErasedChangesNoState(EntryCommandWindow& w) {
    forEachRepeatableRouteAndBox(w, [&w](const CommitRoute& route, const EntryBox& box) {
        route.prepare();
        route.take();
        if (::testing::Test::HasFatalFailure()) return;
        const QString record = w.record();
        const double model = box.model();

        route.prepare();
        QLineEdit* edit = entryBoxOf(w, box.name);
        ASSERT_NE(edit, nullptr);
        activate(*edit);
        if (::testing::Test::HasFatalFailure() || !typeAKeyAndEraseIt(*edit)) return;
        w.ctx->scripted().clearCalls();
        route.take();
        if (::testing::Test::HasFatalFailure()) return;
        if (!w.commandsCheckFurther) {
            EXPECT_TRUE(w.ctx->scripted().calls().empty()) << "a message for a key typed and erased";
        }
        EXPECT_EQ(box.model(), model) << "the model holds another value than the command alone left";
        EXPECT_EQ(std8(w.record()), std8(record)) << "the key typed and erased reached the record";
    });
}

// The first declared command that is still to be reached once the panel is hidden: a shown button
// or an enabled item of a shown window, then a command of another shown window, then a command
// the program invokes its own way.
std::optional<std::function<void()>> commandLeftShown(EntryCommandWindow& w) {
    for (const EntryCommand& command : w.commands) {
        if (command.invoke) continue;
        if (auto* button = w.window->findChild<QAbstractButton*>(command.name); button && button->isVisible())
            return [&w, &command] { invokeActing(w, command); };
        if (auto* item = commandOfWindow<QAction>(*w.window, command.name); item && item->isEnabled())
            if (w.window->isVisible()) return [&w, &command] { invokeActing(w, command); };
    }
    for (const ElsewhereCommand& c : w.commandsElsewhere) {
        QWidget* window = c.window();
        if (!window || !window->isVisible()) continue;
        return [&w, &c] { invokeElsewhereActing(w, c); };
    }
    for (const EntryCommand& command : w.commands)
        if (command.invoke) return [&w, &command] { invokeActing(w, command); };
    return std::nullopt;
}

// A value out of range typed into a box, and its panel hidden by a route that does not commit it:
// the next command runs with no box's message, and the box's model and the record keep the
// accepted values.
void hiddenPanelDropsItsDraft(EntryCommandWindow& w) {
    if (!w.hidePanel) {
        EXPECT_FALSE(w.noHidePanel.empty()) << "the window declares no route that hides its panel, and does not say why";
        return;
    }
    forEachBox(w, [&w](const EntryBox& box, QLineEdit& edit) {
        const double model = box.model();
        const QString record = w.record ? w.record() : QString();
        ASSERT_TRUE(typeWithoutLeaving(edit, draftText(w, box)));
        w.ctx->scripted().clearCalls();
        w.hidePanel();
        ASSERT_FALSE(edit.isVisible()) << "the route left the box shown";
        const std::optional<std::function<void()>> command = commandLeftShown(w);
        ASSERT_TRUE(command) << "no declared command is left to run once the panel is hidden";
        (*command)();
        if (::testing::Test::HasFatalFailure()) return;
        for (const DialogCall& call : w.ctx->scripted().calls()) {
            for (const EntryBox& any : w.boxes) {
                EXPECT_NE(std8(call.text), std8(any.belowMessage)) << "a hidden box warned";
                EXPECT_NE(std8(call.text), std8(any.aboveMessage)) << "a hidden box warned";
            }
        }
        EXPECT_TRUE(nearEnough(box.model(), model, box.tolerance))
            << "the model holds " << box.model() << ", not the accepted " << model;
        if (w.record) {
            EXPECT_EQ(std8(w.record()), std8(record)) << "the hidden panel's typed value reached the record";
        }
    });
}

// A value in range typed into each box in turn and not left, taken by a command from outside the
// box's panel (the commands of other windows, then the window's own buttons outside the panel, in
// turn), and then the panel's cancel: the box's model holds what the command took, nothing is
// told, and the panel shown again shows that value. A cancel that put back values kept from an
// earlier showing would undo a commit it never saw.
void cancelAfterACommitFromOutsideKeepsWhatRuns(EntryCommandWindow& w) {
    if (!w.cancelPanel) {
        EXPECT_FALSE(w.noCancelPanel.empty()) << "the window declares no cancel of its panel, and does not say why";
        return;
    }
    ASSERT_FALSE(w.boxes.empty());
    if (w.prepare) w.prepare();
    QLineEdit* first = entryBoxOf(w, w.boxes.front().name);
    ASSERT_NE(first, nullptr);
    const QWidget* panel = draftPanelOf(*first);
    std::vector<const EntryCommand*> ownOutside;
    for (const EntryCommand& command : w.commands) {
        const auto* button = w.window->findChild<QAbstractButton*>(command.name);
        if (button && !command.invoke && panel && !panel->isAncestorOf(button)) ownOutside.push_back(&command);
    }
    const std::size_t commits = w.commandsElsewhere.size() + ownOutside.size();
    ASSERT_GT(commits, 0u) << "no declared command from outside the panel takes its draft";
    for (std::size_t i = 0; i < w.boxes.size(); ++i) {
        const EntryBox& box = w.boxes[i];
        const std::size_t k = i % commits;
        const ElsewhereCommand* elsewhere = k < w.commandsElsewhere.size() ? &w.commandsElsewhere[k] : nullptr;
        const EntryCommand& command = elsewhere ? elsewhere->command : *ownOutside[k - w.commandsElsewhere.size()];
        SCOPED_TRACE(std8(box.name + QStringLiteral(" then ") + command.name + QStringLiteral(", then the cancel")));
        if (elsewhere) {
            prepareForElsewhere(w, *elsewhere);
        } else if (w.prepare) {
            w.prepare();
        }
        QLineEdit* edit = entryBoxOf(w, box.name);
        ASSERT_NE(edit, nullptr);
        const double value = nearEnough(box.model(), box.inRange, box.tolerance) ? box.otherInRange : box.inRange;
        ASSERT_TRUE(typeWithoutLeaving(*edit, typedText(w, value))) << "the box refuses a value in its range";
        w.ctx->scripted().clearCalls();
        if (elsewhere) {
            invokeElsewhereActing(w, *elsewhere);
        } else {
            invokeActing(w, command);
        }
        if (::testing::Test::HasFatalFailure()) return;
        const double taken = box.model();
        ASSERT_TRUE(nearEnough(taken, expectedAfterCommand(w, box, value), box.tolerance))
            << "the command did not take the typed value: the model holds " << taken;
        w.ctx->scripted().clearCalls();
        w.cancelPanel();
        if (::testing::Test::HasFatalFailure()) return;
        for (const DialogCall& call : w.ctx->scripted().calls())
            ADD_FAILURE() << "a message at the cancel: " << std8(call.text);
        EXPECT_TRUE(nearEnough(box.model(), taken, box.tolerance))
            << "the cancel brought back " << box.model() << " over the " << taken << " the command took";
        if (w.prepare) w.prepare();
        const std::optional<double> shown = shownValue(w, *edit);
        EXPECT_TRUE(shown && nearEnough(*shown, taken, 1e-4))
            << "shown again, the box shows " << std8(edit->text()) << ", not " << taken;
    }
}

const EntryBox* declaredBox(const EntryCommandWindow& w, const QString& name) {
    const auto found = std::find_if(w.boxes.begin(), w.boxes.end(), [&](const EntryBox& b) { return b.name == name; });
    return found == w.boxes.end() ? nullptr : &*found;
}

// The route taken afresh, the window prepared for `elsewhere`'s command when given: the box it
// writes, with no message on the way.
QLineEdit* takeWrittenRoute(EntryCommandWindow& w, const WrittenRefusal& route, const ElsewhereCommand* elsewhere) {
    if (elsewhere) {
        prepareForElsewhere(w, *elsewhere);
    } else if (w.prepare) {
        w.prepare();
    }
    w.ctx->scripted().clearCalls();
    route.enter();
    if (::testing::Test::HasFatalFailure()) return nullptr;
    for (const DialogCall& call : w.ctx->scripted().calls()) ADD_FAILURE() << "a message on the route: " << std8(call.text);
    w.ctx->scripted().clearCalls();
    return entryBoxOf(w, route.box);
}

// The box's message alone, told about the box, with the focus back in it and its window in front;
// the window's state and the record as they were. False when the message did not come.
bool expectRefusedAtTheBox(EntryCommandWindow& w, const WrittenRefusal& route, QLineEdit& edit, const QString& state,
                           const QString& record) {
    const auto& calls = w.ctx->scripted().calls();
    if (calls.empty() || calls.front().text != route.message) {
        ADD_FAILURE() << "the box's message was not shown"
                      << (calls.empty() ? std::string() : ", but " + std8(calls.front().text));
        return false;
    }
    expectStoppedAt(w, route.message, state, "the box's");
    EXPECT_EQ(calls.front().about, &edit) << "the message is told about another control";
    const EntryBox* box = declaredBox(w, route.box);
    if (!box || box->takesFocusBack) {
        EXPECT_EQ(edit.window()->focusWidget(), &edit) << "the box has not the focus back";
    }
    EXPECT_TRUE(testing::waitPatientlyForActive(edit.window())) << "the box's window is not in front";
    if (w.record) {
        EXPECT_EQ(std8(w.record()), std8(record)) << "the refused value reached the record";
    }
    return true;
}

// The command once more: it runs the bound the box shows, with no message of the box.
void expectTheBoundRuns(EntryCommandWindow& w, const WrittenRefusal& route, const std::function<void()>& act) {
    w.ctx->scripted().clearCalls();
    act();
    for (const DialogCall& call : w.ctx->scripted().calls())
        EXPECT_NE(std8(call.text), std8(route.message)) << "the bound the box shows was refused";
    const EntryBox* box = declaredBox(w, route.box);
    ASSERT_NE(box, nullptr) << "the route's box " << std8(route.box) << " is not a declared box";
    EXPECT_TRUE(nearEnough(box->model(), route.bound, route.tolerance))
        << "the model holds " << box->model() << ", not " << route.bound;
}

// The next control after `edit` in its window's focus chain that a click gives the focus, a box
// first: one whose click does nothing else.
QWidget* nextClickedControl(QLineEdit& edit) {
    QWidget* control = nullptr;
    for (QWidget* next = edit.nextInFocusChain(); next != &edit; next = next->nextInFocusChain()) {
        if (!next->isVisible() || !next->isEnabled() || !(next->focusPolicy() & Qt::ClickFocus) ||
            next->window() != edit.window())
            continue;
        if (qobject_cast<QLineEdit*>(next)) return next;
        if (!control) control = next;
    }
    return control;
}

// The teacher clicks into the box and on into the next control of its window.
void clickThrough(EntryCommandWindow& w, QLineEdit& edit) {
    activate(edit);
    if (::testing::Test::HasFatalFailure()) return;
    QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, edit.rect().center());
    ASSERT_TRUE(edit.hasFocus()) << "a click does not put the focus in the box";
    QWidget* next = nextClickedControl(edit);
    ASSERT_NE(next, nullptr) << "no other control of the window takes a click";
    clickAsTeacher(w.ctx->scripted(), *next);
}

// A way by which the teacher brings the box back to the value the program wrote there, which
// leaves the value to be checked as a typed one. False when it does not apply to the box (a box
// with no bar of its own has no bar to move), or when it failed (a bar that cannot move, another
// text left).
struct WayBack {
    std::string name;
    std::function<bool(EntryCommandWindow&, QLineEdit&)> take;
};

// The box's bar moved one step by an arrow and brought back by the other, the real mouse on it.
bool barStepAndBack(EntryCommandWindow& w, QLineEdit& edit) {
    const std::vector<NumericEntry*> entries = entriesIn(edit);
    QScrollBar* bar = entries.size() == 1 ? entries.front()->bar() : nullptr;
    if (!bar) return false;
    if (!bar->isVisible() || !bar->isEnabled() || bar->minimum() == bar->maximum()) {
        ADD_FAILURE() << "the bar " << std8(bar->objectName()) << " of the box the program wrote cannot be moved";
        return false;
    }
    activate(*bar);
    if (::testing::Test::HasFatalFailure()) return false;
    const int start = bar->value();
    const QString text = edit.text();
    const ArrowStep step = stepAwayAndBack(*bar);
    clickScrollBarPart(*bar, step.away);
    const bool moved = bar->value() != start && edit.text() != text;
    EXPECT_TRUE(moved) << "the arrow moved neither the bar nor the box's text";
    clickScrollBarPart(*bar, step.back);
    const bool back = bar->value() == start && edit.text() == text;
    EXPECT_TRUE(back) << "the bar brought back stands at " << bar->value() << " for " << start << ", the box shows "
                      << std8(edit.text()) << " for " << std8(text);
    for (const DialogCall& call : w.ctx->scripted().calls()) ADD_FAILURE() << "a message for a bar's move: " << std8(call.text);
    return moved && back && w.ctx->scripted().calls().empty();
}

// Every text selected and the same text typed over it, key by key; the box not left.
bool sameTextTypedOver(EntryCommandWindow&, QLineEdit& edit) {
    const QString text = edit.text();
    if (!typeKeyByKey(edit, text)) {
        ADD_FAILURE() << "the box refused its own text " << std8(text) << " typed over it";
        return false;
    }
    return true;
}

const std::vector<WayBack>& waysBack() {
    static const std::vector<WayBack> ways{
        {"as written", [](EntryCommandWindow&, QLineEdit&) { return true; }},
        {"the bar moved one step and back", barStepAndBack},
        {"a key typed and erased",
         [](EntryCommandWindow&, QLineEdit& edit) {
             activate(edit);
             return !::testing::Test::HasFatalFailure() && typeAKeyAndEraseIt(edit);
         }},
        {"the same text typed over it", sameTextTypedOver},
    };
    return ways;
}

// A value the box refuses typed, written there by the program's own route and, in turn, brought
// back to by each way back: a click through the box, and each declared command, refuse it as the
// typed value.
void valueRefusedTypedIsRefusedWhenTheProgramWritesIt(EntryCommandWindow& w) {
    if (w.writtenRefusals.empty()) {
        EXPECT_FALSE(w.noWrittenRefusals.empty())
            << "the window declares no route by which the program writes a box, and does not say why";
        return;
    }
    ASSERT_TRUE(w.runState) << "the window declares no run state";
    for (const WrittenRefusal& route : w.writtenRefusals) {
        SCOPED_TRACE(route.name);
        for (const WayBack& way : waysBack()) {
            SCOPED_TRACE(way.name);
            // One case; false when the box let the value through, which the route's other cases
            // would only repeat, or when the way back does not apply to the box.
            const auto refusedBy = [&](const std::string& what, const ElsewhereCommand* elsewhere,
                                       const std::function<void()>& invoke, const std::function<void()>& act) {
                SCOPED_TRACE(what);
                QLineEdit* edit = takeWrittenRoute(w, route, elsewhere);
                if (!edit || ::testing::Test::HasFatalFailure()) return false;
                if (!way.take(w, *edit) || ::testing::Test::HasFatalFailure()) return false;
                w.ctx->scripted().clearCalls();
                const QString record = w.record ? w.record() : QString();
                const QString state = windowState(w);
                // Answered while it stands, and no answer is left behind when the box lets the value through.
                w.ctx->scripted().answerEveryFurtherMessage(Dialogs::Answer::Ok);
                invoke();
                w.ctx->scripted().answerEveryFurtherMessage(std::nullopt);
                if (::testing::Test::HasFatalFailure() || !expectRefusedAtTheBox(w, route, *edit, state, record))
                    return false;
                expectTheBoundRuns(w, route, act);
                return !::testing::Test::HasFatalFailure();
            };
            std::vector<std::function<bool()>> cases;
            cases.push_back([&] {
                return refusedBy(
                    "a click through the box", nullptr,
                    [&] {
                        if (QLineEdit* edit = entryBoxOf(w, route.box)) clickThrough(w, *edit);
                    },
                    [&] { invokeActing(w, w.commands.front()); });
            });
            for (const EntryCommand& command : w.commands)
                cases.push_back([&] {
                    return refusedBy(std8(command.name), nullptr, [&] { invokeCommand(w, command); },
                                     [&] { invokeActing(w, command); });
                });
            for (const ElsewhereCommand& c : w.commandsElsewhere)
                cases.push_back([&] {
                    return refusedBy(std8(c.command.name + QStringLiteral(" of another window")), &c,
                                     [&] { invokeElsewhere(w, c); }, [&] { invokeElsewhereActing(w, c); });
                });
            for (const auto& refused : cases)
                if (!refused()) break;
        }
    }
}

// The window's switches of what its boxes stand for (units, an origin, a quantity, a mode): its
// shown, enabled radio buttons, found on the window itself.
std::vector<QAbstractButton*> switchesOf(QWidget& window) {
    std::vector<QAbstractButton*> found;
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
        if (b->isCheckable() && b->autoExclusive() && b->isVisibleTo(&window) && b->isEnabled() &&
            !b->objectName().isEmpty())
            found.push_back(b);
    return found;
}

// The window's numeric boxes the teacher can type into, found on the window itself.
std::vector<NumericEntry*> typableEntriesOf(QWidget& window) {
    std::vector<NumericEntry*> found;
    for (NumericEntry* e : entriesIn(window))
        if (e->box().isVisibleTo(&window) && e->box().isEnabled() && !e->box().isReadOnly() &&
            !e->box().objectName().isEmpty())
            found.push_back(e);
    return found;
}

// One way through a switch: the window prepared, its switches and boxes as the check found them,
// then the teacher's steps; each reports whether it went without a message.
class SwitchCase {
public:
    SwitchCase(EntryCommandWindow& w, std::vector<QString> marked, std::vector<std::pair<QString, QString>> texts)
        : w_(w), marked_(std::move(marked)), texts_(std::move(texts)) {}

    // The window as found, through `elsewhere`'s preparing when the command lies in another window.
    void start(const ElsewhereCommand* elsewhere) {
        if (elsewhere) {
            prepareForElsewhere(w_, *elsewhere);
        } else if (w_.prepare) {
            w_.prepare();
        }
        // The texts before the switches, which check them (an origin that takes no such mass), and
        // after, as the switches convert them.
        restoreTexts();
        w_.ctx->scripted().answerEveryFurtherMessage(Dialogs::Answer::Ok);
        for (const QString& name : marked_) {
            auto* b = w_.window->findChild<QAbstractButton*>(name);
            if (b && b->isVisible() && !b->isChecked()) teacherClick(w_, *b);
        }
        w_.ctx->scripted().answerEveryFurtherMessage(std::nullopt);
        restoreTexts();
        w_.ctx->scripted().clearCalls();
    }
    // `text` typed over the box's and Enter pressed, as the teacher enters a value.
    bool enter(const QString& box, const QString& text) {
        auto* edit = w_.window->findChild<QLineEdit*>(box);
        if (!edit || !edit->isVisible() || !typeWithoutLeaving(*edit, text)) return false;
        return quietly([edit] { QTest::keyClick(edit, Qt::Key_Return); });
    }
    // The switch clicked, unless it is marked.
    bool click(const QString& name) {
        auto* s = w_.window->findChild<QAbstractButton*>(name);
        if (!s || !s->isVisible() || !s->isEnabled()) return false;
        if (s->isChecked()) return true;
        return quietly([&] { teacherClick(w_, *s); }) && s->isChecked();
    }
    // What `act` brought: the first message's text, or nothing.
    std::optional<QString> messageOf(const std::function<void()>& act) {
        w_.ctx->scripted().clearCalls();
        w_.ctx->scripted().answerEveryFurtherMessage(Dialogs::Answer::Ok);
        act();
        w_.ctx->scripted().answerEveryFurtherMessage(std::nullopt);
        const auto& calls = w_.ctx->scripted().calls();
        if (calls.empty()) return std::nullopt;
        return calls.front().text;
    }

private:
    void restoreTexts() {
        for (NumericEntry* e : entriesIn(*w_.window))
            for (const auto& [name, text] : texts_)
                if (e->box().objectName() == name && e->box().text() != text) e->setText(text);
    }
    bool quietly(const std::function<void()>& act) {
        return !messageOf(act) && !::testing::Test::HasFatalFailure();
    }

    EntryCommandWindow& w_;
    std::vector<QString> marked_;
    std::vector<std::pair<QString, QString>> texts_;
};

// Values a box may take under one switch and refuse under another: a few orders of magnitude.
std::vector<QString> switchCandidates(const EntryCommandWindow& w) {
    std::vector<QString> texts;
    for (double v : {0.005, 0.5, 5.0, 300000.0}) texts.push_back(typedText(w, v));
    return texts;
}

// After a switch of units, origin, quantity or mode, every command checks what each box then
// stands for by the rules then in force, whichever order brought the value there:
//   - a value typed and checked, then the switch: where a click through the box refuses it, every
//     declared command refuses it with the same message, and leaves the window's state and the
//     record as they were;
//   - a value the switch refuses when it is typed first, typed after the switch: every declared
//     command refuses it with the switch's message, and leaves them as they were.
// The boxes and switches are found on the window, not declared.
void commandAfterASwitchChecksEachBox(EntryCommandWindow& w) {
    ASSERT_TRUE(w.runState) << "the window declares no run state";
    if (w.prepare) w.prepare();
    // Each switch from each other of its group.
    std::vector<std::pair<QString, QString>> ways;
    std::vector<QString> marked;
    for (QAbstractButton* to : switchesOf(*w.window)) {
        if (to->isChecked()) marked.push_back(to->objectName());
        for (QAbstractButton* from : switchesOf(*w.window))
            if (from != to && from->parentWidget() == to->parentWidget() && from->group() == to->group())
                ways.emplace_back(from->objectName(), to->objectName());
    }
    if (ways.empty()) return;
    std::vector<QString> boxes;
    std::vector<std::pair<QString, QString>> texts;
    for (NumericEntry* e : typableEntriesOf(*w.window)) {
        boxes.push_back(e->box().objectName());
        texts.emplace_back(e->box().objectName(), e->box().text());
    }
    SwitchCase run(w, marked, texts);

    // Every declared command after `steps`: `message` alone, the state and the record as they were.
    const auto everyCommandRefuses = [&](const std::function<bool()>& steps, const QString& message) {
        const auto refusedBy = [&](const std::string& name, const ElsewhereCommand* elsewhere,
                                   const std::function<void()>& invoke) {
            SCOPED_TRACE(name);
            run.start(elsewhere);
            if (::testing::Test::HasFatalFailure()) return;
            if (!steps()) {
                ADD_FAILURE() << "the steps that led to the message went otherwise this time";
                return;
            }
            const QString state = windowState(w);
            const QString record = w.record ? w.record() : QString();
            const std::optional<QString> shown = run.messageOf(invoke);
            if (::testing::Test::HasFatalFailure()) return;
            EXPECT_EQ(std8(shown.value_or(QStringLiteral("(no message)"))), std8(message))
                << "the command did not check the box by the rules in force";
            EXPECT_EQ(std8(windowState(w)), std8(state)) << "the command went on with the refused value";
            if (w.record) {
                EXPECT_EQ(std8(w.record()), std8(record)) << "the refused value reached the record";
            }
        };
        for (const EntryCommand& c : w.commands)
            refusedBy(std8(c.name), nullptr, [&] { invokeCommand(w, c); });
        for (const ElsewhereCommand& c : w.commandsElsewhere)
            refusedBy(std8(c.command.name) + " of another window", &c, [&] { invokeElsewhere(w, c); });
    };
    const auto failed = [] { return ::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure(); };

    for (const auto& way : ways) {
        // Plain names: clang 14 lets no lambda capture a structured binding.
        const auto& from = way.first;
        const auto& to = way.second;
        for (const QString& box : boxes) {
            for (const QString& text : switchCandidates(w)) {
                SCOPED_TRACE(std8(box) + " " + std8(text) + ", " + std8(from) + " to " + std8(to));
                // The value typed and checked, then the switch: refused by a click through the box?
                const auto valueThenSwitch = [&] { return run.click(from) && run.enter(box, text) && run.click(to); };
                run.start(nullptr);
                if (valueThenSwitch()) {
                    auto* edit = w.window->findChild<QLineEdit*>(box);
                    const std::optional<QString> refused =
                        edit && edit->isVisible() ? run.messageOf([&] { clickThrough(w, *edit); }) : std::nullopt;
                    if (refused) {
                        SCOPED_TRACE("typed, checked, then the switch: " + std8(*refused));
                        everyCommandRefuses(valueThenSwitch, *refused);
                    }
                }
                if (failed()) return;
                // The value typed and checked refused by the switch itself: typed after it instead?
                run.start(nullptr);
                if (!run.click(from) || !run.enter(box, text)) continue;
                auto* sw = w.window->findChild<QAbstractButton*>(to);
                const std::optional<QString> switchRefused = run.messageOf([&] { teacherClick(w, *sw); });
                if (!switchRefused) continue;
                SCOPED_TRACE("the switch, then the value it refuses: " + std8(*switchRefused));
                const auto switchThenValue = [&] { return run.click(from) && run.click(to) && run.enter(box, text); };
                // A value the box itself refuses after the switch is its own check's, not the commands'.
                run.start(nullptr);
                if (!switchThenValue()) continue;
                everyCommandRefuses(switchThenValue, *switchRefused);
                if (failed()) return;
            }
        }
    }
}

}  // namespace

void expectPrintStopsAtTheBoxsWarning(TestAppContext& ctx, QWidget& window, const QString& boxName,
                                      const QString& text, const QString& message) {
    auto* edit = window.findChild<QLineEdit*>(boxName);
    ASSERT_NE(edit, nullptr) << "no box " << std8(boxName);
    auto* print = window.findChild<QAction*>(QStringLiteral("Mnu_Print"));
    ASSERT_NE(print, nullptr) << "no print item";
    ASSERT_TRUE(typeWithoutLeaving(*edit, text)) << "the box refuses " << std8(text);
    ctx.scripted().clearCalls();
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    print->trigger();
    EXPECT_EQ(ctx.scripted().pendingAnswers(), 0u) << "the box's message was not shown";
    const auto& calls = ctx.scripted().calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(std8(calls.front().text), std8(message));
    EXPECT_EQ(calls.size(), 1u) << "printing went on after the box's message: " << std8(calls.back().text);
    EXPECT_EQ(programPrintDialog(true), nullptr) << "the print dialog was shown after the box's message";
}

ElsewhereCommand printDialogStart(TestAppContext& ctx, QWidget& window, bool asksForAPrinter) {
    return {.window = [] { return static_cast<QWidget*>(programPrintDialog(true)); },
            .command = {.name = QStringLiteral("Command_Print")},
            .show = [&ctx, &window, asksForAPrinter] {
                if (programPrintDialog(true)) return;
                // The printer is chosen as the dialog first loads: by every dialog where no
                // printer is installed, which takes no figure on Qt's default printer.
                const PrintDialog* made = programPrintDialog(false);
                const QString pdf = ctx.programFolder() + QStringLiteral("/entry-commands.pdf");
                if ((asksForAPrinter || !ctx.printerInstalled()) && (!made || !made->isLoaded()))
                    ctx.scripted().answerPrinter(true, [pdf](QPrinter& p) { testing::setUpPdfPrinter(p, pdf); });
                ctx.scripted().answerEveryFurtherMessage(Dialogs::Answer::Ok);
                auto* print = window.findChild<QAction*>(QStringLiteral("Mnu_Print"));
                ASSERT_NE(print, nullptr) << "no print item";
                print->trigger();
                ctx.scripted().answerEveryFurtherMessage(std::nullopt);
                PrintDialog* shown = programPrintDialog(true);
                ASSERT_NE(shown, nullptr) << "the print dialog is not shown";
                // A dialog that asks for no printer prints on the system's: the PDF file instead.
                testing::setUpPdfPrinter(shown->printer(), pdf);
            }};
}

const std::vector<EntryCommandCheck>& entryCommandChecks() {
    static const std::vector<EntryCommandCheck> checks{
        {"ATypedValueIsWhatTheCommandRuns", typedValueIsWhatTheCommandRuns},
        {"AValueOutOfRangeIsHeldToItsBound", valueOutOfRangeIsHeldToItsBound},
        {"ANumberTooLargeToHoldIsHeldToTheBound", numberTooLargeToHoldIsHeldToTheBound},
        {"AnEmptiedBoxGivesWhatItsRuleGives", emptiedBoxGivesWhatItsRuleGives},
        {"ABarRunsWhatItsBoxShowsAndAClickOnItsThumbChangesNothing", barsRunWhatTheBoxShows},
        {"ABoxTypedInStopsACommandOfAnotherWindowAtItsWarning", boxInAnotherWindowStopsTheCommand},
        {"ValuesThePanelRefusesTogetherStopEveryCommandFromOutsideIt", valuesRefusedTogetherStopTheCommands},
        {"ATypedValueIsThePanelsDraftThatNoTickOrRedrawReads", typedValueStaysThePanelsDraft},
        {"APanelHiddenWithATypedValueDropsIt", hiddenPanelDropsItsDraft},
        {"ACancelAfterACommitFromOutsideThePanelKeepsWhatRuns", cancelAfterACommitFromOutsideKeepsWhatRuns},
        {"AKeystrokeInPassingChangesNoState", keystrokeInPassingChangesNoState},
        {"AKeyTypedAndErasedChangesNoState", keyTypedAndErasedChangesNoState},
        {"AValueRefusedTypedIsRefusedWhenTheProgramWritesIt", valueRefusedTypedIsRefusedWhenTheProgramWritesIt},
        {"ACommandAfterASwitchChecksEachBoxByTheRulesThen", commandAfterASwitchChecksEachBox},
    };
    return checks;
}

}  // namespace tessmoor
