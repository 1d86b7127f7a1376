// Both programs' print dialog opened the teacher's way (a run, Файл > Печать, the interval
// accepted): Tab walks it from Начать and out of its header and caption boxes, the header printed
// as the box shows it, and every opening starts on Начать; a figure started after the sheet's
// no-room message begins the next page, whole, and so does a figure whose caption would pass the
// bottom margin. Each figure is the replay Начать runs; Закрыть, a new run and Файл > Печать bring
// the teacher back for the next.

#include <gtest/gtest.h>

#include <QTest>

#include "common/testing/print_dialog_comma_checks.h"
#include "common/testing/print_dialog_tab_checks.h"
#include "common/testing/second_figure_checks.h"
#include "threebody/ui/tests/print_programs.h"

namespace threebody::testing {
namespace {

class SheetKeysAndPages : public BothProgramsPrintTest {
protected:
    void PrintAFigure() { QTest::mouseClick(Button("Command_Print"), Qt::LeftButton); }
    void CloseAndOpenAgain() {
        QTest::mouseClick(Button("Command_Cancel"), Qt::LeftButton);
        OpenDialog(view::Cen, 100);
    }
};

TEST_P(SheetKeysAndPages, TabWalksThePrintDialogAndLeavesItsTextBoxes) {
    OpenDialog(view::Cen, 100);
    tessmoor::expectTabWalksThePrintDialog(
        host->dialog(), pdfPath, [this] { PrintAFigure(); }, [this] { OpenDialog(view::Cen, 100); });
}

// Начать replays the figure to its end.
TEST_P(SheetKeysAndPages, NoKeyAfterStartActsUnasked) {
    OpenDialog(view::Cen, 100);
    tessmoor::expectNoKeyAfterStartActsUnasked(host->dialog(), pdfPath, [] {});
}

TEST_P(SheetKeysAndPages, AFigureWithNoRoomLeftBeginsTheNextPage) {
    OpenDialog(view::Cen, 100);
    tessmoor::expectAFigureWithNoRoomLeftBeginsTheNextPage(
        host->dialog(), ctx.scripted(), pdfPath, [this] { PrintAFigure(); },
        [this] { CloseAndOpenAgain(); });
}

TEST_P(SheetKeysAndPages, AFigureWhoseCaptionWouldPassTheFootBeginsTheNextPage) {
    OpenDialog(view::Cen, 100);
    tessmoor::expectAFigureWhoseCaptionWouldPassTheFootBeginsTheNextPage(
        host->dialog(), ctx.scripted(), pdfPath, [this] { PrintAFigure(); },
        [this] { CloseAndOpenAgain(); });
}

TEST_P(SheetKeysAndPages, EachMaxLabelNamesTheLargestSizeItsBoxTakes) {
    OpenDialog(view::Cen, 100);
    tessmoor::expectEachMaxLabelNamesTheLargestSizeItsBoxTakes(host->dialog(), ctx.scripted(), pdfPath,
                                                               [this] { PrintAFigure(); });
}

// The locale writes a decimal comma, as the program's start reads it into the run's record.
TEST_P(SheetKeysAndPages, ThePrintDialogWritesAndReadsTheDecimalComma) {
    ctx.setDecimalComma(true);
    state().Print.DecimalCommaFlag = true;
    OpenDialog(view::Cen, 100);
    tessmoor::expectThePrintDialogWritesTheDecimalComma(ctx, host->dialog());
}

INSTANTIATE_TEST_SUITE_P(Programs, SheetKeysAndPages, ::testing::ValuesIn(kPrintPrograms), ProgramName);

}  // namespace
}  // namespace threebody::testing
