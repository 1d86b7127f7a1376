// fiskell's live printing: a printed elliptic run on a 600 dpi PDF read back (header, the figure's
// two parts, the legend under it, caption and values line), the data file of x, y, vx, vy rows,
// and Go, Restart and the start doorbell each restarting a printed run once.

#include "twobody/fiskell/ui/tests/hodograph_test_support.h"
#include "twobody/ui/tests/speed_box_printing_fixture.h"

#include "common/testing/data_file_start_checks.h"
#include "common/testing/failed_sheet_write_checks.h"
#include "common/testing/figure_box_checks.h"
#include "common/testing/file_contents.h"
#include "common/testing/pdf_page.h"
#include "common/testing/pdf_words.h"
#include "common/ui/print_dialog.h"
#include "common/ui/tests/print_dialog_fakes.h"
#include "twobody/fiskell/ui/hodograph_printing.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QImage>
#include <QWindow>

#include <cmath>

namespace fiskell {
namespace {

using tessmoor::testing::PdfWord;

constexpr double kPointsPerPixel = 72.0 / 600.0;
constexpr double kMarginPoints = 10 / 25.4 * 72;  // the printer's 10 mm page margins
double pagePoints(double pixels) { return kMarginPoints + pixels * kPointsPerPixel; }

using HodographPrintingTest = twobody::testing::SpeedBoxPrintingTest<twobody::testing::Hodograph>;

TEST_F(HodographPrintingTest, DataFileStartLeftWithCancelLeavesTheDialogAsBefore) {
    tessmoor::expectDataFileStartLeftWithCancelLeavesTheDialogAsBefore(ctx_, *dialog, ctx_.currentFolder());
}

// Начать, the run to its end (which finishes the figure) and Послать на принтер, under a limit on
// file size.
TEST_F(HodographPrintingTest, ASheetThatCannotBeWrittenWholeIsToldAndTheOlderPdfStays) {
    tessmoor::expectASheetThatCannotBeWrittenWholeIsToldAndKept(ctx_, *dialog, [this] {
        QTest::mouseClick(dialogChild<QPushButton>("Command_Print"), Qt::LeftButton);
        runToStop();
    });
}

// Начать and the run to its end: the velocity arrow at the start of the orbit reaches left of the
// figure's box, where it is cut.
TEST_F(HodographPrintingTest, APrintedRunKeepsToItsFigureBox) {
    tessmoor::expectThePrintedFigureKeepsToItsBox(*dialog, pdfPath, [this] {
        QTest::mouseClick(dialogChild<QPushButton>("Command_Print"), Qt::LeftButton);
        const tessmoor::PrintFigureBox drawnIn = window().printing().printState();
        runToStop();
        return drawnIn;
    });
}

TEST_F(HodographPrintingTest, PrintedRunReadsBackWithHeaderBothPicturesLegendCaptionAndValues) {
    dialogChild<QCheckBox>("Check_Legend")->setChecked(true);
    dialogChild<QCheckBox>("Check_Values")->setChecked(true);
    dialogChild<QPushButton>("Command_Print")->click();
    const tessmoor::PrintHostState& state = window().printing().printState();
    ASSERT_TRUE(state.PrintActive);
    EXPECT_TRUE(window().running()) << "the start doorbell runs the run";
    EXPECT_EQ(window().run().SegmentCount, 12) << "fewer segments while printing";
    const PageGeometry page = window().figure().pageGeometry();
    const std::int32_t top = state.PrintFigTop, height = state.PrintFigHeight;
    // 12 x 7 cm at 568 twips a centimetre and 2.4 twips a pixel.
    ASSERT_EQ(state.PrintFigWidth, 2840);
    ASSERT_EQ(height, 1657);
    runToStop();
    // The run's end finished the figure through the Print menu's work.
    EXPECT_FALSE(state.PrintActive);
    EXPECT_TRUE(dialogChild<QPushButton>("Command_Print")->isEnabled());
    dialogChild<QPushButton>("Command_Eject")->click();
    ASSERT_TRUE(QFile::exists(pdfPath));

    const std::vector<PdfWord> words = tessmoor::testing::PdfWordsOf(pdfPath);
    // The header at 2.5 cm less 280 twips (475 pixels); the figure box 1000 twips lower; under it
    // the legend line 350 twips down, the caption 250 + 500 twips further, the values 350 more.
    const double legendTop = top + height + 350 / 2.4;
    const double captionTop = legendTop + 750 / 2.4;
    struct Expected {
        const char* word;
        double topPixels;
    };
    for (const Expected e : {Expected{"fiskell", 475}, Expected{"Орбита", legendTop}, Expected{"Рис.", captionTop},
                             Expected{"(трансверсальная", captionTop + 350 / 2.4}}) {
        const std::optional<PdfWord> w = tessmoor::testing::FindPdfWord(words, QString::fromUtf8(e.word));
        ASSERT_TRUE(w) << e.word;
        EXPECT_NEAR(w->yMin, pagePoints(e.topPixels), 3.0) << e.word;
    }
    EXPECT_EQ(tessmoor::testing::PdfLineAt(words, tessmoor::testing::FindPdfWord(words, "(трансверсальная")->yMin)
                  .join(QLatin1Char(' ')),
              QStringLiteral("(трансверсальная начальная скорость составляет 1.2 единиц круговой скорости)"));

    // Both parts of the figure: the orbit r = p/(1 + e cos theta) about the page's orbit origin and
    // the hodograph circle about its centre, (v0 - va)/2 right of the velocity origin.
    const tessmoor::testing::PrintedPage printed(tessmoor::testing::PdfPageImage(pdfPath, 150), 150, 600, kMarginPoints);
    ASSERT_FALSE(printed.isNull());
    const auto darkNear = [&](double xPixels, double yPixels) { return printed.darkNear(xPixels, yPixels); };
    const ConicConstants& c = window().run().conic;
    const double v0 = 1.2, va = c.FarSpeed, p = c.SemiLatus, e = c.EccSigned;
    for (const double theta : {2.0, 3.0, 4.0}) {
        const double r = p / (1 + e * std::cos(theta));
        EXPECT_TRUE(darkNear(page.OrbitOrigin.X + r * std::sin(theta) * page.OrbitScale,
                             page.OrbitOrigin.Y - r * std::cos(theta) * page.OrbitScale))
            << "orbit at " << theta;
        const double centre = page.VelocityOrigin.X + (v0 - va) / 2 * page.ArrowScale;
        const double radius = (v0 + va) / 2 * page.ArrowScale;
        EXPECT_TRUE(darkNear(centre + radius * std::cos(theta), page.VelocityOrigin.Y - radius * std::sin(theta)))
            << "hodograph at " << theta;
        EXPECT_FALSE(darkNear(centre + 1.3 * radius * std::cos(theta), page.VelocityOrigin.Y - 1.3 * radius * std::sin(theta)))
            << "outside the hodograph at " << theta;
    }
}

TEST_F(HodographPrintingTest, DataFileHoldsAHeaderAndARowAnIntegrationCallWrittenUnderItsName) {
    startWriting("tors.dat");
    EXPECT_FALSE(window().printing().printState().PrintActive);
    EXPECT_FALSE(window().running()) << "the data file does not start the run";
    window().Go();
    window().kit().timer().tick();
    // The rows are in the file under its own name as the run goes.
    EXPECT_TRUE(contents(dataPath("tors.dat")).startsWith("X             Y             Vx            Vy\r\n "));
    runToStop();
    window().printing().ShowPrintDialog();
    EXPECT_FALSE(window().printing().printState().PrintWriteData);
    const QByteArray data = contents(dataPath("tors.dat"));
    // One call lasts t = 300 h = 0.0062472: to the lowest orders x = 1.2 t, y = 1 - t^2/2, vy = -t
    // (the acceleration at the start is (0, -1)); the second row twice as far.
    EXPECT_TRUE(data.startsWith(QByteArray("X             Y             Vx            Vy\r\n"
                                           " .007496611    .9999805      1.199977     -.006247123 \r\n"
                                           " .01499293     .9999219      1.199906     -.01249368 \r\n")))
        << data.left(200).toStdString();
    EXPECT_EQ(data.count("\r\n"), 1 + 2400);
}

struct PrintedRestartCase {
    std::string name;
    bool runningBefore;
    int action;  // 0 Go, 1 Restart, 2 the dialog's Start
    int resets;
    bool runningAfter;
};

class PrintedRunRestarts : public HodographPrintingTest, public ::testing::WithParamInterface<PrintedRestartCase> {};

// While a figure is being printed, every press of Go, Restart and Start begins the run afresh
// exactly once; Go then runs a paused run and pauses a running one.
TEST_P(PrintedRunRestarts, OnceAndKeepsRunning) {
    const PrintedRestartCase& c = GetParam();
    if (c.action == 2) {
        window().Go();
        for (int i = 0; i < 25; ++i) window().kit().timer().tick();
    } else {
        dialogChild<QPushButton>("Command_Print")->click();
        for (int i = 0; i < 25; ++i) window().kit().timer().tick();
        if (!c.runningBefore) window().Go();
    }
    ASSERT_EQ(window().running(), c.runningBefore);
    const int resets = window().resetCount();
    switch (c.action) {
        case 0: window().Go(); break;
        case 1: window().Restart(); break;
        default: dialogChild<QPushButton>("Command_Print")->click(); break;
    }
    EXPECT_EQ(window().resetCount() - resets, c.resets);
    EXPECT_EQ(window().running(), c.runningAfter);
    if (c.resets) {
        EXPECT_EQ(window().run().FrameCounter, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Starts, PrintedRunRestarts,
    ::testing::Values(PrintedRestartCase{"GoFromPause", false, 0, 1, true},
                      PrintedRestartCase{"GoWhileRunningRestartsAndPauses", true, 0, 1, false},
                      PrintedRestartCase{"RestartWhileRunning", true, 1, 1, true},
                      PrintedRestartCase{"StartOfTheDialogWhileRunning", true, 2, 1, true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace fiskell
