/*
 * Tests typed input on the period-law window. A value typed for the initial speed, the semi-major
 * axis or the period is either taken or clamped to its range with a warning, and the speed scroll
 * bar follows. The ranges are linked: a speed of 0.35–1.37 gives an axis of 1/(2 − v²) =
 * 0.533–8.123, and a period of a^1.5 = 0.389–23.153. The tests also cover the key filter for the
 * locale's decimal separator, paste filtering, switching quantities with an unchecked value, and
 * Enter moving focus to Restart.
 */
#include "thirdlaw/ui/tests/period_law_test_support.h"

#include "common/testing/message_numbers_checks.h"
#include "common/testing/patient_wait.h"
#include "common/ui/numeric_entry.h"
#include "thirdlaw/model/period_law_inputs.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>

namespace thirdlaw {
namespace {

// One row of the input table. A null message also means a null title, with no dialog expected.
struct InputCase {
    const char* name;
    const char* menuItem;  // the edited quantity
    const char* typed;
    const char* message;   // the warning, or null when the value is taken
    const char* title;
    const char* boxAfter;
    int barAfter;
};
// Lets gtest print a failing parameter by its case name instead of as raw bytes.
void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

class PeriodLawInputs : public PeriodLawWindowTest, public ::testing::WithParamInterface<InputCase> {};

// The menu item chooses the edited quantity, and an Ok answer is queued before validate() so the
// warning can return. After validating, the box shows the taken or clamped value and the bar has
// moved to match.
TEST_P(PeriodLawInputs, AreTakenOrClampedToTheBarsEndWithTheirMessage) {
    const InputCase& c = GetParam();
    find<QAction>(c.menuItem)->trigger();
    if (c.message) ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
    box().setText(QString::fromUtf8(c.typed));
    window().velocityEntry().validate();
    const auto& calls = ctx_.scripted().calls();
    if (c.message) {
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(calls[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(calls[0].icon, tessmoor::Dialogs::Icon::Warning);
    } else {
        EXPECT_TRUE(calls.empty());
    }
    EXPECT_EQ(box().text(), QString::fromUtf8(c.boxAfter));
    EXPECT_EQ(find<QScrollBar>("Scroll_Velocity")->value(), c.barAfter);
    // Only refused input is checked here: a warning must leave the entry marked as changed since
    // it was last used.
    EXPECT_TRUE(window().velocityEntry().changedSinceUsed() || !c.message);
}

// The bar gives the speed five decimals, the box shows three: clicking into the box and leaving
// it without typing changes neither the speed nor the bar.
TEST_F(PeriodLawWindowTest, ABoxPassedWithoutTypingKeepsTheBarsSpeed) {
    // The bar holds the speed to five decimals but the box shows three. Focus passing through the
    // box without typing must not round the speed or move the bar.
    QScrollBar& bar = *find<QScrollBar>("Scroll_Velocity");
    bar.setValue(24691);
    const double speed = state().InitialSpeed;
    ASSERT_EQ(speed, 24691 / kSpeedBarFactor);
    window().activateWindow();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&window()));
    QTest::mouseClick(&box(), Qt::LeftButton);
    ASSERT_TRUE(box().hasFocus());
    bar.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(state().InitialSpeed, speed);
    EXPECT_EQ(bar.value(), 24691);
    EXPECT_TRUE(ctx_.scripted().calls().empty());
}

// The bar values follow speed × 20000: speed 1 gives 20000, 1.37 gives 27400, 0.35 gives 7000, and
// an axis of 2 gives speed √1.5 = 1.2247 and a bar of 24495. An empty box or a lone separator
// restores the shown value "4.0" without a warning.
INSTANTIATE_TEST_SUITE_P(
    Table, PeriodLawInputs,
    ::testing::Values(
        InputCase{"AxisTwo", "Mnu_major", "2", nullptr, nullptr, "2.0", 24495},
        InputCase{"AxisAtItsUpperBound", "Mnu_major", "8.123", nullptr, nullptr, "8.123", 27400},
        InputCase{"AxisAboveItsBound", "Mnu_major", "8.124", "Admissible values are between 0.533 and 8.123",
                  "Semimajor Axis", "8.123", 27400},
        InputCase{"AxisBelowItsBound", "Mnu_major", "0.5", "Admissible values are between 0.533 and 8.123",
                  "Semimajor Axis", "0.533", 7000},
        // a = 0.39^(2/3) = 0.5338, v = sqrt(2 - 1/a) = 0.35585.
        InputCase{"PeriodJustAdmitted", "Mnu_period", "0.39", nullptr, nullptr, "0.39", 7117},
        InputCase{"PeriodBelowItsBound", "Mnu_period", "0.3885", "Admissible values are between 0.389 and 23.153",
                  "Period of Revolution", "0.389", 7000},
        InputCase{"PeriodAboveItsBound", "Mnu_period", "24", "Admissible values are between 0.389 and 23.153",
                  "Period of Revolution", "23.153", 27400},
        InputCase{"SpeedOne", "Mnu_veloc", "1", nullptr, nullptr, "1.0", 20000},
        InputCase{"SpeedAboveItsBound", "Mnu_veloc", "1.5", "Admissible values are between 0.35 and 1.37",
                  "Initial Velocity", "1.37", 27400},
        InputCase{"SpeedBelowItsBound", "Mnu_veloc", "0.3", "Admissible values are between 0.35 and 1.37",
                  "Initial Velocity", "0.35", 7000},
        InputCase{"EmptyBoxShowsTheValueAgain", "Mnu_major", "", nullptr, nullptr, "4.0", 26457},
        InputCase{"LoneSeparatorShowsTheValueAgain", "Mnu_major", ".", nullptr, nullptr, "4.0", 26457}),
    [](const auto& info) { return std::string(info.param.name); });

// An axis of 2 gives v² = 2 − 1/2 = 1.5 and a period of 2^1.5 = 2.8284271, shown as speed √1.5 =
// 1.225. These exact values must not be replaced by ones read back from the rounded bar position.
TEST_F(PeriodLawWindowTest, AnAxisOfTwoKeepsItsExactQuantitiesNotTheBarsRoundedOnes) {
    box().setText(QStringLiteral("2"));
    window().velocityEntry().validate();
    EXPECT_EQ(state().SemiMajorAxis, 2.0f);
    EXPECT_EQ(state().SpeedSquared, 1.5f);
    EXPECT_NEAR(state().OrbitPeriod, 2.8284271, 1e-7);
    EXPECT_EQ(text("LabelAA"), QStringLiteral("1.225"));
}

// The bar already stands at its top end, 27400, yet typing 1.5 must still warn once and clamp the
// speed to 1.37.
TEST_F(PeriodLawWindowTest, ASpeedAboveTheBoundWarnsAlsoWhenTheBarStandsAtItsEnd) {
    find<QAction>("Mnu_veloc")->trigger();
    find<QScrollBar>("Scroll_Velocity")->setValue(27400);
    ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
    box().setText(QStringLiteral("1.5"));
    window().velocityEntry().validate();
    EXPECT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(state().InitialSpeed, 1.37);
}

TEST_F(PeriodLawWindowTest, AnEmptiedBoxAfterAClampShowsTheValueAgainWithoutAWarning) {
    // The clamp puts the speed bar at its end, whose axis 0.5326 lies under the axis's own bound.
    for (const char* emptied : {"", "."}) {
        // An axis of 0.5 is clamped with one warning. At the speed bar's lower end, 0.35, the axis
        // is 1/(2 − 0.1225) = 0.5326.
        find<QAction>("Mnu_major")->trigger();
        ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
        box().setText(QStringLiteral("0.5"));
        window().velocityEntry().validate();
        ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
        box().setText(QString::fromUtf8(emptied));
        QTest::keyClick(&box(), Qt::Key_Return);
        // Leaving the box validates once more.
        window().velocityEntry().validate();
        EXPECT_EQ(ctx_.scripted().calls().size(), 1u) << "after \"" << emptied << "\"";
        EXPECT_TRUE(box().text().startsWith(QStringLiteral("0.5326"))) << box().text().toStdString();
        // Calls are cleared so that each emptied text starts with a fresh count.
        ctx_.scripted().clearCalls();
    }
}

// The period box starts at "8.000". That is an axis of 8^(2/3) = 4 and a speed of √(2 − 0.25) =
// 1.323, which LabelBB still shows after the quantity is chosen again.
TEST_F(PeriodLawWindowTest, ChoosingTheQuantityAlreadyEditedChangesNothing) {
    find<QAction>("Mnu_period")->trigger();
    EXPECT_EQ(box().text(), QStringLiteral("8.000"));
    box().setText(QStringLiteral("5"));
    find<QAction>("Mnu_period")->trigger();
    EXPECT_TRUE(find<QAction>("Mnu_period")->isChecked());
    EXPECT_EQ(box().text(), QStringLiteral("5"));
    EXPECT_EQ(text("LabelM"), QString::fromUtf8("Период обращения:"));
    EXPECT_EQ(text("LabelBB"), QStringLiteral("1.323"));
}

// A value typed as the semi-major axis and not yet checked, then another quantity chosen from
// "Ввод": the value is checked as the axis it was typed as, taken or refused with its message, and
// never lost without a word. Refused, the axis stays the edited quantity.
TEST_F(PeriodLawWindowTest, ATypedValueIsCheckedAsItsQuantityBeforeAnotherIsChosen) {
    // One typed axis with its expected result: the warning or null, the item checked afterwards,
    // the box text and the stored axis.
    struct Case {
        const char* typed;
        const char* message;  // null when the axis is taken
        const char* markedAfter;
        const char* boxAfter;
        double axisAfter;
    };
    // An axis of 2 is a period of 2^1.5 = 2.828; 9 lies past the axis's 8.123, which it is held to.
    for (const Case& c : {Case{"2", nullptr, "Mnu_period", "2.828", 2.0},
                          Case{"9", "Admissible values are between 0.533 and 8.123", "Mnu_major", "8.123", 8.1235}}) {
        SCOPED_TRACE(c.typed);
        find<QAction>("Mnu_major")->trigger();
        box().setFocus(Qt::MouseFocusReason);
        box().selectAll();
        QTest::keyClicks(&box(), QString::fromLatin1(c.typed));
        ctx_.scripted().clearCalls();
        if (c.message) ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
        // Choosing the period checks the pending text as an axis. An axis of 2 is taken and the
        // box switches to its period; 9 is refused and clamped to 8.1235, and the axis stays the
        // edited quantity.
        find<QAction>("Mnu_period")->trigger();
        const auto& calls = ctx_.scripted().calls();
        if (c.message) {
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].text, QString::fromUtf8(c.message));
        } else {
            EXPECT_TRUE(calls.empty());
        }
        // Exactly one of the three quantity items, markedAfter, must be checked.
        for (const char* item : {"Mnu_veloc", "Mnu_major", "Mnu_period"})
            EXPECT_EQ(find<QAction>(item)->isChecked(), std::string_view(item) == c.markedAfter) << item;
        EXPECT_EQ(box().text(), QString::fromLatin1(c.boxAfter));
        EXPECT_NEAR(state().SemiMajorAxis, c.axisAfter, 1e-4);
    }
}

// Keys typed in one locale, and the box text that is expected to remain.
struct KeyCase {
    const char* name;
    bool comma;
    const char* keys;
    const char* text;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class PeriodLawKeyFilter : public PeriodLawCases<KeyCase> {};

// The locale is set before start(), and the program's DecimalCommaFlag must follow it. Keys are
// then typed into a cleared, focused box.
TEST_P(PeriodLawKeyFilter, PassesDigitsAndOneSeparatorOfTheLocalesKind) {
    ctx_.setDecimalComma(GetParam().comma);
    start();
    EXPECT_EQ(program_->shared().DecimalCommaFlag, tessmoor::AsFlag(GetParam().comma));
    box().clear();
    box().setFocus();
    QTest::keyClicks(&box(), QString::fromUtf8(GetParam().keys));
    EXPECT_EQ(box().text(), QString::fromUtf8(GetParam().text));
}

// Only the locale's separator is kept and only the first one of it; minus signs and letters are
// dropped.
INSTANTIATE_TEST_SUITE_P(Keys, PeriodLawKeyFilter,
                         ::testing::Values(KeyCase{"CommaDroppedInPointLocale", false, "1,5", "15"},
                                           KeyCase{"SecondPointDropped", false, "1.5.2", "1.52"},
                                           KeyCase{"PointDroppedInCommaLocale", true, "1.5", "15"},
                                           KeyCase{"CommaTakenInCommaLocale", true, "1,5,2", "1,52"},
                                           KeyCase{"NoMinusNorLetters", false, "-2a", "2"}),
                         [](const auto& info) { return std::string(info.param.name); });

// With the decimal comma, each quantity's message names both ends of its range as the box takes
// them typed.
TEST_F(PeriodLawWindowTest, RangeMessagesWriteTheirNumbersWithTheDecimalComma) {
    // With the decimal comma, each quantity's refusal message must write both range ends with a
    // comma.
    ctx_.setDecimalComma(true);
    start();
    window().show();
    const struct {
        const char* item;
        tessmoor::RefusedTyping typing;
    } cases[] = {
        {"Mnu_veloc", {"Text_Velocity", "1,5", "Admissible values are between 0,35 and 1,37"}},
        {"Mnu_major", {"Text_Velocity", "9", "Admissible values are between 0,533 and 8,123"}},
        {"Mnu_period", {"Text_Velocity", "0,2", "Admissible values are between 0,389 and 23,153"}},
    };
    for (const auto& c : cases) {
        find<QAction>(c.item)->trigger();
        tessmoor::expectMessageNamesNumbersWithTheComma(ctx_, box(), c.typing);
    }
}

// Pasted "1e3" could not be typed, so it is refused and the selected text stays. "2.5" replaces
// the selection.
TEST_F(PeriodLawWindowTest, PastedTextThatCouldNotBeTypedIsRefused) {
    box().setText(QStringLiteral("4.000"));
    box().selectAll();
    QApplication::clipboard()->setText(QStringLiteral("1e3"));
    box().paste();
    EXPECT_EQ(box().text(), QStringLiteral("4.000"));
    box().selectAll();
    QApplication::clipboard()->setText(QStringLiteral("2.5"));
    box().paste();
    EXPECT_EQ(box().text(), QStringLiteral("2.5"));
}

}  // namespace
}  // namespace thirdlaw

namespace thirdlaw {
namespace {

// Enter on an accepted axis stores it and moves focus to Command_Restart. Enter on a refused 9
// clamps the box to 8.123 and keeps focus in the box.
TEST_F(PeriodLawWindowTest, EnterTakesTheValueAndMovesOnToRestartUnlessItIsRefused) {
    QApplication::setActiveWindow(&window());
    box().setFocus();
    box().setText(QStringLiteral("2"));
    QTest::keyClick(&box(), Qt::Key_Return);
    EXPECT_EQ(state().SemiMajorAxis, 2.0f);
    EXPECT_EQ(QApplication::focusWidget(), find<QPushButton>("Command_Restart"));

    box().setFocus();
    box().setText(QStringLiteral("9"));
    ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
    QTest::keyClick(&box(), Qt::Key_Return);
    EXPECT_EQ(box().text(), QStringLiteral("8.123"));
    EXPECT_EQ(QApplication::focusWidget(), &box());
}

}  // namespace
}  // namespace thirdlaw
