// What the scene shows: the theoretical trajectories and the envelope of a family, time marks,
// and a scene far smaller than a pixel drawn and flown without harm.

#include "ballistics/draw/tests/launch_builders.h"
#include "ballistics/ui/tests/varnok_window_fixture.h"

#include "ballistics/model/launch_list.h"

#include <QImage>

namespace ballistics {
namespace {

class ScenePictureTest : public VarnokWindowTest {
protected:
    void SetUp() override {
        VarnokWindowTest::SetUp();
        find<QAction>("Mnu_Stars")->trigger();  // a plain sky: only the scene has colours
    }
    int pixelsOf(tessmoor::Color c) {
        const QImage image = window().picture().snapshot();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) == (qRgb(c.r, c.g, c.b) & 0xFFFFFF);
        return n;
    }
    void show(const std::vector<LaunchRecord>& launches, double atmosphere) {
        ReplaceLaunches(model(), launches);
        shared().AtmosphereHeight = atmosphere;
        window().ComputeScale();
        window().Restart();
    }
    const SkyPalette& palette() { return window().figure().palette(); }
};

TEST_F(ScenePictureTest, AFamilyOfEqualLaunchesShowsItsEnvelopeAndTheCircleOfEmptyFoci) {
    show({launchOf(0, 0.1, 0.8, 20), launchOf(0, 0.1, 0.8, 45), launchOf(0, 0.1, 0.8, 70)}, 0);
    ASSERT_TRUE(tessmoor::IsSet(shared().EnvelopeCase));
    EXPECT_GT(pixelsOf(kEnvelopeColor), 300);
    EXPECT_GT(pixelsOf(kFociCircleColor), 100);
}

TEST_F(ScenePictureTest, ALaunchTooLargeForThePictureShowsNoTheoreticalTrajectory) {
    show({launchOf(0, 0, 1.5, 45), launchOf(90, 0, 1.6, 30)}, 0);
    const int withTheory = pixelsOf(palette().Theory);
    find<QAction>("Mnu_Theor")->trigger();
    EXPECT_EQ(pixelsOf(palette().Theory), withTheory);  // only the lines to the start points

    show({launchOf(0, 0, 0.9, 45)}, 0);
    const int boundWithout = pixelsOf(palette().Theory);
    find<QAction>("Mnu_Theor")->trigger();
    EXPECT_GT(pixelsOf(palette().Theory), boundWithout + 100);
}

TEST_F(ScenePictureTest, AVerticalLaunchShowsItsFallLineWithASkyFilledMarkAtItsTop) {
    show({launchOf(0, 0, 0.9, 0)}, 0);
    const LaunchRecord& up = shared().Launch(1);
    const Pixel top = window().figure().toPixel(tessmoor::IsSet(model().run.PortraitLayout) ? 0 : -2 * up.SemiMajorAxis,
                                                tessmoor::IsSet(model().run.PortraitLayout) ? 2 * up.SemiMajorAxis : 0);
    EXPECT_EQ(window().picture().pixel(top.x, top.y), palette().Sky);
    EXPECT_EQ(window().picture().pixel(top.x, top.y + 6), palette().Theory);  // the fall line below its mark
}

TEST_F(ScenePictureTest, TimeMarksAreDrawnEveryLowOrbitPeriodWhenAsked) {
    shared().CurrentLaunch = 5;  // speed 1.25: several low-orbit periods of flight
    window().Go();
    runToStop();
    const int without = pixelsOf(palette().MarkFill);
    window().Restart();
    find<QAction>("Mnu_Marks")->trigger();
    shared().CurrentLaunch = 5;
    window().Go();
    runToStop();
    EXPECT_EQ(without, 0);
    EXPECT_GT(pixelsOf(palette().MarkFill), 20);
}

TEST_F(ScenePictureTest, ASceneFarSmallerThanAPixelIsDrawnAndFlownWithinThePicture) {
    // A vertical launch at a thousandth of the circular speed rises a millionth of a radius: the
    // scale runs to 10^9 pixels per radius.
    show({launchOf(45, 0, 0.001, 0)}, 0.02);
    EXPECT_GT(window().figure().geometry().OrbitScale, 1e8f);
    EXPECT_EQ(window().picture().pixel(2, window().picture().height() - 3), palette().PlanetFill);
    window().Go();
    EXPECT_LT(runToStop(), 1000);
    EXPECT_EQ(model().run.LastEnd, LaunchEnd::Landed);
}

}  // namespace
}  // namespace ballistics
