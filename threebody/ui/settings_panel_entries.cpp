// The eight entry rows: what a change of a box stores in the panel's draft, and the distance
// box's validation.

#include <QLineEdit>

#include <cmath>

#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "common/ui/message_numbers.h"
#include "common/ui/numeric_entry.h"
#include "threebody/model/initial_state.h"
#include "threebody/model/run_reset.h"
#include "threebody/ui/settings_panel.h"

namespace threebody {

namespace {

// Stars' speeds from this one on are stored as typed but start no recomputation: the binary
// would hardly be bound.
constexpr double kLargestRecomputedStarSpeed = 1.35;

}  // namespace

double& PanelFieldValue(ThreeBodyState& s, PanelField field) {
    switch (field) {
    case PanelField::Mass: return s.MassRatio;
    case PanelField::StarSpeed: return s.StarSpeed;
    case PanelField::Distance: return s.InputDistance;
    case PanelField::Angle: return s.InputAngle;
    case PanelField::PlanetSpeed: return s.InputSpeed;
    case PanelField::Direction: return s.InputDirection;
    case PanelField::HeavyRadius: return s.HeavyRadius;
    case PanelField::LightRadius: return s.LightRadius;
    }
    return s.MassRatio;
}

double PanelFieldValue(const ThreeBodyState& s, PanelField field) {
    return PanelFieldValue(const_cast<ThreeBodyState&>(s), field);
}

double& SettingsPanel::FieldValue(PanelField field) { return PanelFieldValue(draftState(), field); }

void SettingsPanel::ShowField(PanelField field, double value, const QString& format) {
    // Bar and box written with the change hook left out: the text's rounding stays in the box, and
    // the draft takes the value itself, with what follows from it.
    Entry(field).showStoredValue(value, format);
    TakeFieldValue(field, value);
}

void SettingsPanel::OnBoxChanged(PanelField field, const QString& /*text*/) {
    // An empty box, a lone "-" or separator, leaves the stored value as it was, and the text as
    // the teacher left it for the keys that follow; leaving the box shows the value again. A box
    // back at the text the panel showed stands for the value shown, every digit.
    const std::optional<double> value = Entry(field).standsFor();
    if (value && std::isfinite(*value)) TakeFieldValue(field, *value);
}

void SettingsPanel::TakeFieldValue(PanelField field, double value) {
    ThreeBodyState& s = draftState();
    const auto redraw = [this] {
        if (panelActive_) DrawSettingsPreview();
    };
    switch (field) {
    case PanelField::Mass:
        s.MassRatio = value;
        ComputeMassShares(s);
        draftSim().InitialStateFromInputs();
        redraw();
        return;
    case PanelField::StarSpeed:
        s.StarSpeed = value;
        if (value < kLargestRecomputedStarSpeed) {
            ComputeBinaryElements(s);
            draftSim().InitialStateFromInputs();
            redraw();
        }
        return;
    case PanelField::Distance:
        s.InputDistance = value;
        // The start follows every distance typed, a near one too: an origin change converts it,
        // and the preview draws it, as the box holds it.
        draftSim().InitialStateFromInputs();
        redraw();
        return;
    case PanelField::Angle:
        s.InputAngle = value;
        draftSim().InitialStateFromInputs();
        redraw();
        return;
    case PanelField::Direction:
        s.InputDirection = WrapDegrees(value);
        draftSim().InitialStateFromInputs();
        redraw();
        return;
    case PanelField::PlanetSpeed:
        s.InputSpeed = value;
        draftSim().InitialStateFromInputs();
        redraw();
        return;
    case PanelField::HeavyRadius:
        s.HeavyRadius = value;
        return;
    case PanelField::LightRadius:
        s.LightRadius = value;
        return;
    }
}

void SettingsPanel::ValidateDistanceInput() {
    ThreeBodyState& s = draftState();
    tessmoor::NumericEntry& entry = Entry(PanelField::Distance);
    // A number too large to hold, which the change left unstored, is beyond the largest distance.
    const double d = *entry.testedValue();
    if (d > profile_.maxDistance) {
        entry.warn(tessmoor::numbersInLocale(profile_.distanceTooFar, host_.context().decimalComma()));
        s.InputDistance = profile_.maxDistance;
        entry.writeValue(profile_.maxDistance, profile_.distanceFormat);
        entry.returnFocus();
        return;
    }
    if (!IsSet(s.OriginCentreFlag) && d < profile_.minStarDistance) {
        entry.warn(tessmoor::numbersInLocale(profile_.distanceTooNear, host_.context().decimalComma()));
        ShowField(PanelField::Distance, profile_.minStarDistance, profile_.distanceFormat);
        entry.returnFocus();
        return;
    }
    AcceptDistance(d);
}

void SettingsPanel::AcceptDistance(double d) {
    // The program's own distance, checked for a route of its own, keeps its text and every digit.
    if (Entry(PanelField::Distance).storedValueShown()) return;
    ShowField(PanelField::Distance, d, profile_.distanceFormat);
}

}  // namespace threebody
