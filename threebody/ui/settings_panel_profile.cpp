#include "threebody/ui/settings_panel_profile.h"

namespace threebody {

namespace {

using tessmoor::EntryMessage;
using tessmoor::NumericEntryConfig;

NumericEntryConfig Bar(bool allowMinus, int minimum, int maximum, double factor, const char* format) {
    NumericEntryConfig c;
    c.allowMinus = allowMinus;
    c.barMinimum = minimum;
    c.barMaximum = maximum;
    c.barSmallChange = 10;
    c.barLargeChange = 100;
    c.factor = factor;
    c.barFormat = QString::fromUtf8(format);
    return c;
}

// A range whose ends are clamped to with the one message of the box.
NumericEntryConfig Clamped(NumericEntryConfig c, std::optional<double> minimum, double maximum,
                           const EntryMessage& message, const char* format) {
    c.minimum = minimum;
    c.maximum = maximum;
    if (minimum) c.belowMessage = message;
    c.aboveMessage = message;
    c.acceptedFormat = QString::fromUtf8(format);
    return c;
}

// The two angle boxes only warn; a box emptied or left at "-" shows the stored angle again.
NumericEntryConfig AngleRange(NumericEntryConfig c, const EntryMessage& message) {
    c = Clamped(std::move(c), -180.0, 180.0, message, "##0.0");
    c.clampToRange = false;
    c.unreadableFormat = QStringLiteral("##0.0###");
    return c;
}

SettingsPanelProfile MakeQuesselPanelProfile() {
    SettingsPanelProfile p;
    p.windowCaption = QStringLiteral(" quessel -- ввод параметров");
    p.widthTwips = 7596;
    p.heightTwips = 5880;
    p.leftTwips = 348;
    p.topTwips = 1548;

    p.title = {"Label12", 120, 3240, 2295, 255, QStringLiteral("Начальная конфигурация")};
    p.framesPrompt = {"Label6", 120, 3600, 2415, 615,
                      QStringLiteral("Отобразить движение в следующих системах отсчета (не более двух):")};
    p.parametersTitle = {"Label1", 2760, 120, 4695, 255,
                         QStringLiteral("Параметры, начальная конфигурация и скорости")};
    p.frameChecks = {{{"Check_Center", 4260, QStringLiteral("Система центра масс")},
                      {"Check_Geo", 4530, QStringLiteral("Система легкой звезды")},
                      {"Check_Helio", 4800, QStringLiteral("Система тяжелой зв.")}}};
    p.okText = QStringLiteral("O&k");
    p.okTip = QStringLiteral(" Принять введенные значения ");
    p.cancelText = QStringLiteral("Закрыть");
    p.cancelTip = QStringLiteral(" Отменить ввод и закрыть панель ввода параметров ");
    p.doorbellLeft = 2400;
    p.doorbellTop = 5040;
    p.originFrameCaption = QStringLiteral("Система отсчета для полож. и скорости планеты:");
    p.originFrameTip = QStringLiteral(" Выбор системы отсчета для ввода параметров ");
    p.originOptions = {{{"Option_Center", 280, QStringLiteral("Система отсчета центра масс системы")},
                        {"Option_Geo", 540, QStringLiteral("Система отсчета легкой (верхней) звезды")},
                        {"Option_Helio", 810, QStringLiteral("Система отсчета тяжелой (нижней) звезды")}}};

    const EntryMessage massMessage{
        QStringLiteral("Допустимые значения лежат в интервале от  0 до 1 (в последнем случае массы звезд одинаковы). "),
        QStringLiteral("Масса второй звезды")};
    const EntryMessage starSpeedMessage{
        QStringLiteral("Допустимые значения лежат в интервале от 0.3 до 1.3 единиц невозмущенной круговой скорости."),
        QStringLiteral("Скорость планеты")};
    const QString angleText = QStringLiteral("Допустимые значения лежат в интервале от  -180 до 180 градусов");
    const EntryMessage planetSpeedMessage{
        QStringLiteral("Допустимые значения лежат в интервале от  0 до 10 единиц невозмущенной круговой скорости."),
        QStringLiteral("Скорость планеты")};
    const EntryMessage heavyRadiusMessage{
        QStringLiteral("Допустимые значения лежат в интервале от  0.01 до 0.1 (в единицах расстояния между звездами)."),
        QStringLiteral("Радиус звезды")};
    const EntryMessage lightRadiusMessage{
        QStringLiteral(
            "Допустимые значения лежат в интервале от  0.005 до 0.1 (в единицах расстояния между звездами)."),
        QStringLiteral("Радиус звезды")};
    const QString separationUnits = QStringLiteral("(в ед. расст. между звездами)");

    NumericEntryConfig mass =
        Clamped(Bar(false, 0, 10000, 10000, "0.0###"), std::nullopt, 1.0, massMessage, "0.0####");
    mass.clampedFormat = QStringLiteral("0.0#####");
    mass.unreadableFormat = QStringLiteral("0.0#####");

    p.rows = {{
        {"Label2", "Label3", "Text_Mass", "Scroll_Mass", 600, QStringLiteral("Отношение масс звезд:"),
         QStringLiteral("(легкой звезды к тяжелой)"), QStringLiteral(" Отношение масс компонент двойной звезды "),
         mass, QStringLiteral("0.0####"), QString(), QStringLiteral("#0.0##")},
        {"Label4", "Label5", "Text_Velpl", "Scroll_Velpl", 1080, QStringLiteral("Орбит. скорости звезд:"),
         QStringLiteral("(в един. круговой скорости)"),
         QStringLiteral(" Орбитальные скорости звезд (в ед. круговой скорости) "),
         Clamped(Bar(false, 3000, 13000, 10000, "##0.0##"), 0.3, 1.3, starSpeedMessage, "0.0##"),
         QStringLiteral("0.0###"), QString(), QStringLiteral("0.0##")},
        {"Label_Distance", "Label7", "Text_Distance", "Scroll_Distance", 3000, QString(), separationUnits,
         QStringLiteral(" Расстояние до планеты "), Bar(false, 0, 30000, 1000, "##0.0####"),
         QStringLiteral("#0.0########"), QStringLiteral("#0.0#####"), QStringLiteral("0.0##")},
        {"Label8", "Label13", "Text_Angle", "Scroll_Angle", 3480, QStringLiteral("Угловое полож. планеты:"),
         QStringLiteral("(град. от линии звезда - зв.)"), QStringLiteral(" Угловое положение планеты "),
         AngleRange(Bar(true, -18000, 18000, 100, "##0.0"),
                    {angleText, QStringLiteral("Направление на начальное положение планеты")}),
         QStringLiteral("##0.0"), QStringLiteral("##0.0"), QStringLiteral("##0.0")},
        {"Label9", "Label_Units", "Text_Velsat", "Scroll_Velsat", 3960, QStringLiteral("Начальная скор. планеты:"),
         QString(), QStringLiteral(" Начальная скорость планеты "),
         Clamped(Bar(false, 0, 15000, 10000, "##0.0##"), std::nullopt, 10.0, planetSpeedMessage, "#0.0########"),
         QStringLiteral("#0.0########"), QStringLiteral("#0.0#####"), QStringLiteral("0.0##")},
        {"Label10", "Label11", "Text_Angvel", "Scroll_Angvel", 4440, QStringLiteral("Направление скорости:"),
         QStringLiteral("(в град. от радиуса-вектора)"), QStringLiteral(" Направление начальной скорости планеты "),
         AngleRange(Bar(true, -18000, 18000, 100, "##0.0"),
                    {angleText, QStringLiteral("Направление начальной скорости")}),
         QStringLiteral("##0.0"), QStringLiteral("##0.0"), QStringLiteral("##0.0")},
        {"Label14", "Label15", "Text_StarRadius", "Scroll_StarRadius", 4920, QStringLiteral("Радиус тяжелой звезды:"),
         separationUnits, QStringLiteral(" Радиус тяжелой звезды "),
         Clamped(Bar(false, 1000, 10000, 100000, "0.0####"), 0.01, 0.1, heavyRadiusMessage, "0.0####"),
         QStringLiteral("0.0####"), QString(), QStringLiteral("0.0##")},
        {"Label16", "Label17", "Text_PlanetRadius", "Scroll_PlanetRadius", 5400,
         QStringLiteral("Радиус легкой звезды:"), separationUnits, QStringLiteral(" Радиус легкой звезды "),
         Clamped(Bar(false, 500, 10000, 100000, "0.0####"), 0.005, 0.1, lightRadiusMessage, "0.0####"),
         QStringLiteral("0.0####"), QString(), QStringLiteral("0.0##")},
    }};

    p.maxDistance = 10;
    p.minStarDistance = 0.05;
    p.distanceTooFar = {
        QStringLiteral("Допустимые значения расстояния не должны превышать 10 (в единицах расстояния между звездами)."),
        QStringLiteral("Расстояние до планеты")};
    p.distanceTooNear = {
        QStringLiteral("Admissible values are between 0.05 and 10 (in units of the Planet -- Star distance)."),
        QStringLiteral("Distance of the Satellite")};
    p.distanceFormat = QStringLiteral("#0.0########");
    p.noPreRunBeyond = 3;
    p.emptyStarSpeedShowsZero = true;
    p.previewLightBodyRays = true;

    p.distanceCaptionCentre = QStringLiteral("Расст. планета - центр м.:");
    p.distanceCaptionStar = QStringLiteral("Расст. планета -- звезда:");
    p.distanceCaptionLight = p.distanceCaptionStar;
    p.unitsCaption = QStringLiteral("(в ед. круговой скор. планеты)");

    p.minLightOriginRatio = 0.01;
    p.lightOriginRefused = {QStringLiteral("You can use this frame of reference if the ratio of masses exceeds 0.01."),
                            QStringLiteral("Reference Frame")};

    p.framesTitle = QStringLiteral("Reference Frame");
    p.tooManyFrames = QStringLiteral("Вы можете выбрать одновременно не более двух систем отсчета!");
    p.noFrame = QStringLiteral(
        "Вы должны выбрать какую-либо одну либо две системы отсчета для отображения движения.");

    p.inputsUnusable = {QStringLiteral("Введенные значения не позволяют начать расчет. Проверьте параметры."),
                        QStringLiteral("Ввод параметров")};

    p.osculText = QStringLiteral("&Оскул. орбита");
    p.marksPerRevolutionMenu = true;
    p.helpItems = true;
    p.howToHelpTopic = 100;
    p.physicsHelpTopic = 88;
    return p;
}

}  // namespace

const SettingsPanelProfile& QuesselPanelProfile() {
    static const SettingsPanelProfile profile = MakeQuesselPanelProfile();
    return profile;
}

}  // namespace threebody
