#pragma once
// The figure of hestrin's main picture `Picture1`, and its mirror on the printed page while a
// figure is printed: layout (scale, turn, star sizes, arrows), palette, the static scene (star
// field, axes, theoretical orbits, stars and velocity arrows), and the animation driven by the
// run's timer work through BinaryStarSink (moving images in exclusive-or, traces, time marks,
// final images). The page gets the traces as black lines inside the figure box.

#include "common/core/canvas.h"
#include "common/core/pixels.h"
#include "common/core/print_host.h"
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
// The page layout in the figure box on the page: the same rules, arrows 0.4 and star radii
// 5 % of the box side along the figure's height, no least radius.
FigureGeometry PageLayout(const BinaryStarShared& s, const BinaryStarRun& run, const tessmoor::PrintFigureBox& box);

// The relative window's mapping: the relative ellipse fills 90 % of the picture along its major
// axis (or across it) with its centre in the middle; the reference star stands at the origin,
// offset (a - 1) scale from the middle. Turned as the main picture is.
tessmoor::PaneMapping RelativeLayout(const BinaryStarShared& s, bool turned, double width, double height);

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
    void setPage(tessmoor::Canvas& page, const tessmoor::PrintFigureBox& box) {
        page_ = &page;
        box_ = &box;
    }
    void clearPage() { page_ = nullptr; }
    tessmoor::Canvas* page() const { return page_; }

    // The relative window's picture, drawn while RelWindowShown is set; null when there is none.
    void setRelativePicture(tessmoor::Canvas* picture) { rel_ = picture; }

    // ComputeLayout: the screen's and, while printing, the page's; the relative window's too
    // while it is shown.
    void layout(double pictureWidth, double pictureHeight);
    // The relative picture's scale over the main picture's, which its window's caption shows.
    double relativeRatio() const { return relMap_.Scale / screen_.map.Scale; }
    const tessmoor::PaneMapping& relativeMap() const { return relMap_; }
    // Pixel positions in the relative picture: the reference star and the other one.
    tessmoor::PixelPoint relativeOther() const { return relOther_; }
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
    bool relativeShown() const;
    // The other star relative to the reference one: -r in the frame of m, +r in the frame of M.
    tessmoor::Vec2 otherStar() const;
    tessmoor::PixelPoint relativeReference() const { return relMap_.Origin; }
    void drawRelativeDiscs(int lineWidth);

    tessmoor::Canvas& picture_;
    tessmoor::Canvas* page_ = nullptr;
    const tessmoor::PrintFigureBox* box_ = nullptr;  // the page's figure box and pen, set with page_
    const BinaryStarShared& s_;
    const BinaryStarRun& run_;
    FigureGeometry screen_;
    FigureGeometry printed_;
    SkyPalette palette_;
    int width_ = 0, height_ = 0;
    tessmoor::Canvas* rel_ = nullptr;
    tessmoor::PaneMapping relMap_;
    tessmoor::PixelPoint relOther_;
    tessmoor::PixelPoint star1_, star2_, centre_;
    tessmoor::CanvasPoint page1_, page2_, pageCentre_;
};

}  // namespace hestrin
