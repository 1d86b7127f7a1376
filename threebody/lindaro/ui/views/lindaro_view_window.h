#pragma once
// One of lindaro's main view windows: the shared window with lindaro's versions of the run's
// start and pause, the time marks item, the return to the starting scale, the physics help and
// the start of a view.

#include "threebody/lindaro/model/lindaro_sim.h"
#include "threebody/ui/views/view_window.h"

namespace threebody {

class LindaroViewWindow final : public ViewWindow {
public:
    LindaroViewWindow(ThreeBodyViews& views, int viewIndex, const ViewWindowProfile& profile, LindaroState& lindaro);

    // Starting draws nothing. Pausing with the osculating orbits on stores SavedMoment in a
    // single-frame window while its tick value is 0, then draws the orbits of the present state
    // in the window's panes and in the side windows that are shown and wanted (about the planet
    // only while LightShare > 0.01).
    void ToggleRun() override;
    // Mnu_Marks: TimeMarksFlag follows the item's new check mark. Nothing is redrawn; the other
    // windows' items follow at their next view start.
    void ToggleTimeMarks();
    // The shared check marks, and Mnu_Marks from TimeMarksFlag.
    void SyncOptionChecks() override;
    // "Исходный": a fresh pre-run of one year, its extents fitted, the run restarted.
    void RestoreOriginalScale() override;
    // The topic an example may have set (CurrentHelpContext).
    int PhysicsHelpTopic() const override;

protected:
    // Only the single-frame windows show the side windows when a view starts afresh.
    void ShowWantedAuxWindows() override;

private:
    LindaroState& lindaro_;
};

}  // namespace threebody
