// The origin about which the planet's start is entered.

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "common/ui/app_context.h"
#include "common/ui/message_numbers.h"
#include "common/ui/numeric_entry.h"
#include "threebody/ui/settings_panel.h"

namespace threebody {

namespace {

// The rows the origin change rewrites.
constexpr std::array<PanelField, 4> kOriginRows{PanelField::Distance, PanelField::Angle, PanelField::PlanetSpeed,
                                                PanelField::Direction};

}  // namespace

bool SettingsPanel::LightOriginTakesMassRatio(const ThreeBodyState& s) const {
    return !IsSet(s.OriginLightFlag) || !(s.MassRatio < profile_.minLightOriginRatio);
}

bool SettingsPanel::OriginTakesMassRatio() {
    // A ratio typed after the light star was chosen as the origin is held to the rule the choice
    // itself keeps to: the command that takes the ratio checks it.
    if (LightOriginTakesMassRatio(draftState())) return true;
    tessmoor::NumericEntry& mass = Entry(PanelField::Mass);
    tessmoor::messageAbout(host_.context(), mass.box(),
                           tessmoor::numbersInLocale(profile_.lightOriginRefused, host_.context().decimalComma()),
                           tessmoor::Dialogs::Icon::Critical);
    mass.returnFocus();
    return false;
}

void SettingsPanel::ConvertInputOrigin(int clickedOrigin) {
    ThreeBodyState& s = draftState();
    if (clickedOrigin == origin::Light && s.MassRatio < profile_.minLightOriginRatio) {
        // The ratio it names is one to type in the mass box.
        host_.context().dialogs().message(
            tessmoor::numbersInLocale(profile_.lightOriginRefused.text, host_.context().decimalComma()),
            profile_.lightOriginRefused.title, tessmoor::Dialogs::Icon::Critical);
        const int fallback = IsSet(s.OriginHeavyFlag) ? origin::Heavy : origin::Centre;
        SetOriginOption(fallback);
        ConvertInputOrigin(fallback);
        return;
    }
    panelActive_ = false;
    // The start converted is the one the boxes hold about the origin they were entered about,
    // whatever keys led to their texts.
    draftSim().InitialStateFromInputs();
    ReadOriginOptions();
    draftSim().ConvertInputOrigin();
    // The converted start is checked as a typed one: a distance inside the new origin's body, which
    // typed the box refuses, is refused as the box is left or a command takes it.
    for (const PanelField field : kOriginRows) {
        ShowField(field, FieldValue(field), profile_.rows[static_cast<int>(field)].originFormat);
        Entry(field).checkAsTyped();
    }
    panelActive_ = true;
    DrawSettingsPreview();
}

void SettingsPanel::ReadOriginOptions() {
    ThreeBodyState& s = draftState();
    s.OriginLightFlag = AsFlag(optionGeo_->isChecked());
    s.OriginHeavyFlag = AsFlag(optionHelio_->isChecked());
    s.OriginCentreFlag = AsFlag(optionCenter_->isChecked());
    ShowDistanceCaption();
}

}  // namespace threebody
