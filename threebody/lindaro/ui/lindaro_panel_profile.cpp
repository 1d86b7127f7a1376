/*
 * Describes lindaro's parameter panel as data. MakeLindaroPanelProfile copies the framework's
 * three-body profile and rewrites its captions, frame and origin choices, entry rows, bounds and
 * messages for a star, a planet and a satellite. MakeLindaroTexts fills the texts that only
 * lindaro's own panel reads. Each result is built on the first call of its accessor into a
 * function-local static, and every caller then shares that one instance by const reference.
 */
#include "threebody/lindaro/ui/lindaro_panel_profile.h"

namespace threebody {

namespace {

using tessmoor::EntryMessage;

// The framework's panel with the star, the planet and the satellite.
SettingsPanelProfile MakeLindaroPanelProfile() {
    // Any profile field not set below keeps the framework's value.
    SettingsPanelProfile p = ThreeBodyPanelProfile();
    p.windowCaption = QStringLiteral(" lindaro -- ввод");
    p.heightTwips = 5940;
    p.leftTwips = 420;
    p.topTwips = 1812;

    p.framesPrompt.text = QStringLiteral("Показать движение в следующих системах отсчета (не более двух):");
    p.frameChecks = {{{"Check_Center", 4560, QStringLiteral("Система центра масс")},
                      {"Check_Geo", 4800, QStringLiteral("Геоцентрич. система")},
                      {"Check_Helio", 4320, QStringLiteral("Гелиоцентрич. сист.")}}};
    p.doorbellLeft = 2280;
    p.doorbellTop = 4320;
    p.originFrameCaption = QStringLiteral("Положение и скорость спутника в системе:");
    p.originOptions = {{{"Option_Center", 550, QStringLiteral("Система отсчета центра масс")},
                        {"Option_Geo", 300, QStringLiteral("Геоцентрическая система отсчета")},
                        {"Option_Helio", 810, QStringLiteral("Гелиоцентрическая система отсчета")}}};

    const QString distanceUnits = QStringLiteral("(в ед. расст. планета - звезда)");
    const QString wholeFormat = QStringLiteral("#0.0########");

    // ProfileRow returns a reference into p, so edits through mass change the profile being built.
    SettingsEntryRow& mass = ProfileRow(p, PanelField::Mass);
    SetRowTexts(mass, QStringLiteral("Масса планеты"), QStringLiteral("(в единицах массы звезды)"),
          QStringLiteral(" Масса планеты (m/M) "));
    // A message is given as its text, then its title.
    SetRowMessage(mass, {QStringLiteral("Допустимые значения лежат в интервале от  0 до 1 "
                               "(в последнем случае масса планеты равна массе звезды). "),
                QStringLiteral("Масса планеты")});

    SetRowTexts(ProfileRow(p, PanelField::StarSpeed), QStringLiteral("Скорость планеты"),
          QStringLiteral("(в единицах круговой скорости)"), QStringLiteral(" Начальная скорость планеты "));

    // Distances from 0.05 to 3.0 on the bar, as value x 10000.
    SettingsEntryRow& distance = ProfileRow(p, PanelField::Distance);
    SetRowTexts(distance, QString(), distanceUnits, QStringLiteral(" Расстояние между спутником и планетой "));
    distance.entry.barMinimum = 500;
    distance.entry.barMaximum = 30000;
    // With this factor, the bar's 500 reads 0.05 and its 30000 reads 3.0. The typed limit,
    // maxDistance below, is 3.5, beyond the bar's end.
    distance.entry.factor = 10000;
    distance.originFormat = wholeFormat;

    SettingsEntryRow& angle = ProfileRow(p, PanelField::Angle);
    SetRowTexts(angle, QStringLiteral("Угловое полож. спутника"), QStringLiteral("(град. к линии зв. - планета)"),
          QStringLiteral(" Направление на спутник (отн. звезды) "));
    // Keeps the framework's text for this row and replaces only the title, so the framework's row
    // must already have an aboveMessage.
    SetRowMessage(angle, {angle.entry.aboveMessage->text, QStringLiteral("Направление на начальное положение спутника")});

    SettingsEntryRow& speed = ProfileRow(p, PanelField::PlanetSpeed);
    SetRowTexts(speed, QStringLiteral("Начальная скор. спутника"), QString(),
          QStringLiteral(" Начальная скорость спутника "));
    // The satellite's speed keeps the framework's text in the same way, under lindaro's own title.
    SetRowMessage(speed, {speed.entry.aboveMessage->text, QStringLiteral("Скорость спутника")});
    speed.originFormat = wholeFormat;

    SetRowTexts(ProfileRow(p, PanelField::Direction), QStringLiteral("Направление скорости"),
          QStringLiteral("(в градусах к радиусу)"), QStringLiteral(" Направление начальной скорости спутника "));

    SettingsEntryRow& starRadius = ProfileRow(p, PanelField::HeavyRadius);
    SetRowTexts(starRadius, QStringLiteral("Радиус звезды:"), distanceUnits, QStringLiteral(" Радиус звезды "));
    // The ranges in these texts are the radii's own; a distance is held to the radius by
    // ValidateDistanceInput in lindaro's panel.
    SetRowMessage(starRadius, {QStringLiteral("Допустимые значения лежат в интервале от  0.01 до 0.1 "
                                     "(в единицах расстояния планета - звезда)."),
                      QStringLiteral("Радиус звезды")});
    SettingsEntryRow& planetRadius = ProfileRow(p, PanelField::LightRadius);
    SetRowTexts(planetRadius, QStringLiteral("Радиус планеты:"), distanceUnits, QStringLiteral(" Радиус планеты "));
    SetRowMessage(planetRadius, {QStringLiteral("Допустимые значения лежат в интервале от  0.005 до 0.1 "
                                       "(в единицах расстояния планета - звезда)."),
                        QStringLiteral("Радиус планеты")});

    p.maxDistance = 3.5;
    p.distanceTooFar = {QStringLiteral("Допустимые значения расстояния не должны превышать 3.5 "
                                       "(в единицах расстояния планета - звезда)."),
                        QStringLiteral("Расстояние до спутника")};
    // Nearer the planet or the star than its radius is refused by lindaro's own distance check.
    p.distanceTooNear = {};
    // Empties noPreRunBeyond, so lindaro's profile sets no such bound.
    p.noPreRunBeyond.reset();
    p.previewLightBodyRays = false;

    p.distanceCaptionLight = QStringLiteral("Расст. спутник - планета:");
    p.distanceCaptionCentre = QStringLiteral("Расст. спутник - центр м.:");
    p.distanceCaptionStar = QStringLiteral("Расст. спутник - звезда:");
    p.unitsCaption = QStringLiteral("(в ед. круговой скор. спутника)");

    // The planet as origin is never refused: a light planet's speed is read in the planet's units.
    p.minLightOriginRatio = 0;
    p.lightOriginRefused = {};

    p.framesTitle = QStringLiteral("Системы отсчета");
    p.tooManyFrames =
        QStringLiteral("Для отображения движения можно выбрать одновременно не более двух систем отсчета.");
    p.noFrame = QStringLiteral(
        "Для отбражения движения следует выбрать либо одну систему отсчета, либо одновременно две системы.");

    p.osculText = QStringLiteral("&Оскулир. орбита");
    // Without the marks-per-revolution menu; lindaro's panel inserts its own checkable Mnu_Marks
    // item before Mnu_Oscul.
    p.marksPerRevolutionMenu = false;
    p.helpItems = false;
    p.physicsHelpTopic = 8;
    return p;
}

// Texts read only by LindaroSettingsPanel: Frame_Units and its two options, the units label in its
// chosen and origin spellings, the too-near warning, and the marks item.
LindaroPanelTexts MakeLindaroTexts() {
    LindaroPanelTexts t;
    t.unitsFrameCaption = QStringLiteral("Единицы для нач. скорости спутника:");
    t.unitsFrameTip = QStringLiteral(" Выбор единиц для начальной скорости спутника ");
    // Each option gives its object name, its top in twips inside Frame_Units and its caption, so
    // the planet's option sits at 300 above the satellite's at 550.
    t.planetUnitsOption = {"Option_Velhelio", 300, QStringLiteral("Гелиоцентрич. круговая скорость планеты")};
    t.satelliteUnitsOption = {"Option_Velgeo", 550, QStringLiteral("Геоцентрич. круговая скорость спутника")};
    t.chosenSatelliteUnits = QStringLiteral("(в един. круговой скор. спутника)");
    t.chosenPlanetUnits = QStringLiteral("(в един. круговой скор. планеты)");
    t.originSatelliteUnits = QStringLiteral("(в ед. круговой скор. спутника)");
    t.originPlanetUnits = QStringLiteral("(в ед. круговой скор. планеты)");
    // The too-near warning is joined as nearPlanetText or nearStarText, then the radius in
    // radiusFormat, then nearBodyTail; the title is chosen by the same body.
    t.nearPlanetText = QStringLiteral("Начальное расстояние не может быть меньше радиуса планеты ");
    t.nearStarText = QStringLiteral("Начальное расстояние не может быть меньше радиуса звезды ");
    // The radius boxes' five decimals: the distance the message names is the one it is held to.
    t.radiusFormat = QStringLiteral("0.0####");
    t.nearBodyTail = QStringLiteral(" (в единицах расстояния планета - звезда).");
    t.nearPlanetTitle = QStringLiteral("Расстояние до спутника");
    t.nearStarTitle = QStringLiteral("Distance of the Satellite");
    t.marksText = QStringLiteral("&Метки времени");
    return t;
}

}  // namespace

// The static is initialised exactly once, on the first call; every later call returns the same
// object.
const SettingsPanelProfile& LindaroPanelProfile() {
    static const SettingsPanelProfile profile = MakeLindaroPanelProfile();
    return profile;
}

const LindaroPanelTexts& LindaroPanelOwnTexts() {
    static const LindaroPanelTexts texts = MakeLindaroTexts();
    return texts;
}

}  // namespace threebody
