// The input panel: its boxes' checks, the characteristic speeds and distances, the defaults and
// the panel's acceptance.

#include "twobody/vaunder/ui/precession_window.h"

#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/utf8_text.h"

#include <QFrame>
#include <QLineEdit>
#include <QLabel>
#include <QScrollBar>

namespace vaunder {

using tessmoor::utf8;
using tessmoor::IsSet;


// The panel closed by anything but its commit drops its draft there and then: its boxes show the
// record's values again, and no typed text waits for a later command. The boxes are written
// first, so that the box losing the focus as the panel hides has nothing to warn about.
void PrecessionWindow::hidePanel() {
    run_.PanelHiddenFlag = tessmoor::kTrue;
    if (panel_->isHidden()) return;
    dropDraft();
    panel_->hide();
}

QString PrecessionWindow::barText(tessmoor::NumericEntry& entry) const {
    const tessmoor::NumericEntryConfig& config = entry.config();
    return formatted(entry.bar()->value() / config.factor, config.barFormat.toUtf8().constData());
}

void PrecessionWindow::setBarAndText(tessmoor::NumericEntry& entry, double value) {
    entry.setBarToValue(value);
    entry.setText(barText(entry));
}

void PrecessionWindow::showRecordValue(tessmoor::NumericEntry& entry, double value) {
    entry.showStoredValue(value, {});
    entry.showStoredText(barText(entry), value);
}

void PrecessionWindow::SetDefaultInputs() {
    setBarAndText(*distanceEntry_, 8);
    setBarAndText(*oblatEntry_, 0.5);
    setBarAndText(*velocityEntry_, 0.55);
}

PrecessionRun PrecessionWindow::draftSpeeds() const {
    PrecessionRun speeds;
    UpdateCharacteristicSpeeds(speeds, draft_.oblateness, draft_.startDistance);
    return speeds;
}

// The panel's read-outs follow its draft; the run and its read-outs keep the record's values.
void PrecessionWindow::updateCharacteristicSpeeds() {
    const PrecessionRun speeds = draftSpeeds();
    const bool minimum = draft_.oblateness > 0;
    labelM_->setVisible(minimum);
    labelMin_->setVisible(minimum);
    if (minimum) labelMin_->setText(formatted(speeds.MinimumSpeed, "0.0000"));
    labelCirc_->setText(formatted(speeds.CircularSpeed, "0.0000"));
    labelEsc_->setText(formatted(speeds.EscapeSpeed, "0.0000"));
    showDistances();
}

void PrecessionWindow::showDistances() {
    const PrecessionRun speeds = draftSpeeds();
    const double r0 = draft_.startDistance;
    const double v0 = draft_.startSpeed;
    const std::optional<double> r1 = (speeds.MinimumSpeed < v0 && v0 < speeds.EscapeSpeed)
                                         ? OtherApsisOf(draft_.oblateness, r0, v0, speeds.MinimumSpeed)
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
    double& value = speed ? draft_.startSpeed : distance ? draft_.startDistance : draft_.oblateness;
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
    const PanelValues checked = draft_;
    const PanelCheck check = CheckPanel(checked.oblateness, checked.startDistance, checked.startSpeed);
    const QString title = utf8(kPanelTitle);
    // Told with the panel in front, over the box the verdict names (the oblateness for a force that
    // repels, else the speed), whichever window's command ran the check.
    const auto tell = [&](tessmoor::NumericEntry& about, const QString& text, tessmoor::Dialogs::Icon icon,
                          tessmoor::Dialogs::Buttons buttons = tessmoor::Dialogs::Buttons::Ok) {
        return tessmoor::messageAbout(ctx_, about.box(), {.text = text, .title = title}, icon, buttons);
    };
    switch (check.verdict) {
        case PanelVerdict::accepted: checkedDraft_ = checked; return true;
        case PanelVerdict::repulsive:
            tell(*oblatEntry_, utf8(PanelMessage(check.verdict)), tessmoor::Dialogs::Icon::Critical);
            return false;
        case PanelVerdict::orbitTooLarge:
            tell(*velocityEntry_, utf8(PanelMessage(check.verdict)), tessmoor::Dialogs::Icon::Critical);
            return false;
        case PanelVerdict::aboveEscape:
        case PanelVerdict::belowMinimum: {
            const QString text = check.verdict == PanelVerdict::aboveEscape
                                     ? utf8(PanelMessage(check.verdict))
                                     : QString::fromStdString(
                                           BelowMinimumMessage(check.minimumSpeed, IsSet(shared_.DecimalCommaFlag)));
            tell(*velocityEntry_, text, tessmoor::Dialogs::Icon::Critical);
            setBarAndText(*velocityEntry_, check.correctedSpeed);
            return false;
        }
        case PanelVerdict::fallsOnPlanet:
            if (tell(*velocityEntry_, utf8(PanelMessage(check.verdict)), tessmoor::Dialogs::Icon::Information,
                     tessmoor::Dialogs::Buttons::OkCancel) != tessmoor::Dialogs::Answer::Ok)
                return false;
            checkedDraft_ = checked;
            return true;
    }
    return false;
}

bool PrecessionWindow::panelAccepted() {
    // A box's warning stops the command there, the box holding the focus for correcting.
    for (tessmoor::NumericEntry* entry : {oblatEntry_, distanceEntry_, velocityEntry_})
        if (!entry->validate()) return false;
    if (!checkPanel()) return false;
    takeDraft();
    return true;
}

PrecessionWindow::PanelValues PrecessionWindow::recordValues() const {
    return {shared_.Oblateness, shared_.StartDistance, shared_.StartSpeed};
}

void PrecessionWindow::writeRecord(const PanelValues& values) {
    shared_.Oblateness = values.oblateness;
    shared_.StartDistance = values.startDistance;
    shared_.StartSpeed = values.startSpeed;
}

void PrecessionWindow::takeDraft() {
    if (checkedDraft_ && *checkedDraft_ == draft_) writeRecord(draft_);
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
    print_->finishArmedFigure();
    if (running()) {
        run_.RunningFlag = tessmoor::kFalse;
        kit_->setGoCaption(QStringLiteral("&Go"));
    }
    run_.PanelHiddenFlag = tessmoor::kFalse;
    panel_->show();
    panel_->raise();
    dropDraft();
}

void PrecessionWindow::dropDraft() {
    const PanelValues record = recordValues();
    // The boxes show the bars' rounded texts, each standing for the record's exact value until
    // the teacher types another: Ok without a change keeps every digit the checks passed.
    showRecordValue(*oblatEntry_, record.oblateness);
    showRecordValue(*distanceEntry_, record.startDistance);
    showRecordValue(*velocityEntry_, record.startSpeed);
    draft_ = record;
    checkedDraft_ = record;
    updateCharacteristicSpeeds();
}

}  // namespace vaunder
