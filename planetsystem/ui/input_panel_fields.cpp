/*
 * Builds, once, the table of the panel's seven entry rows and hands it out by position or by
 * InputField. Each row gets its control names from a key, its top from its index, its captions and
 * tip, and a NumericEntryConfig with the bar's range, limits, messages and formats. The panel's
 * own validation then holds typed values to that config. Position and direction carry no limits;
 * they are only normalised.
 */
#include "planetsystem/ui/input_panel_fields.h"

#include <optional>
#include <utility>

namespace planetsystem {

namespace {

using tessmoor::barEntry;
using tessmoor::NumericEntryConfig;
using tessmoor::withRange;

// The names follow one pattern: key "Distance" gives Label_Distance, Label_DistanceUnits,
// Text_Distance and Scroll_Distance. Index 3 places the row at 120 + 3 × 760 = 2400 twips.
InputFieldRow Field(int index, const char* key, const QString& caption, const QString& units, const QString& tip,
                     NumericEntryConfig entry, const QString& activationFormat, bool focusBackAfterWarning) {
    const QString k = QString::fromLatin1(key);
    InputFieldRow row;
    row.captionName = QStringLiteral("Label_") + k;
    // A row without units, as Mass has, gets no units label name.
    if (!units.isEmpty()) row.unitsName = QStringLiteral("Label_") + k + QStringLiteral("Units");
    row.boxName = QStringLiteral("Text_") + k;
    row.barName = QStringLiteral("Scroll_") + k;
    row.top = kInputRowTop + index * kInputRowPitch;
    row.caption = caption;
    row.units = units;
    row.tip = tip;
    row.entry = std::move(entry);
    // The flag passed here overrides whatever the entry config held for it.
    row.entry.returnFocusAfterWarning = focusBackAfterWarning;
    row.activationFormat = activationFormat;
    return row;
}

// Position and direction: any angle, normalised by the panel.
NumericEntryConfig Angle(const QString& barFormat) {
    // No withRange here, so the angle rows carry no minimum, maximum or messages for ValidateField
    // to test.
    NumericEntryConfig c = barEntry(-18000, 18000, 100, barFormat);
    c.acceptedFormat = QStringLiteral("##0.0###");
    return c;
}

}  // namespace

const std::array<InputFieldRow, kInputFieldCount>& InputFieldRows() {
    // A function-local static: the lambda runs on the first call only, and every later call
    // returns the same array.
    static const std::array<InputFieldRow, kInputFieldCount> rows = [] {
        NumericEntryConfig velocity =
            withRange(barEntry(0, 13000, 10000, QStringLiteral("0.000")), std::nullopt, 3,
                    {QStringLiteral("Допустимые значения лежат в интервале от  0.0 до 3.0 единиц невозмущенной "
                                    "круговой скорости."),
                     QStringLiteral("Начальная скорость:")},
                    QStringLiteral("0.0#####"));
        // ValidateField writes a value held at a bound with clampedFormat when it is not empty. A
        // typed 3.5 comes back as 3 and shows as "3.0" through "0.0##", rather than through the
        // accepted format.
        velocity.clampedFormat = QStringLiteral("0.0##");
        // The star's radius is held between 0.01 and 0.05. The bar's range (1000 to 5000) is
        // passed separately to barEntry.
        NumericEntryConfig sunRadius =
            withRange(barEntry(1000, 5000, 100000, QStringLiteral("0.000#")), 0.01, 0.05,
                    {QStringLiteral("Допустимые значения радиуса звезды лежат в интервале от 0.01 до 0.05 "
                                    "астрономических единиц."),
                     QStringLiteral("Радиус звезды")},
                    QStringLiteral("0.00###"));
        // A star radius held at a bound shows the bar's text.
        sunRadius.clampedFormat = sunRadius.barFormat;
        // The rows must stand in InputField order, because RowOf and the panel's loops index this
        // array by the enum's value. Each index argument must equal the row's own position.
        return std::array<InputFieldRow, kInputFieldCount>{{
            Field(0, "Mass", QStringLiteral("Масса (отн. звезды)"), QString(), QStringLiteral(" Масса планеты (m/M) "),
                  withRange(barEntry(0, 10000, 10000, QStringLiteral("0.000#")), std::nullopt, 1,
                          {QStringLiteral("Допустимые значения отношения масс m/M лежат в интервале от  0 до 1."),
                           QStringLiteral("Mass Ratio")},
                          QStringLiteral("0.0######")),
                  QStringLiteral("0.0#########"), true),
            Field(1, "Distance", QStringLiteral("Нач. расстояние"), QStringLiteral("(астрономич. единицы)"),
                  QStringLiteral(" Начальное расстояние до планеты "),
                  withRange(barEntry(400, 20000, 2000, QStringLiteral("#0.000")), 0.2, 40,
                          {QStringLiteral("Допустимые значения лежат в интервале от  0.2 до 40 астрономических "
                                          "единиц."),
                           QStringLiteral("Расстояние")},
                          QStringLiteral("#0.0#####")),
                  QStringLiteral("#0.0##########"), true),
            Field(2, "Position", QStringLiteral("Угловое положение"), QStringLiteral("(в градусах)"),
                  QStringLiteral(" Начальное угловое положение планеты "), Angle(QStringLiteral("##0.0")),
                  QStringLiteral("##0.0#####"), false),
            Field(3, "Velocity", QStringLiteral("Начальная скорость"), QStringLiteral("(в ед. круговой скор.)"),
                  QStringLiteral(" Начальная скорость планеты (в ед. невозм. круговой) "), velocity,
                  QStringLiteral("0.0##########"), true),
            Field(4, "Angle", QStringLiteral("Направление скор."), QStringLiteral("(градусы от радиуса)"),
                  QStringLiteral(" Направление нач. скорости (угол с радиусом) "), Angle(QStringLiteral("0.000")),
                  QStringLiteral("##0.0#####"), false),
            Field(5, "Radius", QStringLiteral("Радиус планеты"), QStringLiteral("(относит. рад. звезды)"),
                  QStringLiteral(" Радиус планеты (r/R) "),
                  withRange(barEntry(500, 5000, 10000, QStringLiteral("0.000#")), 0.05, 1,
                          {QStringLiteral("Допустимые значения радиуса планеты лежат в интервале от  0.05 до 1.0 "
                                          "радиуса звезды."),
                           QStringLiteral("Радиус планеты")},
                          QStringLiteral("0.0####")),
                  QStringLiteral("##0.0#####"), false),
            Field(6, "SunRadius", QStringLiteral("Радиус звезды"), QStringLiteral("(астрономич. единицы)"),
                  QStringLiteral(" Радиус звезды (в астрономич. единицах) "), sunRadius,
                  QStringLiteral("##0.0#####"), true),
        }};
    }();
    return rows;
}

// The cast relies on InputField's values running 0 to 6 in declaration order, matching
// kInputFieldCount.
const InputFieldRow& RowOf(InputField field) { return InputFieldRows()[static_cast<int>(field)]; }

}  // namespace planetsystem
