#pragma once
// The figure of hestrin's main picture `Picture1`, and its mirror on the printed page while a
// figure is printed: layout (scale, turn, star sizes, arrows), palette, the static scene (star
// field, axes, theoretical orbits, stars and velocity arrows), and the animation driven by the
// run's timer work through BinaryStarSink (moving images in exclusive-or, traces, time marks,
// final images). The page gets the traces as black lines inside the figure box.

#include "common/core/canvas.h"
#include "common/core/pixels.h"
#include "common/core/uniform_random.h"
#include "common/draw/pane_mapping.h"
#include "twobody/hestrin/model/binary_star_model.h"

#include <cstdint>

namespace hestrin {

// Where the figure stands in one picture or on the page.
struct FigureGeometry {
    tessmoor::PaneMapping map;  // Portrait false: turned a quarter turn
    double arrowScale = 0;      // pixels per unit of speed
    double arrowHead = 0, arrowHalfWidth = 0;
    std::int32_t starRadius1 = 8, starRadius2 = 8;  // discs of m and M
    std::int32_t halfRadius1 = 4, halfRadius2 = 4;
    std::int32_t ringRadius1 = 9, ringRadius2 = 9;
    std::int32_t centreRadius = 3;
};

// The extent of both orbits about the centre of mass with the drift of two periods (FW, FH), and
// the offset cx of the middle of the x extent.
struct FigureExtent {
    double width = 0, height = 0, offsetX = 0;
};
FigureExtent ExtentOf(const BinaryStarShared& s, const BinaryStarRun& run);

// The screen layout of a W x H picture: turned when the figure's long side lies along the
// picture's long side that way; 0.9 of the limiting side; the centre after one period (shifted by
// cx) in the middle; arrows 0.3 of the diagonal for the faster star (scale held to 300), star
// radii summing to 3 % of the diagonal, at least 8 pixels each.
FigureGeometry ScreenLayout(const BinaryStarShared& s, const BinaryStarRun& run, double width, double height);
// The page layout in the figure box of the print state: the same rules, arrows 0.4 and star radii
// 5 % of the box side along the figure's height, no least radius.
FigureGeometry PageLayout(const BinaryStarShared& s, const BinaryStarRun& run);

struct SkyPalette {
    tessmoor::Color sky, star1, star2, outline, head, trace1, trace2, centre, arrow, grey, fore;
};
SkyPalette SkyColors(bool dark);

// The figure drawn on `picture`, and on the page while one is given. It reads the model's
// records and never writes them; what it keeps is in pixels.
class BinaryStarFigure final : public BinaryStarSink {
public:
    BinaryStarFigure(tessmoor::Canvas& picture, const BinaryStarShared& s, const BinaryStarRun& run);

    // The page of a figure being printed, or null; set before each full redraw and cleared when
    // the figure is finished.
    void setPage(tessmoor::Canvas* page) { page_ = page; }
    tessmoor::Canvas* page() const { return page_; }

    // ComputeLayout: the screen's and, while printing, the page's.
    void layout(double pictureWidth, double pictureHeight);
    // The sky: the star field of `starPairs` pairs, or the picture cleared.
    void drawSky(bool stars, std::int32_t starPairs, tessmoor::UniformRandom& random);
    // The reset's scene: the stars at their start, the joining line, the velocity arrows, then the
    // axes (drawn twice over, as the reset and the redraw each draw them), the theoretical orbits
    // and the two discs on top.
    void drawInitialScene();
    // The start of a run: the discs again (only their outlines with time marks off), then the
    // moving images.
    void drawStartImages();

    void timeMark() override;
    void drawStep() override;
    void runEnded() override;

    const FigureGeometry& screen() const { return screen_; }
    const FigureGeometry& printed() const { return printed_; }
    const SkyPalette& palette() const { return palette_; }
    // Pixel positions of the latest drawing.
    tessmoor::PixelPoint star1() const { return star1_; }
    tessmoor::PixelPoint star2() const { return star2_; }
    tessmoor::PixelPoint centre() const { return centre_; }

private:
    void updatePositions();
    void drawMovingImages();
    void drawDiscs(tessmoor::Color outline);
    void drawArrow(tessmoor::Canvas& c, const FigureGeometry& g, tessmoor::Vec2 at, tessmoor::Vec2 velocity);
    void drawAxes();
    void drawTheoreticalOrbits();
    void drawPageStars();
    void updatePagePositions();

    tessmoor::Canvas& picture_;
    tessmoor::Canvas* page_ = nullptr;
    const BinaryStarShared& s_;
    const BinaryStarRun& run_;
    FigureGeometry screen_;
    FigureGeometry printed_;
    SkyPalette palette_;
    int width_ = 0, height_ = 0;
    tessmoor::PixelPoint star1_, star2_, centre_;
    tessmoor::CanvasPoint page1_, page2_, pageCentre_;
};

}  // namespace hestrin
