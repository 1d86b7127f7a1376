// Zooming a view: the rectangle drawn with the mouse and double-clicked, the zoom items, and a
// two-frame window whose panes zoom apart.

#include <QApplication>
#include <QMouseEvent>

#include "planetsystem/ui/tests/morvane_test_support.h"

namespace planetsystem::testing {
namespace {

void Mouse(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), w.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

// A left-button drag with one move halfway and one at the end, so the picture's filter sees two
// moves before the release. From (40,40) to (140,60) the moves land at (90,50) and (140,60).
void Drag(QWidget& w, QPoint from, QPoint to) {
    Mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    Mouse(w, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    Mouse(w, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// Press, release, double-click and a second release: the order in which a real double click
// arrives, so the double-click event reaches a selection that has already seen one full click.
void DoubleClick(QWidget& w, QPoint at) {
    Mouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    Mouse(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// Each zoom-item step changes the scale by 1.25. The other tests show Out taking ZoomExponent to 1
// and In back to 2, so a selection zoom that leaves it at 2 has not changed it.
TEST_F(StartedMorvane, RectangleDrawnAndDoubleClickedFillsThePictureAndAutoReturnsToZoomZero) {
    PlanetViewWindow& w = *shown();
    tessmoor::PictureBox& pic = w.picture(0);
    const QImage before = pic.snapshot();
    const float scale = w.pane(0).Scale;
    const int width = w.geometry().PaneWidth;
    // Starts the run before drawing, so the rectangle is drawn while the simulation runs.
    go(w).click();
    Drag(pic, {40, 40}, {40 + width / 4, 60});
    ASSERT_TRUE(w.selection(0).shown());
    EXPECT_TRUE(w.running()) << "the run resumes at the release";
    // Pauses again, since the run resumed at the release, so the double click and the checks below
    // happen while paused.
    go(w).click();
    const auto& r = w.selection(0).rect();
    const int selected = r.right - r.left;
    DoubleClick(pic, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    EXPECT_FALSE(w.selection(0).shown());
    // The scale grows by pane width over selected width. With a 400-pixel pane and a 100-pixel
    // selection (width / 4), it quadruples.
    EXPECT_NEAR(w.pane(0).Scale, scale * static_cast<float>(width) / selected, 1e-3 * scale);
    EXPECT_EQ(sim().ZoomExponent, 2);
    EXPECT_NE(pic.snapshot(), before);
    item(w, "Mnu_Rescale").trigger();
    EXPECT_EQ(sim().ZoomExponent, 0);
    // 1.5625 is 1.25 squared: the two exponent steps from 2 down to 0, taken from the scale before
    // the rectangle zoom.
    EXPECT_NEAR(w.pane(0).Scale, scale / 1.5625f, 1e-4 * scale);
}

TEST_F(StartedMorvane, PressOutsideARectangleRemovesItAndLeavesThePictureAsItWas) {
    PlanetViewWindow& w = *shown();
    tessmoor::PictureBox& pic = w.picture(0);
    const QImage before = pic.snapshot();
    Drag(pic, {30, 30}, {90, 90});
    ASSERT_TRUE(w.selection(0).shown());
    // The rectangle is drawn into the picture itself, so the snapshot differs while it shows.
    EXPECT_NE(pic.snapshot(), before);
    // (300,300) lies outside the rectangle from (30,30) to (90,90).
    Mouse(pic, QEvent::MouseButtonPress, {300, 300}, Qt::LeftButton, Qt::LeftButton);
    Mouse(pic, QEvent::MouseButtonRelease, {300, 300}, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(w.selection(0).shown());
    // Equality with the earlier snapshot checks that removing the rectangle restores the picture
    // pixel for pixel.
    EXPECT_EQ(pic.snapshot(), before);
}

TEST_F(StartedMorvane, ZoomOutThenInComesBackToTheSameScale) {
    PlanetViewWindow& w = *shown();
    const PaneView before = w.pane(0);
    item(w, "Mnu_Out").trigger();
    EXPECT_EQ(sim().ZoomExponent, 1);
    item(w, "Mnu_In").trigger();
    EXPECT_EQ(sim().ZoomExponent, 2);
    EXPECT_FLOAT_EQ(w.pane(0).Scale, before.Scale);
    // One pixel of slack, as the origin is rounded after each step.
    EXPECT_NEAR(w.pane(0).OriginX, before.OriginX, 1);
}

TEST_F(StartedMorvane, TwoFrameWindowZoomsOnlyThePaneWithTheRectangle) {
    // The frame item replaces the shown window, so the window is fetched again.
    item(*shown(), "Mnu_HelGeo").trigger();
    PlanetViewWindow& w = *shown();
    ASSERT_EQ(w.objectName(), "Form_HelGeo");
    const PaneView geo = w.pane(1);
    const float helio = w.pane(0).Scale;
    Drag(w.picture(0), {20, 20}, {20 + w.geometry().PaneWidth / 4, 40});
    ASSERT_TRUE(w.selection(0).shown());
    const int selected = w.selection(0).rect().right - w.selection(0).rect().left;
    item(w, "Mnu_In").trigger();
    EXPECT_NEAR(w.pane(0).Scale, helio * static_cast<float>(w.geometry().PaneWidth) / selected, 1e-3 * helio);
    // Pane 1 is compared whole: neither its scale nor its origin moves when pane 0 has the
    // rectangle.
    EXPECT_EQ(w.pane(1), geo);
    EXPECT_EQ(sim().ZoomExponent, 2);
    // With no rectangle left, In steps every pane by 1.25 and raises the exponent.
    item(w, "Mnu_In").trigger();
    EXPECT_FLOAT_EQ(w.pane(1).Scale, geo.Scale * 1.25f);
    EXPECT_EQ(sim().ZoomExponent, 3);
}

TEST_F(StartedMorvane, RepeatedZoomStepsStopWithABeepInsteadOfOverflowing) {
    PlanetViewWindow& w = *shown();
    const std::int32_t offset = w.pane(0).OriginY - w.geometry().PaneHeight / 2;  // the origin sits low
    ASSERT_GT(offset, 0);
    // 1.25^45 is about 23,000, so even a two-pixel offset passes 32767.
    for (int i = 0; i < 45; ++i) item(w, "Mnu_In").trigger();
    EXPECT_EQ(ctx_.beeps(), 0);
    // 45 steps of 1.25 carry the origin far past the 16-bit range without wrapping round.
    EXPECT_GT(w.pane(0).OriginY - w.geometry().PaneHeight / 2, 32767);
    // Forty more steps would multiply by about 1.7e8 more, which the window refuses with beeps.
    // After a refused step, another one changes neither the pane nor the exponent.
    for (int i = 0; i < 40; ++i) item(w, "Mnu_In").trigger();
    EXPECT_GT(ctx_.beeps(), 0);
    const PaneView stopped = w.pane(0);
    const std::int16_t exponent = sim().ZoomExponent;
    item(w, "Mnu_In").trigger();
    EXPECT_EQ(w.pane(0), stopped);
    EXPECT_EQ(sim().ZoomExponent, exponent);
    EXPECT_LE(w.pane(0).Scale, 1e7);
}

}  // namespace
}  // namespace planetsystem::testing
