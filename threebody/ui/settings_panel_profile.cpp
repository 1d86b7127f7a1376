/*
 * Builds the base profile that every three-body program starts from, plus the helpers a program
 * uses to restate rows over it. ThreeBodyPanelProfile fills the width, label places, button texts
 * and the eight rows' controls, bars, ranges and formats, with the rows in PanelField order. A
 * program then reaches a row through ProfileRow and changes its captions, tips and range messages
 * with SetRowTexts and SetRowMessage.
 */
#include "threebody/ui/settings_panel_profile.h"

namespace threebody {

namespace {

using tessmoor::barEntry;
using tessmoor::EntryMessage;
using tessmoor::NumericEntryConfig;
using tessmoor::withRange;

// The two angle boxes only warn; a box emptied or left at "-" shows the stored angle again.
NumericEntryConfig AngleRange(const EntryMessage& message) {
    // The bar's ends divided by its third argument match the typed range: -18000/100 = -180 and
    // 18000/100 = 180 degrees.
    NumericEntryConfig c =
        withRange(barEntry(-18000, 18000, 100, QStringLiteral("##0.0")), -180.0, 180.0, message, QStringLiteral("##0.0"));
    c.clampToRange = false;
    // A box that cannot be read is written back with up to four decimals, more than the one its
    // plain format shows.
    c.unreadableFormat = QStringLiteral("##0.0###");
    return c;
}

}  // namespace

SettingsPanelProfile ThreeBodyPanelProfile() {
    SettingsPanelProfile p;
    // The base gives only the width; the height, place and caption are left for each program to
    // state.
    p.widthTwips = 7596;

    // Each label is name, left, top, width, height (all in twips), then text; framesPrompt's empty
    // text is set later over this base.
    p.title = {"Label12", 120, 3240, 2295, 255, QStringLiteral("Начальная конфигурация")};
    p.framesPrompt = {"Label6", 120, 3600, 2415, 615, QString()};
    p.parametersTitle = {"Label1", 2760, 120, 4695, 255,
                         QStringLiteral("Параметры, начальная конфигурация и скорости")};
    p.okText = QStringLiteral("O&k");
    p.okTip = QStringLiteral(" Принять введенные значения ");
    p.cancelText = QStringLiteral("Закрыть");
    p.cancelTip = QStringLiteral(" Отменить ввод и закрыть панель ввода параметров ");
    p.originFrameTip = QStringLiteral(" Выбор системы отсчета для ввода параметров ");

    const EntryMessage starSpeedMessage{
        QStringLiteral("Допустимые значения лежат в интервале от 0.3 до 1.3 единиц невозмущенной круговой скорости."),
        QStringLiteral("Скорость планеты")};
    const QString angleText = QStringLiteral("Допустимые значения лежат в интервале от  -180 до 180 градусов");
    const QString planetSpeedText =
        QStringLiteral("Допустимые значения лежат в интервале от  0 до 10 единиц невозмущенной круговой скорости.");

    // Mass has no lower bound and an upper bound of 1.0, with an empty message; here too
    // 10000/10000 gives that 1.0 as the bar's top.
    NumericEntryConfig mass =
        withRange(barEntry(0, 10000, 10000, QStringLiteral("0.0###")), std::nullopt, 1.0, {}, QStringLiteral("0.0####"));
    // A clamped or unreadable mass is written with six decimals, more than the entry's own format.
    mass.clampedFormat = QStringLiteral("0.0#####");
    mass.unreadableFormat = QStringLiteral("0.0#####");
    // The distance box gets no range here; its limits are the profile's distance fields, and the
    // base sets only minStarDistance among them.
    NumericEntryConfig distance = barEntry(0, 30000, 1, QStringLiteral("##0.0####"));

    // Rows follow PanelField order so that ProfileRow can index them; the two strings after each
    // entry are its refresh and origin-change formats, and only the two angle rows give an origin
    // format.
    p.rows = {{
        {{"Label2", "Label3", "Text_Mass", "Scroll_Mass", 600, {}, {}, {}, mass}, QStringLiteral("0.0####"), QString()},
        {{"Label4", "Label5", "Text_Velpl", "Scroll_Velpl", 1080, {}, {}, {},
          withRange(barEntry(3000, 13000, 10000, QStringLiteral("##0.0##")), 0.3, 1.3, starSpeedMessage,
                    QStringLiteral("0.0##"))},
         QStringLiteral("0.0###"), QString()},
        {{"Label_Distance", "Label7", "Text_Distance", "Scroll_Distance", 3000, {}, {}, {}, distance},
         QStringLiteral("#0.0########"), QString()},
        {{"Label8", "Label13", "Text_Angle", "Scroll_Angle", 3480, {}, {}, {}, AngleRange({angleText, QString()})},
         QStringLiteral("##0.0"), QStringLiteral("##0.0")},
        {{"Label9", "Label_Units", "Text_Velsat", "Scroll_Velsat", 3960, {}, {}, {},
          withRange(barEntry(0, 15000, 10000, QStringLiteral("##0.0##")), std::nullopt, 10.0,
                    {planetSpeedText, QString()}, QStringLiteral("#0.0########"))},
         QStringLiteral("#0.0########"), QString()},
        {{"Label10", "Label11", "Text_Angvel", "Scroll_Angvel", 4440, {}, {}, {},
          AngleRange({angleText, QStringLiteral("Направление начальной скорости")})},
         QStringLiteral("##0.0"), QStringLiteral("##0.0")},
        {{"Label14", "Label15", "Text_StarRadius", "Scroll_StarRadius", 4920, {}, {}, {},
          withRange(barEntry(1000, 10000, 100000, QStringLiteral("0.0####")), 0.01, 0.1, {}, QStringLiteral("0.0####"))},
         QStringLiteral("0.0####"), QString()},
        {{"Label16", "Label17", "Text_PlanetRadius", "Scroll_PlanetRadius", 5400, {}, {}, {},
          withRange(barEntry(500, 10000, 100000, QStringLiteral("0.0####")), 0.005, 0.1, {}, QStringLiteral("0.0####"))},
         QStringLiteral("0.0####"), QString()},
    }};

    p.minStarDistance = 0.05;
    p.distanceFormat = QStringLiteral("#0.0########");
    p.inputsUnusable = {QStringLiteral("Введенные значения не позволяют начать расчет. Проверьте параметры."),
                        QStringLiteral("Ввод параметров")};
    // physicsHelpTopic is not set here, so a program states it over the base.
    p.howToHelpTopic = 100;
    return p;
}

// Indexing by the enum's value is valid only while rows stays in PanelField order with
// kPanelFieldCount entries.
SettingsEntryRow& ProfileRow(SettingsPanelProfile& p, PanelField field) { return p.rows[static_cast<int>(field)]; }

// The tip is always replaced, so an empty tip clears it, while an empty caption or units leaves
// the current text.
void SetRowTexts(SettingsEntryRow& row, const QString& caption, const QString& units, const QString& tip) {
    if (!caption.isEmpty()) row.caption = caption;
    if (!units.isEmpty()) row.units = units;
    row.tip = tip;
}

void SetRowMessage(SettingsEntryRow& row, const EntryMessage& message) {
    // The lower message is replaced only where the row already has one, e.g. not on a row built
    // without one; the upper one is always set.
    if (row.entry.belowMessage) row.entry.belowMessage = message;
    row.entry.aboveMessage = message;
}

}  // namespace threebody
