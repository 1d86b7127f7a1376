#pragma once
// The parameter panel Form_Settings: the binary star and the planet's start, entered in eight
// text boxes with scroll bars, the origin they are entered about, the frames to display, and
// the accept that starts the chosen view.
//
// The panel is loaded once and then shown and hidden by the program. Its activation (the star
// field and the preview) runs when the program shows it, never from a Qt activation event. A
// program built on this one derives from the panel and replaces the operations it has its own
// versions of; its texts and limits are its profile.
//
// What the boxes and the origin options hold is the panel's draft, a sim of the program's kind
// beside the run's: the boxes' changes, the origin's conversion and the preview work on it while
// the run goes on with accepted values. The run's record takes it at Ok and the doorbell, and
// when a command of another window has passed every check. "Закрыть" drops it: the boxes show
// the record's values again, which hold what the last commit took, and the run starts anew with
// them; the panel keeps no copy of older values. A panel hidden by the program shows the
// record's values again at its next showing.

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "threebody/model/three_body_sim.h"
#include "threebody/ui/settings_panel_profile.h"
#include "threebody/ui/views_port.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace tessmoor {
class NumericEntry;
}

namespace threebody {

class SettingsPreviewPicture;

// The stored value of `state` that a field's box shows.
double& PanelFieldValue(ThreeBodyState& state, PanelField field);
double PanelFieldValue(const ThreeBodyState& state, PanelField field);

class SettingsPanel : public QWidget {
public:
    SettingsPanel(ViewsHost& host, ViewsPort& views, const SettingsPanelProfile& profile,
                  QWidget* parent = nullptr);
    ~SettingsPanel() override;

    // The load at start-up: the sky colours, the default selection and inputs, then the panel
    // shown and its doorbell rung (which accepts once while AutoOkFlag is not set).
    virtual void Load();
    // Shows the panel in the normal window state, in front, and runs its activation.
    void ShowPanel();
    // The activation: the star field, the start and the preview.
    virtual void Activate();

    // The doorbell (Picture1): the controls from the state; accepts once while AutoOkFlag is
    // not set, and sets it.
    void RefreshSettingsPanel();
    // OK: the model's accept, the frames, and the chosen view window started.
    virtual void ApplyParameters();
    // "Закрыть": the draft dropped (dropDraft), then the run's values accepted as OK accepts.
    virtual void RestoreParameters();
    // A click of an origin option (origin::Light, origin::Heavy or origin::Centre).
    virtual void ConvertInputOrigin(int clickedOrigin);
    // The check Ok and every command from outside the panel make of the mass ratio with the
    // origin the draft is entered about: the light star takes none below the profile's least.
    // False after the message, told over the mass box, which has the focus back.
    bool OriginTakesMassRatio();
    void DrawSettingsPreview();
    void DrawSettingsStarField();

    void ReadFrameChecks();
    void SyncFrameControls();
    virtual void ReadOriginOptions();
    virtual void ValidateDistanceInput();

    // The panel's draft: what its boxes and origin options enter, which the run has not taken yet.
    const ThreeBodySim& Draft() const { return *draft_; }

protected:
    // The Change of a box: the draft's value follows the text, with what depends on it.
    virtual void OnBoxChanged(PanelField field, const QString& text);
    // The draft's value of a field, with what depends on it (the start, the preview).
    void TakeFieldValue(PanelField field, double value);

    // The run's record takes the draft.
    void takeDraft();
    // The draft brought back to the record's values, and the boxes, the origin options and the
    // preview written from it.
    virtual void dropDraft();

    // A distance that passed the distance box's check: written in the box's format, unless the
    // box shows the program's own value, which stays as shown.
    void AcceptDistance(double d);

    // The draft's value a field's box shows.
    double& FieldValue(PanelField field);
    tessmoor::NumericEntry& Entry(PanelField field) { return *entries_[static_cast<int>(field)]; }
    // Bar and box from `value` as the refresh does: the bar held within its range, the value
    // put back after the bar's own write, then the box written with `format`.
    void ShowField(PanelField field, double value, const QString& format);

    // The preview's star field, or a clear picture when the stars are off, as its background.
    void RedrawPreviewBackground();
    // Opens the first selected view window; false when no view is selected.
    bool OpenSelectedView();
    void ShowDistanceCaption();
    void SetOriginOption(int origin);
    bool LightOriginTakesMassRatio(const ThreeBodyState& s) const;

    // The run's record.
    ThreeBodyState& state() { return host_.sim().state(); }
    ThreeBodySim& sim() { return host_.sim(); }
    // The panel's draft.
    ThreeBodyState& draftState() { return draft_->state(); }
    ThreeBodySim& draftSim() { return *draft_; }

    void closeEvent(QCloseEvent* event) override;

    ViewsHost& host_;
    ViewsPort& views_;
    const SettingsPanelProfile& profile_;

    QMenuBar* menuBar_ = nullptr;
    QMenu* optionsMenu_ = nullptr;
    QWidget* client_ = nullptr;
    SettingsPreviewPicture* preview_ = nullptr;
    QWidget* doorbell_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QLabel* distanceCaption_ = nullptr;
    QLabel* unitsCaption_ = nullptr;
    QCheckBox* checkCenter_ = nullptr;
    QCheckBox* checkGeo_ = nullptr;
    QCheckBox* checkHelio_ = nullptr;
    QRadioButton* optionCenter_ = nullptr;
    QRadioButton* optionGeo_ = nullptr;
    QRadioButton* optionHelio_ = nullptr;
    std::array<tessmoor::NumericEntry*, kPanelFieldCount> entries_{};

private:
    void BuildForm();
    void BuildEntryRows();
    void BuildMenus();
    void BuildMarksMenu(QMenu& options);
    QAction* AddOption(QMenu& menu, const char* name, const QString& text, bool checked,
                       std::function<void(bool)> apply);
    void ToggleDarkSky();

    std::unique_ptr<ThreeBodySim> draft_;
    bool panelActive_ = false;
    int helpTopic_ = 0;  // the topic F1 opens
};

}  // namespace threebody
