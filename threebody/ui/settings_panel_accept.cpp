// The panel as a whole: load, activation, the doorbell, OK, Cancel and the frame choice.

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <limits>

#include "common/ui/app_context.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/window_kit.h"
#include "common/ui/window_showing.h"
#include "threebody/draw/settings_preview.h"
#include "threebody/model/sky_colors.h"
#include "threebody/model/three_body_sim.h"
#include "threebody/model/view_selection.h"
#include "threebody/ui/settings_panel.h"
#include "threebody/ui/settings_preview_widget.h"

namespace threebody {

namespace {

std::int32_t HeldTwips(std::int64_t twips) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(twips, 0, std::numeric_limits<std::int32_t>::max()));
}

bool IsTwoPane(int viewIndex) { return viewIndex >= view::HelCen; }
// These two windows cover the screen; the panel leaves before they show.
bool CoversPanel(int viewIndex) { return viewIndex == view::HelGeo || viewIndex == view::GeoCen; }

}  // namespace

void SettingsPanel::Load() {
    tessmoor::BusyCursor busy;
    ThreeBodyState& s = state();
    // Recorded before the first view opens, so that it is placed on the real screen.
    const tessmoor::ScreenTwips screen = tessmoor::screenSizeTwips();
    s.ScreenWidth = HeldTwips(screen.width);
    s.ScreenHeight = HeldTwips(screen.height);
    host_.ApplySkyColors();
    s.ViewIndex = view::Helio;
    s.AuxWindowCode = 3;
    s.OriginIndex = origin::Light;
    DecodeViewSelection(s);
    unitsCaption_->setText(profile_.unitsCaption);
    sim().SetDefaultInputs();
    draftSim().CopyRecordFrom(sim());
    ShowPanel();
    RefreshSettingsPanel();
}

void SettingsPanel::ShowPanel() {
    // In front even when the window manager unmapped the panel behind Qt's back.
    tessmoor::bringToFront(*this);
    Activate();
}

void SettingsPanel::Activate() {
    tessmoor::BusyCursor busy;
    panelActive_ = false;
    RedrawPreviewBackground();
    draftSim().InitialStateFromInputs();
    SyncFrameControls();
    DrawSettingsPreview();
    panelActive_ = true;
}

void SettingsPanel::RedrawPreviewBackground() {
    const ThreeBodyState& s = state();
    preview_->setBackColor(s.SkyColor);
    if (IsSet(s.StarsFlag)) {
        DrawSettingsStarField();
    } else {
        preview_->clear();
    }
    preview_->keepAsBackground();
}

void SettingsPanel::DrawSettingsStarField() { threebody::DrawSettingsStarField(*preview_, host_.random()); }

void SettingsPanel::DrawSettingsPreview() {
    preview_->clearToBackground();
    ChoosePlanetColor(state());
    // The run's colours and options with the start the boxes enter.
    ThreeBodyState shown = state();
    CopyPanelInputs(shown, draftState());
    threebody::DrawSettingsPreview(*preview_, shown, profile_.previewLightBodyRays);
}

void SettingsPanel::RefreshSettingsPanel() {
    tessmoor::BusyCursor busy;
    // The boxes show the record as the panel's showing does: whatever their texts round, the
    // run keeps every digit the record holds, by whichever route the record came.
    dropDraft();
    draftSim().InitialStateFromInputs();
    takeDraft();
    DrawSettingsPreview();
    if (state().AutoOkFlag != kTrue) {
        ApplyParameters();
        state().AutoOkFlag = kTrue;
    }
}

void SettingsPanel::ApplyParameters() {
    tessmoor::BusyCursor busy;
    takeDraft();
    if (!sim().ApplyParameters()) {
        host_.context().dialogs().message(profile_.inputsUnusable.text, profile_.inputsUnusable.title,
                                          tessmoor::Dialogs::Icon::Critical);
        return;
    }
    ReadFrameChecks();
    const bool opened = OpenSelectedView();
    views_.EnableStepItems();
    state().SavedMoment = {};
    // With no view to show, the panel stays: it is the only way on.
    if (opened) hide();
}

bool SettingsPanel::OpenSelectedView() {
    ThreeBodyState& s = state();
    const std::optional<int> selected = FirstSelectedView(s);
    views_.HideMainWindows(selected);
    if (!selected) return false;
    const int v = *selected;
    if (IsTwoPane(v)) {
        views_.HideAuxWindows();
        s.LightAuxFlag = kFalse;
        s.HeavyAuxFlag = kFalse;
        if (CoversPanel(v)) hide();
    }
    views_.ShowMainWindow(v, !CoversPanel(v));
    views_.StartViewAfterApply(v);
    return true;
}

void SettingsPanel::RestoreParameters() {
    // The record holds what the last commit took, whichever window's command it was: no older
    // copy of the inputs comes back.
    dropDraft();
    ApplyParameters();
}

void SettingsPanel::ReadFrameChecks() {
    const FrameChecks checks{checkHelio_->isChecked(), checkGeo_->isChecked(), checkCenter_->isChecked()};
    const FrameChoice choice = ApplyFrameChecks(state(), checks);
    if (choice == FrameChoice::Accepted) return;
    const QString& text = choice == FrameChoice::TooMany ? profile_.tooManyFrames : profile_.noFrame;
    host_.context().dialogs().message(text, profile_.framesTitle, tessmoor::Dialogs::Icon::Critical);
}

void SettingsPanel::SyncFrameControls() {
    const FrameChecks checks = FrameChecksFromViews(state());
    checkHelio_->setChecked(checks.Helio);
    checkGeo_->setChecked(checks.Geo);
    checkCenter_->setChecked(checks.Center);
    const ThreeBodyState& s = draftState();
    if (IsSet(s.OriginLightFlag)) {
        SetOriginOption(origin::Light);
    } else if (IsSet(s.OriginCentreFlag)) {
        SetOriginOption(origin::Centre);
    } else if (IsSet(s.OriginHeavyFlag)) {
        SetOriginOption(origin::Heavy);
    }
    ShowDistanceCaption();
}

void SettingsPanel::SetOriginOption(int originCode) {
    switch (originCode) {
    case origin::Light: optionGeo_->setChecked(true); return;
    case origin::Centre: optionCenter_->setChecked(true); return;
    default: optionHelio_->setChecked(true); return;
    }
}

void SettingsPanel::ShowDistanceCaption() {
    const ThreeBodyState& s = draftState();
    distanceCaption_->setText(IsSet(s.OriginLightFlag)    ? profile_.distanceCaptionLight
                              : IsSet(s.OriginCentreFlag) ? profile_.distanceCaptionCentre
                                                          : profile_.distanceCaptionStar);
}

}  // namespace threebody
