// The inputs of the main window: the edited quantity, its box and the speed bar.

#include "thirdlaw/ui/period_law_window.h"

#include "common/core/numbers.h"
#include "common/ui/bar_gesture_origin.h"
#include "common/ui/message_numbers.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/utf8_text.h"
#include "thirdlaw/model/period_law_inputs.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace thirdlaw {

using tessmoor::IsSet;
using tessmoor::utf8;

namespace {

struct InputCaptions {
    const char* edited;
    const char* second;
    const char* third;
};

InputCaptions captionsOf(InputQuantity q) {
    switch (q) {
        case InputQuantity::speed: return {"Начальная скорость:", "Полуось:", "Период: "};
        case InputQuantity::semiMajorAxis: return {"Большая полуось:", "Скорость:", "Период: "};
        case InputQuantity::period: return {"Период обращения:", "Полуось:", "Скорость: "};
    }
    return {"", "", ""};
}

// The box's pattern when a value is accepted or an empty box is filled again.
const char* acceptedPattern(InputQuantity q) { return q == InputQuantity::period ? "#0.0######" : "0.0######"; }
const char* restoredPattern(InputQuantity q) { return q == InputQuantity::semiMajorAxis ? "0.0#####" : "0.0######"; }

}  // namespace

void PeriodLawWindow::ChooseInput(InputQuantity q) {
    const bool again = inputChosen_ && q == state_.Input;
    state_.Input = q;
    inputChosen_ = true;
    mnuVeloc_->setChecked(q == InputQuantity::speed);
    mnuMajor_->setChecked(q == InputQuantity::semiMajorAxis);
    mnuPeriod_->setChecked(q == InputQuantity::period);
    if (again) return;
    // The bar's return brings back no box of another quantity.
    speedBarOrigin_->forget();
    ShowInputLabels();
}

void PeriodLawWindow::ChooseInputFromMenu(InputQuantity q) {
    // The quantity already edited is no switch: the box's text keeps its meaning.
    if ((inputChosen_ && q == state_.Input) || velocityEntry_->commit()) {
        ChooseInput(q);
        return;
    }
    // The item's own click moved its mark: the marks name the quantity the box still edits.
    mnuVeloc_->setChecked(state_.Input == InputQuantity::speed);
    mnuMajor_->setChecked(state_.Input == InputQuantity::semiMajorAxis);
    mnuPeriod_->setChecked(state_.Input == InputQuantity::period);
}

void PeriodLawWindow::ShowInputLabels() {
    mnuStars_->setChecked(IsSet(shared_.StarsFlag));
    mnuDark_->setChecked(IsSet(shared_.DarkSkyFlag));
    mnuTraces_->setChecked(IsSet(shared_.TracesFlag));
    mnuHead_->setChecked(IsSet(shared_.BrightPointFlag));
    background_->setChecked(IsSet(shared_.DarkSkyFlag));

    const bool comma = IsSet(shared_.DecimalCommaFlag);
    auto shown = [comma](double value) { return QString::fromStdString(tessmoor::formatNumber(value, "#0.000", comma)); };
    const double v = state_.InitialSpeed;
    const double a = state_.SemiMajorAxis;
    const double T = state_.OrbitPeriod;
    const InputCaptions captions = captionsOf(state_.Input);
    double edited = a, second = v, third = T;
    if (state_.Input == InputQuantity::speed) {
        edited = v;
        second = a;
    } else if (state_.Input == InputQuantity::period) {
        edited = T;
        second = a;
        third = v;
    }
    labelM_->setText(QString::fromUtf8(captions.edited));
    // The value the run holds, rounded for the box: passing the box without typing keeps it.
    velocityEntry_->showStoredText(shown(edited), edited);
    labelA_->setText(QString::fromUtf8(captions.second));
    labelAA_->setText(shown(second));
    labelB_->setText(QString::fromUtf8(captions.third));
    labelBB_->setText(shown(third));
    showTime();
}

void PeriodLawWindow::speedBarMoved(int position) {
    // Brought back to where it stood for the orbit the inputs gave, the bar gives that orbit
    // again, not the one of its whole-number position.
    if (speedBarOrigin_->moveTo(position) == tessmoor::BarGestureOrigin::Move::BackToOrigin) {
        speedBarOrigin_->restore();
        return;
    }
    SetFromSpeedBar(state_, position);
    ShowInputLabels();
}

void PeriodLawWindow::validateInput(tessmoor::NumericEntry& entry) {
    const InputQuantity q = state_.Input;
    const bool comma = IsSet(shared_.DecimalCommaFlag);
    inputRefused_ = false;
    const std::optional<double> typed = entry.value();
    // An empty box, or one that holds no number (a lone separator), shows the value again.
    if (!typed) {
        entry.showValueAgain(EditedValue(state_, q), QString::fromUtf8(restoredPattern(q)));
        return;
    }
    // A value typed is a new orbit: the bar's later return brings back none from before.
    speedBarOrigin_->forget();
    const InputVerdict verdict = CheckInput(q, *typed);
    if (verdict != InputVerdict::accepted) {
        const InputLimits& limits = LimitsOf(q);
        entry.warn(tessmoor::numbersInLocale({utf8(limits.message), utf8(limits.title)}, comma));
        const bool below = verdict == InputVerdict::below;
        const int end = below ? kSpeedBarMin : kSpeedBarMax;
        velocityBar_->setValue(end);
        // Whether or not the bar moved, the quantities are those of its end.
        SetFromSpeedBar(state_, end);
        ShowInputLabels();
        const std::string_view text = below ? limits.belowText : limits.aboveText;
        entry.setText(tessmoor::numbersInLocale(utf8(text), comma));
        inputRefused_ = true;
        entry.returnFocus();
        return;
    }
    SetFromInput(state_, q, *typed);
    // The bar's own change would put in the values of its whole-number position.
    const OrbitInputs exact = OrbitInputsOf(state_);
    velocityBar_->setValue(SpeedBarPosition(state_.InitialSpeed));
    PutOrbitInputs(state_, exact);
    ShowInputLabels();
    entry.writeValue(EditedValue(state_, q), QString::fromUtf8(acceptedPattern(q)));
}

}  // namespace thirdlaw
