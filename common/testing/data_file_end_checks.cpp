#include "common/testing/data_file_end_checks.h"

#include "common/testing/file_contents.h"
#include "common/testing/named_child.h"
#include "common/testing/window_behaviour_checks.h"
#include "common/testing/test_app_context.h"
#include "common/ui/print_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tessmoor {

namespace {

qsizetype dataFileLines(const QString& path) { return testing::FileContents(path).count("\r\n"); }

}  // namespace

void expectADataFileEndsWithItsFigure(TestAppContext& ctx, PrintDialog& dialog, const QString& dataFolder,
                                      const std::function<void()>& runAWhile) {
    auto& box = testing::requireChild<QCheckBox>(dialog, "Check_Write");
    auto& start = testing::requireChild<QPushButton>(dialog, "Command_Print");
    auto& end = testing::requireChild<QPushButton>(dialog, "Command_End");
    const QString rows = QDir(dataFolder).filePath(QStringLiteral("rows.dat"));

    clickMouse(box, Qt::LeftButton);
    ctx.scripted().answerInput(QStringLiteral("rows.dat"));
    clickMouse(start, Qt::LeftButton);
    ASSERT_TRUE(dialog.writingDataFile());
    runAWhile();
    const qsizetype written = dataFileLines(rows);
    ASSERT_GT(written, 1) << "the run wrote no row into the open file";

    clickMouse(box, Qt::LeftButton);
    ASSERT_FALSE(box.isChecked());
    ASSERT_TRUE(end.isEnabled());
    clickMouse(end, Qt::LeftButton);
    EXPECT_FALSE(dialog.writingDataFile()) << "Закончить left the file open because its box was unticked";
    EXPECT_TRUE(start.isEnabled());
    const qsizetype closedWith = dataFileLines(rows);
    EXPECT_GE(closedWith, written);

    {
        SCOPED_TRACE("a run on the screen after the file ended");
        runAWhile();
        EXPECT_EQ(dataFileLines(rows), closedWith);
    }
    {
        SCOPED_TRACE("a printed figure after the file ended, its box ticked during the figure");
        ASSERT_TRUE(start.isEnabled());
        clickMouse(start, Qt::LeftButton);
        ASSERT_TRUE(dialog.hostState().PrintActive);
        clickMouse(box, Qt::LeftButton);
        runAWhile();
        clickMouse(end, Qt::LeftButton);
        EXPECT_FALSE(dialog.hostState().PrintActive);
        EXPECT_EQ(dataFileLines(rows), closedWith);
        EXPECT_TRUE(box.isChecked()) << "the box ticked during the figure stays as the teacher left it";
    }
    {
        SCOPED_TRACE("the next Начать does what the box shows");
        ctx.scripted().clearCalls();
        ctx.scripted().answerInput(QStringLiteral("next.dat"));
        ASSERT_TRUE(start.isEnabled());
        clickMouse(start, Qt::LeftButton);
        EXPECT_EQ(ctx.scripted().calls().size(), 1u) << "Начать with the box ticked asks for a file's name";
        EXPECT_TRUE(dialog.writingDataFile());
        EXPECT_FALSE(dialog.hostState().PrintActive) << "Начать with the box ticked printed a figure";
        runAWhile();
        clickMouse(end, Qt::LeftButton);
        EXPECT_FALSE(dialog.writingDataFile());
        EXPECT_GT(dataFileLines(QDir(dataFolder).filePath(QStringLiteral("next.dat"))), 1);
        EXPECT_EQ(dataFileLines(rows), closedWith);
    }
}

}  // namespace tessmoor
