/*
 * Adds lindaro's own pause, time-marks item, return to the starting scale and help topic to the
 * shared ViewWindow. These read or write the LindaroState the window holds by reference, beside
 * the shared ThreeBodyState. The constructor ties the Marks item to ToggleTimeMarks, and
 * SyncOptionChecks writes TimeMarksFlag back into that item, so the item and the flag follow each
 * other both ways.
 */
#include "threebody/lindaro/ui/views/lindaro_view_window.h"

#include <QAction>

#include "common/ui/busy_cursor.h"
#include "threebody/model/run_reset.h"
#include "threebody/model/star_frames.h"
#include "threebody/ui/views/three_body_views.h"

namespace threebody {

LindaroViewWindow::LindaroViewWindow(ThreeBodyViews& views, int viewIndex, const ViewWindowProfile& profile,
                                     LindaroState& lindaro)
    : ViewWindow(views, viewIndex, profile), lindaro_(lindaro) {
    // The connection has this window as its context, so Qt drops it when the window is destroyed.
    connect(OptionAction(OptionItem::Marks), &QAction::triggered, this, [this] { ToggleTimeMarks(); });
}

void LindaroViewWindow::ToggleRun() {
    if (!running()) {
        SetRunning(true);
        return;
    }
    SetRunning(false);
    ThreeBodyState& s = state();
    // With the osculating orbits off, pausing stops the run and nothing is stored or drawn.
    if (!IsSet(s.OsculOrbitsFlag)) return;
    // The moment is written only while its ticks are 0. A pause at tick 0 stores {0, 0, 0} and
    // leaves it open. A pause at tick 130 stores {0, 1, 130}, and a later pause at 160 keeps it.
    if (!isTwoPane() && s.SavedMoment.ticks == 0) s.SavedMoment = {s.PeriodCount, s.MarkCount, s.TickCount};
    UpdatePlanetFromStars(s);
    figure().DrawRunToggleOrbits(s, views().ShownAndWanted());
}

void LindaroViewWindow::ToggleTimeMarks() { lindaro_.TimeMarksFlag = AsFlag(OptionAction(OptionItem::Marks)->isChecked()); }

void LindaroViewWindow::SyncOptionChecks() {
    ViewWindow::SyncOptionChecks();
    OptionAction(OptionItem::Marks)->setChecked(IsSet(lindaro_.TimeMarksFlag));
}

void LindaroViewWindow::RestoreOriginalScale() {
    {
        const tessmoor::BusyCursor busy;
        ThreeBodySim& sim = views().host().sim();
        // Reset first, then the pre-run on the reset state, then the fit, because the figure's
        // scale is taken from the extents the pre-run leaves.
        ResetSimulationState(sim.state());
        sim.PrecomputeExtents();
        figure().ScaleFromExtents(sim.state());
    }
    // Outside the block, so the busy cursor is gone before the run restarts.
    RestartRun();
}

int LindaroViewWindow::PhysicsHelpTopic() const { return lindaro_.CurrentHelpContext; }

void LindaroViewWindow::ShowWantedAuxWindows() {
    // Two-pane windows skip the shared showing entirely.
    if (!isTwoPane()) ViewWindow::ShowWantedAuxWindows();
}

}  // namespace threebody
