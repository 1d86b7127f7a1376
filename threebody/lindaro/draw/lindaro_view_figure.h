#pragma once
// The figure of one of lindaro's main view windows: the star (HeavyBody), the planet (LightBody)
// and the satellite (TestBody) in the panes of the shared window table, drawn as the shared
// figure draws them with lindaro's differences:
//   - the titles name the heliocentric, geocentric and centre-of-mass frames, the two-pane ratios
//     formatted "0.00" in the geocentric + centre-of-mass window and "0.0#" in the others;
//   - the planet is a disc Rl in LightStarColor with a ring Rl + 1, without rays, moving or fixed;
//   - the axes leave 2 Rh about the star, Rl + 1 about the planet in the geocentric window and the
//     heliocentric + geocentric window's planet pane, and cross under the planet in the
//     geocentric + centre-of-mass window;
//   - each window's own title box and bold rule, and its own strip for the ending's message;
//   - the osculating conics have no distance limit, an empty focus of round(0.65 Rp) (at most 4),
//     and in the heliocentric window the limits A 15, e 0.9 with apses from e 0.01;
//   - time marks (the months) follow TimeMarksFlag;
//   - a run shown in a window grows only the extents of the frames the window shows;
//   - the ending's red disc is outlined in the pen colour, and a pause draws the orbits in the
//     shown side windows from the two-pane windows too.

#include "threebody/draw/view_figure.h"
#include "threebody/lindaro/model/lindaro_sim.h"

namespace threebody {

class LindaroViewFigure final : public ViewFigure {
public:
    LindaroViewFigure(int viewIndex, std::array<tessmoor::Canvas*, 2> panes, MagnifiedFigures& magnified,
                      tessmoor::UniformRandom& random, const LindaroState& lindaro);

    bool TimeMarksShown(const ThreeBodyState& s) const override;
    std::array<bool, 3> GrownExtents() const override;
    std::string PaneTitle(const ThreeBodyState& s, int pane) const override;

protected:
    void DrawLightStarBody(tessmoor::Canvas& c, const ThreeBodyState& s, PixelPoint at) const override;
    void DrawTitleBox(tessmoor::Canvas& c, const ThreeBodyState& s, int pane, const std::string& title,
                      bool& firstBold) const override;
    std::optional<std::int32_t> AxisGapOf(const ThreeBodyState& s, int pane) const override;
    ConicStyle ConicStyleOf(int pane) const override;
    TextStrip EndingStrip(tessmoor::Canvas& c, int pane) const override;
    tessmoor::Color EndingDiscOutline(const ThreeBodyState& s) const override;
    const EndingTexts& EndingMessages() const override;
    bool OrbitsReachAuxWindows() const override;

private:
    const LindaroState& lindaro_;
};

}  // namespace threebody
