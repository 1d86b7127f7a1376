#pragma once
// lindaro's view windows: the shared set of six main windows and two side windows, with
// lindaro's windows, figures, side-window figures and texts.

#include "threebody/lindaro/model/lindaro_sim.h"
#include "threebody/ui/views/three_body_views.h"

namespace threebody {

class LindaroViews final : public ThreeBodyViews {
public:
    LindaroViews(ViewsHost& host, LindaroSim& sim, PictureFactory pictures = {});

protected:
    // From the geocentric window to the heliocentric + centre-of-mass one, only the planet's side
    // window is no longer wanted; the star's keeps its flag. Otherwise as the shared views.
    AuxOnSwitch AuxWindowsOnSwitch(int from, int to) const override;

    std::unique_ptr<ViewWindow> createWindow(int viewIndex) override;
    std::unique_ptr<ViewFigure> createFigure(int viewIndex, std::array<tessmoor::Canvas*, 2> panes) override;
    std::unique_ptr<MagnifiedFigures> createMagnifiedFigures(tessmoor::Canvas& light, tessmoor::Canvas& heavy) override;

private:
    LindaroState& lindaro_;
};

}  // namespace threebody
