// File > Print where no dialog follows, in both programs: reversed time refused in each window's
// own words, an interval the user declines, the two-pane windows' hint and the missing printer.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "threebody/lindaro/model/lindaro_sim.h"
#include "threebody/lindaro/ui/lindaro_print_host.h"
#include "threebody/model/tests/model_test_support.h"
#include "threebody/quessel/model/quessel_sim.h"
#include "threebody/quessel/ui/quessel_print_host.h"
#include "threebody/ui/tests/print_test_support.h"

namespace threebody::testing {
namespace {

using tessmoor::Dialogs;

constexpr char kReversedRussian[] = "Программа не выводит на печать траектории обращенного во времени движения.";
constexpr char kTwoPaneHint[] =
    "Чтобы распечатать траектории, в меню <Вид> выберите какую-либо одну систему отсчета (которая будет "
    "отображена на рисунке), затем выполните моделирование в течение желаемого промежутка времени, и затем "
    "выберите в меню <Файл> пункт <Печать>. ";
constexpr char kInstallPrinter[] =
    "Перед тем, как производить печать, требуется установить принтер. Для этого используйте команды "
    "'Настройка', 'Принтеры' в меню 'Пуск'. ";

struct RefusalText {
    int viewIndex;
    const char* text;
    const char* title;
};

// The run the user declines to print: its window and counts.
struct DeclinedRun {
    int viewIndex;
    std::int32_t marks;
    std::int64_t ticks;
};

using HostFactory = std::function<std::unique_ptr<ThreeBodyPrintHost>(tessmoor::AppContext&, ThreeBodySim&,
                                                                      ThreeBodyPrintWindows)>;

struct PrintProgram {
    const char* name;
    std::function<std::unique_ptr<ThreeBodySim>()> sim;
    HostFactory host;
    std::vector<RefusalText> reversedTime;
    DeclinedRun declined;
};

const PrintProgram kPrintPrograms[] = {
    {"quessel", [] { return std::make_unique<QuesselSim>(); },
     [](tessmoor::AppContext& ctx, ThreeBodySim& sim, ThreeBodyPrintWindows windows) {
         return std::make_unique<QuesselPrintHost>(ctx, sim.state(), std::move(windows));
     },
     {{view::Cen, kReversedRussian, "Печать траекторий"},
      {view::Planet, kReversedRussian, "Печать траекторий"},
      {view::Helio, "For the reversed motion, the program does not print out the trajectories.", "Warning"}},
     {view::Helio, 0, 500}},
    {"lindaro", [] { return std::make_unique<LindaroSim>(); },
     [](tessmoor::AppContext& ctx, ThreeBodySim& sim, ThreeBodyPrintWindows windows) {
         return std::make_unique<LindaroPrintHost>(ctx, static_cast<LindaroSim&>(sim), std::move(windows));
     },
     {{view::Helio, kReversedRussian, "Печать траекторий"},
      {view::Planet, kReversedRussian, "Печать траекторий"},
      {view::Cen, kReversedRussian, "Печать траекторий"}},
     {view::Planet, 3, 320}},
};

// The program as it starts, its run at time zero, with its print host.
class PrintEntryRefusals : public PrintHostTest, public ::testing::WithParamInterface<PrintProgram> {
protected:
    void SetUp() override {
        sim_ = GetParam().sim();
        RunStartUp(*sim_);
        ResetSimulationState(state());
        host = GetParam().host(ctx, *sim_, RecordingWindows());
    }

    ThreeBodyState& state() override { return sim_->state(); }

    // File > Print in the window of `viewIndex` with the one message box answered `answer`.
    void PrintClicked(int viewIndex, Dialogs::Answer answer) {
        SelectView(viewIndex);
        ctx.scripted().clearCalls();
        calls.clear();
        ctx.scripted().answerMessage(answer);
        host->PrintMenuClicked(viewIndex);
    }

    std::unique_ptr<ThreeBodySim> sim_;
};

TEST_P(PrintEntryRefusals, ReversedTimeIsRefusedInEachWindowsOwnWords) {
    for (const RefusalText& c : GetParam().reversedTime) {
        SCOPED_TRACE(c.viewIndex);
        state().TickCount = -150;
        PrintClicked(c.viewIndex, Dialogs::Answer::Ok);
        ASSERT_EQ(ctx.scripted().calls().size(), 1u);
        EXPECT_EQ(ctx.scripted().calls()[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(ctx.scripted().calls()[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(ctx.scripted().calls()[0].icon, Dialogs::Icon::Information);
        EXPECT_EQ(calls, std::vector<std::string>{"pause " + std::to_string(c.viewIndex)});
        EXPECT_FALSE(host->dialog().isVisible());
        EXPECT_FALSE(host->dialog().isLoaded());
    }
}

TEST_P(PrintEntryRefusals, IntervalDeclinedStoresNothingAndShowsNothing) {
    const DeclinedRun& run = GetParam().declined;
    state().MarkCount = run.marks;
    state().TickCount = run.ticks;
    state().Print.PrintTargetTime = {7, 7, 7};
    PrintClicked(run.viewIndex, Dialogs::Answer::No);
    EXPECT_EQ(state().Print.PrintTargetTime, (tessmoor::RunTime{7, 7, 7}));
    EXPECT_EQ(calls, std::vector<std::string>{"pause " + std::to_string(run.viewIndex)});
    EXPECT_FALSE(host->dialog().isLoaded());
}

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

INSTANTIATE_TEST_SUITE_P(Programs, PrintEntryRefusals, ::testing::ValuesIn(kPrintPrograms),
                         [](const ::testing::TestParamInfo<PrintProgram>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace threebody::testing
