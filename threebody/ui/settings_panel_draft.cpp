// The panel's draft and the run's record: the take and the showing of the record again.

#include "threebody/ui/settings_panel.h"

namespace threebody {

void SettingsPanel::takeDraft() {
    sim().TakePanelInputs(draftSim());
    if (draftClearsPreRun_) state().PreRunFlag = 0;
    draftClearsPreRun_ = false;
}

void SettingsPanel::dropDraft() {
    draftSim().CopyRecordFrom(sim());
    // The texts' rounding stays in the boxes: the draft is the record, every digit of it, as
    // nothing was typed.
    for (int i = 0; i < kPanelFieldCount; ++i) {
        Entry(static_cast<PanelField>(i)).showStoredValue(FieldValue(static_cast<PanelField>(i)),
                                                          profile_.rows[i].refreshFormat);
    }
    draftClearsPreRun_ = false;
    SyncFrameControls();
    DrawSettingsPreview();
}

}  // namespace threebody
