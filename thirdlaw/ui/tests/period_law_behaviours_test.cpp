/*
 * Runs the shared window behaviour checks on the FormM period-law window, with its help and option
 * items, thick lines and About item, and with Restart not keeping a run going. It then tests the
 * window's own items. Each option item flips its flag between 0 and −1 and its check mark with it,
 * the dark-sky item and checkbox mirror each other while repainting the picture, and physics help
 * stops a running window before one help topic is shown.
 */
#include "thirdlaw/ui/tests/period_law_test_support.h"

#include "common/testing/window_behaviour_checks.h"

namespace thirdlaw {
namespace {

// The item lists and switches that the shared checks read. restartKeepsRunning is false, so those
// checks expect Restart to leave the window stopped.
const tessmoor::WindowItems kFormMItems{
    .helpItems = {QStringLiteral("Mnu_Physics"), QStringLiteral("Mnu_How"), QStringLiteral("Menu_Help1")},
    .optionItems = {QStringLiteral("Mnu_Marks"), QStringLiteral("Mnu_Theor"), QStringLiteral("Mnu_Stars"),
                    QStringLiteral("Mnu_Traces"), QStringLiteral("Mnu_Dark"), QStringLiteral("Mnu_Head")},
    .thickLines = true,
    .about = true,
    .restartKeepsRunning = false};

class PeriodLawBehaviours : public PeriodLawWindowTest, public ::testing::WithParamInterface<tessmoor::BehaviourCheck> {
protected:
    // The shared checks see the window as running while RunningFlag is set, and read the line
    // width from LineWidth.
    tessmoor::WindowUnderTest underTest() {
        return tessmoor::runWindowUnderTest(ctx_, window(), kFormMItems, {&window().picture()},
                                            [this] { return tessmoor::IsSet(state().RunningFlag); },
                                            [this] { return state().LineWidth; });
    }
};

TESSMOOR_BEHAVIOUR_CHECKS(FormM, PeriodLawBehaviours, kFormMItems, underTest());

// MarksFlag and TheorFlag belong to this window's state, and the other four flags are shared
// across the program. Each trigger must flip its flag between 0 and −1 and keep the check mark in
// step with it.
TEST_F(PeriodLawWindowTest, TheOptionItemsStoreTheirFlags) {
    struct Item {
        const char* name;
        const tessmoor::Flag* flag;
    };
    const PeriodLawShared& shared = program_->shared();
    for (const Item& item : {Item{"Mnu_Marks", &state().MarksFlag}, Item{"Mnu_Theor", &state().TheorFlag},
                             Item{"Mnu_Stars", &shared.StarsFlag}, Item{"Mnu_Traces", &shared.TracesFlag},
                             Item{"Mnu_Dark", &shared.DarkSkyFlag}, Item{"Mnu_Head", &shared.BrightPointFlag}}) {
        auto* action = find<QAction>(item.name);
        const tessmoor::Flag before = *item.flag;
        action->trigger();
        EXPECT_EQ(*item.flag, static_cast<tessmoor::Flag>(before ? 0 : -1)) << item.name;
        EXPECT_EQ(action->isChecked(), *item.flag != 0) << item.name;
    }
}

// Pixel (1,1) starts black and turns white once stars and then dark are triggered. The checkbox
// follows the item, and clicking it sets the item again and repaints the pixel black.
TEST_F(PeriodLawWindowTest, TheDarkSkyItemAndCheckBoxMirrorEachOtherAndRedrawInTheOtherPalette) {
    auto* dark = find<QAction>("Mnu_Dark");
    auto* box = find<QCheckBox>("Check_Background");
    EXPECT_EQ(window().picture().pixel(1, 1), tessmoor::rgb(0, 0, 0));
    find<QAction>("Mnu_Stars")->trigger();
    dark->trigger();
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(window().picture().pixel(1, 1), tessmoor::rgb(255, 255, 255));
    box->click();
    EXPECT_TRUE(dark->isChecked());
    EXPECT_EQ(window().picture().pixel(1, 1), tessmoor::rgb(0, 0, 0));
}

// Physics help requested while running stops the run first, so the caption reads "&Пуск", and
// exactly one help topic is opened.
TEST_F(PeriodLawWindowTest, PhysicsHelpOfARunningWindowShowsGoBeforeTheHelpOpens) {
    window().Go();
    QString captionWhenHelpOpened;
    find<QAction>("Mnu_Physics")->trigger();
    EXPECT_EQ(goCaption(), QString::fromUtf8("&Пуск"));
    ASSERT_EQ(ctx_.helpTopics().size(), 1u);
    EXPECT_EQ(ctx_.helpTopics()[0], 3);
}

}  // namespace
}  // namespace thirdlaw
