// The seven entry rows: what a change of a box stores in the panel's draft, what the record takes
// of it, the validations with their limits and messages, and the unperturbed orbit labels.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <cmath>

#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "common/ui/message_numbers.h"
#include "common/ui/numeric_entry.h"
#include "planetsystem/model/input_panel_rules.h"
#include "planetsystem/model/planet_list.h"
#include "planetsystem/ui/input_panel.h"

namespace planetsystem {

namespace {

double& ValueOf(PlanetEntry& in, InputField field) {
    switch (field) {
    case InputField::Mass: return in.Mass;
    case InputField::Distance: return in.Distance;
    case InputField::Position: return in.Position;
    case InputField::Velocity: return in.Speed;
    case InputField::Angle: return in.Direction;
    case InputField::Radius: return in.RadiusRatio;
    case InputField::SunRadius: return in.StarRadius;
    }
    return in.Mass;
}

}  // namespace

double& InputPanel::FieldValue(InputField field) { return ValueOf(draft_, field); }

void InputPanel::takeDraft() {
    PlanetarySim& s = sim();
    const double starRadiusBefore = s.PlanetInputs.StarRadius;
    for (int i = 0; i < kInputFieldCount; ++i) {
        const auto field = static_cast<InputField>(i);
        if (typed_[i]) ValueOf(s.PlanetInputs, field) = ValueOf(draft_, field);
    }
    typed_ = {};
    // The planets listed so far were entered against the old star: they keep their size
    // relative to it. A planet added from now on is entered against the new one.
    if (s.PlanetInputs.StarRadius != starRadiusBefore) RescalePlanetRadii(s, starRadiusBefore);
}

void InputPanel::dropDraft() {
    draft_ = sim().PlanetInputs;
    ShowAllFields();
    typed_ = {};
}

void InputPanel::ShowField(InputField field, double value, const QString& format) {
    tessmoor::NumericEntry& entry = Entry(field);
    entry.setBarToValue(value);
    FieldValue(field) = value;
    typed_[static_cast<int>(field)] = true;
    entry.writeValue(value, format);
}

void InputPanel::ArmAdd() {
    addArmed_ = true;
    commandAdd_->setEnabled(true);
}

void InputPanel::OnBoxChanged(InputField field) {
    // An empty box or a lone "-" leaves the value; so does text that is no number (a lone
    // separator, or anything pasted), which validation then puts right. A box back at the text
    // the panel showed stands for the value shown, every digit.
    const std::optional<double> value = Entry(field).standsFor();
    if (!value || !std::isfinite(*value)) return;
    FieldValue(field) = *value;
    typed_[static_cast<int>(field)] = true;
    switch (field) {
    case InputField::Mass:
    case InputField::Radius:
    case InputField::SunRadius: return;
    case InputField::Velocity:
    case InputField::Angle:
    case InputField::Distance: ShowUnperturbedOrbit(); return;
    case InputField::Position: ArmAdd(); return;
    }
}

void InputPanel::ShowUnperturbedOrbit() {
    const PlanetEntry& in = draft_;
    const std::optional<UnperturbedOrbit> orbit = ComputeUnperturbedOrbit(in.Distance, in.Speed, in.Direction);
    const bool comma = host_.context().decimalComma();
    const auto show = [comma](QLabel* label, std::optional<float> value) {
        label->setText(value ? QString::fromStdString(tessmoor::formatNumber(*value, "#0.000", comma)) : QString());
    };
    show(labelMajor_, orbit ? std::optional(orbit->SemiMajorAxis) : std::nullopt);
    show(labelApogee_, orbit ? std::optional(orbit->Apogee) : std::nullopt);
    show(labelPerigee_, orbit ? std::optional(orbit->Perigee) : std::nullopt);
    show(labelPeriod_, orbit ? std::optional(orbit->Period) : std::nullopt);
    ArmAdd();
}

void InputPanel::ValidateField(InputField field) {
    const tessmoor::NumericEntryConfig& rule = RowOf(field).entry;
    tessmoor::NumericEntry& entry = Entry(field);
    if (rule.allowMinus) {
        ValidateAngle(field);
        return;
    }
    // A text that is no number shows the stored value again before it is tested; a number too
    // large to hold, which the change left unstored, is tested as typed: beyond the upper bound.
    if (!entry.value()) entry.writeValue(FieldValue(field), rule.acceptedFormat);
    const double value = *entry.testedValue();
    const bool below = rule.minimum && value < *rule.minimum;
    const bool above = rule.maximum && value > *rule.maximum;
    if (below || above) {
        entry.warn(tessmoor::numbersInLocale(*(below ? rule.belowMessage : rule.aboveMessage),
                                             host_.context().decimalComma()));
        // The value is set, not left to the bar's change: with the thumb already at that end
        // the bar would not move and the refused value would stay.
        const double bound = below ? *rule.minimum : *rule.maximum;
        ShowField(field, bound, rule.clampedFormat.isEmpty() ? rule.acceptedFormat : rule.clampedFormat);
        if (rule.returnFocusAfterWarning) entry.returnFocus();
        return;
    }
    // A listed planet's value that passes keeps its text and every digit.
    if (entry.storedValueShown()) return;
    if (field == InputField::SunRadius) {
        // The bar stands where the value is, so that its arrows step from it; its own text,
        // three decimals, would round the value the box keeps whole.
        {
            const QSignalBlocker quiet(entry.bar());
            entry.setBarToValue(value);
        }
        entry.writeValue(value, rule.acceptedFormat);
        FieldValue(field) = value;
        typed_[static_cast<int>(field)] = true;
        return;
    }
    ShowField(field, value, rule.acceptedFormat);
}

void InputPanel::ValidateAngle(InputField field) {
    tessmoor::NumericEntry& entry = Entry(field);
    const QString text = entry.text();
    if (text.isEmpty() || text == QStringLiteral("-") || !entry.value()) {
        entry.writeValue(FieldValue(field), RowOf(field).entry.acceptedFormat);
        return;
    }
    const double value = NormaliseDegrees(FieldValue(field));
    ShowField(field, value, RowOf(field).entry.acceptedFormat);
}

}  // namespace planetsystem
