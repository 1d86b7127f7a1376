#pragma once
// The configuration panel, the example manager and printing of morvane behind the program's
// PanelSeam: what the view windows and the start-up ask of them.

#include <memory>

#include "common/ui/example_manager.h"
#include "planetsystem/ui/host.h"
#include "planetsystem/ui/input_panel.h"
#include "planetsystem/ui/morvane_examples_host.h"
#include "planetsystem/ui/morvane_print_host.h"

namespace planetsystem {

class MorvanePanels final : public PanelSeam {
public:
    explicit MorvanePanels(MorvaneHost& host);
    ~MorvanePanels() override;

    void ShowInputPanel() override;
    void ShowExampleManager() override;
    void PrintCurrentView(std::int16_t frameMode) override;
    bool RunCommandLineExample(const QStringList& arguments) override;
    bool PrepareToQuit() override { return manager_->prepareToQuit(); }

    InputPanel& panel() { return *panel_; }
    tessmoor::ExampleManager& examples() { return *manager_; }
    MorvanePrintHost& printing() { return *print_; }

private:
    void ShowPanelForExample();

    MorvaneHost& host_;
    std::unique_ptr<InputPanel> panel_;
    std::unique_ptr<MorvaneExamplesHost> examplesHost_;
    std::unique_ptr<tessmoor::ExampleManager> manager_;
    std::unique_ptr<MorvanePrintHost> print_;
};

}  // namespace planetsystem
