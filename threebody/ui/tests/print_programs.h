#pragma once
// quessel and lindaro side by side, for the tests of what their printing shares and where it
// differs: each program's record and print host, and the answers of its print entry that differ.

#include <gtest/gtest.h>

#include <cstdint>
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

inline constexpr char kReversedRussian[] = "Программа не выводит на печать траектории обращенного во времени движения.";

// A window's refusal of reversed time.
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

inline const PrintProgram kPrintPrograms[] = {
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
class BothProgramsPrintTest : public PrintHostTest, public ::testing::WithParamInterface<PrintProgram> {
protected:
    void SetUp() override {
        sim_ = GetParam().sim();
        RunStartUp(*sim_);
        ResetSimulationState(state());
        host = GetParam().host(ctx, *sim_, RecordingWindows());
    }

    ThreeBodyState& state() override { return sim_->state(); }

    std::unique_ptr<ThreeBodySim> sim_;
};

// The program's name, naming its row of a table of both programs.
inline std::string ProgramName(const ::testing::TestParamInfo<PrintProgram>& info) { return info.param.name; }

}  // namespace threebody::testing
