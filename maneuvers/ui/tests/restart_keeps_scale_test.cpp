// A restart erases the flight and draws both pictures at the scale they show: the extents the
// erased flight widened choose no new scale. Only Ok, the pictures' own scale commands, a resize
// and an applied example choose one; the first Ok after start-up with nothing changed keeps the
// scale from the recorded extents as every later one does.

#include <QTest>

#include <functional>

#include "common/testing/patient_wait.h"
#include "maneuvers/ui/tests/maneuver_window_fixture.h"

namespace maneuvers {
namespace {

using tessmoor::IsSet;

// What a teacher sees of a picture's scale: where its Earth stands and how large it is drawn.
struct ShownScale {
    float scale = 0, originX = 0, originY = 0, earthPx = 0;
    int earthPixels = 0;  // pixels of the Earth's colour in the picture
};

int PixelsOfColour(const tessmoor::PictureBox& picture, tessmoor::Color colour) {
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == colour) ++n;
    return n;
}

template <class Geometry>
ShownScale ShownBy(const Geometry& g, const tessmoor::PictureBox& picture, tessmoor::Color earth) {
    return {g.Scale, g.OriginX, g.OriginY, g.EarthRadiusPx, PixelsOfColour(picture, earth)};
}

void ExpectSameScale(const ShownScale& before, const ShownScale& after, const char* picture) {
    SCOPED_TRACE(picture);
    EXPECT_FLOAT_EQ(after.scale, before.scale);
    EXPECT_FLOAT_EQ(after.originX, before.originX);
    EXPECT_FLOAT_EQ(after.originY, before.originY);
    EXPECT_FLOAT_EQ(after.earthPx, before.earthPx);
    // The flight's trace and markers may cover a little of the Earth before the restart.
    EXPECT_NEAR(after.earthPixels, before.earthPixels, 0.05 * before.earthPixels) << "the drawn Earth";
}

class RestartScaleTest : public ManeuverWindowTest {
public:
    using ManeuverWindowTest::find;
    using ManeuverWindowTest::s;
    using ManeuverWindowTest::window;
    void click(QWidget& widget) { tessmoor::clickAsTeacher(ctx_.scripted(), widget); }
    // Runs the flight until `done` or the flight stops.
    void runUntil(const std::function<bool()>& done) {
        while (window().running() && !done()) window().timer().tick();
    }

protected:
    void startShown() {
        start();
        window().show();
        window().activateWindow();
        ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&window()));
    }
    void pressOk() {
        click(*find<QPushButton>("Command_OK"));
        ASSERT_FALSE(window().panel().isVisible());
    }
    tessmoor::Color earthColour() { return window().figure().palette().Earth; }
    ShownScale mainShown() { return ShownBy(window().figure().geometry(), window().picture(), earthColour()); }
    ShownScale relativeShown() { return ShownBy(relative().figure().geometry(), relative().picture(), earthColour()); }
};

// Ввод and Ok right after start-up, nothing changed: both pictures keep the scale the default
// flight's extents gave them.
TEST_F(RestartScaleTest, TheFirstOkWithoutChangesKeepsTheScaleFromTheRecordedExtents) {
    startShown();
    const ShownScale main = mainShown();
    const RelativeGeometry rel = relative().figure().geometry();
    find<QAction>("Mnu_Input")->trigger();
    pressOk();
    ASSERT_TRUE(relative().isVisible());
    ExpectSameScale(main, mainShown(), "orbit picture");
    EXPECT_FLOAT_EQ(relative().figure().geometry().Scale, rel.Scale) << "relative window";
    EXPECT_FLOAT_EQ(relative().figure().geometry().OriginY, rel.OriginY) << "relative window";
}

}  // namespace
}  // namespace maneuvers
