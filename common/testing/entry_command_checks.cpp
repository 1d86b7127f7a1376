#include "common/testing/entry_command_checks.h"

#include "common/core/numbers.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QWidget>

#include <cmath>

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

namespace {

std::string std8(const QString& text) { return text.toStdString(); }

// A value as a user types it, with the locale's separator.
QString typedText(const EntryCommandWindow& w, double value) {
    QString text = QString::number(value, 'f', 6);
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    if (w.ctx->decimalComma()) text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QLineEdit* entryBoxOf(const EntryCommandWindow& w, const EntryBox& box) {
    auto* edit = w.window->findChild<QLineEdit*>(box.name);
    EXPECT_NE(edit, nullptr) << "no box " << std8(box.name);
    return edit;
}

void invokeCommand(const EntryCommandWindow& w, const EntryCommand& command) {
    if (command.invoke) {
        command.invoke();
        return;
    }
    if (auto* button = w.window->findChild<QAbstractButton*>(command.name)) {
        button->click();
        return;
    }
    if (auto* item = w.window->findChild<QAction*>(command.name)) {
        item->trigger();
        return;
    }
    ADD_FAILURE() << "no command " << std8(command.name);
}

// Types `text` over the whole of the box's text as the user does, and stays in the box: nothing
// validates it. False when the box refuses such a text (a length limit, a minus it takes not).
bool typeWithoutLeaving(QLineEdit& box, const QString& text) {
    box.setFocus();
    box.selectAll();
    if (text.isEmpty()) {
        box.del();
    } else {
        box.insert(text);
    }
    return box.text() == text;
}

bool nearEnough(double actual, double expected, double tolerance) {
    return std::abs(actual - expected) <= tolerance * std::max(1.0, std::abs(expected));
}

// Each box with each command, the window prepared before each.
template <class Case>
void forEachPair(EntryCommandWindow& w, Case&& run) {
    ASSERT_FALSE(w.boxes.empty());
    ASSERT_FALSE(w.commands.empty());
    for (const EntryBox& box : w.boxes) {
        for (const EntryCommand& command : w.commands) {
            SCOPED_TRACE(std8(box.name + QStringLiteral(" then ") + command.name));
            if (w.prepare) w.prepare();
            QLineEdit* edit = entryBoxOf(w, box);
            if (!edit) return;
            run(box, command, *edit);
        }
    }
}

// Types `text`, out of range, and invokes the command: the box's message once, then the model
// holds `bound`.
void expectHeldToBound(EntryCommandWindow& w, const EntryBox& box, const EntryCommand& command, QLineEdit& edit,
                       const QString& text, double bound, const QString& message) {
    SCOPED_TRACE("typed " + std8(text.left(12)) + (text.size() > 12 ? "..." : ""));
    if (!typeWithoutLeaving(edit, text)) return;  // the box takes no such text
    w.ctx->scripted().clearCalls();
    w.ctx->scripted().answerMessage(Dialogs::Answer::Ok);
    if (w.commandsCheckFurther) w.ctx->scripted().answerEveryFurtherMessage(Dialogs::Answer::Ok);
    invokeCommand(w, command);
    w.ctx->scripted().answerEveryFurtherMessage(std::nullopt);
    EXPECT_EQ(w.ctx->scripted().pendingAnswers(), 0u) << "the box's message was not shown";
    const auto& calls = w.ctx->scripted().calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(std8(calls.front().text), std8(message));
    if (calls.size() > 1) return;  // the command's own check of the values together had its say
    EXPECT_TRUE(nearEnough(box.model(), bound, box.tolerance)) << "the model holds " << box.model() << ", not " << bound;
}

// The value of what the box shows, in the locale's notation.
std::optional<double> shownValue(const EntryCommandWindow& w, const QLineEdit& edit) {
    return parseLocaleNumber(edit.text().toStdString(), w.ctx->decimalComma());
}

// An angle box: `value`, beyond the range, typed and the command invoked: no message, and the
// model and the box hold the value brought into the range by whole turns.
void expectFolded(EntryCommandWindow& w, const EntryBox& box, const EntryCommand& command, QLineEdit& edit,
                  double value) {
    const QString text = typedText(w, value);
    SCOPED_TRACE("typed " + std8(text));
    if (!typeWithoutLeaving(edit, text)) return;
    w.ctx->scripted().clearCalls();
    invokeCommand(w, command);
    EXPECT_TRUE(w.ctx->scripted().calls().empty()) << "a message for an angle that folds";
    double folded = value;
    while (folded > box.maximum) folded -= *box.turn;
    while (folded < box.minimum) folded += *box.turn;
    EXPECT_TRUE(nearEnough(box.model(), folded, box.tolerance)) << "the model holds " << box.model() << ", not "
                                                                << folded;
    const std::optional<double> shown = shownValue(w, edit);
    EXPECT_TRUE(shown && nearEnough(*shown, folded, 1e-4)) << "the box shows " << std8(edit.text());
}

// An angle box: a number too large to hold brings the box's message, if it has one, and changes
// nothing.
void expectTooLargeRefused(EntryCommandWindow& w, const EntryBox& box, const EntryCommand& command, QLineEdit& edit) {
    const double before = box.model();
    if (!typeWithoutLeaving(edit, QString(400, QLatin1Char('9')))) return;
    w.ctx->scripted().clearCalls();
    if (!box.aboveMessage.isEmpty()) w.ctx->scripted().answerMessage(Dialogs::Answer::Ok);
    invokeCommand(w, command);
    const auto& calls = w.ctx->scripted().calls();
    if (box.aboveMessage.isEmpty()) {
        EXPECT_TRUE(calls.empty()) << "a message for a box that has none";
    } else {
        EXPECT_EQ(w.ctx->scripted().pendingAnswers(), 0u) << "the box's message was not shown";
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(std8(calls.front().text), std8(box.aboveMessage));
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
        ASSERT_TRUE(typeWithoutLeaving(edit, text));
        w.ctx->scripted().clearCalls();
        invokeCommand(w, command);
        EXPECT_TRUE(w.ctx->scripted().calls().empty()) << "a message for a value in range";
        EXPECT_TRUE(nearEnough(box.model(), value, box.tolerance)) << "the model holds " << box.model();
    });
}

void valueOutOfRangeIsHeldToItsBound(EntryCommandWindow& w) {
    forEachPair(w, [&w](const EntryBox& box, const EntryCommand& command, QLineEdit& edit) {
        if (box.turn) {
            expectFolded(w, box, command, edit, box.minimum - 1);
            if (w.prepare) w.prepare();
            expectFolded(w, box, command, edit, box.maximum + 1);
            return;
        }
        const double below = box.minimum > 0 ? 0 : box.minimum - 1;
        expectHeldToBound(w, box, command, edit, typedText(w, below), box.minimum, box.belowMessage);
        if (::testing::Test::HasFatalFailure()) return;
        if (w.prepare) w.prepare();
        expectHeldToBound(w, box, command, edit, typedText(w, box.maximum + 1), box.maximum, box.aboveMessage);
    });
}

void numberTooLargeToHoldIsHeldToTheBound(EntryCommandWindow& w) {
    forEachPair(w, [&w](const EntryBox& box, const EntryCommand& command, QLineEdit& edit) {
        if (box.turn) {
            expectTooLargeRefused(w, box, command, edit);
            return;
        }
        expectHeldToBound(w, box, command, edit, QString(400, QLatin1Char('9')), box.maximum, box.aboveMessage);
    });
}

void emptiedBoxGivesWhatItsRuleGives(EntryCommandWindow& w) {
    forEachPair(w, [&w](const EntryBox& box, const EntryCommand& command, QLineEdit& edit) {
        const double before = box.model();
        if (!typeWithoutLeaving(edit, QString())) return;
        w.ctx->scripted().clearCalls();
        invokeCommand(w, command);
        EXPECT_TRUE(w.ctx->scripted().calls().empty()) << "a message for an emptied box";
        const double expected = box.emptyGives.value_or(before);
        EXPECT_TRUE(nearEnough(box.model(), expected, box.tolerance)) << "the model holds " << box.model() << ", not "
                                                                << expected;
        EXPECT_FALSE(edit.text().isEmpty()) << "the box stays empty";
    });
}

}  // namespace

const std::vector<EntryCommandCheck>& entryCommandChecks() {
    static const std::vector<EntryCommandCheck> checks{
        {"ATypedValueIsWhatTheCommandRuns", typedValueIsWhatTheCommandRuns},
        {"AValueOutOfRangeIsHeldToItsBound", valueOutOfRangeIsHeldToItsBound},
        {"ANumberTooLargeToHoldIsHeldToTheBound", numberTooLargeToHoldIsHeldToTheBound},
        {"AnEmptiedBoxGivesWhatItsRuleGives", emptiedBoxGivesWhatItsRuleGives},
    };
    return checks;
}

}  // namespace tessmoor
