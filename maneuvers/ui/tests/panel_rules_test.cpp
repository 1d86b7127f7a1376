/*
 * Tests the input panel's validators and the functions that turn values into box text and typed
 * text into values. Each LimitCase pairs one validator call with the warning, bar position and box
 * text it must give. The parametrized test runs every case twice, once with the decimal point and
 * once with the decimal comma. The PanelTexts tests check BarText and FillText, which write a bar
 * position or a value as box text, and the Read functions, which turn typed text into a natural
 * value plus a label in the other units.
 */
#include "maneuvers/ui/panel_rules.h"

#include <gtest/gtest.h>

#include <functional>

namespace maneuvers {
namespace {

// One validator call and what it must give in both locales; check takes the decimal-comma flag so
// the same call can run once per locale.
struct LimitCase {
    const char* name;
    std::function<Validation(bool decimalComma)> check;
    const char* message;  // "" when the value is accepted
    const char* title;
    // Expected bar position; nullopt for the time cases, where the validator sets none.
    std::optional<int> bar;
    const char* pointText;
    // Box text expected with the comma; whole numbers such as 31850 or 6970 read the same in both
    // locales.
    const char* commaText;
    const char* commaMessage = nullptr;  // the message with the decimal comma, when it names a decimal number
};

// Lets gtest name a failing parameter by its name instead of printing the struct with its
// std::function.
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class PanelLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(PanelLimits, WarnMoveTheBarAndRewriteTheBoxInBothLocales) {
    const LimitCase& c = GetParam();
    for (bool comma : {false, true}) {
        // Marks which locale a failure came from, since both runs share one parameter.
        SCOPED_TRACE(comma ? "comma" : "point");
        const Validation v = c.check(comma);
        // An empty message means the value is accepted, so no warning may be set; the bar and the
        // text are still checked below.
        if (*c.message == '\0') {
            EXPECT_FALSE(v.warning.has_value());
        } else {
            // ASSERT ends this run before the warning is dereferenced when it is empty.
            ASSERT_TRUE(v.warning.has_value());
            // commaMessage is used only in the comma run and only when it is given; otherwise the
            // point message must hold in both locales.
            EXPECT_EQ(v.warning->text, comma && c.commaMessage ? c.commaMessage : c.message);
            EXPECT_EQ(v.warning->title, c.title);
        }
        EXPECT_EQ(v.barPosition, c.bar);
        EXPECT_EQ(v.text, comma ? c.commaText : c.pointText);
    }
}

// The unit flag the validators take: true reads values in Earth radii and orbit periods, false in
// km and seconds, so height 1 shows as 6370.
constexpr bool kNatural = true;
constexpr bool kSI = false;

// Validators take natural values, so SI cases divide km by kEarthRadiusKm first. Bars run 0 to
// 10000, or 0 to 20000 for delta-v over 0 to 1: height 1.25 of 5.0 gives 2500, max height 1.094 of
// 10 gives 1094, delta-v 0.11214 gives 2242.8, rounded to 2243. Values out of range pin the bar to
// an end and rewrite the box to the limit.
INSTANTIATE_TEST_SUITE_P(
    BothUnits, PanelLimits,
    testing::Values(
        LimitCase{"height 7 above five radii", [](bool dc) { return ValidateHeight(7, kNatural, dc); },
                  "Допустимые значения лежат в интервале от 0.01 до 5.0", "Initial Height", 10000, "5.0", "5,0",
                  "Допустимые значения лежат в интервале от 0,01 до 5,0"},
        LimitCase{"height 40000 km above 31850 km",
                  [](bool dc) { return ValidateHeight(40000 / kEarthRadiusKm, kSI, dc); },
                  "Допустимые значения лежат в интервале от 63.7 до 31 850", "Начальная высота", 10000, "31850",
                  "31850", "Допустимые значения лежат в интервале от 63,7 до 31 850"},
        LimitCase{"height 0.005 below the least", [](bool dc) { return ValidateHeight(0.005, kNatural, dc); },
                  "Допустимые значения лежат в интервале от 0.01 до 5.0", "Начальная высота", 0, "0.01", "0,01",
                  "Допустимые значения лежат в интервале от 0,01 до 5,0"},
        LimitCase{"height 20 km below 63.7 km", [](bool dc) { return ValidateHeight(20 / kEarthRadiusKm, kSI, dc); },
                  "Допустимые значения лежат в интервале от 63.7 до 31 850", "Начальная высота", 0, "63.7", "63,7",
                  "Допустимые значения лежат в интервале от 63,7 до 31 850"},
        LimitCase{"height 1.25 kept, bar 2500", [](bool dc) { return ValidateHeight(1.25, kNatural, dc); }, "", "",
                  2500, "1.25", "1,25"},
        LimitCase{"height 1 in km", [](bool dc) { return ValidateHeight(1, kSI, dc); }, "", "", 2000, "6370", "6370"},
        LimitCase{"max height 11 above ten radii", [](bool dc) { return ValidateMaxHeight(11, kNatural, dc); },
                  "Допустимые значения лежат в интервале от 0.01 до 10", "Максимальная высота", 10000, "10.0", "10,0",
                  "Допустимые значения лежат в интервале от 0,01 до 10"},
        LimitCase{"max height 70000 km", [](bool dc) { return ValidateMaxHeight(70000 / kEarthRadiusKm, kSI, dc); },
                  "Допустимые значения лежат в интервале от 63.7 до 63 700", "Максимальная высота", 10000, "63700",
                  "63700", "Допустимые значения лежат в интервале от 63,7 до 63 700"},
        LimitCase{"max height 1.094 in km, bar 1094", [](bool dc) { return ValidateMaxHeight(1.094, kSI, dc); }, "",
                  "", 1094, "6969", "6969"},
        LimitCase{"delta-v 1.0001 is still taken", [](bool dc) { return ValidateDeltaV(1.0001, kNatural, 1, dc); }, "",
                  "", 20000, "1.0001", "1,0001"},
        LimitCase{"delta-v 1.2 held to 1.0", [](bool dc) { return ValidateDeltaV(1.2, kNatural, 1, dc); },
                  "Допустимые значения лежат в интервале от  0.0 до 1.0", "Начальная скорость:", 20000, "1.0", "1,0",
                  "Допустимые значения лежат в интервале от  0,0 до 1,0"},
        // The largest km/s of four decimals the box takes: 1.0001 x 5.58968 = 5.59024.
        LimitCase{"delta-v 6 km/s above the 5.5902 taken",
                  [](bool dc) { return ValidateDeltaV(6 / StationSpeedKmS(1), kSI, 1, dc); },
                  "Допустимые значения лежат в интервале от 0.0 до 5.5902 км/с", "Начальная скорость:", 20000,
                  "5.58967911", "5,58967911", "Допустимые значения лежат в интервале от 0,0 до 5,5902 км/с"},
        LimitCase{"delta-v keeps its exact value beside the bar",
                  [](bool dc) { return ValidateDeltaV(0.11214, kNatural, 1, dc); }, "", "", 2243, "0.11214",
                  "0,11214"},
        LimitCase{"atmosphere 0.2 held to 0.1", [](bool dc) { return ValidateAtmosphere(0.2, kNatural, 1, dc); },
                  "Допустимые значения лежат в интервале от 0 до 0.1", "Высота атмосферы", 10000, "0.1", "0,1",
                  "Допустимые значения лежат в интервале от 0 до 0,1"},
        // A tenth of the station's orbit radius, 2 Earth radii at the height of one.
        LimitCase{"atmosphere 1300 km held to 1274 km",
                  [](bool dc) { return ValidateAtmosphere(1300 / (2 * kEarthRadiusKm), kSI, 1, dc); },
                  "Допустимые значения лежат в интервале от 0 до 1274 км", "Высота атмосферы", 10000, "1274", "1274"},
        // At a tenth of a radius up a tenth of the orbit radius is 700.7 km: 701 would be refused typed.
        LimitCase{"atmosphere 800 km held to the 700 km the box takes",
                  [](bool dc) { return ValidateAtmosphere(800 / (1.1 * kEarthRadiusKm), kSI, 0.1, dc); },
                  "Допустимые значения лежат в интервале от 0 до 700 км", "Высота атмосферы", 10000, "700", "700"},
        LimitCase{"resistance 12 held to 10", [](bool dc) { return ValidateResistance(12, dc); },
                  "Допустимые значения лежат в интервале от 0 до 10", "Сопротивление воздуха:", 10000, "10.0", "10,0"},
        LimitCase{"resistance 2.5 kept", [](bool dc) { return ValidateResistance(2.5, dc); }, "", "", 2500, "2.5",
                  "2,5"},
        LimitCase{"time 150 periods", [](bool dc) { return *ValidateTime(150, kNatural, dc); },
                  "Допустимое время не должно превышать 100 периодов обращения.", "Время маневра", std::nullopt,
                  "100.0", "100,0"},
        LimitCase{"time 500000 s", [](bool dc) { return *ValidateTime(500000, kSI, dc); },
                  "Допустимое время не должно превышать 400000 секунд.", "Время маневра", std::nullopt, "400000",
                  "400000"}));

TEST(PanelTexts, SiUnitsShowTheDefaultsInKilometres) {
    EXPECT_EQ(BarText(PanelInput::height, 2000, kSI, 1, false), "6370");
    EXPECT_EQ(BarText(PanelInput::maxHeight, 1094, kSI, 1, false), "6969");
    EXPECT_EQ(BarText(PanelInput::deltaV, 20000, kSI, 1, false), "5.59");
    EXPECT_EQ(BarText(PanelInput::deltaV, 2243, kNatural, 1, true), "0,112");
    EXPECT_EQ(FillText(PanelInput::height, 1, kSI, 1, false), "6370.0");
    EXPECT_EQ(FillText(PanelInput::maxHeight, 1.094, kNatural, 1, false), "1.094");
}

TEST(PanelTexts, ATypedTextBecomesANaturalValueAndTheOtherUnitsLabel) {
    // The 0.559 km/s delta-v label is 0.1 of the 5.59 km/s that stands for 1.0 at height 1.
    const HeightReading natural = ReadHeight(1, kNatural, 0.1, false);
    EXPECT_DOUBLE_EQ(natural.value, 1);
    EXPECT_EQ(natural.label, "6370 km");
    EXPECT_EQ(natural.deltaVLabel, "0.559 km/s");
    // Text typed in km comes back as a natural value, and its label is in radii with the comma:
    // 6370 gives 1,000.
    const HeightReading si = ReadHeight(6370, kSI, 0.1, true);
    EXPECT_DOUBLE_EQ(si.value, 1);
    EXPECT_EQ(si.label, "1,000");

    // A max height below the station's is lifted to it at once, without a word.
    const TextReading lifted = ReadMaxHeight(0.5, kNatural, 1, false);
    EXPECT_DOUBLE_EQ(lifted.value, 1);
    EXPECT_EQ(lifted.label, "6370 km");

    // 0.5590 km/s divided by the 5.58968 km/s for 1.0 at height 1 gives about 0.1.
    const TextReading dv = ReadDeltaV(0.5590, kSI, 1, false);
    EXPECT_NEAR(dv.value, 0.1, 1e-4);
    // A value out of range gets an empty label.
    EXPECT_EQ(ReadDeltaV(12, kNatural, 1, false).label, "");
    EXPECT_EQ(ReadAtmosphere(1, kNatural, 1, false).label, "");
}

TEST(PanelTexts, TheAtmospheresKilometresAreThoseOfTheStationsOrbitRadiusThatTheDragLawUses) {
    // The drag law counts the height in the station's orbit radii, (1 + h0) Earth radii each.
    struct Case {
        double height, initialHeight;
        const char* km;
    };
    // km = height × (1 + h0) × 6370: 0.01 × 2 × 6370 = 127.4, 0.01 × 1.1 × 6370 = 70.07, shown as
    // 70.1, and 0.1 × 6 × 6370 = 3822.0.
    for (const Case c : {Case{0.01, 1, "127.4 km"}, Case{0.01, 0.1, "70.1 km"}, Case{0.1, 5, "3822.0 km"}}) {
        EXPECT_EQ(ReadAtmosphere(c.height, kNatural, c.initialHeight, false).label, c.km) << c.initialHeight;
    }
    EXPECT_NEAR(ReadAtmosphere(127.4, kSI, 1, false).value, 0.01, 1e-12);
    // Bar 1000 of 10000 is 0.01, which at h0 = 0.1 is 70.07 km, written as 70.
    EXPECT_EQ(BarText(PanelInput::atmosphere, 1000, kSI, 0.1, false), "70");
    EXPECT_EQ(FillText(PanelInput::atmosphere, 0.01, kSI, 1, false), "127.4");
}

}  // namespace
}  // namespace maneuvers
