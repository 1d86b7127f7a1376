/*
 * Builds quessel's parameter panel by starting from the shared three-body profile and overriding
 * its caption, placement, frame and origin choices, the texts and messages of each entry row, and
 * the distance and origin limits. MakeQuesselPanelProfile does the work. QuesselPanelProfile
 * builds the result once, on its first call, and hands every caller the same object.
 */
#include "threebody/quessel/ui/quessel_panel_profile.h"

namespace threebody {

namespace {

using tessmoor::EntryMessage;

SettingsPanelProfile MakeQuesselPanelProfile() {
    SettingsPanelProfile p = ThreeBodyPanelProfile();
    p.windowCaption = QStringLiteral(" quessel -- ввод параметров");
    p.heightTwips = 5880;
    p.leftTwips = 348;
    p.topTwips = 1548;

    p.framesPrompt.text = QStringLiteral("Отобразить движение в следующих системах отсчета (не более двух):");
    // Each check box has a name, a vertical position and a caption, in the order centre, light
    // star, heavy star. The prompt above, tooManyFrames and noFrame ask for one or two of them.
    p.frameChecks = {{{"Check_Center", 4260, QStringLiteral("Система центра масс")},
                      {"Check_Geo", 4530, QStringLiteral("Система легкой звезды")},
                      {"Check_Helio", 4800, QStringLiteral("Система тяжелой зв.")}}};
    p.doorbellLeft = 2400;
    p.doorbellTop = 5040;
    p.originFrameCaption = QStringLiteral("Система отсчета для полож. и скорости планеты:");
    // The origin options are listed in the same centre, light, heavy order as the frame checks.
    p.originOptions = {{{"Option_Center", 280, QStringLiteral("Система отсчета центра масс системы")},
                        {"Option_Geo", 540, QStringLiteral("Система отсчета легкой (верхней) звезды")},
                        {"Option_Helio", 810, QStringLiteral("Система отсчета тяжелой (нижней) звезды")}}};

    // Shared by the distance row and both radius rows, which are all measured in star separations.
    const QString separationUnits = QStringLiteral("(в ед. расст. между звездами)");
    const QString originFormat = QStringLiteral("#0.0#####");

    SettingsEntryRow& mass = ProfileRow(p, PanelField::Mass);
    SetRowTexts(mass, QStringLiteral("Отношение масс звезд:"), QStringLiteral("(легкой звезды к тяжелой)"),
                QStringLiteral(" Отношение масс компонент двойной звезды "));
    // The first text is the message and the second is its title.
    SetRowMessage(mass, {QStringLiteral("Допустимые значения лежат в интервале от  0 до 1 "
                                        "(в последнем случае массы звезд одинаковы). "),
                         QStringLiteral("Масса второй звезды")});

    SetRowTexts(ProfileRow(p, PanelField::StarSpeed), QStringLiteral("Орбит. скорости звезд:"),
                QStringLiteral("(в един. круговой скорости)"),
                QStringLiteral(" Орбитальные скорости звезд (в ед. круговой скорости) "));

    // Distances from 0 to 30 on the bar, as value x 1000.
    SettingsEntryRow& distance = ProfileRow(p, PanelField::Distance);
    SetRowTexts(distance, QString(), separationUnits, QStringLiteral(" Расстояние до планеты "));
    // With factor 1000, the default distance 0.24 sits at 240 on the bar.
    distance.entry.barMinimum = 0;
    distance.entry.factor = 1000;
    // The same display pattern is used for the speed row below.
    distance.originFormat = originFormat;

    SettingsEntryRow& angle = ProfileRow(p, PanelField::Angle);
    SetRowTexts(angle, QStringLiteral("Угловое полож. планеты:"), QStringLiteral("(град. от линии звезда - зв.)"),
                QStringLiteral(" Угловое положение планеты "));
    // The shared row's message text is kept and only its title changes. aboveMessage is
    // dereferenced, so the shared profile must already hold a message for this row. The same holds
    // for the speed row.
    SetRowMessage(angle,
                  {angle.entry.aboveMessage->text, QStringLiteral("Направление на начальное положение планеты")});

    SettingsEntryRow& speed = ProfileRow(p, PanelField::PlanetSpeed);
    SetRowTexts(speed, QStringLiteral("Начальная скор. планеты:"), QString(),
                QStringLiteral(" Начальная скорость планеты "));
    SetRowMessage(speed, {speed.entry.aboveMessage->text, QStringLiteral("Скорость планеты")});
    speed.originFormat = originFormat;

    SetRowTexts(ProfileRow(p, PanelField::Direction), QStringLiteral("Направление скорости:"),
                QStringLiteral("(в град. от радиуса-вектора)"),
                QStringLiteral(" Направление начальной скорости планеты "));

    SettingsEntryRow& heavyRadius = ProfileRow(p, PanelField::HeavyRadius);
    SetRowTexts(heavyRadius, QStringLiteral("Радиус тяжелой звезды:"), separationUnits,
                QStringLiteral(" Радиус тяжелой звезды "));
    // The heavy star's range is 0.01 to 0.1 and the light star's is 0.005 to 0.1. The example
    // default of 0.015 lies inside both.
    SetRowMessage(heavyRadius, {QStringLiteral("Допустимые значения лежат в интервале от  0.01 до 0.1 "
                                               "(в единицах расстояния между звездами)."),
                                QStringLiteral("Радиус звезды")});
    SettingsEntryRow& lightRadius = ProfileRow(p, PanelField::LightRadius);
    SetRowTexts(lightRadius, QStringLiteral("Радиус легкой звезды:"), separationUnits,
                QStringLiteral(" Радиус легкой звезды "));
    SetRowMessage(lightRadius, {QStringLiteral("Допустимые значения лежат в интервале от  0.005 до 0.1 "
                                               "(в единицах расстояния между звездами)."),
                                QStringLiteral("Радиус звезды")});

    // Kept equal to the 10 quoted in distanceTooFar's message.
    p.maxDistance = 10;
    p.distanceTooFar = {
        QStringLiteral("Допустимые значения расстояния не должны превышать 10 (в единицах расстояния между звездами)."),
        QStringLiteral("Расстояние до планеты")};
    p.distanceTooNear = {
        QStringLiteral("Admissible values are between 0.05 and 10 (in units of the Planet -- Star distance)."),
        QStringLiteral("Distance of the Satellite")};
    p.noPreRunBeyond = 3;
    p.previewLightBodyRays = true;

    p.distanceCaptionCentre = QStringLiteral("Расст. планета - центр м.:");
    p.distanceCaptionStar = QStringLiteral("Расст. планета -- звезда:");
    // The light-star origin reuses the heavy-star caption, since both measure the planet's
    // distance to a star.
    p.distanceCaptionLight = p.distanceCaptionStar;
    p.unitsCaption = QStringLiteral("(в ед. круговой скор. планеты)");

    // Kept equal to the 0.01 quoted in lightOriginRefused's message.
    p.minLightOriginRatio = 0.01;
    p.lightOriginRefused = {QStringLiteral("You can use this frame of reference if the ratio of masses exceeds 0.01."),
                            QStringLiteral("Reference Frame")};

    p.framesTitle = QStringLiteral("Reference Frame");
    p.tooManyFrames = QStringLiteral("Вы можете выбрать одновременно не более двух систем отсчета!");
    p.noFrame = QStringLiteral(
        "Вы должны выбрать какую-либо одну либо две системы отсчета для отображения движения.");

    // The "&" marks the menu item's keyboard accelerator letter.
    p.osculText = QStringLiteral("&Оскул. орбита");
    p.marksPerRevolutionMenu = true;
    p.helpItems = true;
    p.physicsHelpTopic = 88;
    return p;
}

}  // namespace

const SettingsPanelProfile& QuesselPanelProfile() {
    // A function-local static, initialised on the first call only. The reference it returns stays
    // valid until the program ends.
    static const SettingsPanelProfile profile = MakeQuesselPanelProfile();
    return profile;
}

}  // namespace threebody
