// The start-up of lindaro: its defaults in the state and on the panel, the automatic accept, the
// panel's menus and the start on an example of the command line.

#include <QMenu>
#include <QMenuBar>

#include "common/core/example_set.h"
#include "threebody/lindaro/model/lindaro_example.h"
#include "threebody/lindaro/ui/tests/lindaro_test_support.h"

namespace threebody::testing {
namespace {

// Start-up leaves only the first of the six view flags set, both aux flags and the light-star
// origin on, 100 ticks a mark with 12 marks a period and 100 substeps a tick, and the automatic
// accept on.
TEST_F(StartedLindaro, StartUpOpensTheHeliocentricViewBehindThePanel) {
    const ThreeBodyState& s = state();
    EXPECT_EQ(s.ViewFlags, (std::array<Flag, view::Count>{kTrue, kFalse, kFalse, kFalse, kFalse, kFalse}));
    EXPECT_EQ(s.LightAuxFlag, kTrue);
    EXPECT_EQ(s.HeavyAuxFlag, kTrue);
    EXPECT_EQ(s.OriginLightFlag, kTrue);
    EXPECT_EQ(s.TicksPerMark, 100);
    EXPECT_EQ(s.MarksPerPeriod, 12);
    EXPECT_EQ(s.SubstepsPerTick, 100);
    // PreRunFlag is compared to 1 rather than kTrue because the accept stores it as a count-like
    // value.
    EXPECT_EQ(s.PreRunFlag, 1) << "the accept's, kept by the start-up";
    EXPECT_EQ(s.AutoOkFlag, kTrue);
    EXPECT_EQ(own().TimeMarksFlag, kTrue);
    EXPECT_EQ(own().CurrentHelpContext, 8);
    EXPECT_EQ(own().SatelliteUnitsFlag, kTrue);
    // The refresh read the mass ratio back from its box, 0.33333: the satellite 0.3 above the
    // planet, V = sqrt(muL/0.3) across plus the planet's 1.08 muH.
    const double muH = 1 / 1.33333, muL = 0.33333 / 1.33333;
    // With muH = 1/1.33333 ≈ 0.7500019 and muL ≈ 0.2499981, y = 1.0500019 and vx =
    // sqrt(0.2499981/0.3) + 1.08·0.7500019 ≈ 0.912867 + 0.810002 ≈ 1.72287.
    ExpectNear(s.TestBodyStart, {0, muH + 0.3, std::sqrt(muL / 0.3) + 1.08 * muH, 0}, 1e-12);
    // The same vx as a literal, so the check also holds if the formula in the line above and the
    // code drift together.
    EXPECT_NEAR(s.TestBodyStart.vx, 1.72287, 1e-5);

    // The views see exactly the calls that startUpViewCalls lists, in that order, and nothing
    // more.
    EXPECT_EQ(views_->calls(), startUpViewCalls());
    EXPECT_TRUE(panel().isVisible()) << "shown again in front of the view";
    // A normal start-up shows no message box.
    EXPECT_TRUE(ctx_.scripted().calls().empty());
}

// Each row is the box, its bar, the text and the bar's value: ×10000 for mass, speeds and distance
// (1.08 → 10800), ×100 for the angles (90.0 → 9000) and ×100000 for the radii (0.025 → 2500).
TEST_F(StartedLindaro, PanelShowsTheDefaults) {
    expectEntries({
        {"Text_Mass", "Scroll_Mass", "0.33333", 3333},
        {"Text_Velpl", "Scroll_Velpl", "1.08", 10800},
        {"Text_Distance", "Scroll_Distance", "0.3", 3000},
        {"Text_Angle", "Scroll_Angle", "0.0", 0},
        {"Text_Velsat", "Scroll_Velsat", "1.0", 10000},
        {"Text_Angvel", "Scroll_Angvel", "90.0", 9000},
        {"Text_StarRadius", "Scroll_StarRadius", "0.025", 2500},
        {"Text_PlanetRadius", "Scroll_PlanetRadius", "0.015", 1500},
    });
    EXPECT_TRUE(find<QCheckBox>("Check_Helio").isChecked());
    EXPECT_FALSE(find<QCheckBox>("Check_Geo").isChecked());
    EXPECT_FALSE(find<QCheckBox>("Check_Center").isChecked());
    // The radio buttons start on the light-star origin and on the velocity relative to it,
    // matching OriginLightFlag in the state.
    EXPECT_TRUE(find<QRadioButton>("Option_Geo").isChecked());
    EXPECT_TRUE(find<QRadioButton>("Option_Velgeo").isChecked());
    // The units frame stays hidden at start even though SatelliteUnitsFlag is set.
    EXPECT_FALSE(find<QWidget>("Frame_Units").isVisible());
    EXPECT_EQ(find<QLabel>("Label_Distance").text(), QStringLiteral("Расст. спутник - планета:"));
    EXPECT_EQ(find<QLabel>("Label_Units").text(), QStringLiteral("(в ед. круговой скор. спутника)"));
    EXPECT_EQ(find<QLabel>("Label2").text(), QStringLiteral("Масса планеты"));
    EXPECT_EQ(panel().windowTitle(), QStringLiteral(" lindaro -- ввод"));
    // The snapshot lists the same eight values as the boxes above, in the same order.
    EXPECT_EQ(panel().PanelSnapshot(), (SettingsPanel::Snapshot{0.33333, 1.08, 0.3, 0, 1, 90, 0.025, 0.015}));
}

// The Options menu is found by its title text, since the menu bar's titles carry no object names.
TEST_F(StartedLindaro, OptionsMenuHasAPlainTimeMarksItemAndHelpIsOneItem) {
    QMenu* options = nullptr;
    for (QAction* title : panel().findChild<QMenuBar*>()->actions()) {
        if (title->text() == QStringLiteral("&Опции")) options = title->menu();
    }
    ASSERT_NE(options, nullptr);
    QStringList items;
    // Each item is written as objectName=text, so both a renamed item and a retitled item fail the
    // comparison.
    for (QAction* item : options->actions()) items << item->objectName() + QLatin1Char('=') + item->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("Mnu_Dark=&Черное небо"), QStringLiteral("Mnu_Stars=&Звезды на небе"),
                                  QStringLiteral("Mnu_Head=&Яркая точка"), QStringLiteral("Mnu_Marks=&Метки времени"),
                                  QStringLiteral("Mnu_Oscul=&Оскулир. орбита"), QStringLiteral("Mnu_Traces=&Следы"),
                                  QStringLiteral("Mnu_Thick=&Жирные следы"), QStringLiteral("Mnu_Sounds=З&вуки")}));
    // The time-marks item's check mark starts in step with TimeMarksFlag.
    EXPECT_TRUE(item("Mnu_Marks").isChecked());
    // Lindaro has no marks-per-period items and no physics item; findChild returning null proves
    // they are absent.
    EXPECT_EQ(panel().findChild<QAction*>(QStringLiteral("Mnu_m12")), nullptr);
    EXPECT_EQ(panel().findChild<QAction*>(QStringLiteral("Mnu_Physics")), nullptr);

    item("Mnu_Help").trigger();
    // Help opens topic 100 as a single item, separate from CurrentHelpContext 8.
    EXPECT_EQ(ctx_.helpTopics(), (std::vector<int>{100}));
}

// The flag follows the item's own check mark after each trigger, so two triggers bring it back to
// kTrue.
TEST_F(StartedLindaro, TimeMarksItemSetsTheFlagFromItsOwnCheckMark) {
    item("Mnu_Marks").trigger();
    EXPECT_FALSE(item("Mnu_Marks").isChecked());
    EXPECT_EQ(own().TimeMarksFlag, kFalse);
    item("Mnu_Marks").trigger();
    EXPECT_EQ(own().TimeMarksFlag, kTrue);
}

TEST_F(StartedLindaro, ClosingThePanelEndsTheProgram) {
    panel().close();
    // Closing the panel asks the context to quit rather than only hiding the panel.
    EXPECT_TRUE(ctx_.quitRequested());
}

// The argument "3" picks the third example of the basic set, examples[2], because the command-line
// count starts at one.
TEST_F(LindaroBeforeStart, CommandLineNumberStartsOnThatExampleOfTheBasicSet) {
    const tessmoor::ExampleSet basic = copiedShippedSet("lindaro1.dat", lindaro::ExampleFormat());
    // At least three examples are needed for examples[2] to exist.
    ASSERT_GE(basic.examples.size(), 3u);
    ctx_.setArguments({QStringLiteral("3")});
    startLindaro();
    lindaro::ExampleRecord expected = *tessmoor::exampleValues<lindaro::ExampleRecord>(basic.examples[2]);
    // The expectation takes help context 8, the value the start-up leaves in the record read back.
    expected.CurrentHelpContext = 8;
    EXPECT_EQ(lindaro::CreateExampleRecord(lindaro().lindaroSim()), expected);
    EXPECT_EQ(state().AutoOkFlag, kTrue) << "the example was accepted at once";
    // Starting on an example still leaves 100 ticks a mark.
    EXPECT_EQ(state().TicksPerMark, 100);
    EXPECT_FALSE(panel().isVisible()) << "the example's view runs without the panel in front";
    EXPECT_TRUE(ctx_.scripted().calls().empty());
}

}  // namespace
}  // namespace threebody::testing
