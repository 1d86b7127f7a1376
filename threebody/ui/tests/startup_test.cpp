// The start-up of quessel: defaults, the automatic accept, the panel in front of the view.

#include <QWidget>

#include "common/core/example_set.h"
#include "common/testing/test_app_context.h"
#include "common/ui/window_kit.h"
#include "threebody/quessel/model/quessel_example.h"

#include "threebody/quessel/ui/tests/quessel_test_support.h"

namespace threebody::testing {
namespace {

TEST_F(StartedQuessel, StartUpOpensTheHeavyStarViewWithBothMagnifiedWindowsWanted) {
    const ThreeBodyState& s = state();
    EXPECT_EQ(s.ViewFlags, (std::array<Flag, view::Count>{kTrue, kFalse, kFalse, kFalse, kFalse, kFalse}));
    EXPECT_EQ(s.LightAuxFlag, kTrue);
    EXPECT_EQ(s.HeavyAuxFlag, kTrue);
    EXPECT_EQ(s.OriginLightFlag, kTrue);
    EXPECT_EQ(s.OriginHeavyFlag, kFalse);
    EXPECT_EQ(s.OriginCentreFlag, kFalse);
    EXPECT_EQ(s.MarksStyle, 12);
    EXPECT_EQ(s.MarksPerPeriod, 12);
    EXPECT_EQ(s.SubstepsPerTick, 85);
    // round(800/sqrt(0.24)) = 1633 ticks a revolution, over 12 marks.
    EXPECT_EQ(s.TicksPerMark, 136);
    EXPECT_EQ(s.AutoOkFlag, kTrue);
    EXPECT_EQ(s.NewParamsFlag, kTrue);
    EXPECT_EQ(s.PreRunFlag, 0) << "the start-up clears it after its accept";
    EXPECT_GT(s.ScreenWidth, 0);
    EXPECT_GT(s.ScreenHeight, 0);

    EXPECT_EQ(views_->calls(), startUpViewCalls());
    EXPECT_EQ(views_->pictureBackColor(), tessmoor::colors::black);
    EXPECT_EQ(views_->pictureForeColor(), tessmoor::colors::white);
    EXPECT_TRUE(panel().isVisible()) << "shown again in front of the view";
    EXPECT_TRUE(ctx_.scripted().calls().empty());
}

TEST_F(StartedQuessel, StartUpFillsThePanelWithTheDefaults) {
    expectEntries({
        {"Text_Mass", "Scroll_Mass", "0.5", 5000},
        {"Text_Velpl", "Scroll_Velpl", "1.0", 10000},
        {"Text_Distance", "Scroll_Distance", "0.24", 240},
        {"Text_Angle", "Scroll_Angle", "0.0", 0},
        {"Text_Velsat", "Scroll_Velsat", "1.0", 10000},
        {"Text_Angvel", "Scroll_Angvel", "90.0", 9000},
        {"Text_StarRadius", "Scroll_StarRadius", "0.015", 1500},
        {"Text_PlanetRadius", "Scroll_PlanetRadius", "0.015", 1500},
    });
    EXPECT_TRUE(find<QCheckBox>("Check_Helio").isChecked());
    EXPECT_FALSE(find<QCheckBox>("Check_Geo").isChecked());
    EXPECT_FALSE(find<QCheckBox>("Check_Center").isChecked());
    EXPECT_TRUE(find<QRadioButton>("Option_Geo").isChecked());
    EXPECT_EQ(find<QLabel>("Label_Distance").text(), QStringLiteral("Расст. планета -- звезда:"));
    EXPECT_EQ(find<QLabel>("Label_Units").text(), QStringLiteral("(в ед. круговой скор. планеты)"));
    EXPECT_EQ(panel().windowTitle(), QStringLiteral(" quessel -- ввод параметров"));
    EXPECT_EQ(panel().PanelSnapshot(), (SettingsPanel::Snapshot{0.5, 1, 0.24, 0, 1, 90, 0.015, 0.015}));
}

TEST_F(QuesselBeforeStart, DecimalCommaLocaleWritesTheBoxesWithCommas) {
    ctx_.setDecimalComma(true);
    start();
    EXPECT_TRUE(state().Print.DecimalCommaFlag);
    EXPECT_EQ(box("Text_Mass").text(), QStringLiteral("0,5"));
    EXPECT_EQ(box("Text_StarRadius").text(), QStringLiteral("0,015"));
    EXPECT_EQ(state().TicksPerMark, 136);
}

TEST_F(QuesselBeforeStart, CommandLineNumberStartsOnThatExampleOfTheBasicSet) {
    const tessmoor::ExampleSet basic = copiedShippedSet("quessa1.dat", quessel::ExampleFormat());
    ASSERT_GE(basic.examples.size(), 3u);
    ctx_.setArguments({QStringLiteral("3")});
    start();
    ThreeBodyState copy = state();
    EXPECT_EQ(quessel::CreateExampleRecord(copy), *tessmoor::exampleValues<quessel::ExampleRecord>(basic.examples[2]));
    EXPECT_EQ(state().AutoOkFlag, kTrue) << "the example was accepted at once";
    EXPECT_FALSE(panel().isVisible()) << "the example's view runs without the panel in front";
    EXPECT_TRUE(ctx_.scripted().calls().empty());
}

TEST_F(QuesselBeforeStart, CommandLineNumberBeyondTheSetSaysSoAndShowsThePanel) {
    ASSERT_TRUE(copyShippedFiles(ctx_, {QStringLiteral("quessa1.dat")}));
    ctx_.setArguments({QStringLiteral("999")});
    ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
    start();
    EXPECT_TRUE(panel().isVisible());
    EXPECT_EQ(state().PreRunFlag, 0);
    EXPECT_EQ(state().InputDistance, 0.24) << "the defaults stay";
}

TEST_F(StartedQuessel, ClosingThePanelEndsTheProgram) {
    panel().close();
    EXPECT_TRUE(ctx_.quitRequested());
    EXPECT_TRUE(panel().isVisible()) << "the close is refused; the program ends instead";
}

TEST_F(StartedQuessel, ExitItemEndsTheProgram) {
    item("Mnu_Exit").trigger();
    EXPECT_TRUE(ctx_.quitRequested());
}

TEST_F(StartedQuessel, HelpItemsOpenTheirTopics) {
    item("Mnu_How").trigger();
    item("Mnu_Physics").trigger();
    EXPECT_EQ(ctx_.helpTopics(), (std::vector<int>{100, 88}));
}

TEST_F(StartedQuessel, AboutBoxIsAnInformationBoxTitledAboutTheProgram) {
    answerOk();
    program_->ShowAboutBox();
    expectMessage(tessmoor::aboutText(), QStringLiteral("О программе"), tessmoor::Dialogs::Icon::Information);
}

TEST_F(StartedQuessel, ShowingThePanelAgainTakesANewSnapshotWithoutAccepting) {
    state().InputDistance = 0.3;
    views_->clear();
    program_->ShowSettingsPanel();
    EXPECT_EQ(panel().PanelSnapshot()[static_cast<int>(PanelField::Distance)], 0.3);
    EXPECT_TRUE(views_->calls().empty());
}

TEST_F(StartedQuessel, DoorbellAcceptsOnlyWhileAutoOkIsCleared) {
    views_->clear();
    panel().RefreshSettingsPanel();
    EXPECT_TRUE(views_->calls().empty());
    state().AutoOkFlag = kFalse;
    panel().RefreshSettingsPanel();
    EXPECT_EQ(views_->shownView(), view::Helio);
    EXPECT_EQ(state().AutoOkFlag, kTrue);
    EXPECT_FALSE(panel().isVisible());
}

}  // namespace
}  // namespace threebody::testing
