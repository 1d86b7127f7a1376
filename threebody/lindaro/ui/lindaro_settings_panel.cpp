#include "threebody/lindaro/ui/lindaro_settings_panel.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>

#include <array>

#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "common/ui/message_numbers.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/window_kit.h"

namespace threebody {

namespace {

// The rows whose box and bar, when they get the focus, show or hide Frame_Units.
constexpr std::array<PanelField, 6> kUnitsChoiceRows{PanelField::PlanetSpeed, PanelField::Mass,
                                                     PanelField::StarSpeed,   PanelField::Distance,
                                                     PanelField::Angle,       PanelField::Direction};

// Frame_Units and its options, in twips.
constexpr int kUnitsFrameLeft = 2640, kUnitsFrameTop = 4800, kUnitsFrameWidth = 4812, kUnitsFrameHeight = 972;
constexpr int kUnitsOptionLeft = 120, kUnitsOptionWidth = 4560, kUnitsOptionHeight = 255;

}  // namespace

LindaroSettingsPanel::LindaroSettingsPanel(ViewsHost& host, ViewsPort& views, LindaroSim& sim, QWidget* parent)
    : SettingsPanel(host, views, LindaroPanelProfile(), parent), sim_(sim), texts_(LindaroPanelOwnTexts()) {
    BuildUnitsFrame();
    BuildMarksItem();
    for (const PanelField field : kUnitsChoiceRows) {
        Entry(field).box().installEventFilter(this);
        if (QScrollBar* bar = Entry(field).bar()) bar->installEventFilter(this);
    }
}

void LindaroSettingsPanel::BuildUnitsFrame() {
    unitsFrame_ = new QGroupBox(texts_.unitsFrameCaption, client_);
    unitsFrame_->setObjectName(QStringLiteral("Frame_Units"));
    unitsFrame_->setToolTip(texts_.unitsFrameTip);
    // It covers the two radius rows while it is shown.
    unitsFrame_->setAutoFillBackground(true);
    tessmoor::placeInTwips(*unitsFrame_, kUnitsFrameLeft, kUnitsFrameTop, kUnitsFrameWidth, kUnitsFrameHeight);
    const auto option = [this](const ChoiceItem& choice) {
        auto* button = new QRadioButton(choice.text, unitsFrame_);
        button->setObjectName(QString::fromLatin1(choice.name));
        tessmoor::placeInTwips(*button, kUnitsOptionLeft, choice.top, kUnitsOptionWidth, kUnitsOptionHeight);
        return button;
    };
    optionPlanetUnits_ = option(texts_.planetUnitsOption);
    optionSatelliteUnits_ = option(texts_.satelliteUnitsOption);
    connect(optionSatelliteUnits_, &QRadioButton::clicked, this, [this](bool on) { SelectVelocityUnits(on); });
    connect(optionPlanetUnits_, &QRadioButton::clicked, this, [this](bool on) { SelectVelocityUnits(!on); });
    ShowUnitsOptions();
    unitsFrame_->hide();
}

void LindaroSettingsPanel::BuildMarksItem() {
    auto* marks = new QAction(texts_.marksText, optionsMenu_);
    marks->setObjectName(QStringLiteral("Mnu_Marks"));
    marks->setCheckable(true);
    marks->setChecked(IsSet(recordOwn().TimeMarksFlag));
    // In the Options menu after the bright point, before the osculating orbit.
    optionsMenu_->insertAction(findChild<QAction*>(QStringLiteral("Mnu_Oscul")), marks);
    connect(marks, &QAction::triggered, this, [this](bool on) { ToggleTimeMarks(on); });
}

void LindaroSettingsPanel::Activate() {
    SettingsPanel::Activate();
    ShowUnitsOptions();
}

void LindaroSettingsPanel::ConvertInputOrigin(int clickedOrigin) {
    if (clickedOrigin != origin::Light) unitsFrame_->hide();
    SettingsPanel::ConvertInputOrigin(clickedOrigin);
    ShowOriginUnits();
}

void LindaroSettingsPanel::ReadOriginOptions() {
    SettingsPanel::ReadOriginOptions();
    ShowOriginUnits();
}

void LindaroSettingsPanel::ShowOriginUnits() {
    const bool satelliteUnits = IsSet(draftState().OriginLightFlag) && draftLindaro().SatelliteUnitsInUse();
    unitsCaption_->setText(satelliteUnits ? texts_.originSatelliteUnits : texts_.originPlanetUnits);
}

void LindaroSettingsPanel::ValidateDistanceInput() {
    ThreeBodyState& s = draftState();
    tessmoor::NumericEntry& entry = Entry(PanelField::Distance);
    // A number too large to hold, which the change left unstored, is beyond the largest distance.
    const double d = *entry.testedValue();
    if (d > profile_.maxDistance) {
        entry.warn(tessmoor::numbersInLocale(profile_.distanceTooFar, host_.context().decimalComma()));
        entry.setBarToValue(profile_.maxDistance);
        s.InputDistance = profile_.maxDistance;
        entry.writeValue(profile_.maxDistance, profile_.distanceFormat);
        entry.returnFocus();
        return;
    }
    const bool aboutPlanet = IsSet(s.OriginLightFlag);
    const bool aboutStar = !aboutPlanet && !IsSet(s.OriginCentreFlag);
    // The radius is the bound only once its own range has taken it.
    if ((aboutPlanet || aboutStar) &&
        !entry.checkFirst(Entry(aboutPlanet ? PanelField::LightRadius : PanelField::HeavyRadius))) {
        return;
    }
    const double radius = aboutPlanet ? s.LightRadius : s.HeavyRadius;
    const auto outsideTheBody = [radius](double distance) { return !(distance < radius); };
    if ((aboutPlanet || aboutStar) && !outsideTheBody(d)) {
        // The radius named is one the box takes typed, so that "не может быть меньше" holds of it.
        const QString shown = QString::fromStdString(tessmoor::lowerEndShown(
            radius, texts_.radiusFormat.toStdString(), host_.context().decimalComma(), outsideTheBody));
        entry.warn({(aboutPlanet ? texts_.nearPlanetText : texts_.nearStarText) + shown + texts_.nearBodyTail,
                    aboutPlanet ? texts_.nearPlanetTitle : texts_.nearStarTitle});
        ShowField(PanelField::Distance, radius, profile_.distanceFormat);
        entry.returnFocus();
        return;
    }
    AcceptDistance(d);
}

void LindaroSettingsPanel::SelectVelocityUnits(bool satelliteUnits) {
    own().SatelliteUnitsFlag = AsFlag(satelliteUnits);
    // A planet too light for the satellite's units keeps the planet's whatever is chosen.
    const bool inUse = draftLindaro().SatelliteUnitsInUse();
    unitsCaption_->setText(inUse ? texts_.chosenSatelliteUnits : texts_.chosenPlanetUnits);
    ShowUnitsOptions();
}

void LindaroSettingsPanel::ToggleTimeMarks(bool on) { recordOwn().TimeMarksFlag = AsFlag(on); }

void LindaroSettingsPanel::OnBoxChanged(PanelField field, const QString& text) {
    const bool unitsBefore = draftLindaro().SatelliteUnitsInUse();
    SettingsPanel::OnBoxChanged(field, text);
    // The distance's lower bound is the radius of the body it is entered about: a new radius
    // checks the distance again, which may now lie inside the body.
    if (field == PanelField::LightRadius || field == PanelField::HeavyRadius)
        Entry(PanelField::Distance).checkAsTyped();
    // The options and the label tell the units the speed is read in with the mass the boxes now
    // hold: a planet lighter than a thousandth of the mass has no satellite units, and one made
    // heavier again has them back, the choice standing as it was.
    if (draftLindaro().SatelliteUnitsInUse() != unitsBefore) {
        ShowUnitsOptions();
        ShowOriginUnits();
    }
}

void LindaroSettingsPanel::dropDraft() {
    SettingsPanel::dropDraft();
    ShowUnitsOptions();
    ShowOriginUnits();
}

bool LindaroSettingsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (const PanelField field : kUnitsChoiceRows) {
            if (watched == &Entry(field).box() || watched == Entry(field).bar()) ShowVelocityUnitsChoice(field);
        }
    }
    return SettingsPanel::eventFilter(watched, event);
}

void LindaroSettingsPanel::ShowVelocityUnitsChoice(PanelField focused) {
    if (focused != PanelField::PlanetSpeed) {
        unitsFrame_->hide();
        return;
    }
    if (IsSet(draftState().OriginLightFlag) && IsSet(own().UnitsChoiceFlag)) {
        unitsFrame_->raise();
        unitsFrame_->show();
    }
}

void LindaroSettingsPanel::ShowUnitsOptions() {
    (draftLindaro().SatelliteUnitsInUse() ? optionSatelliteUnits_ : optionPlanetUnits_)->setChecked(true);
}

}  // namespace threebody
