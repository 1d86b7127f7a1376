// The input panel: its boxes' checks, the characteristic speeds and distances, the defaults and
// the panel's acceptance.

#include "twobody/vaunder/ui/precession_window.h"

#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/utf8_text.h"

#include <QFrame>
#include <QLabel>
#include <QScrollBar>

namespace vaunder {

using tessmoor::utf8;
using tessmoor::IsSet;


void PrecessionWindow::hidePanel() {
    panel_->hide();
    run_.PanelHiddenFlag = tessmoor::kTrue;
}

void PrecessionWindow::setBarAndText(tessmoor::NumericEntry& entry, double value) {
    entry.setBarToValue(value);
    const tessmoor::NumericEntryConfig& config = entry.config();
    entry.setText(formatted(entry.bar()->value() / config.factor, config.barFormat.toUtf8().constData()));
}

void PrecessionWindow::SetDefaultInputs() {
    setBarAndText(*distanceEntry_, 8);
    setBarAndText(*oblatEntry_, 0.5);
    setBarAndText(*velocityEntry_, 0.55);
}

void PrecessionWindow::updateCharacteristicSpeeds() {
    UpdateCharacteristicSpeeds(run_, shared_.Oblateness, shared_.StartDistance);
    const bool minimum = shared_.Oblateness > 0;
    labelM_->setVisible(minimum);
    labelMin_->setVisible(minimum);
    if (minimum) labelMin_->setText(formatted(run_.MinimumSpeed, "0.0000"));
    labelCirc_->setText(formatted(run_.CircularSpeed, "0.0000"));
    labelEsc_->setText(formatted(run_.EscapeSpeed, "0.0000"));
    showDistances();
}

void PrecessionWindow::showDistances() {
    const double r0 = shared_.StartDistance;
    const double v0 = shared_.StartSpeed;
    const std::optional<double> r1 =
        (run_.MinimumSpeed < v0 && v0 < run_.EscapeSpeed) ? OtherApsisOf(shared_.Oblateness, r0, v0, run_.MinimumSpeed)
                                                          : std::nullopt;
    labelMaxDist_->setVisible(r1.has_value());
    labelMinDist_->setVisible(r1.has_value());
    if (!r1) return;
    if (*r1 >= r0) {
        labelMaxDist_->setText(formatted(*r1, *r1 >= 100 ? "##0.0" : *r1 >= 10 ? "#0.00" : "0.000"));
        labelMinDist_->setText(formatted(r0, "#0.000"));
    } else {
        labelMaxDist_->setText(formatted(r0, r0 >= 10 ? "#0.00" : "0.000"));
        labelMinDist_->setText(formatted(*r1, "#0.000"));
    }
}

void PrecessionWindow::validateBox(tessmoor::NumericEntry& entry) {
    const bool speed = &entry == velocityEntry_;
    const bool distance = &entry == distanceEntry_;
    double& value = speed ? shared_.StartSpeed : distance ? shared_.StartDistance : shared_.Oblateness;
    const tessmoor::NumericEntryConfig& config = entry.config();
    const std::optional<double> typed = entry.value();
    if (!typed) {
        entry.showValueAgain(value, QStringLiteral("0.0##"));
        return;
    }
    if (*typed < *config.minimum || *typed > *config.maximum) {
        entry.warn(*config.belowMessage);
        setBarAndText(entry, *typed < *config.minimum ? *config.minimum : *config.maximum);
        if (speed) entry.returnFocus();
        return;
    }
    // The bar's whole position writes its own text; the box keeps the exact value typed.
    const double exact = *typed;
    entry.setBarToValue(exact);
    entry.writeValue(exact, distance ? QStringLiteral("#0.0####") : QStringLiteral("0.0####"));
    value = exact;
    updateCharacteristicSpeeds();
}

bool PrecessionWindow::checkPanel() {
    const PanelCheck check = CheckPanel(shared_.Oblateness, shared_.StartDistance, shared_.StartSpeed);
    const QString title = utf8(kPanelTitle);
    tessmoor::Dialogs& dialogs = ctx_.dialogs();
    switch (check.verdict) {
        case PanelVerdict::accepted: return true;
        case PanelVerdict::repulsive:
        case PanelVerdict::orbitTooLarge:
            dialogs.message(utf8(PanelMessage(check.verdict)), title, tessmoor::Dialogs::Icon::Critical);
            return false;
        case PanelVerdict::aboveEscape:
        case PanelVerdict::belowMinimum: {
            const QString text = check.verdict == PanelVerdict::aboveEscape
                                     ? utf8(PanelMessage(check.verdict))
                                     : QString::fromStdString(
                                           BelowMinimumMessage(check.minimumSpeed, IsSet(shared_.DecimalCommaFlag)));
            dialogs.message(text, title, tessmoor::Dialogs::Icon::Critical);
            setBarAndText(*velocityEntry_, check.correctedSpeed);
            return false;
        }
        case PanelVerdict::fallsOnPlanet:
            return dialogs.message(utf8(PanelMessage(check.verdict)), title, tessmoor::Dialogs::Icon::Information,
                                   tessmoor::Dialogs::Buttons::OkCancel) == tessmoor::Dialogs::Answer::Ok;
    }
    return false;
}

bool PrecessionWindow::panelAccepted() {
    // A box's warning stops the command there, the box holding the focus for correcting.
    for (tessmoor::NumericEntry* entry : {oblatEntry_, distanceEntry_, velocityEntry_})
        if (!entry->validate()) return false;
    return checkPanel();
}

void PrecessionWindow::AcceptPanel() {
    if (!panelAccepted()) return;
    hidePanel();
    ResetPrecession();
}

void PrecessionWindow::Rescale() {
    if (panelOpen() && !panelAccepted()) return;
    ResetPrecession();
}

void PrecessionWindow::OpenPanel() {
    const double b = shared_.Oblateness, r0 = shared_.StartDistance, v0 = shared_.StartSpeed;
    print_->finishArmedFigure();
    if (running()) {
        run_.RunningFlag = tessmoor::kFalse;
        kit_->setGoCaption(QStringLiteral("&Go"));
    }
    run_.PanelHiddenFlag = tessmoor::kFalse;
    panel_->show();
    panel_->raise();
    shared_.Oblateness = b;
    shared_.StartDistance = r0;
    shared_.StartSpeed = v0;
    showPanelValues();
}

void PrecessionWindow::showPanelValues() {
    const double b = shared_.Oblateness, r0 = shared_.StartDistance, v0 = shared_.StartSpeed;
    setBarAndText(*oblatEntry_, b);
    setBarAndText(*distanceEntry_, r0);
    setBarAndText(*velocityEntry_, v0);
    shared_.Oblateness = b;
    shared_.StartDistance = r0;
    shared_.StartSpeed = v0;
    updateCharacteristicSpeeds();
}

}  // namespace vaunder
