#pragma once
// The program object of quessel: the shared program of the three-body framework with quessel's
// simulation, parameter panel, example manager and print host.

#include "threebody/ui/program.h"

namespace threebody {

class QuesselProgram final : public ThreeBodyProgram {
public:
    QuesselProgram(tessmoor::AppContext& ctx, ViewsFactory makeViews);
    ~QuesselProgram() override;

protected:
    // Without an example the pre-run is cleared and the panel shown again in front of the view.
    void StartWithoutExample() override;
    tessmoor::ExampleManagerConfig ExampleSetsConfig() override;
    ExampleRecordOps ExampleRecords() override;
    std::unique_ptr<ThreeBodyPrintHost> MakePrintHost(ThreeBodyPrintWindows windows) override;
};

// quessel's windows: the framework's views with quessel's profile.
ThreeBodyProgram::ViewsFactory QuesselViews();

}  // namespace threebody
