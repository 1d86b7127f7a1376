/*
 * Fills the shared view set's factory hooks with lindaro's window, figure and side-window figure
 * types. Each one gets the LindaroState taken from the sim at construction. The base is given
 * LindaroViewsProfile, and each created window receives the entry of that profile at its own
 * index. Only one side-window rule on a view switch differs from the shared views.
 */
#include "threebody/lindaro/ui/views/lindaro_views.h"

#include "threebody/lindaro/draw/lindaro_magnified_figures.h"
#include "threebody/lindaro/draw/lindaro_view_figure.h"
#include "threebody/lindaro/ui/views/lindaro_view_window.h"
#include "threebody/lindaro/ui/views/lindaro_views_profile.h"

namespace threebody {

LindaroViews::LindaroViews(ViewsHost& host, LindaroSim& sim, PictureFactory pictures)
    : ThreeBodyViews(host, LindaroViewsProfile(), std::move(pictures)), lindaro_(sim.lindaro()) {}

ThreeBodyViews::AuxOnSwitch LindaroViews::AuxWindowsOnSwitch(int from, int to) const {
    // Only this ordered pair of views is overridden; the reverse switch and all others fall
    // through to the shared rule.
    if (from == view::Planet && to == view::HelCen) return {true, true, false};
    return ThreeBodyViews::AuxWindowsOnSwitch(from, to);
}

std::unique_ptr<ViewWindow> LindaroViews::createWindow(int viewIndex) {
    // viewIndex picks the window's own profile entry, so it must lie within 0 .. view::Count - 1.
    return std::make_unique<LindaroViewWindow>(*this, viewIndex, profile().windows[static_cast<std::size_t>(viewIndex)],
                                               lindaro_);
}

std::unique_ptr<ViewFigure> LindaroViews::createFigure(int viewIndex, std::array<tessmoor::Canvas*, 2> panes) {
    // The view figures and the magnified figures share the host's random source and the same
    // LindaroState.
    return std::make_unique<LindaroViewFigure>(viewIndex, panes, magnifiedFigures(), host().random(), lindaro_);
}

std::unique_ptr<MagnifiedFigures> LindaroViews::createMagnifiedFigures(tessmoor::Canvas& light,
                                                                       tessmoor::Canvas& heavy) {
    return std::make_unique<LindaroMagnifiedFigures>(light, heavy, host().random(), lindaro_);
}

}  // namespace threebody
