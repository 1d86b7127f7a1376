#pragma once
// The program object of lindaro: the shared program of the three-body framework with lindaro's
// simulation, parameter panel, example manager and print host.

#include <memory>

#include "threebody/lindaro/model/lindaro_sim.h"
#include "threebody/lindaro/ui/lindaro_examples_host.h"
#include "threebody/lindaro/ui/lindaro_settings_panel.h"
#include "threebody/ui/program.h"

namespace threebody {

class LindaroProgram final : public ThreeBodyProgram {
public:
    LindaroProgram(tessmoor::AppContext& ctx, ViewsFactory makeViews);
    ~LindaroProgram() override;

    LindaroSim& lindaroSim() { return static_cast<LindaroSim&>(sim()); }

protected:
    // Without an example the panel is shown again in front of the view. PreRunFlag stays as the
    // accept left it.
    void StartWithoutExample() override;
    tessmoor::ExampleManagerConfig ExampleSetsConfig() override;
    ExampleRecordOps ExampleRecords() override;
    std::unique_ptr<ThreeBodyPrintHost> MakePrintHost(ThreeBodyPrintWindows windows) override;
};

// lindaro's windows: the framework's views with lindaro's windows, figures and profile.
ThreeBodyProgram::ViewsFactory LindaroViewsFactory();

}  // namespace threebody
