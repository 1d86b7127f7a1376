// The trajectory export of both programs writes a file named without a folder into the folder the
// program was started from, as the live programs write their data files: a program started from
// an installed folder the teacher cannot write still writes, and the file is where the teacher is.

#include <QDir>

#include <gtest/gtest.h>

#include "threebody/ui/tests/print_programs.h"

namespace threebody::testing {
namespace {

using ExportFolder = BothProgramsPrintTest;

TEST_P(ExportFolder, ABareNameLandsInTheFolderTheProgramWasStartedFrom) {
    const QString startedHere = ctx.programFolder() + QStringLiteral("/teacher");
    ASSERT_TRUE(QDir().mkdir(startedHere));
    ctx.setCurrentFolder(startedHere);
    OpenDialog(view::Cen, 300);
    const QStringList programFiles = FolderFiles();
    Check("Check_Write")->click();
    ctx.scripted().answerInput(QStringLiteral("planet.dat"));
    Button("Command_Print")->click();

    const QStringList lines = FileLines(startedHere + QStringLiteral("/planet.dat"));
    EXPECT_GT(lines.size(), 3) << "the header and the rows of the run";
    EXPECT_EQ(QDir(startedHere).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("planet.dat")});
    EXPECT_EQ(FolderFiles(), programFiles);
}

INSTANTIATE_TEST_SUITE_P(Programs, ExportFolder, ::testing::ValuesIn(kPrintPrograms), ProgramName);

}  // namespace
}  // namespace threebody::testing
