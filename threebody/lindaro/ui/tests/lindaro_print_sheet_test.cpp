// lindaro's printed sheet and data file through the real print-layout dialog: its legend,
// caption and values line on a 600 dpi PDF read back, the satellite's fall during the replay,
// the progress of short and repeated figures, and the data file with lindaro's texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/ui/print_dialog_widgets.h"
#include "threebody/lindaro/model/lindaro_sim.h"
#include "threebody/lindaro/ui/tests/lindaro_print_test_support.h"

namespace threebody::testing {
namespace {

// ---- The texts of the page.

struct LegendCase {
    const char* name;
    int viewIndex;
    const char* bodies;
};

class LindaroLegendTest : public LindaroPrintTest, public ::testing::WithParamInterface<LegendCase> {};

TEST_P(LindaroLegendTest, NamesTheSatellitesTraceAndTheBodiesOfTheFrame) {
    SelectView(GetParam().viewIndex);
    host->printFigure().PrintLineWidth = 3;
    const tessmoor::LegendText legend = host->legendText();
    EXPECT_EQ(legend.lead, "Легенда:   ");
    ASSERT_EQ(legend.samples.size(), 2u);
    EXPECT_EQ(legend.samples[0].penWidth, 3);
    EXPECT_EQ(legend.samples[0].text, "  - траектория спутника,  ");
    EXPECT_EQ(legend.samples[1].penWidth, 4);
    EXPECT_EQ(legend.samples[1].text, GetParam().bodies);
}

INSTANTIATE_TEST_SUITE_P(Frames, LindaroLegendTest,
                         ::testing::Values(LegendCase{"star", view::Helio, "  - траектория планеты."},
                                           LegendCase{"centre_of_mass", view::Cen, "  - траектории планеты и звезды."},
                                           LegendCase{"planet", view::Planet, "  - траектория звезды."}),
                         [](const ::testing::TestParamInfo<LegendCase>& info) { return std::string(info.param.name); });

TEST_F(LindaroPrintTest, ValuesLineGivesTheMassRatioTheSpeedsAndTheDistanceInTheLocale) {
    EXPECT_EQ(host->valuesLine(), "(отношение масс m/M = 0.333,  скорость планеты  1.08,  начальное расстояние  0.30,  "
                                  "скорость спутника  1.00)");
    state().Print.DecimalCommaFlag = true;
    state().MassRatio = 0.05;
    state().StarSpeed = 1.2345;
    state().InputDistance = 0.0125;
    state().InputSpeed = 1.5;
    EXPECT_EQ(host->valuesLine(), "(отношение масс m/M = 0,05,  скорость планеты  1,235,  начальное расстояние  0,013,  "
                                  "скорость спутника  1,50)");
}

// Cursor in twips and its line in printer pixels (2.4 twips each), as for every program: the
// header at 475 pixels, the legend at 891, the caption at 3696 and the values line at 3841.
TEST_F(LindaroPrintTest, SheetAt600DpiCarriesLindarosHeaderLegendCaptionAndValues) {
    OpenDialog(view::Cen, 340);
    Check("Check_Legend")->setChecked(true);
    Check("Check_Values")->click();
    Button("Command_Print")->click();
    ASSERT_EQ(Status(), QStringLiteral("Готово"));
    Button("Command_Eject")->click();
    ASSERT_TRUE(QFile::exists(pdfPath));

    const std::vector<Word> words = WordsOf(pdfPath);
    struct Line {
        double topPixels;
        const char* text;
    };
    for (const Line& line :
         {Line{475, "lindaro"}, Line{891, "Легенда: - траектория спутника, - траектории планеты и звезды."},
          Line{3696, "Рис. 1. Траектория спутника, обращающегося вокруг планеты"},
          Line{3841, "(отношение масс m/M = 0.333, скорость планеты 1.08, начальное расстояние 0.30, скорость "
                     "спутника 1.00)"}}) {
        SCOPED_TRACE(line.text);
        EXPECT_EQ(LineAt(words, PageY(line.topPixels)).join(QLatin1Char(' ')), QString::fromUtf8(line.text));
    }
}

// ---- The replay.

// The figure Start draws is fitted to the box the dialog laid out on this page: the frame's
// extents span nine tenths of it in the tighter direction, centred across the page. (The box's
// top is by now the sheet's cursor below the figure.)
TEST_F(LindaroPrintTest, FigureIsFittedToTheBoxTheDialogLaidOut) {
    OpenDialog(view::Cen, 340);
    Button("Command_Print")->click();
    ASSERT_EQ(Status(), QStringLiteral("Готово"));
    const tessmoor::PrintFigureBox& box = host->printFigure();
    ASSERT_GT(box.PrintFigWidth, 0);
    ASSERT_GT(box.PrintFigHeight, 0);
    const FrameExtents& e = state().Extents[frame::Centre];
    const PaneMapping page = host->figure().PageMapping();
    const PixelPoint a = page.ToPixel(e.MinX, e.MinY), b = page.ToPixel(e.MaxX, e.MaxY);
    const double width = std::abs(b.X - a.X), height = std::abs(b.Y - a.Y);
    EXPECT_NEAR(std::max(width / box.PrintFigWidth, height / box.PrintFigHeight), 0.9, 0.002);
    EXPECT_NEAR((a.X + b.X) / 2.0, box.PrintFigLeft + box.PrintFigWidth / 2.0, 1.0);
}

// Started at rest beside the planet, the satellite falls onto it within the months run.
TEST_F(LindaroPrintTest, SatelliteFallingOntoThePlanetEndsTheFigureWithABeepWhenSoundsAreOn) {
    state().InputSpeed = 0;
    ASSERT_TRUE(sim.InitialStateFromInputs());
    ResetSimulationState(state());
    for (const bool sounds : {true, false}) {
        SCOPED_TRACE(sounds);
        state().Print.SoundsFlag = sounds;
        state().TickCount = state().MarkCount = state().PeriodCount = 0;
        OpenDialog(view::Planet, 600);
        const int before = ctx.beeps();
        Button("Command_Print")->click();
        EXPECT_EQ(Status(), QStringLiteral("Готово"));
        EXPECT_EQ(ctx.beeps() - before, sounds ? 1 : 0);
        Button("Command_Eject")->click();
    }
}

// A run of less than a month: too short for the progress bar, printed all the same.
TEST_F(LindaroPrintTest, RunOfAFewTicksPrintsWithoutProgress) {
    OpenDialog(view::Helio, 3);
    ASSERT_EQ(state().Print.PrintTargetTime, (tessmoor::RunTime{0, 0, 3}));
    Button("Command_Print")->click();
    EXPECT_EQ(Status(), QStringLiteral("Готово"));
    EXPECT_EQ(ctx.processEventsCalls(), 0);
}

TEST_F(LindaroPrintTest, SecondFigureStartsItsProgressAtNoughtAgain) {
    std::vector<QString> shown;
    auto* strip = Child<tessmoor::StatusStrip>("Picture_Go");
    ctx.setProcessEventsHook([&] {
        if (state().Print.PrintActive) shown.push_back(strip->progressText());
    });
    OpenDialog(view::Cen, 500);
    Button("Command_Print")->click();
    ASSERT_EQ(shown.size(), 9u);
    EXPECT_EQ(shown.front(), QStringLiteral(" 10%"));
    EXPECT_EQ(shown.back(), QStringLiteral(" 90%"));

    Button("Command_Eject")->click();
    shown.clear();
    state().TickCount = state().MarkCount = state().PeriodCount = 0;
    OpenDialog(view::Cen, 1000);
    Button("Command_Print")->click();
    ASSERT_EQ(shown.size(), 9u);
    EXPECT_EQ(shown.front(), QStringLiteral(" 10%"));
    EXPECT_EQ(shown.back(), QStringLiteral(" 90%"));
}

// ---- The data file.

// A run of 150 ticks reaches month 1; the file ends with the end of that month, then the six
// values lines in lindaro's words.
TEST_F(LindaroPrintTest, DataFileHoldsTheRunToTheEndOfTheTargetMonthInLindarosWords) {
    OpenDialog(view::Cen, 150);
    Check("Check_Write")->click();
    Check("Check_Values")->click();
    ctx.scripted().answerInput(QStringLiteral("satellite.dat"));
    Button("Command_Print")->click();
    ASSERT_EQ(ctx.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx.scripted().calls()[0].defaultText, "planet.dat");

    const QStringList lines = FileLines(DataPath("satellite.dat"));
    ASSERT_EQ(lines.size(), 2 + 2 * 100 + 1 + 6);
    EXPECT_EQ(lines[0], "X_sat         Y_sat         X_star        Y_star        X_pln         Y_pln");
    EXPECT_EQ(lines[1], "");
    const QStringList tail = lines.mid(2 + 200);
    EXPECT_EQ(tail, (QStringList{" ", "Ratio of the masses m/M =  .3333333",
                                 "Initial velocity of the planet (transverse)  1.08",
                                 "Initial distance of the satellite from the planet  .3",
                                 "Angular position of the satellite  0 degrees (from the line star-planet)",
                                 "Initial velocity of the satellite  1",
                                 "Direction of the initial velocity of the satellite  90 degrees from the radius"}));
    EXPECT_EQ(Status(), "Ready");
}

TEST_F(LindaroPrintTest, DataFileOfAFallEndsWithTheSatellitesLineAndABeep) {
    state().InputSpeed = 0;
    ASSERT_TRUE(sim.InitialStateFromInputs());
    ResetSimulationState(state());
    OpenDialog(view::Planet, 600);
    Check("Check_Write")->click();
    ctx.scripted().answerInput(QStringLiteral("fall.dat"));
    Button("Command_Print")->click();
    const QStringList lines = FileLines(DataPath("fall.dat"));
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[lines.size() - 2], "The satellite reached the surface of the planet");
    EXPECT_EQ(lines.back(), " ");
    EXPECT_EQ(ctx.beeps(), 1);
}

}  // namespace
}  // namespace threebody::testing
