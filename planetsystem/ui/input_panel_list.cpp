// The panel's activation, planet list, preview, frames and OK.

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/ui/app_context.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/picture_box.h"
#include "common/ui/window_showing.h"
#include "planetsystem/model/colours.h"
#include "planetsystem/model/input_panel_rules.h"
#include "planetsystem/model/planet_list.h"
#include "planetsystem/model/simulation.h"
#include "planetsystem/ui/input_panel.h"

namespace planetsystem {

namespace {

using tessmoor::Dialogs;

const QString kRadiiTitle = QStringLiteral("Radii of the planets");
const QString kRadiiQuestion = QStringLiteral(
    "Some planets have radii whose values are too small for the indicated masses of the planets.  "
    "The program can automatically change the radii to be consistent with the masses.   "
    "Would you like to make the changes?");

}  // namespace

void InputPanel::ShowPanel() {
    // Brought back whatever the window manager did with it (minimised, or unmapped).
    tessmoor::bringToFront(*this);
    ActivateInputPanel();
}

void InputPanel::FocusOk() { commandOk_->setFocus(); }

void InputPanel::ActivateInputPanel() {
    ShowTheRunsPlanets();
    host_.HideViewWindows();
}

void InputPanel::ShowTheRunsPlanets() {
    PlanetarySim& s = sim();
    commandMoveUp_->setEnabled(false);
    // Remove acts on a selected row only; the refilled list has none.
    commandRemove_->setEnabled(false);
    listReordered_ = false;
    FillPlanetList();
    dropDraft();
    ScalePreview();
    RedrawPreview();
    const int mode = s.FrameMode;
    switch (mode) {
    case frame::Helio: case frame::Center: case frame::HelCen: case frame::Geo: case frame::HelGeo: case frame::CenGeo:
        TickFrameChecks(mode);
        break;
    default: TickFrameChecks(frame::Helio); break;
    }
}

void InputPanel::ShowAllFields() {
    // The bars and texts round what they show; the draft keeps every digit, and a box passed
    // without typing leaves it so.
    for (int i = 0; i < kInputFieldCount; ++i) {
        const auto field = static_cast<InputField>(i);
        Entry(field).showStoredValue(FieldValue(field), RowOf(field).activationFormat);
    }
    ShowUnperturbedOrbit();
}

void InputPanel::TickFrameChecks(int frameMode) {
    const bool center = frameMode == frame::Center || frameMode == frame::HelCen || frameMode == frame::CenGeo;
    const bool geo = frameMode == frame::Geo || frameMode == frame::HelGeo || frameMode == frame::CenGeo;
    const bool helio = frameMode == frame::Helio || frameMode == frame::HelCen || frameMode == frame::HelGeo;
    checkCenter_->setChecked(center);
    checkGeo_->setChecked(geo);
    checkHelio_->setChecked(helio);
}

void InputPanel::ReadFrameChecks() {
    sim().FrameMode = FrameModeOf(checkHelio_->isChecked(), checkCenter_->isChecked(), checkGeo_->isChecked());
}

void InputPanel::FillPlanetList() {
    const PlanetarySim& s = sim();
    list_->clear();
    for (int i = 1; i <= s.PlanetCount; ++i) {
        const PlanetStart& p = s.PlanetInitialConditions[i];
        list_->addItem(QString::fromStdString(PlanetListLine(s.BodyMass[i], p.Distance, p.PositionDegrees, p.Speed,
                                                             p.DirectionDegrees, host_.context().decimalComma())));
    }
}

void InputPanel::ScalePreview() { layout_ = LayoutPreview(sim(), preview_->pixelWidth(), preview_->pixelHeight()); }

void InputPanel::RedrawPreview() {
    // An example applied beside the open panel may bring more planets than the layout has sizes for.
    if (layout_.Sizes.PlanetDisc.size() <= static_cast<std::size_t>(sim().PlanetCount)) ScalePreview();
    planetsystem::RedrawPreview(*preview_, layout_, sim(), host_.random(),
                                [picture = preview_](int x, int y) { return picture->pixel(x, y); });
}

int InputPanel::SelectedRow() const {
    const QListWidgetItem* item = list_->currentItem();
    return item && item->isSelected() ? list_->row(item) : -1;
}

void InputPanel::ListClicked() {
    const int row = SelectedRow();
    commandRemove_->setEnabled(list_->count() > 0 && row >= 0);
    commandMoveUp_->setEnabled(row > 0);
}

void InputPanel::LoadPlanetIntoFields() {
    const int row = SelectedRow();
    PlanetarySim& s = sim();
    if (row < 0 || row >= s.PlanetCount) return;
    const int k = row + 1;
    const PlanetStart& p = s.PlanetInitialConditions[k];
    PlanetEntry loaded = draft_;
    loaded.Mass = s.BodyMass[k];
    loaded.Distance = p.Distance;
    loaded.Position = p.PositionDegrees;
    loaded.Speed = p.Speed;
    loaded.Direction = p.DirectionDegrees;
    // The ratio to the star radius the listed planets are held against, the record's: a star
    // radius typed and not yet taken would change it.
    loaded.RadiusRatio = s.BodyRadius[k] / s.PlanetInputs.StarRadius;
    draft_ = loaded;
    // The rows now hold the planet as if typed; the star's row stays as it was. A value the rows
    // refuse typed (a planet of an example file smaller than a twentieth of its star) is refused
    // as typed when a box is left or a command takes them; the angles fold, and are never refused.
    const bool starTyped = typed_[static_cast<int>(InputField::SunRadius)];
    ShowAllFields();
    typed_.fill(true);
    typed_[static_cast<int>(InputField::SunRadius)] = starTyped;
    for (const InputField field : {InputField::Mass, InputField::Distance, InputField::Velocity, InputField::Radius})
        Entry(field).checkAsTyped();
}

void InputPanel::InfoBox(const QString& text, const QString& title) {
    host_.context().dialogs().message(text, title, Dialogs::Icon::Information, Dialogs::Buttons::Ok);
}

void InputPanel::AddClicked() {
    PlanetarySim& s = sim();
    takeDraft();
    if (EnteredPlanetIsDuplicate(s)) {
        addArmed_ = false;
        commandAdd_->setEnabled(false);
        InfoBox(QStringLiteral("There is already a planet in the system with almost the same initial position. "
                               "To add a planet to the system, choose another initial distance or angular position."),
                QStringLiteral("Add Planet"));
        return;
    }
    if (!addArmed_) return;
    if (s.PlanetCount >= kMaxPlanets) {
        InfoBox(QStringLiteral("Система может содержать не больше 19 планет."), QStringLiteral("Add Planet"));
        return;
    }
    s.CurrentHelpContext = 9;
    addArmed_ = false;
    AddEnteredPlanet(s);
    host_.ApplySkyColours();
    FillPlanetList();
    ScalePreview();
    RedrawPreview();
    commandAdd_->setEnabled(false);
    commandMoveUp_->setEnabled(false);
}

void InputPanel::RemoveClicked() {
    PlanetarySim& s = sim();
    if (!RemovePlanetAtRow(s, SelectedRow())) return;
    FillPlanetList();
    if (s.PlanetCount > 0) ScalePreview();
    RedrawPreview();
    commandRemove_->setEnabled(false);
    commandMoveUp_->setEnabled(false);
    addArmed_ = !IsDuplicateOfListed(s, draft_.Distance, draft_.Position);
    commandAdd_->setEnabled(addArmed_);
}

void InputPanel::MoveUpClicked() {
    if (!MovePlanetToTop(sim(), SelectedRow())) return;
    listReordered_ = true;
    FillPlanetList();
    commandMoveUp_->setEnabled(false);
    list_->setCurrentRow(0);
    RedrawPreview();
}

void InputPanel::ClearClicked() {
    ClearPlanets(sim());
    FillPlanetList();
    RedrawPreview();
    commandRemove_->setEnabled(false);
    commandMoveUp_->setEnabled(false);
    ArmAdd();
}

void InputPanel::AcceptConfiguration() {
    PlanetarySim& s = sim();
    tessmoor::Dialogs& dialogs = host_.context().dialogs();
    // The rows passed their checks: the record takes them, the listed planets scaled to a new
    // star radius once, as it is taken.
    takeDraft();
    if (HasPlanetsTooSmallForTheirMass(s) &&
        dialogs.message(kRadiiQuestion, kRadiiTitle, Dialogs::Icon::Warning, Dialogs::Buttons::YesNo) ==
            Dialogs::Answer::Yes) {
        if (RaiseTooSmallRadii(s)) ShowField(InputField::Radius, s.PlanetInputs.RadiusRatio, QStringLiteral("0.0####"));
    }
    ReadFrameChecks();
    if (const std::optional<AcceptRefusal> refusal = AcceptRefusalOf(s, s.FrameMode)) {
        switch (*refusal) {
    case AcceptRefusal::NoPlanets:
        dialogs.message(QStringLiteral("To simulate the planetary motion, you should enter parameters "
                                       "of the planets and the initial conditions (at least for one planet)."),
                        QStringLiteral("Initial Conditions"), Dialogs::Icon::Question, Dialogs::Buttons::Ok);
        return;
    case AcceptRefusal::ThreeFrames:
        dialogs.message(QStringLiteral("The program can simultaneously display the motion maximum in two frames of "
                                       "reference.  You should not choose three reference frames at once."),
                        QStringLiteral("Frames of Reference"), Dialogs::Icon::Question, Dialogs::Buttons::Ok);
        return;
    case AcceptRefusal::NoFrame:
        dialogs.message(QStringLiteral("Выберите систему отсчета, в которой будет показано движение планет."),
                        QStringLiteral("Frames of Reference"), Dialogs::Icon::Question, Dialogs::Buttons::Ok);
        return;
        }
    }
    tessmoor::BusyCursor busy;
    s.BodyRadius[0] = s.PlanetInputs.StarRadius;
    ResetSimulation(s);
    if (!listReordered_) {
        ComputeYear(s);
        AssignPlanetColours(s);
        host_.ApplySkyColours();
    }
    hide();
    host_.ShowViewWindow();
}

void InputPanel::CloseClicked() {
    PlanetarySim& s = sim();
    takeDraft();
    ReadFrameChecks();
    if (s.FrameMode == 0 || s.FrameMode >= 9) {
        // Leaving without a window to show would leave the program running unseen.
        host_.context().dialogs().message(
            QStringLiteral("Выберите одну или две системы отсчета, в которых будет показано движение планет."),
            QStringLiteral("Frames of Reference"), Dialogs::Icon::Question, Dialogs::Buttons::Ok);
        return;
    }
    if (s.PlanetCount == 0) {
        LoadDefaultSystem(s);
        ReadFrameChecks();
    }
    ResetSimulation(s);
    hide();
    host_.ShowViewWindow();
}

}  // namespace planetsystem
