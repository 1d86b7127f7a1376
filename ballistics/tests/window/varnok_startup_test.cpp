/*
 * Checks the freshly opened window: title, Start and Restart captions, clock at 0.000, five
 * default launches, not running, and the settings panel hidden.
 */
#include "ballistics/tests/window/varnok_window_fixture.h"

namespace ballistics {
namespace {

TEST_F(VarnokWindowTest, StartsReadyForTheFirstOfTheFiveDefaultLaunches) {
    EXPECT_EQ(window().windowTitle(), QStringLiteral(" varnok"));
    EXPECT_EQ(goCaption(), QString::fromUtf8("&Старт"));
    EXPECT_EQ(restartCaption(), QString::fromUtf8("&Рестарт"));
    EXPECT_EQ(text("Label_time"), QStringLiteral("0.000"));
    EXPECT_EQ(shared().LaunchCount(), 5);
    EXPECT_FALSE(window().running());
    EXPECT_FALSE(find<QWidget>("Panel_Settings")->isVisible());
}

}  // namespace
}  // namespace ballistics
