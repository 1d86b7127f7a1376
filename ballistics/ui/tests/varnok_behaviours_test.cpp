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
        tessmoor::WindowUnderTest w;
        w.ctx = &ctx_;
        w.window = &window();
        w.kit = &window().kit();
        w.items = kForm1Items;
        w.pictures = {&window().picture()};
        w.timerInterval = [this] { return window().timer().interval(); };
        w.isRunning = [this] { return window().running(); };
        w.startRun = [this] {
            if (!window().running()) window().Go();
        };
        w.lineWidth = [this] { return window().options().TraceWidth; };
        return w;
    }
};

TEST_P(VarnokBehaviours, Hold) {
    tessmoor::WindowUnderTest w = underTest();
    GetParam().check(w);
}

INSTANTIATE_TEST_SUITE_P(Form1, VarnokBehaviours, ::testing::ValuesIn(tessmoor::behaviourChecksFor(kForm1Items)),
                         tessmoor::checkName);

}  // namespace
}  // namespace ballistics
