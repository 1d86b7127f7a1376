// Form_ARsim running with fifty orbits a tick a millisecond, as at the fastest speed (sixteen
// ticks a display frame): its time and its picture change on every tick, and each reaches the
// screen at most once a display frame, the time last shown being the time the run stopped at.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "common/testing/paint_log.h"
#include "common/testing/patient_wait.h"
#include "thirdlaw/ui/tests/orbit_set_fixture.h"

namespace thirdlaw {
namespace {

TEST(OrbitSetPresentation, FiftyOrbitsAtTheFastestSpeedPaintTimeAndPictureAtMostOnceAFrame) {
    OrbitSetHarness h(OrbitSetKind::ARsim);
    OrbitList fifty;
    for (int i = 0; i < 50; ++i) fifty.Orbits.push_back(PerihelionFromSemiAxis(0.6 + 7.4 * i / 49, 0.3));
    h.window->orbitList() = fifty;
    h.window->acceptPanel();
    h.window->go();
    h.window->timer().stop();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForExposed(h.window.get()));

    auto& time = h.child<QLabel>("Label_time");
    auto& picture = h.child<tessmoor::PictureBox>("Picture1");
    tessmoor::DrivenFrames frames;
    tessmoor::PaintLog log{&time, &picture, &h.window->body()};
    constexpr int kFrames = 8;
    frames.run(kFrames, [&] { h.window->timer().tick(); });

    ASSERT_TRUE(h.window->isRunning());
    for (const QWidget* w : {static_cast<const QWidget*>(&time), static_cast<const QWidget*>(&picture),
                             static_cast<const QWidget*>(&h.window->body())}) {
        EXPECT_GT(log.paints(w), 0) << w->objectName().toStdString();
        EXPECT_LE(log.paints(w), kFrames) << w->objectName().toStdString() << " in " << kFrames << " frames";
    }
    EXPECT_EQ(log.lastShownText(&time), time.text());
}

}  // namespace
}  // namespace thirdlaw
