// The shared table of run-window checks over hestrin's main window.

#include "twobody/hestrin/ui/hestrin_program.h"

#include "common/testing/window_behaviour_checks.h"
#include "common/ui/picture_box.h"

#include <memory>

namespace hestrin {
namespace {

// Menu item names and flags that the shared checks work through; restartKeepsRunning is false
// because RestartRun clears Running and the run stays stopped.
const tessmoor::WindowItems kForm1Items{
    .helpItems = {QStringLiteral("Mnu_Physics"), QStringLiteral("Mnu_How")},
    .optionItems = {QStringLiteral("Mnu_Marks"), QStringLiteral("Mnu_Theor"), QStringLiteral("Mnu_Stars"),
                    QStringLiteral("Mnu_Traces"), QStringLiteral("Mnu_Dark"), QStringLiteral("Mnu_Head")},
    .thickLines = true,
    .about = true,
    .restartKeepsRunning = false};

class HestrinBehaviours : public ::testing::TestWithParam<tessmoor::BehaviourCheck> {
protected:
    void SetUp() override {
        program = std::make_unique<HestrinProgram>(ctx);
        // A 1024 x 768 screen at 15 twips a pixel.
        program->Main(tessmoor::ScreenTwips{15360, 11520});
    }
    tessmoor::WindowUnderTest underTest() {
        BinaryStarWindow& w = program->window();
        // The checks get the window and its picture, probes for Running and TraceWidth, and
        // ToggleRun as the way to start and stop.
        return tessmoor::runWindowUnderTest(
            ctx, w, kForm1Items, {&w.picture()}, [&w] { return w.running(); }, [&w] { return w.run().TraceWidth; },
            [&w] { w.ToggleRun(); });
    }

    tessmoor::TestAppContext ctx;
    std::unique_ptr<HestrinProgram> program;
};

// Runs every shared check once against this fixture.
TESSMOOR_BEHAVIOUR_CHECKS(Form1, HestrinBehaviours, kForm1Items, underTest());

}  // namespace
}  // namespace hestrin
