#pragma once
// The base of the programs on the three-body model: the simulation, the parameter panel and the
// seam to the view windows, with the start-up and the program-wide operations the windows call.
// A program on the model gives its own sim, panel, example record and print host through the
// factories and the protected virtuals.

#include <QStringList>

#include <functional>
#include <memory>

#include "common/ui/window_showing.h"

#include "common/core/uniform_random.h"
#include "common/ui/example_manager.h"
#include "threebody/model/three_body_sim.h"
#include "threebody/ui/settings_panel.h"
#include "threebody/ui/three_body_examples_host.h"
#include "threebody/ui/three_body_print_host.h"
#include "threebody/ui/views_port.h"

namespace tessmoor {
class AppContext;
}

namespace threebody {

class ThreeBodyProgram : public ViewsHost {
public:
    // Builds the view windows' side of the seam for the program.
    using ViewsFactory = std::function<std::unique_ptr<ViewsPort>(ViewsHost&)>;
    // Builds the program's parameter panel.
    using PanelFactory = std::function<std::unique_ptr<SettingsPanel>(ViewsHost&, ViewsPort&)>;

    // Throws std::logic_error when `makeViews` is empty or makes no views: a program without
    // view windows would start with nothing to show.
    ThreeBodyProgram(tessmoor::AppContext& ctx, ViewsFactory makeViews, std::unique_ptr<ThreeBodySim> sim,
                     PanelFactory makePanel);
    ~ThreeBodyProgram() override;
    ThreeBodyProgram(const ThreeBodyProgram&) = delete;
    ThreeBodyProgram& operator=(const ThreeBodyProgram&) = delete;

    // The start-up: the locale's decimal separator, the option and step defaults, the panel's
    // load with its accept, then the command-line example or, without one, the program's own
    // end of the start-up (StartWithoutExample). The start shows and hides its windows more than
    // once before the event loop runs; they reach the screen only when it ends, each once, in
    // its final state (a window manager answering the earlier requests late could keep a window
    // off the screen that Qt believes shown).
    void Main();

    SettingsPanel& settingsPanel() { return *panel_; }
    ViewsPort& views() { return *views_; }

    // ViewsHost.
    ThreeBodySim& sim() override { return *sim_; }
    tessmoor::AppContext& context() override { return ctx_; }
    tessmoor::UniformRandom& random() override { return random_; }
    void ShowSettingsPanel() override;
    void ShowExampleManager() override;
    void PrintCurrentView(int viewIndex) override;
    void QuitProgram() override;
    void ShowAboutBox() override;
    void ApplySkyColors() override;

protected:
    // The start-up's steps common to the programs on this framework: the locale's decimal
    // separator, the sim's option and step defaults, the panel's load with its accept, then the
    // command-line example. True when that example ran; the start-up then ends.
    bool StartUp();
    // The end of the start-up when the command line ran no example.
    virtual void StartWithoutExample() = 0;
    // Runs the example the command line names; false when it runs none, and the panel is then
    // shown as without arguments.
    virtual bool RunCommandLineExample(const QStringList& arguments);
    // The example manager with this program's sets, made at first use.
    tessmoor::ExampleManager& exampleManager();
    // The program's example sets and record, for the manager made at first use.
    virtual tessmoor::ExampleManagerConfig ExampleSetsConfig() = 0;
    virtual ExampleRecordOps ExampleRecords() = 0;
    // The program's print host, made at the first Print.
    virtual std::unique_ptr<ThreeBodyPrintHost> MakePrintHost(ThreeBodyPrintWindows windows) = 0;

private:
    tessmoor::AppContext& ctx_;
    std::unique_ptr<ThreeBodySim> sim_;
    tessmoor::UniformRandom random_;
    std::unique_ptr<ViewsPort> views_;
    std::unique_ptr<SettingsPanel> panel_;
    // Declared after the panel, whose operations the host calls, so they go first.
    std::unique_ptr<ThreeBodyExamplesHost> examplesHost_;
    std::unique_ptr<tessmoor::ExampleManager> examples_;
    std::unique_ptr<ThreeBodyPrintHost> printHost_;
    // The windows held off the screen while Main runs.
    std::unique_ptr<tessmoor::WindowsShownAtEnd> startWindows_;
};

}  // namespace threebody
