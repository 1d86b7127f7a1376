// The shared table of run-window checks over varnok's main window.

#include "ballistics/ui/tests/varnok_window_fixture.h"

#include "common/testing/window_behaviour_checks.h"

namespace ballistics {
namespace {

const tessmoor::WindowItems kForm1Items{
    .helpItems = {QStringLiteral("Mnu_Physics"), QStringLiteral("Mnu_How")},
    .optionItems = {QStringLiteral("Mnu_Marks"), QStringLiteral("Mnu_Stars"), QStringLiteral("Mnu_Traces"),
                    QStringLiteral("Mnu_Dark"), QStringLiteral("Mnu_Head"), QStringLiteral("Mnu_Sounds")},
    .thickLines = true,
    .about = true,
    .restartKeepsRunning = true};

class VarnokBehaviours : public VarnokWindowTest, public ::testing::WithParamInterface<tessmoor::BehaviourCheck> {
protected:
    tessmoor::WindowUnderTest underTest() {
        return tessmoor::runWindowUnderTest(ctx_, window(), kForm1Items, {&window().picture()},
                                            [this] { return window().running(); },
                                            [this] { return window().options().TraceWidth; });
    }
};

TESSMOOR_BEHAVIOUR_CHECKS(Form1, VarnokBehaviours, kForm1Items, underTest());

}  // namespace
}  // namespace ballistics
