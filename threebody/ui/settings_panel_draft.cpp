// The panel's draft and the run's record: the take and the showing of the record again.

#include "threebody/ui/settings_panel.h"

namespace threebody {

void SettingsPanel::takeDraft() {
    sim().TakePanelInputs(draftSim());
    // The start from the values taken: the draft's may still be one a text on the way left where
    // a text made none (stars too fast to recompute, a satellite at the planet's centre).
    sim().InitialStateFromInputs();
    // The distance taken, not one a keystroke passed on the way to it (the 5 of a 5 corrected
    // to 0.5), says whether the start lies too far out for a pre-run.
    if (profile_.noPreRunBeyond && state().InputDistance > *profile_.noPreRunBeyond) state().PreRunFlag = 0;
}

void SettingsPanel::dropDraft() {
    draftSim().CopyRecordFrom(sim());
    // The texts' rounding stays in the boxes: the draft is the record, every digit of it, as
    // nothing was typed.
    for (int i = 0; i < kPanelFieldCount; ++i) {
        Entry(static_cast<PanelField>(i)).showStoredValue(FieldValue(static_cast<PanelField>(i)),
                                                          profile_.rows[i].refreshFormat);
    }
    SyncFrameControls();
    DrawSettingsPreview();
}

}  // namespace threebody
