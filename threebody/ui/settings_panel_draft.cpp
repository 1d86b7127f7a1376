// The panel's draft and the run's record: the take and the showing of the record again.

#include "threebody/ui/settings_panel.h"

namespace threebody {

void SettingsPanel::TakeDraft() {
    sim().TakePanelInputs(draftSim());
    if (draftClearsPreRun_) state().PreRunFlag = 0;
    draftClearsPreRun_ = false;
}

void SettingsPanel::ShowRecord() {
    draftSim().CopyRecordFrom(sim());
    panelActive_ = false;
    for (int i = 0; i < kPanelFieldCount; ++i) {
        const auto field = static_cast<PanelField>(i);
        ShowField(field, FieldValue(field), profile_.rows[i].refreshFormat);
    }
    // The texts' rounding stays in the boxes: the draft is the record, as nothing was typed.
    draftSim().CopyRecordFrom(sim());
    draftClearsPreRun_ = false;
    panelActive_ = true;
    SyncFrameControls();
    DrawSettingsPreview();
}

}  // namespace threebody
