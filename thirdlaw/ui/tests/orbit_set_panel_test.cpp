// The input panel of the orbit-set windows: quantities with their limits and messages, the list
// with Add, Remove and Default, and the current orbit kept inside the list.

#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "common/testing/message_numbers_checks.h"
#include "thirdlaw/ui/tests/orbit_set_fixture.h"

using namespace thirdlaw;
using tessmoor::Dialogs;

namespace {
QString Text(OrbitSetHarness& h, const char* name) { return h.child<QLabel>(name).text(); }

// A click on a row of the list, which enables Remove.
void SelectRow(OrbitSetHarness& h, int row) {
    auto& list = h.child<QListWidget>("List1");
    list.setCurrentRow(row);
    emit list.itemClicked(list.item(row));
}
}  // namespace

struct LimitCase {
    const char* name;
    OrbitSetKind kind;
    const char* quantityItem;
    const char* box;
    const char* typed;
    const char* message;
    const char* title;
    const char* shown;
    bool decimalComma = false;
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class PanelLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(PanelLimits, WarnAndPutTheBoundInTheBox) {
    const LimitCase& c = GetParam();
    OrbitSetHarness h(c.kind);
    h.ctx.setDecimalComma(c.decimalComma);
    h.action(c.quantityItem).trigger();
    ASSERT_TRUE(h.window->panel().isVisible());
    h.ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    h.enter(c.box, QString::fromUtf8(c.typed));
    ASSERT_EQ(h.ctx.scripted().calls().size(), 1u);
    const auto& call = h.ctx.scripted().calls().front();
    EXPECT_EQ(call.text, QString::fromUtf8(c.message));
    EXPECT_EQ(call.title, QString::fromUtf8(c.title));
    EXPECT_EQ(call.icon, Dialogs::Icon::Warning);
    EXPECT_EQ(h.child<QLineEdit>(c.box).text(), QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PanelLimits,
    testing::Values(
        LimitCase{"CPseqAxisSix", OrbitSetKind::CPseq, "Mnu_major", "Text_Velocity", "6",
                  "Допустимые значения лежат в интервале от 0.533 до 5.634", "Большая полуось", "5.634"},
        LimitCase{"CPseqPeriodAboveItsBound", OrbitSetKind::CPseq, "Mnu_period", "Text_Velocity", "13.4",
                  "Допустимые значения лежат в интервале от 0.389 до 13.372", "Период обращения", "13.372"},
        LimitCase{"CPsimSpeedBelow", OrbitSetKind::CPsim, "Mnu_veloc", "Text_Velocity", "0.3",
                  "Допустимые значения лежат в интервале от 0.35 до 1.35", "Начальная скорость", "0.35"},
        LimitCase{"ARsimAxisAbove", OrbitSetKind::ARsim, "Mnu_major", "Text_Semiaxis", "9",
                  "Допустимые значения лежат в интервале от 0.55 до 8.0", "Большая полуось", "8.0"},
        LimitCase{"ARseqPeriodBelow", OrbitSetKind::ARseq, "Mnu_period", "Text_Semiaxis", "0.1",
                  "Допустимые значения лежат в интервале от 0.4 до 20.0", "Период обращения", "0.4"},
        LimitCase{"ARseqEccentricityAbove", OrbitSetKind::ARseq, "Mnu_Change", "Text_Eccs", "0.9",
                  "Допустимые значения лежат в интервале от 0.0 до 0.80", "Эксцентриситет:", "0.8"},
        // The message and the bound are written as the box reads them back: with the locale's separator.
        LimitCase{"CPseqPeriodAboveWithADecimalComma", OrbitSetKind::CPseq, "Mnu_period", "Text_Velocity", "13,4",
                  "Допустимые значения лежат в интервале от 0,389 до 13,372", "Период обращения", "13,372", true},
        LimitCase{"ARsimAxisAboveWithADecimalComma", OrbitSetKind::ARsim, "Mnu_major", "Text_Semiaxis", "9",
                  "Допустимые значения лежат в интервале от 0,55 до 8,0", "Большая полуось", "8,0", true},
        LimitCase{"ARseqEccentricityAboveWithADecimalComma", OrbitSetKind::ARseq, "Mnu_Change", "Text_Eccs", "0,9",
                  "Допустимые значения лежат в интервале от 0,0 до 0,80", "Эксцентриситет:", "0,8", true}),
    [](const auto& info) { return std::string(info.param.name); });

// With the decimal comma, every quantity's message in every orbit-set window names both ends of
// its range as the box takes them typed, typed with real keys and Enter.
TEST(PanelLimits, RangeMessagesWriteTheirNumbersWithTheDecimalComma) {
    const struct {
        OrbitSetKind kind;
        const char* item;
        tessmoor::RefusedTyping typing;
    } cases[] = {
        {OrbitSetKind::CPseq, "Mnu_veloc", {"Text_Velocity", "1,4", "Допустимые значения лежат в интервале от 0,35 до 1,35"}},
        {OrbitSetKind::CPseq, "Mnu_major", {"Text_Velocity", "6", "Допустимые значения лежат в интервале от 0,533 до 5,634"}},
        {OrbitSetKind::CPseq, "Mnu_period", {"Text_Velocity", "14", "Допустимые значения лежат в интервале от 0,389 до 13,372"}},
        {OrbitSetKind::CPsim, "Mnu_veloc", {"Text_Velocity", "0,3", "Допустимые значения лежат в интервале от 0,35 до 1,35"}},
        {OrbitSetKind::ARsim, "Mnu_major", {"Text_Semiaxis", "9", "Допустимые значения лежат в интервале от 0,55 до 8,0"}},
        {OrbitSetKind::ARseq, "Mnu_period", {"Text_Semiaxis", "21", "Допустимые значения лежат в интервале от 0,4 до 20,0"}},
        {OrbitSetKind::ARseq, "Mnu_Change", {"Text_Eccs", "0,9", "Допустимые значения лежат в интервале от 0,0 до 0,80"}},
    };
    for (const auto& c : cases) {
        OrbitSetHarness h(c.kind);
        h.ctx.setDecimalComma(true);
        h.action(c.item).trigger();
        tessmoor::expectMessageNamesNumbersWithTheComma(h.ctx, h.child<QLineEdit>(c.typing.box), c.typing);
    }
}

TEST(PanelValues, EccentricityBarGivesPerihelionDistanceAndSpeed) {
    OrbitSetHarness h(OrbitSetKind::ARsim);
    h.action("Mnu_Change").trigger();
    EXPECT_EQ(h.child<QLineEdit>("Text_Semiaxis").text(), "4.0");
    h.child<QScrollBar>("Scroll_Eccs").setValue(5000);
    EXPECT_EQ(Text(h, "Label_Left1"), "2.000");
    EXPECT_EQ(Text(h, "Label_Right1"), "0.866");
    EXPECT_EQ(Text(h, "Label_Up1"), "8.000");
}

TEST(PanelValues, ATypedPeriodShowsItsAxis) {
    OrbitSetHarness h(OrbitSetKind::ARseq);
    h.action("Mnu_period").trigger();
    h.enter("Text_Semiaxis", "8");
    EXPECT_TRUE(h.ctx.scripted().calls().empty());
    EXPECT_EQ(Text(h, "Label_Up"), "Большая полуось:");
    EXPECT_EQ(Text(h, "Label_Up1"), "4.000");
}

// An axis typed and not yet checked, then the period chosen from "Ввод": the axis is checked as
// an axis first. 9 lies past the axis's 8: its message comes, and the axis stays the quantity;
// 4 is taken, and the period is chosen.
TEST(PanelValues, ATypedAxisIsCheckedAsAnAxisBeforeThePeriodIsChosen) {
    struct Case {
        const char* typed;
        const char* message;  // null when the axis is taken
        const char* marked;
        const char* caption;
    };
    for (const Case& c : {Case{"9", "Допустимые значения лежат в интервале от 0.55 до 8.0", "Mnu_major", "Большая полуось:"},
                          Case{"4", nullptr, "Mnu_period", "Период обращения:"}}) {
        SCOPED_TRACE(c.typed);
        OrbitSetHarness h(OrbitSetKind::ARseq);
        h.action("Mnu_Change").trigger();
        auto& box = h.child<QLineEdit>("Text_Semiaxis");
        box.setFocus(Qt::MouseFocusReason);
        box.selectAll();
        QTest::keyClicks(&box, QString::fromLatin1(c.typed));
        if (c.message) h.ctx.scripted().answerMessage(Dialogs::Answer::Ok);
        h.action("Mnu_period").trigger();
        const auto& calls = h.ctx.scripted().calls();
        if (c.message) {
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].text, QString::fromUtf8(c.message));
        } else {
            EXPECT_TRUE(calls.empty());
        }
        EXPECT_TRUE(h.action(c.marked).isChecked());
        EXPECT_EQ(Text(h, "Label_Input1"), QString::fromUtf8(c.caption));
    }
}

TEST(PanelValues, EmptyEccentricityIsZeroInARseqAndThePreviousValueInARsim) {
    for (OrbitSetKind kind : {OrbitSetKind::ARseq, OrbitSetKind::ARsim}) {
        OrbitSetHarness h(kind);
        h.action("Mnu_Change").trigger();
        h.child<QScrollBar>("Scroll_Eccs").setValue(3000);
        h.enter("Text_Eccs", "");
        const bool zero = kind == OrbitSetKind::ARseq;
        EXPECT_EQ(h.child<QLineEdit>("Text_Eccs").text(), zero ? "0.0" : "0.3");
        EXPECT_DOUBLE_EQ(h.window->panel().editedOrbit().Eccentricity, zero ? 0.0 : 0.3);
    }
}

TEST(PanelValues, AnEmptiedEccentricityShowsZeroWithTheLocalesSeparator) {
    OrbitSetHarness h(OrbitSetKind::ARseq);
    h.ctx.setDecimalComma(true);
    h.action("Mnu_Change").trigger();
    h.child<QScrollBar>("Scroll_Eccs").setValue(3000);
    h.enter("Text_Eccs", "");
    EXPECT_EQ(h.child<QLineEdit>("Text_Eccs").text(), "0,0");
    EXPECT_DOUBLE_EQ(h.window->panel().editedOrbit().Eccentricity, 0.0);
}

TEST(PanelList, AddsInOrderRemovesTheSelectedRowAndRestoresTheDefaults) {
    OrbitSetHarness h(OrbitSetKind::CPsim);
    h.action("Mnu_period").trigger();
    h.enter("Text_Velocity", "5");
    h.button("Command_Add").click();
    auto& list = h.child<QListWidget>("List1");
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.item(2)->text(), "1.288        2.924        5.000");
    EXPECT_FALSE(h.button("Command_Add").isEnabled());

    // Remove acts on the selected row only, and never empties the list.
    h.button("Command_Remove").click();
    EXPECT_EQ(list.count(), 4);
    SelectRow(h, 0);
    h.button("Command_Remove").click();
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(h.window->run().List.orbit(1).Period, 4.0);

    h.button("Command_Default").click();
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(0)->text().left(5), "1.170");
    h.button("Command_Remove").click();
    EXPECT_EQ(list.count(), 3) << "no row is selected after Default";

    h.button("Command_Ok").click();
    EXPECT_FALSE(h.window->panel().isVisible());
    EXPECT_EQ(h.window->run().Bodies.size(), 3u);
}

TEST(PanelList, ASingleOrbitStays) {
    OrbitSetHarness h(OrbitSetKind::ARseq);
    h.action("Mnu_Change").trigger();
    auto& list = h.child<QListWidget>("List1");
    for (int i = 0; i < 5; ++i) {
        SelectRow(h, 0);
        h.button("Command_Remove").click();
    }
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(h.window->run().List.count(), 1);
}

// Removing the current orbit of a sequential run when it is the last of the list left its
// number past the list, and the next set-up read past it.
TEST(PanelList, RemovingTheLastOrbitWhileCurrentKeepsTheCurrentOrbitInTheList) {
    for (OrbitSetKind kind : {OrbitSetKind::ARsim, OrbitSetKind::CPseq, OrbitSetKind::ARseq}) {
        OrbitSetHarness h(kind);
        if (kind == OrbitSetKind::ARsim) {
            h.action("Mnu_Change").trigger();
            h.child<QRadioButton>("Option_Seq").click();
            h.button("Command_Ok").click();
        }
        const int n = h.window->run().List.count();
        // Restart during a run goes on to the next orbit.
        while (h.window->run().List.CurrentOrbit != n) {
            if (!h.window->isRunning()) h.window->go();
            h.button("Command_Restart").click();
        }
        if (h.window->isRunning()) h.window->go();
        h.action("Mnu_Change").trigger();
        SelectRow(h, n - 1);
        h.button("Command_Remove").click();
        EXPECT_EQ(h.window->run().List.count(), n - 1);
        EXPECT_EQ(h.window->run().List.CurrentOrbit, 1) << KindName(kind);
        // A redraw before the panel is accepted, as the sky option makes it.
        h.action("Mnu_Dark").trigger();
        EXPECT_EQ(h.window->run().List.CurrentOrbit, 1);
        h.window->go();
        h.ticks(10);
        EXPECT_TRUE(h.window->isRunning());
    }
}

TEST(PanelLimits, AnEmptiedBoxAfterAClampShowsTheValueAgainWithoutAWarning) {
    // CPseq's axis clamped below puts the bar at v = 0.35, whose axis 0.5326 lies under 0.533.
    OrbitSetHarness h(OrbitSetKind::CPseq);
    h.action("Mnu_major").trigger();
    h.ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    h.enter("Text_Velocity", "0.5");
    ASSERT_EQ(h.ctx.scripted().calls().size(), 1u);
    h.enter("Text_Velocity", "");
    const QString shown = h.child<QLineEdit>("Text_Velocity").text();
    EXPECT_TRUE(shown.startsWith("0.5326")) << shown.toStdString();
    // Enter again, as leaving the box does: the value shown is the window's own.
    h.enter("Text_Velocity", shown);
    EXPECT_EQ(h.ctx.scripted().calls().size(), 1u);
}

// The sequential window's box shows the speed its bar gives to three decimals, and the axis or the
// period made from it likewise: a click through the box, or a key typed and erased there, leaves
// the orbit the bar gave, every digit.
TEST(SequentialPanel, AClickThroughTheBoxOrAKeyTypedAndErasedKeepsTheBarsOrbit) {
    for (const char* quantity : {"Mnu_veloc", "Mnu_major", "Mnu_period"}) {
        SCOPED_TRACE(quantity);
        OrbitSetHarness h{OrbitSetKind::CPseq};
        h.action(quantity).trigger();
        h.window->panel().open();
        auto& bar = h.child<QScrollBar>("Scroll_Velocity");
        bar.setValue(bar.value() + 10);
        const SetOrbit barOrbit = h.window->panel().editedOrbit();
        auto& box = h.child<QLineEdit>("Text_Velocity");
        QTest::mouseClick(&box, Qt::LeftButton);
        QTest::mouseClick(&h.child<QListWidget>("List1"), Qt::LeftButton);
        EXPECT_EQ(h.window->panel().editedOrbit().Speed, barOrbit.Speed) << "a click through the box";
        QTest::mouseClick(&box, Qt::LeftButton);
        QTest::keyClick(&box, Qt::Key_End);
        QTest::keyClick(&box, Qt::Key_5);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_EQ(h.window->panel().editedOrbit().Speed, barOrbit.Speed) << "a key typed and erased";
        EXPECT_EQ(h.window->panel().editedOrbit().SemiAxis, barOrbit.SemiAxis);
    }
}
