// varnok's main window, with and without its input panel, on an 800 x 600 screen: each text
// has the room it needs and the window fits the screen.

#include <QAction>

#include <gtest/gtest.h>

#include "ballistics/ui/launch_input_panel.h"
#include "ballistics/ui/magnifier_window.h"
#include "ballistics/ui/varnok_examples.h"
#include "ballistics/ui/varnok_program.h"
#include "common/testing/texts_fit_check.h"

namespace ballistics {
namespace {

using tessmoor::testing::textsFit;

// With the shipped extended and custom sets beside the program, for the example manager.
class VarnokTexts : public tessmoor::testing::SmallScreenTest<VarnokProgram> {
protected:
    VarnokTexts() : SmallScreenTest({QStringLiteral("varnok_r1.dat"), QStringLiteral("varnok_r2.dat")}) {}
};

TEST_F(VarnokTexts, FitOnASmallScreen) {
    EXPECT_TRUE(textsFit({&window()}));

    window().ShowInputPanel();
    EXPECT_TRUE(textsFit({&window()}, "with the input panel"));

    program_->shared().shared.NaturalUnitsFlag = tessmoor::kFalse;
    window().panel().RefillLaunchList();
    EXPECT_TRUE(textsFit({&window()}, "in km and km/s"));
}

// The magnifier with its ratio caption, and the example manager with each of its three sets.
TEST_F(VarnokTexts, TheMagnifierAndTheExampleManagerFitOnASmallScreen) {
    BallisticWindow& main = window();
    main.OpenMagnifier();
    main.Go();
    EXPECT_TRUE(textsFit({&main, &main.magnifier()}, "magnifier"));

    main.ShowExamples();
    tessmoor::ExampleManager& manager = main.examples().manager();
    for (const char* set : {"Mnu_Basic", "Mnu_Extended", "Mnu_Custom"}) {
        manager.findChild<QAction*>(QString::fromLatin1(set))->trigger();
        EXPECT_TRUE(textsFit({&manager}, set));
    }
}

}  // namespace
}  // namespace ballistics
