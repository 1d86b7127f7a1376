// What a host draws for its figure prints inside the figure box, in each of the dialog's flows:
// a scene reaching far beyond the box on every side (an axis across the page, a symbol whose
// centre lies below the box, a ring about a body beyond its corner, a label) leaves no ink outside
// it, and what the page composes around the box (header, caption) is there.

#include "common/ui/print_dialog.h"

#include "common/core/recording_canvas.h"
#include "common/ui/print_dialog_sheet.h"

#include "common/testing/figure_box_checks.h"
#include "common/testing/pdf_words.h"
#include "common/testing/test_app_context.h"
#include "common/testing/typed_size_checks.h"
#include "common/ui/tests/print_dialog_fakes.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tessmoor {
namespace {

// A scene of a view zoomed so that the star, its axis and a body lie beyond the box.
void DrawSceneBeyondTheBox(Canvas& page, const PrintFigureBox& box) {
    const double left = box.PrintFigLeft, top = box.PrintFigTop;
    const double right = left + box.PrintFigWidth, bottom = top + box.PrintFigHeight;
    const double below = bottom + 300;  // where the caption and the next figure go
    page.setPenWidth(3);
    page.line(left, below, right, below);                      // the axis through the star
    page.line(left - 400, top + 100, right + 400, top + 100);  // an axis across the whole page
    page.line((left + right) / 2, top - 600, (left + right) / 2, below);
    page.setPenWidth(1);
    page.circle((left + right) / 2, below, 150);  // the star symbol
    page.circle(right + 60, top - 60, 120);       // a body beyond the corner, its ring reaching in
    page.setFillStyle(FillStyle::solid);
    page.setFillColor(colors::black);
    page.box(left - 200, bottom - 200, left + 200, bottom + 200, BoxFill::outline);
    page.setFillStyle(FillStyle::transparent);
    page.setCurrentPosition(left - 300, top - 200);
    page.print("ярлык");
}

class ReplayBeyondTheBox : public testing::FakeReplayHost {
public:
    void printInitialScene(Canvas& page) override {
        testing::FakeReplayHost::printInitialScene(page);
        DrawSceneBeyondTheBox(page, state);
        drawnIn = state;
    }
    PrintFigureBox drawnIn;
};

struct FlowCase {
    const char* name;
    PrintFlow flow;
};

class AFigureDrawnBeyondItsBox : public ::testing::TestWithParam<FlowCase> {
protected:
    void SetUp() override {
        pdf = ctx.programFolder() + QStringLiteral("/figure.pdf");
        ctx.scripted().answerPrinter(true, [this](QPrinter& p) { testing::setUpPdfPrinter(p, pdf); });
        replayHost.state.PrintTargetTime = RunTime{0, 3, 50};
        PrintDialogConfig config = testing::configWithTexts(GetParam().flow);
        PrintHost& host = GetParam().flow == PrintFlow::Replay ? static_cast<PrintHost&>(replayHost) : liveHost;
        dialog = std::make_unique<PrintDialog>(ctx, host, config);
        ASSERT_TRUE(dialog->showDialog());
    }
    // Start; a live host draws its run on the page and the figure is finished. The box drawn in.
    PrintFigureBox PrintAFigure() {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command_Print")), Qt::LeftButton);
        if (GetParam().flow == PrintFlow::Replay) return replayHost.drawnIn;
        const PrintFigureBox drawnIn = liveHost.state;
        Canvas* page = dialog->activePage();
        EXPECT_NE(page, nullptr);
        if (page) DrawSceneBeyondTheBox(*page, drawnIn);
        dialog->ringFinish();
        return drawnIn;
    }

    TestAppContext ctx;
    ReplayBeyondTheBox replayHost;
    testing::FakeLiveHost liveHost;
    std::unique_ptr<PrintDialog> dialog;
    QString pdf;
};

TEST_P(AFigureDrawnBeyondItsBox, PrintsNothingOutsideTheBox) {
    expectThePrintedFigureKeepsToItsBox(*dialog, pdf, [this] { return PrintAFigure(); });
    const std::vector<testing::PdfWord> words = testing::PdfWordsOf(pdf);
    EXPECT_TRUE(testing::FindPdfWord(words, QStringLiteral("program")).has_value()) << "the header";
    EXPECT_TRUE(testing::FindPdfWord(words, QStringLiteral("Рис.")).has_value()) << "the caption";
    EXPECT_FALSE(testing::FindPdfWord(words, QStringLiteral("ярлык")).has_value()) << "a label drawn beyond the box";
}

INSTANTIATE_TEST_SUITE_P(Flows, AFigureDrawnBeyondItsBox,
                         ::testing::Values(FlowCase{"Replay", PrintFlow::Replay}, FlowCase{"Live", PrintFlow::Live},
                                           FlowCase{"RecordedStretch", PrintFlow::RecordedStretch}),
                         [](const auto& info) { return std::string(info.param.name); });

// A live run goes on while the finish tells that the sheet has no room for a next figure: the
// run's drawing steps while that message stands find no page, so nothing of them lands on the
// sheet outside the finished figure's box (across its caption or values line).
TEST(FigureClip, ALiveRunDrawsNothingWhileTheNoRoomMessageOfAFinishedFigureStands) {
    TestAppContext ctx;
    const QString pdf = ctx.programFolder() + QStringLiteral("/two-figures.pdf");
    ctx.scripted().answerPrinter(true, [&](QPrinter& p) { testing::setUpPdfPrinter(p, pdf); });
    testing::FakeLiveHost host;
    PrintDialog dialog(ctx, host, testing::configWithTexts(PrintFlow::Live));
    ASSERT_TRUE(dialog.showDialog());
    auto* start = dialog.findChild<QPushButton*>(QStringLiteral("Command_Print"));

    bool pageWhileMessage = false;
    int messages = 0;
    // Two figures 8 cm high fill the sheet: the second one's finish says so.
    typeASize(dialog, "Text_Height", "8");
    for (int figure = 0; figure < 2; ++figure) {
        QTest::mouseClick(start, Qt::LeftButton);
        Canvas* page = dialog.activePage();
        ASSERT_NE(page, nullptr);
        page->line(host.state.PrintFigLeft + 10, host.state.PrintFigTop + 10, host.state.PrintFigLeft + 100,
                   host.state.PrintFigTop + 100);
        if (figure == 1) {
            const PrintFigureBox box = host.state;
            ctx.scripted().answerMessage(Dialogs::Answer::Ok, [&, box] {
                ++messages;
                // The run's next step while the message stands, below the figure's box.
                if (Canvas* running = dialog.activePage()) {
                    pageWhileMessage = true;
                    running->setCurrentPosition(box.PrintFigLeft, box.PrintFigTop + box.PrintFigHeight + 150);
                    running->print("ярлык");
                }
            });
        }
        dialog.ringFinish();
    }
    ASSERT_GE(messages, 1) << "the sheet holds no room for a third figure";
    EXPECT_FALSE(pageWhileMessage) << "a finished figure still takes the run's drawing";
    dialog.ejectSheet();
    EXPECT_FALSE(testing::FindPdfWord(testing::PdfWordsOf(pdf), QStringLiteral("ярлык")).has_value());
}

// The sheet keeps no call that would print nothing: a body's trace far beyond the box costs the
// printout nothing, while a call reaching into the box by its pen, its radius or its text is kept.
TEST(FigureClip, CallsWhollyOutsideTheBoxAreNotKeptUntilTheFigureEnds) {
    RecordingCanvas printer(4000, 6000, 2.4);
    DeferredSheet sheet(printer, 2.4, 2.4);
    sheet.beginFigure();
    sheet.clipTo(PixelBox{1000, 1000, 2000, 2000});
    sheet.setPenWidth(1);
    sheet.line(0, 500, 3000, 500);            // above the box
    sheet.circle(2100, 1500, 50);             // beside it, out of reach
    sheet.point(2500, 2500);
    sheet.setCurrentPosition(1000, 2200);
    sheet.print("ярлык");                     // below it
    EXPECT_EQ(sheet.callCount(), 0u);
    sheet.circle(2100, 1500, 150);            // its ring reaches in
    sheet.setPenWidth(9);
    sheet.line(0, 996, 3000, 996);            // its pen reaches the top edge
    sheet.setCurrentPosition(900, 1500);
    sheet.print("ярлык");                     // it begins left of the box and runs in
    EXPECT_EQ(sheet.callCount(), 3u);
    sheet.keepFigure();
    EXPECT_FALSE(sheet.clip().has_value()) << "the caption below the box is drawn whole";
    sheet.line(0, 500, 3000, 500);
    EXPECT_EQ(sheet.callCount(), 4u);
}

}  // namespace
}  // namespace tessmoor
