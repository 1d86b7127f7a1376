#pragma once
// morvane's side of the example manager: its set files and texts, and what an example does to
// the program when it is run, taken to the panel, or created from the present configuration.

#include <functional>

#include "common/ui/example_host.h"
#include "common/ui/example_manager.h"
#include "planetsystem/model/morvane_example.h"
#include "planetsystem/ui/host.h"

namespace planetsystem {

// The manager's configuration: magic "$1$" with morvane's record, "morvane1.dat",
// "morvane2.dat" and "morvane3.dat", morvane's texts, and the manager staying open after an
// example is applied.
tessmoor::ExampleManagerConfig MorvaneExampleManagerConfig();

class MorvaneExamplesHost final : public tessmoor::RecordExamplesHost<ExampleRecord> {
public:
    // `showPanel` shows Form_Input in its normal state with the focus on its OK; `behindView`
    // puts the manager behind the view window an example was run in.
    MorvaneExamplesHost(MorvaneHost& host, std::function<void()> showPanel, std::function<void()> behindView);

    // A double click or a command-line number runs the example at once in the view window of
    // its frames; Ok takes it to the panel, where the panel's OK starts it. A record the program
    // cannot take changes nothing and gives its fault.
    std::optional<std::string> applyRecord(const ExampleRecord& record, ApplyTrigger trigger) override;
    std::any createExample() override;
    void showParameterPanel() override;
    void restartRun() override;
    int helpTopic() const override { return 100; }
    bool beepsOnLongSetName() const override { return true; }

private:
    // The planets' colours and the pictures' sky of the record just taken, and the run reset
    // (neither reads what the other writes).
    void ColourAndReset();

    MorvaneHost& host_;
    std::function<void()> showPanel_;
    std::function<void()> behindView_;
};

}  // namespace planetsystem
