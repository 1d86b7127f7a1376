// Prints through the dialog to a PDF at 600 dpi, where a printer pixel is 2.4 twips, and reads
// the sheet back: the words with `pdftotext -bbox`, the frame from a rendering by `pdftoppm`.

#include "common/ui/print_dialog.h"

#include "common/testing/patient_wait.h"
#include "common/testing/pdf_page.h"
#include "common/testing/pdf_words.h"
#include "common/testing/second_figure_checks.h"
#include "common/testing/test_app_context.h"
#include "common/ui/tests/print_dialog_fakes.h"
#include "common/ui/tests/printed_sheet.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tessmoor {
namespace {

using testing::PdfWord;
using testing::PrinterPixelToPagePoints;

class PrintDialogPdfTest : public ::testing::Test {
protected:
    void SetUp() override {
        pdfPath = ctx.programFolder() + QStringLiteral("/figure.pdf");
        ctx.scripted().answerPrinter(true, [this](QPrinter& p) { testing::setUpPdfPrinter(p, pdfPath); });
        dialog = std::make_unique<PrintDialog>(ctx, host, testing::configWithTexts());
        ASSERT_TRUE(dialog->showDialog());
    }
    template <class T>
    T* child(const char* name) const {
        return dialog->findChild<T*>(QString::fromLatin1(name));
    }
    // Начать with a view selected: the replay runs its 50 ticks and finishes the figure.
    void replayAFigure() {
        host.viewSelected = true;
        host.state.PrintTargetTime = RunTime{0, 3, 50};
        QTest::mouseClick(child<QPushButton>("Command_Print"), Qt::LeftButton);
    }

    TestAppContext ctx;
    testing::FakeReplayHost host;
    std::unique_ptr<PrintDialog> dialog;
    QString pdfPath;
};

TEST_F(PrintDialogPdfTest, ElementsLandWhereThePageCompositionPutsThemAt600Dpi) {
    testing::ChooseLegendAndValues(*dialog);
    child<QCheckBox>("Check_Frame")->click();
    for (int i = 0; i < 2; ++i) child<QWidget>("Spin_Thickness")->findChild<QAbstractButton*>("Up")->click();
    host.state.PrintTargetTime = RunTime{0, 3, 50};
    child<QPushButton>("Command_Print")->click();
    ASSERT_EQ(host.state.PrintFigWidth, 2840);   // 12 cm: 12 x 568 / 2.4
    ASSERT_EQ(host.state.PrintFigHeight, 2367);  // 10 cm
    child<QPushButton>("Command_Eject")->click();
    ASSERT_TRUE(QFile::exists(pdfPath));

    const std::vector<PdfWord> words = testing::PdfWordsOf(pdfPath);
    ASSERT_NO_FATAL_FAILURE(testing::ExpectFirstFigureLines(words, "program", 1.0));
    const double boxCentre = PrinterPixelToPagePoints(host.state.PrintFigLeft + host.state.PrintFigWidth / 2.0);
    const PdfWord header = *testing::FindPdfWord(words, QStringLiteral("program"));
    EXPECT_NEAR((header.xMin + header.xMax) / 2, boxCentre, 1.0);

    // The frame: line width 4 gives a 3-pixel rectangle around the box. Printer pixels, 600 / 72
    // of them to a point.
    const testing::PrintedPage page = testing::PrintedSheetOf(pdfPath);
    ASSERT_FALSE(page.isNull());
    const auto dark = [&](double xPixels, double yPixels) { return page.darkNear(xPixels, yPixels, 2); };
    constexpr double kPixelsPerPoint = 600.0 / 72.0;
    const double left = host.state.PrintFigLeft;
    const double right = host.state.PrintFigLeft + host.state.PrintFigWidth;
    const double top = 1079;
    const double bottom = 1079 + 2367;
    const double midX = (left + right) / 2 + 37 * kPixelsPerPoint;  // off the fake figure's diagonal
    const double midY = (top + bottom) / 2 + 37 * kPixelsPerPoint;
    EXPECT_TRUE(dark(left, midY));
    EXPECT_TRUE(dark(right, midY));
    EXPECT_TRUE(dark(midX, top));
    EXPECT_TRUE(dark(midX, bottom));
    EXPECT_FALSE(dark(left - 10 * kPixelsPerPoint, midY));
    EXPECT_FALSE(dark(midX, top - 10 * kPixelsPerPoint));
    // A rounded 2 twips per pixel would have put the box's top 1079 x 0.4 / 1440 inch lower.
    EXPECT_FALSE(dark(midX, 1079 * 1.2));
}

TEST_F(PrintDialogPdfTest, FigureTooLargeForThePageGivesItsMessageAndPrintsNothing) {
    dialog->activateWindow();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(dialog.get()));
    auto* height = child<QLineEdit>("Text_Height");
    height->setFocus(Qt::MouseFocusReason);
    height->selectAll();
    QTest::keyClick(height, Qt::Key_Delete);
    QTest::keyClicks(height, QStringLiteral("40"));
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    child<QLineEdit>("Text_Width")->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(ctx.scripted().calls().size(), 2u);  // the printer choice, then the refusal
    EXPECT_TRUE(ctx.scripted().calls()[1].text.startsWith("The figure does not fit on a paper sheet!"))
        << ctx.scripted().calls()[1].text.toStdString();
    EXPECT_EQ(ctx.scripted().calls()[1].title, "Print Setup");
    EXPECT_EQ(ctx.scripted().calls()[1].buttons, Dialogs::Buttons::Ok);
    EXPECT_EQ(height->text(), "10.0");
    EXPECT_EQ(dialog->focusWidget(), height);
    EXPECT_EQ(host.state.PrintFigHeight, 2367);
    child<QPushButton>("Command_Eject")->click();
    EXPECT_FALSE(QFile::exists(pdfPath));
    EXPECT_TRUE(dialog->layout()->sheetFresh());
}

// A figure as tall as a page holds fills the sheet; the next, started after the no-room message,
// begins the second page whole instead of running off the first.
TEST_F(PrintDialogPdfTest, AFigureWithNoRoomLeftBeginsTheNextPage) {
    expectAFigureWithNoRoomLeftBeginsTheNextPage(
        *dialog, ctx.scripted(), pdfPath,
        [this] { replayAFigure(); }, [] {});
}

TEST_F(PrintDialogPdfTest, AFigureWhoseCaptionWouldPassTheFootBeginsTheNextPage) {
    expectAFigureWhoseCaptionWouldPassTheFootBeginsTheNextPage(
        *dialog, ctx.scripted(), pdfPath,
        [this] { replayAFigure(); }, [] {});
}

TEST_F(PrintDialogPdfTest, EachMaxLabelNamesTheLargestSizeItsBoxTakes) {
    expectEachMaxLabelNamesTheLargestSizeItsBoxTakes(*dialog, ctx.scripted(), pdfPath, [this] { replayAFigure(); });
}

}  // namespace
}  // namespace tessmoor
