#pragma once
// lindaro's printed figure: the three-body figure (threebody/draw/printed_figure.h) with the
// star in the heavy star's place, the planet in the light star's and the satellite in the
// planet's. The star's symbol is half the size of quessel's heavy star, round(0.05 FigureScale)
// held within 15..80 (the planet's and the satellite's circles follow from it as there), and the
// months are marked while the program's time marks are on, whatever quessel's marks style holds.

#include "threebody/draw/printed_figure.h"
#include "threebody/lindaro/model/lindaro_sim.h"

namespace threebody {

class LindaroPrintedFigure final : public PrintedFigure {
public:
    LindaroPrintedFigure(const ThreeBodyState& s, const LindaroState& own, const tessmoor::PrintFigureBox& box)
        : PrintedFigure(s, box), own_(own) {}

protected:
    double HeavyMarkerShare() const override { return 0.05; }
    bool TimeMarksShown() const override { return IsSet(own_.TimeMarksFlag); }

private:
    const LindaroState& own_;
};

}  // namespace threebody
