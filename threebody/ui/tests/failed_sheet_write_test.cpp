// Both programs' sheet sent to a PDF file that cannot be written whole: a run, Файл > Печать,
// Начать (the replay) and Послать на принтер, under a limit on file size.

#include <gtest/gtest.h>

#include <QTest>

#include "common/testing/failed_sheet_write_checks.h"
#include "threebody/ui/tests/print_programs.h"

namespace threebody::testing {
namespace {

using FailedSheetWrite = BothProgramsPrintTest;

TEST_P(FailedSheetWrite, IsToldAndTheOlderPdfStays) {
    OpenDialog(view::Cen, 300);
    tessmoor::expectASheetThatCannotBeWrittenWholeIsToldAndKept(ctx, host->dialog(), [this] {
        QTest::mouseClick(Button("Command_Print"), Qt::LeftButton);
    });
}

INSTANTIATE_TEST_SUITE_P(Programs, FailedSheetWrite, ::testing::ValuesIn(kPrintPrograms), ProgramName);

}  // namespace
}  // namespace threebody::testing
