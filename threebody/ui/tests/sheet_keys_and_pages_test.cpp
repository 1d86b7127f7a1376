// Both programs' print dialog opened the teacher's way (a run, Файл > Печать, the interval
// accepted): Tab walks it from Начать and out of its header and caption boxes, the header printed
// as the box shows it; and a figure started after the sheet's no-room message begins the next
// page, whole. Each figure is the replay Начать runs; Закрыть, a new run and Файл > Печать bring
// the teacher back for the next.

#include <gtest/gtest.h>

#include <QTest>

#include "common/testing/print_dialog_tab_checks.h"
#include "common/testing/second_figure_checks.h"
#include "threebody/ui/tests/print_programs.h"

namespace threebody::testing {
namespace {

class SheetKeysAndPages : public BothProgramsPrintTest {
protected:
    void PrintAFigure() { QTest::mouseClick(Button("Command_Print"), Qt::LeftButton); }
};

TEST_P(SheetKeysAndPages, TabWalksThePrintDialogAndLeavesItsTextBoxes) {
    OpenDialog(view::Cen, 100);
    tessmoor::expectTabWalksThePrintDialog(host->dialog(), pdfPath, [this] { PrintAFigure(); });
}

TEST_P(SheetKeysAndPages, AFigureWithNoRoomLeftBeginsTheNextPage) {
    OpenDialog(view::Cen, 100);
    tessmoor::expectAFigureWithNoRoomLeftBeginsTheNextPage(
        host->dialog(), ctx.scripted(), pdfPath, [this] { PrintAFigure(); },
        [this] {
            QTest::mouseClick(Button("Command_Cancel"), Qt::LeftButton);
            OpenDialog(view::Cen, 100);
        });
}

INSTANTIATE_TEST_SUITE_P(Programs, SheetKeysAndPages, ::testing::ValuesIn(kPrintPrograms), ProgramName);

}  // namespace
}  // namespace threebody::testing
