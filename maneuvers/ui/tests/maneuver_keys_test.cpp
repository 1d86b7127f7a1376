// pellizo at the keyboard, by real key events on the shown, active window.

#include <QApplication>
#include <QTest>

#include <cmath>

#include "common/testing/menu_key_checks.h"
#include "maneuvers/ui/tests/maneuver_window_fixture.h"

namespace maneuvers {
namespace {

using tessmoor::IsSet;
using tessmoor::pressKey;

constexpr int kKeyVe = 0x0412;  // "В", the mnemonic of "&Выход" and of the mode "&Выполнить"

class ManeuverKeysTest : public ManeuverWindowTest {
protected:
    void SetUp() override {
        ManeuverWindowTest::SetUp();
        tessmoor::showActiveForKeys(window());
    }
};

TEST_F(ManeuverKeysTest, AltVAgainAndAgainNeverEndsTheProgramAndTheFlightGoesOn) {
    window().Go();
    run(30);
    for (int turn = 1; turn <= 4; ++turn) {
        pressKey(window(), kKeyVe, Qt::AltModifier);
        if (QApplication::activePopupWidget()) pressKey(window(), Qt::Key_Escape);
        EXPECT_FALSE(ctx_.quitRequested()) << "Alt+В pressed " << turn << " times";
        EXPECT_TRUE(window().isVisible()) << "Alt+В pressed " << turn << " times";
    }
    EXPECT_TRUE(window().running());
    const auto steps = s().StepCount;
    window().timer().tick();
    EXPECT_GT(s().StepCount, steps) << "the flight goes on";
}

// Tab reaches each push button and Space pushes: in the vertical orientation the impulse is
// dv·(x, y)/r up, −dv·(x, y)/r down, dv·(y, −x)/r forward, dv·(−y, x)/r back.
TEST_F(ManeuverKeysTest, TabReachesEachPushButtonAndSpacePushesTheShip) {
    window().Go();
    run(200);
    window().Go();  // paused, away from the start point
    ASSERT_EQ(s().CurrentManeuver.Orientation, kOrientVertical);
    for (int button = 0; button < 4; ++button) {
        const std::string name = "Command_Push" + std::to_string(button);
        auto& push = *find<QPushButton>(name.c_str());
        for (int tabs = 0; tabs < 60 && QApplication::focusWidget() != &push; ++tabs) pressKey(window(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), &push) << name << " is not reached by Tab";

        const double x = s().ShipX, y = s().ShipY, vx = s().ShipVX, vy = s().ShipVY;
        const double r = std::hypot(x, y), dv = s().CurrentManeuver.DeltaV;
        ASSERT_GT(dv, 0.0);
        const double ux[] = {x / r, -x / r, y / r, -y / r};
        const double uy[] = {y / r, -y / r, -x / r, x / r};
        pressKey(window(), Qt::Key_Space);
        EXPECT_NEAR(s().ShipVX, vx + dv * ux[button], 1e-12) << name;
        EXPECT_NEAR(s().ShipVY, vy + dv * uy[button], 1e-12) << name;
        EXPECT_TRUE(find<QRadioButton>("Option_Store")->isChecked()) << name << ": a hand push records";
    }
}

TEST_F(ManeuverKeysTest, KeysReachEveryCommandOfTheRelativeWindowAndASharedKeyRunsNone) {
    relative().show();
    tessmoor::expectKeysReachEveryCommand({&ctx_, &relative()});
}

}  // namespace

}  // namespace maneuvers
