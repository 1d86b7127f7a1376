#pragma once
// lindaro's side windows: Form_Geo shows the satellite about the planet, Form_Hel about the star.
// They step, mark and zoom as the shared magnified windows do; their redraws, labels and conics
// are lindaro's:
//   - the body at the centre grows with the window's magnification over the main view V:
//     the planet's disc P = round(Rl sqrt(zoom/V)) with a ring P + 1 and no rays; the star's
//     symbol f = round(Rh sqrt(zoom/V)) with rings f + 1 and round(0.75 f), a core round(0.5 f)
//     and rays from 2f, all in HeavyStarColor;
//   - the planet window's axes cross under the planet; the star window's leave 2f about it;
//   - the titles ("Геоцентрическая система (q : 1)", "Гелиоцентрическая система (q : 1)") are
//     written in the pen colour on a strip of the text height + 3;
//   - the conics have no distance limit (A 10, e 0.9, apses from 0.01) and an empty focus of
//     round(0.65 Rp);
//   - the start marks follow TimeMarksFlag;
//   - a satellite that starts within 0.01 of the planet fits the planet window from its
//     distance to the star: HeavyShare 0.7 H/dH.

#include "threebody/draw/magnified_figures.h"
#include "threebody/lindaro/model/lindaro_sim.h"

namespace threebody {

// The main view's scale that the side windows' bodies and magnifications are measured against.
// Planet window: the planet pane's scale of the heliocentric + geocentric view, the star pane's of
// the heliocentric + centre-of-mass view, the centre pane's of the geocentric + centre-of-mass
// view, each only while it rounds to a whole number other than 0; else the single view's.
double LightWindowDivisor(const ThreeBodyState& s, const FigurePixels& px);
// Star window: the star pane's scale of the heliocentric + geocentric or heliocentric +
// centre-of-mass view, or of the geocentric + centre-of-mass view while it rounds to a whole
// number other than 0; else the single view's.
double HeavyWindowDivisor(const ThreeBodyState& s, const FigurePixels& px);

// A marker radius magnified with a side window: round(radius sqrt(zoom/divisor)); the radius
// itself while the divisor is not a positive number (no view has been scaled).
std::int32_t MagnifiedRadius(std::int32_t radius, float zoom, double divisor);

class LindaroMagnifiedFigures final : public MagnifiedFigures {
public:
    LindaroMagnifiedFigures(tessmoor::Canvas& light, tessmoor::Canvas& heavy, tessmoor::UniformRandom& random,
                            const LindaroState& lindaro);

    void FitLightStarWindow(const ThreeBodyState& s) override;
    std::string RedrawLightStarWindow(const ThreeBodyState& s) override;
    std::string RedrawHeavyStarWindow(const ThreeBodyState& s) override;
    std::string LabelLightStarWindow(const ThreeBodyState& s) override;
    std::string LabelHeavyStarWindow(const ThreeBodyState& s) override;

protected:
    ConicStyle AuxConicStyle() const override;

private:
    bool StartMarkShown(const ThreeBodyState& s) const;

    const LindaroState& lindaro_;
};

}  // namespace threebody
