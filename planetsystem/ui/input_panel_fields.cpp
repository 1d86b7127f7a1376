#include "planetsystem/ui/input_panel_fields.h"

namespace planetsystem {

const std::array<InputFieldSpec, kInputFieldCount>& InputFieldSpecs() {
    static const std::array<InputFieldSpec, kInputFieldCount> specs{{
        {"Mass", QStringLiteral("Масса (отн. звезды)"), QString(), QStringLiteral(" Масса планеты (m/M) "), 10000, 0,
         10000, false, QStringLiteral("0.000#"), QStringLiteral("0.0######"), QStringLiteral("0.0#########"),
         std::nullopt, 1,
         {QStringLiteral("Допустимые значения отношения масс m/M лежат в интервале от  0 до 1."),
          QStringLiteral("Mass Ratio")},
         true},
        {"Distance", QStringLiteral("Нач. расстояние"), QStringLiteral("(астрономич. единицы)"),
         QStringLiteral(" Начальное расстояние до планеты "), 2000, 400, 20000, false, QStringLiteral("#0.000"),
         QStringLiteral("#0.0#####"), QStringLiteral("#0.0##########"), 0.2, 40,
         {QStringLiteral("Допустимые значения лежат в интервале от  0.2 до 40 астрономических единиц."),
          QStringLiteral("Расстояние")},
         true},
        {"Position", QStringLiteral("Угловое положение"), QStringLiteral("(в градусах)"),
         QStringLiteral(" Начальное угловое положение планеты "), 100, -18000, 18000, true, QStringLiteral("##0.0"),
         QStringLiteral("##0.0###"), QStringLiteral("##0.0#####"), std::nullopt, std::nullopt, {}, false},
        {"Velocity", QStringLiteral("Начальная скорость"), QStringLiteral("(в ед. круговой скор.)"),
         QStringLiteral(" Начальная скорость планеты (в ед. невозм. круговой) "), 10000, 0, 13000, false,
         QStringLiteral("0.000"), QStringLiteral("0.0#####"), QStringLiteral("0.0##########"), std::nullopt, 3,
         {QStringLiteral("Допустимые значения лежат в интервале от  0.0 до 3.0 единиц невозмущенной круговой "
                         "скорости."),
          QStringLiteral("Начальная скорость:")},
         true},
        {"Angle", QStringLiteral("Направление скор."), QStringLiteral("(градусы от радиуса)"),
         QStringLiteral(" Направление нач. скорости (угол с радиусом) "), 100, -18000, 18000, true,
         QStringLiteral("0.000"), QStringLiteral("##0.0###"), QStringLiteral("##0.0#####"), std::nullopt,
         std::nullopt, {}, false},
        {"Radius", QStringLiteral("Радиус планеты"), QStringLiteral("(относит. рад. звезды)"),
         QStringLiteral(" Радиус планеты (r/R) "), 10000, 500, 5000, false, QStringLiteral("0.000#"),
         QStringLiteral("0.0####"), QStringLiteral("##0.0#####"), 0.05, 1,
         {QStringLiteral("Допустимые значения радиуса планеты лежат в интервале от  0.05 до 1.0 радиуса звезды."),
          QStringLiteral("Радиус планеты")},
         false},
        {"SunRadius", QStringLiteral("Радиус звезды"), QStringLiteral("(астрономич. единицы)"),
         QStringLiteral(" Радиус звезды (в астрономич. единицах) "), 100000, 1000, 5000, false,
         QStringLiteral("0.000#"), QStringLiteral("0.00###"), QStringLiteral("##0.0#####"), 0.01, 0.05,
         {QStringLiteral("Допустимые значения радиуса звезды лежат в интервале от 0.01 до 0.05 астрономических "
                         "единиц."),
          QStringLiteral("Радиус звезды")},
         true},
    }};
    return specs;
}

const InputFieldSpec& SpecOf(InputField field) { return InputFieldSpecs()[static_cast<int>(field)]; }

tessmoor::NumericEntryConfig EntryConfigOf(const InputFieldSpec& spec) {
    tessmoor::NumericEntryConfig c;
    c.allowMinus = spec.signedAngle;
    c.barMinimum = spec.barMinimum;
    c.barMaximum = spec.barMaximum;
    c.barSmallChange = 10;
    c.barLargeChange = 100;
    c.factor = spec.factor;
    c.barFormat = spec.barFormat;
    return c;
}

int ActivationBarPosition(const InputFieldSpec& spec, double value) {
    return tessmoor::heldBarPosition(value * spec.factor, spec.barMinimum, spec.barMaximum).value_or(spec.barMinimum);
}

}  // namespace planetsystem
