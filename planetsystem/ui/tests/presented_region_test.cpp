// A tick asks the picture to present only the small rectangles it drew into: the markers it
// moved and their trace segments, never the whole picture.

#include <gtest/gtest.h>

#include <QRegion>

#include <span>

#include "common/ui/picture_box.h"
#include "planetsystem/draw/pane_drawing.h"
#include "planetsystem/draw/scaling.h"
#include "planetsystem/draw/view_tick_drawing.h"
#include "planetsystem/model/colours.h"
#include "planetsystem/model/simulation.h"
#include "planetsystem/model/tick.h"

namespace planetsystem {
namespace {

class WatchedPicture final : public tessmoor::PictureBox {
public:
    QRegion asked;

protected:
    void requestRepaint(const QRect& area) override {
        asked += area;
        PictureBox::requestRepaint(area);
    }
};

TEST(PresentedRegion, TickAsksOnlyForTheRectanglesItDrewInto) {
    PlanetarySim s;
    SetStartOptions(s, 15000, 11520, false);
    LoadDefaultSystem(s);
    ResetSimulation(s);
    ComputeTimeStep(s);
    WatchedPicture pic;
    pic.resize(457, 489);
    pic.setBackColor(s.SkyColour);
    PaneView pane;
    pane.ScaleIsViewScale = true;
    ViewGeometry g;
    ViewPixels px;
    ScaleSingleView(s, pane, px, g, 457, 489);
    pic.clear();
    RedrawPane(pic, s, pane, px, g, "title", {});
    pic.asked = {};

    tessmoor::Canvas* const pictures[] = {&pic};
    ViewTickDrawing drawing(s, pictures, std::span(&pane, 1), px, g, MergeRule{});
    ASSERT_NE(PlanetaryTick(s, MergeRule{}, drawing).event, TickEvent::Merged);
    const QRect bounds = pic.asked.boundingRect();
    std::int64_t area = 0;
    for (const QRect& r : pic.asked) area += static_cast<std::int64_t>(r.width()) * r.height();
    EXPECT_GT(area, 0);
    // Three planets: each a marker of ring 6 (13 x 13 pixels) moved by under a pixel.
    EXPECT_LT(area, 3 * 20 * 20);
    EXPECT_LT(bounds.width() * bounds.height(), 457 * 489);
}

}  // namespace
}  // namespace planetsystem
