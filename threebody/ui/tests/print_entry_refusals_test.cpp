// File > Print where no dialog follows, in both programs: reversed time refused in each window's
// own words, an interval the user declines, the two-pane windows' hint and the missing printer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "threebody/ui/tests/print_programs.h"

namespace threebody::testing {
namespace {

using tessmoor::Dialogs;

// The hint the two-pane windows give instead of printing; it is compared after conversion from
// UTF-8.
constexpr char kTwoPaneHint[] =
    "Чтобы распечатать траектории, в меню <Вид> выберите какую-либо одну систему отсчета (которая будет "
    "отображена на рисунке), затем выполните моделирование в течение желаемого промежутка времени, и затем "
    "выберите в меню <Файл> пункт <Печать>. ";
// The message shown when windows.printerAvailable reports no printer.
constexpr char kInstallPrinter[] =
    "Перед тем, как производить печать, требуется установить принтер. Для этого используйте команды "
    "'Настройка', 'Принтеры' в меню 'Пуск'. ";

// Both programs are run through each refusal, one instantiation per row of kPrintPrograms.
class PrintEntryRefusals : public BothProgramsPrintTest {
protected:
    // File > Print in the window of `viewIndex` with the one message box answered `answer`.
    void PrintClicked(int viewIndex, Dialogs::Answer answer) {
        // SelectView leaves exactly one view flag set, the one for the window clicked.
        SelectView(viewIndex);
        ctx.scripted().clearCalls();
        calls.clear();
        ctx.scripted().answerMessage(answer);
        host->PrintMenuClicked(viewIndex);
    }
};

// A negative tick count (-150) stands for reversed time; each window in the program's table
// refuses it with its own text and title.
TEST_P(PrintEntryRefusals, ReversedTimeIsRefusedInEachWindowsOwnWords) {
    for (const RefusalText& c : GetParam().reversedTime) {
        SCOPED_TRACE(c.viewIndex);
        state().TickCount = -150;
        PrintClicked(c.viewIndex, Dialogs::Answer::Ok);
        ASSERT_EQ(ctx.scripted().calls().size(), 1u);
        EXPECT_EQ(ctx.scripted().calls()[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(ctx.scripted().calls()[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(ctx.scripted().calls()[0].icon, Dialogs::Icon::Information);
        // The run is paused before the refusal, and the window is not hidden.
        EXPECT_EQ(calls, std::vector<std::string>{"pause " + std::to_string(c.viewIndex)});
        EXPECT_FALSE(host->dialog().isVisible());
        // The dialog is never loaded, so no printer was asked for.
        EXPECT_FALSE(host->dialog().isLoaded());
    }
}

// PrintTargetTime is set to {7, 7, 7} first, so any store made by the declined question would
// show.
TEST_P(PrintEntryRefusals, IntervalDeclinedStoresNothingAndShowsNothing) {
    const DeclinedRun& run = GetParam().declined;
    state().MarkCount = run.marks;
    state().TickCount = run.ticks;
    state().Print.PrintTargetTime = {7, 7, 7};
    // Answering No to the interval question leaves only the pause call behind.
    PrintClicked(run.viewIndex, Dialogs::Answer::No);
    EXPECT_EQ(state().Print.PrintTargetTime, (tessmoor::RunTime{7, 7, 7}));
    EXPECT_EQ(calls, std::vector<std::string>{"pause " + std::to_string(run.viewIndex)});
    EXPECT_FALSE(host->dialog().isLoaded());
}

// The three two-pane windows show the hint without even pausing their run.
TEST_P(PrintEntryRefusals, TwoPaneWindowsExplainHowToPrint) {
    for (const int viewIndex : {view::HelCen, view::HelGeo, view::GeoCen}) {
        SCOPED_TRACE(viewIndex);
        PrintClicked(viewIndex, Dialogs::Answer::Ok);
        ASSERT_EQ(ctx.scripted().calls().size(), 1u);
        EXPECT_EQ(ctx.scripted().calls()[0].text, QString::fromUtf8(kTwoPaneHint));
        EXPECT_EQ(ctx.scripted().calls()[0].title, kPrintTitle);
        EXPECT_TRUE(calls.empty());
    }
    EXPECT_FALSE(host->dialog().isLoaded());
}

// The tick count is positive (500), so the install message cannot come from the reversed-time
// refusal.
TEST_P(PrintEntryRefusals, NoPrinterGivesTheInstallMessageOnly) {
    printerAvailable = false;
    state().TickCount = 500;
    PrintClicked(view::Cen, Dialogs::Answer::Ok);
    ASSERT_EQ(ctx.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx.scripted().calls()[0].text, QString::fromUtf8(kInstallPrinter));
    EXPECT_EQ(ctx.scripted().calls()[0].title, kPrintTitle);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(host->dialog().isLoaded());
}

// ProgramName gives each instantiation its program's name.
INSTANTIATE_TEST_SUITE_P(Programs, PrintEntryRefusals, ::testing::ValuesIn(kPrintPrograms), ProgramName);

}  // namespace
}  // namespace threebody::testing
