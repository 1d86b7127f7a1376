/*
 * Checks the number helpers by example: integer rounding and clamping, pattern formatting in both
 * decimal-separator locales, strict locale reading, the general form written for files, and
 * point-number reading. Most tests run a case table in a loop under SCOPED_TRACE, so a failure
 * names its case. The formatter cases form a parameterised suite named after each case. Two tests
 * write many values drawn from a UniformRandom with a fixed seed and read them back, checking that
 * writer and reader agree within a stated tolerance.
 */
#include "common/core/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "common/core/uniform_random.h"

namespace tessmoor {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

struct RoundCase {
    const char* name;
    double x;
    // An empty optional means roundHalfEven must report that the value has no 64-bit integer.
    std::optional<std::int64_t> expected;
};

TEST(RoundHalfEven, TakesTheEvenNeighbourOfAHalfAndFailsOnNonNumbers) {
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4. 0.49999999999999994 is the largest
    // double below 0.5, so it is no tie and gives 0. 9223372036854774784 is 2^63 - 1024, the
    // largest double below 2^63, and fits. 2^63 itself is one more than the int64 maximum, so it
    // has no value. -2^63 equals the int64 minimum exactly.
    const RoundCase cases[] = {
        {"two and a half down to 2", 2.5, 2},
        {"three and a half up to 4", 3.5, 4},
        {"minus two and a half to -2", -2.5, -2},
        {"minus three and a half to -4", -3.5, -4},
        {"twelve and a half to 12", 12.5, 12},
        {"a half to 0", 0.5, 0},
        {"just below a half down", 0.49999999999999994, 0},
        {"just above a half up", 2.5000000000000004, 3},
        {"minus 1.6 to -2", -1.6, -2},
        {"1e12 stays", 1e12, 1'000'000'000'000},
        {"beyond 16 bits stays wide", 40000.4, 40000},
        {"largest double below 2^63", 9223372036854774784.0, 9223372036854774784},
        {"2^63 does not fit", 9223372036854775808.0, std::nullopt},
        {"-2^63 fits", -9223372036854775808.0, std::numeric_limits<std::int64_t>::min()},
        {"1e300 does not fit", 1e300, std::nullopt},
        {"NaN", nan, std::nullopt},
        {"infinity", inf, std::nullopt},
        {"minus infinity", -inf, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(roundHalfEven(c.x), c.expected);
    }
}

TEST(ToInt16, ClampsIntoTheSixteenBitRange) {
    // Values outside [-32768, 32767] stick to the nearer end, including the int64 maximum.
    EXPECT_EQ(toInt16(40000), 32767);
    EXPECT_EQ(toInt16(-40000), -32768);
    EXPECT_EQ(toInt16(32767), 32767);
    EXPECT_EQ(toInt16(-32768), -32768);
    EXPECT_EQ(toInt16(-7), -7);
    EXPECT_EQ(toInt16(std::numeric_limits<std::int64_t>::max()), 32767);
}

TEST(RoundToInt16, RoundsThenClampsAndGivesTheFallbackForNaN) {
    // Rounding happens before clamping, so -3.5 ties to the even -4. Infinity clamps to 32767,
    // while NaN has no side to clamp to and gives the second argument, here 17.
    EXPECT_EQ(roundToInt16(2.5), 2);
    EXPECT_EQ(roundToInt16(-3.5), -4);
    EXPECT_EQ(roundToInt16(1e9), 32767);
    EXPECT_EQ(roundToInt16(-1e300), -32768);
    EXPECT_EQ(roundToInt16(inf), 32767);
    EXPECT_EQ(roundToInt16(nan, 17), 17);
}

TEST(NearestInteger, RoundsHalvesToEvenAndGivesZeroForWhatCannotBeRounded) {
    EXPECT_EQ(nearestInteger(2.5), 2);
    EXPECT_EQ(nearestInteger(3.5), 4);
    EXPECT_EQ(nearestInteger(-2.5), -2);
    EXPECT_EQ(nearestInteger(1e12 + 0.6), 1000000000001);
    // ±1e19 lie beyond the int64 range (about ±9.22e18), so they fail like NaN and the infinities
    // and give 0.
    for (const double x : {nan, inf, -inf, 1e19, -1e19}) EXPECT_EQ(nearestInteger(x), 0) << x;
}

TEST(NearestInteger, HeldWithinItsBoundsAfterRounding) {
    // The bounded form rounds and then clamps. A value that cannot be rounded becomes 0, and that
    // 0 is itself held within the bounds: with [5, 9], NaN gives 5, not 0.
    EXPECT_EQ(nearestInteger(40000.4, -32768, 32767), 32767);
    EXPECT_EQ(nearestInteger(-1e300, -32768, 32767), 0);  // beyond 64 bits: no value, so 0
    EXPECT_EQ(nearestInteger(-40000.0, -32768, 32767), -32768);
    EXPECT_EQ(nearestInteger(0.5, 1, 10), 1);  // 0 is held up to the least bound
    EXPECT_EQ(nearestInteger(inf, 0, 32767), 0);
    EXPECT_EQ(nearestInteger(nan, 5, 9), 5);
    // With int bounds the result type is int, not int64.
    static_assert(std::is_same_v<decltype(nearestInteger(1.0, 0, 1)), int>);
}

struct FormatCase {
    const char* name;
    double value;
    const char* pattern;
    // withPoint and withComma are the same text with the decimal point or decimal comma.
    const char* withPoint;
    const char* withComma;
};

// Lets gtest print a failing parameter by its name instead of its bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class FormatNumberTable : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTable, WritesThePatternWithTheLocaleSeparator) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatNumber(c.value, c.pattern, false), c.withPoint);
    EXPECT_EQ(formatNumber(c.value, c.pattern, true), c.withComma);
}

// "#" places print nothing when they would hold a zero, and the separator stays even with no
// decimals after it ("5.", "."). Ties round away from zero here, unlike roundHalfEven. 2.675 is
// stored just below 2.675, yet it gives 2.68, so rounding starts from the value's decimal reading.
// Time patterns read the value as a fraction of a day, with whole days dropped: 2.75 gives
// 18:00:00. 1 - 0.4/86400 rounds up to a whole day and wraps to 0:00:00. An unknown pattern falls
// back to the writeGeneral-like form with a leading blank.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatNumberTable,
    testing::Values(
        FormatCase{"probe_of_the_locale", 1.2, "#.#", "1.2", "1,2"},
        FormatCase{"hash_before_point_drops_the_zero", 0.5, "#.#", ".5", ",5"},
        FormatCase{"whole_value_keeps_the_point", 5, "#.#", "5.", "5,"},
        FormatCase{"optional_decimals_dropped", 0.5, "0.0##", "0.5", "0,5"},
        FormatCase{"optional_decimals_rounded", 0.12345, "0.0##", "0.123", "0,123"},
        FormatCase{"half_rounds_away_from_zero", 0.0625, "0.0##", "0.063", "0,063"},
        FormatCase{"negative_half_rounds_away_from_zero", -0.0625, "0.0##", "-0.063", "-0,063"},
        FormatCase{"decimal_reading_of_the_double", 2.675, "0.00", "2.68", "2,68"},
        FormatCase{"required_decimal_zero", 2, "#0.0", "2.0", "2,0"},
        FormatCase{"required_integer_zero", 0.25, "#0.0", "0.3", "0,3"},
        FormatCase{"hash_integer_digits_do_not_pad", 5, "##0.0", "5.0", "5,0"},
        FormatCase{"wrapped_angle", -160, "##0.0", "-160.0", "-160,0"},
        FormatCase{"more_integer_digits_than_pattern", 123456.7, "0.0", "123456.7", "123456,7"},
        FormatCase{"carry_into_a_new_digit", 9.9996, "0.000", "10.000", "10,000"},
        FormatCase{"carry_through_the_point", 0.99, "#.#", "1.", "1,"},
        FormatCase{"trajectory_value", -0.125, "#0.0####", "-0.125", "-0,125"},
        FormatCase{"trajectory_fifth_decimal_rounded", 1.234567, "#0.0####", "1.23457", "1,23457"},
        FormatCase{"mass_ratio_keeps_five_decimals", 0.123456, "0.0####", "0.12346", "0,12346"},
        FormatCase{"long_speed_pattern", 10, "#0.0########", "10.0", "10,0"},
        FormatCase{"tiny_negative_rounds_to_plain_zero", -0.001, "0.0", "0.0", "0,0"},
        FormatCase{"zero", 0, "0.00", "0.00", "0,00"},
        FormatCase{"zero_with_hashes_only", 0, "#.#", ".", ","},
        FormatCase{"integer_pattern_rounds_half_away", 2.5, "####0", "3", "3"},
        FormatCase{"negative_integer_pattern", -2.5, "###0", "-3", "-3"},
        FormatCase{"leading_zeros", 64, "#000", "064", "064"},
        FormatCase{"leading_zeros_with_decimal", 5.25, "000.0", "005.3", "005,3"},
        FormatCase{"five_digit_field", 42, "00000", "00042", "00042"},
        FormatCase{"below_all_shown_decimals", 0.00004, "0.0###", "0.0", "0,0"},
        FormatCase{"huge_value_writes_every_digit", 1.5e20, "0.0", "150000000000000000000.0",
                   "150000000000000000000,0"},
        FormatCase{"hours_minutes_seconds", 1.0 / 24 + 2.0 / 1440 + 3.0 / 86400, "h:nn:ss", "1:02:03",
                   "1:02:03"},
        FormatCase{"two_digit_hours", 0.5, "hh:nn:ss", "12:00:00", "12:00:00"},
        FormatCase{"whole_days_wrap", 2.75, "h:nn:ss", "18:00:00", "18:00:00"},
        FormatCase{"last_half_second_wraps_to_midnight", 1 - 0.4 / 86400, "h:nn:ss", "0:00:00", "0:00:00"},
        FormatCase{"unknown_pattern_falls_back", 0.5, "0,0", " .5", " ,5"},
        FormatCase{"nan", nan, "0.0", "NaN", "NaN"},
        FormatCase{"minus_infinity", -inf, "0.0", "-Inf", "-Inf"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// Whatever the value, the text a pattern writes reads back in the same locale to within half
// a unit of its last decimal (plus the 15th significant digit the writer starts from).
TEST(FormatNumber, ReadsBackInItsLocaleToWithinHalfTheLastDecimal) {
    // Each pattern is paired with its largest count of decimals, which sets the tolerance below.
    const std::pair<const char*, int> patterns[] = {{"0.0##", 3}, {"#0.0", 1}, {"##0.0####", 5},
                                                    {"#0.0########", 9}, {"0.00", 2}, {"####0", 0}};
    UniformRandom random(3);
    for (int i = 0; i < 20000; ++i) {
        // The exponent is uniform over [-6, 6), so magnitudes range from 1e-6 to 1e6 with every
        // decade equally likely.
        const double magnitude = std::pow(10.0, 12 * random.next() - 6);
        const double value = (random.next() < 0.5 ? -1 : 1) * magnitude;
        for (const auto& [pattern, decimals] : patterns) {
            for (bool comma : {false, true}) {
                const std::string text = formatNumber(value, pattern, comma);
                // The text must read back in the locale it was written for: a point text in the
                // point locale, a comma text in the comma locale.
                const auto back = parseLocaleNumber(text, comma);
                ASSERT_TRUE(back.has_value()) << value << " " << pattern << " -> " << text;
                // For "0.00" the bound is 0.005. For "####0" it is 0.5 plus the 1e-14 relative
                // slack of the 15th significant digit.
                ASSERT_LE(std::fabs(*back - value), 0.5 * std::pow(10.0, -decimals) + 1e-14 * magnitude)
                    << value << " " << pattern << " -> " << text;
            }
        }
    }
}

// The end a message names is one the box takes: `end` as written when that is taken, else one
// unit of the last digit lower; either way within one unit of the end.
TEST(UpperEndShown, IsTheLargestTextOfThePatternTheBoxTakes) {
    struct Case {
        const char* name;
        double end;
        const char* pattern;
        // The expected text uses a point; the comma variant is made by replacing the point with a
        // comma.
        const char* point;  // the text with a decimal point
    };
    // 12.90881 would round to 12.909, which exceeds the end, so the text steps down one unit to
    // 12.908. 700.7 with no decimals would round to 701 and becomes 700. 14.43235 already rounds
    // down to 14.432 and stays.
    const Case cases[] = {
        {"written as it is", 2 * 7.905, "#0.0##", "15.81"},
        {"rounded down", 2 * 7.905 / std::sqrt(1.5), "#0.0##", "12.908"},  // 12.90881
        {"already below", 2 * 7.905 / std::sqrt(1.2), "#0.0##", "14.432"},  // 14.43235
        {"whole kilometres down", 0.1 * 6370 * 1.1, "###0", "700"},         // 700.7
        {"whole kilometres as they are", 0.1 * 6370 * 2, "###0", "1274"},
    };
    for (const Case& c : cases) {
        for (const bool comma : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (comma ? ", decimal comma" : ""));
            const double end = c.end;
            // The predicate stands for the box. It takes any typed value that does not exceed the
            // end, so the text named must not round above it.
            const std::string text =
                upperEndShown(c.end, c.pattern, comma, [end](double typed) { return !(typed > end); });
            std::string expected = c.point;
            if (comma) std::replace(expected.begin(), expected.end(), '.', ',');
            EXPECT_EQ(text, expected);
        }
    }
}

// A lower end named is one the box takes while the number one unit below it is refused, whether
// the box takes its end itself (a distance not less than a radius) or only what exceeds it (a
// speed above the least one).
TEST(LowerEndShown, IsTheSmallestTextOfThePatternTheBoxTakes) {
    struct Case {
        const char* name;
        double end;
        // Chooses between an inclusive bound (>=) and an exclusive one (>) in the predicate below.
        bool endTaken;  // the box takes `end` itself, else only values above it
        const char* pattern;
        const char* point;  // the text with a decimal point
    };
    // 1.01740 rounds to 1.017, which is below the end, so it steps up to 1.018. With an exclusive
    // end, 1.5 itself is refused and 1.501 is named. With an inclusive end it is 1.500, trailing
    // zeros kept. 0.0123449 at five decimals gives 0.01234, which is below it, so it becomes
    // 0.01235.
    const Case cases[] = {
        {"rounded down past the end, so up", 1.01740, false, "0.000", "1.018"},
        {"rounded up already", 1.01681, false, "0.000", "1.017"},
        {"written exactly but not exceeding", 1.5, false, "0.000", "1.501"},
        {"written exactly and taken", 1.5, true, "0.000", "1.500"},
        {"a radius rounded down, so up", 0.0123449, true, "0.0####", "0.01235"},
        {"a radius as it is", 0.01234, true, "0.0####", "0.01234"},
    };
    for (const Case& c : cases) {
        for (const bool comma : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (comma ? ", decimal comma" : ""));
            const double end = c.end;
            const bool endTaken = c.endTaken;
            const auto takes = [end, endTaken](double typed) { return endTaken ? typed >= end : typed > end; };
            const std::string text = lowerEndShown(c.end, c.pattern, comma, takes);
            std::string expected = c.point;
            if (comma) std::replace(expected.begin(), expected.end(), '.', ',');
            EXPECT_EQ(text, expected);
            const double named = *parseLocaleNumber(text, comma);
            // Counts the characters after the pattern's point: "0.000" gives 3 and "0.0####" gives
            // 5, so the step below is 10^-decimals.
            const int decimals = static_cast<int>(std::string(c.pattern).size() - std::string(c.pattern).find('.') - 1);
            EXPECT_TRUE(takes(named));
            // The value one step lower is refused, so the text named is the smallest the box
            // takes, not merely one it takes.
            EXPECT_FALSE(takes(named - std::pow(10.0, -decimals)));
        }
    }
}

// A range message names its ends as the box takes them typed: both with the locale's separator.
TEST(NumbersInLocale, WritesEveryDecimalNumberOfAMessageWithTheLocaleSeparator) {
    struct Case {
        const char* name;
        std::string message;
        std::string withComma;
    };
    // Only a point with a digit on each side is a decimal separator: "Tessmoor.chm.", "5.", ".5"
    // and the points of ".5." stay. Commas already present and the blank in "31 850" are left
    // alone.
    const Case cases[] = {
        {"both ends of a range", "Допустимые значения лежат в интервале от 0.35 до 1.35",
         "Допустимые значения лежат в интервале от 0,35 до 1,35"},
        {"a written end beside a computed one", "от 0.0 до 15,81 km/s", "от 0,0 до 15,81 km/s"},
        {"English words and a sentence's end", "Admissible values are between 0.389 and 23.153.",
         "Admissible values are between 0,389 and 23,153."},
        {"a number in brackets", "ниже (1.414 единиц круговой скорости).", "ниже (1,414 единиц круговой скорости)."},
        {"whole numbers and thousands", "от 63.7 до 31 850", "от 63,7 до 31 850"},
        {"points that join no digits", "Tessmoor.chm. 5. .5 a.b", "Tessmoor.chm. 5. .5 a.b"},
        {"a point at either end", ".5.", ".5."},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(numbersInLocale(c.message, true), c.withComma);
        // In the point locale the message comes back unchanged.
        EXPECT_EQ(numbersInLocale(c.message, false), c.message);
        // A message already in the locale stays as it is.
        EXPECT_EQ(numbersInLocale(c.withComma, true), c.withComma);
    }
}

struct LocaleNumberCase {
    const char* name;
    std::string text;
    bool decimalComma;
    std::optional<double> expected;
};

// Unlike parsePointNumber, no blanks, plus sign or exponent are allowed, and only the locale's
// separator is taken.
TEST(ParseLocaleNumber, TakesOnlyDigitsOneLocaleSeparatorAndALeadingMinus) {
    // Too many digits give an infinity of the matching sign rather than an empty result. Digits
    // below the smallest double read as 0.
    const LocaleNumberCase cases[] = {
        {"point number", "1.25", false, 1.25},
        {"comma number", "1,25", true, 1.25},
        {"negative", "-180", false, -180},
        {"leading separator", ",5", true, 0.5},
        {"trailing separator", "5.", false, 5},
        {"point in a comma locale", "1.25", true, std::nullopt},
        {"comma in a point locale", "1,25", false, std::nullopt},
        {"second separator", "1.2.3", false, std::nullopt},
        {"letters", "1a", false, std::nullopt},
        {"exponent", "1E5", false, std::nullopt},
        {"empty", "", false, std::nullopt},
        {"lone minus", "-", false, std::nullopt},
        {"lone separator", ",", true, std::nullopt},
        {"minus inside", "1-2", false, std::nullopt},
        {"blank", " 5", false, std::nullopt},
        {"beyond a double", std::string(400, '9'), false, std::numeric_limits<double>::infinity()},
        {"beyond a double below zero", "-" + std::string(400, '9') + ",5", true, -std::numeric_limits<double>::infinity()},
        {"below the smallest double", "0." + std::string(400, '0') + "1", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseLocaleNumber(c.text, c.decimalComma), c.expected);
    }
}

struct WriteCase {
    const char* name;
    double value;
    const char* expected;
};

// Writes up to 15 significant digits, a blank in place of the sign for values that are not
// negative, no zero before the point, and no trailing zeros.
TEST(WriteReal, WritesTheLocaleFreeGeneralForm) {
    // Negative zero writes as " 0". Values from 1e-4 up to 15 integer digits are written fixed.
    // From 1e15 up, and below 1e-4, they are written with an exponent that has a sign and at least
    // two digits. The largest double rounded at the 15th digit would be 1.79769313486232E+308,
    // which overflows, so the next value down is written. 999999999999999.9 rounds to 1E+15, and
    // the result switches to exponent form.
    const WriteCase cases[] = {
        {"one half", 0.5, " .5"},
        {"minus a quarter", -0.25, "-.25"},
        {"ninety", 90, " 90"},
        {"zero", 0, " 0"},
        {"negative zero", -0.0, " 0"},
        {"mixed", 1234.5678, " 1234.5678"},
        {"fifteen significant digits", 1.0 / 3, " .333333333333333"},
        {"two thirds rounded at the fifteenth digit", 2.0 / 3, " .666666666666667"},
        {"ten to the fourteenth stays fixed", 123456789012345, " 123456789012345"},
        {"ten to the fifteenth in exponent form", 1e15, " 1E+15"},
        {"large with decimals", -1.5e20, "-1.5E+20"},
        {"smallest fixed", 0.0001, " .0001"},
        {"small in exponent form", 0.00001, " 1E-05"},
        {"small with digits", -1.25e-7, "-1.25E-07"},
        {"three-digit exponent", 1e-300, " 1E-300"},
        // Fifteen digits would round it above the range; the largest 15-digit value below stands in.
        {"largest double", std::numeric_limits<double>::max(), " 1.79769313486231E+308"},
        {"least double", std::numeric_limits<double>::lowest(), "-1.79769313486231E+308"},
        {"rounding carries into the exponent", 999999999999999.9, " 1E+15"},
        {"nan", nan, " NaN"},
        {"minus infinity", -inf, "-Inf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(writeReal(c.value), c.expected);
    }
}

TEST(WriteReal, ReadsBackToTheSameValueAtFifteenDigits) {
    std::vector<double> values = {0.5, -0.25, 90, 1.0 / 3, 0.015, 3.14159265358979, 1e-5, -2.5e-300, 6.02e23, 1e15};
    UniformRandom random(5);
    for (int i = 0; i < 20000; ++i) {
        // Magnitudes run from 1e-300 to 1e300 with every decade equally likely, which exercises
        // two- and three-digit exponents.
        values.push_back((random.next() < 0.5 ? -1 : 1) * std::pow(10.0, 600 * random.next() - 300));
    }
    for (double v : values) {
        SCOPED_TRACE(v);
        const auto back = readPointNumber(writeReal(v));
        ASSERT_TRUE(back.has_value()) << writeReal(v);
        // Writing again what was read gives the same text, so a second round trip changes nothing.
        ASSERT_EQ(writeReal(*back), writeReal(v));
        // Half a unit of the 15th significant digit is at most 5e-15 of the value, reached when
        // the leading digit is 1.
        ASSERT_LE(std::fabs(*back - v), std::fabs(v) * 5e-15);
    }
}

TEST(WriteGeneral, WritesSevenDigitsWithTheLocaleSeparator) {
    // The middle argument is the digit count: 7 here, against writeReal's 15.
    EXPECT_EQ(writeGeneral(0.5, 7, false), " .5");
    EXPECT_EQ(writeGeneral(0.5, 7, true), " ,5");
    EXPECT_EQ(writeGeneral(static_cast<float>(0.123456789), 7, false), " .1234568");
    EXPECT_EQ(writeGeneral(static_cast<float>(90), 7, false), " 90");
    EXPECT_EQ(writeGeneral(1.5e-5, 7, true), " 1,5E-05");
    EXPECT_EQ(writeGeneral(1234567, 7, false), " 1234567");
    // 12345678 has eight integer digits, more than seven, so it goes to exponent form with its
    // mantissa rounded to seven digits.
    EXPECT_EQ(writeGeneral(12345678, 7, false), " 1.234568E+07");
}

struct ReadCase {
    const char* name;
    std::string text;
    // Holds either the value read or the kind of failure, so a test can tell text that is not a
    // number from a number too large for a double.
    std::variant<double, NumberTextError> expected;
};

TEST(ParsePointNumber, ReadsPointNumbersAndTellsNonNumbersFromOverflow) {
    // Leading and trailing blanks, a plus sign, "e" or "D" as the exponent letter, and a bare
    // trailing point are accepted. A comma, an inner blank, the words inf and nan, and an exponent
    // with no digits are not. An overflowing magnitude, even with an exponent too long for an
    // integer, is outOfRange, while any underflow reads as 0.
    const ReadCase cases[] = {
        {"plain", "1.5", 1.5},
        {"blank and no leading zero", " .5", 0.5},
        {"negative", "-2", -2.0},
        {"plus sign", "+2", 2.0},
        {"trailing blank", " 90 ", 90.0},
        {"exponent", "1E-05", 1e-5},
        {"lower-case exponent with sign", "1.5e+20", 1.5e20},
        {"old double exponent", "2.5D3", 2500.0},
        {"trailing point", "5.", 5.0},
        {"underflow reads as zero", "1E-400", 0.0},
        {"comma", "1,5", NumberTextError::notANumber},
        {"letters", "abc", NumberTextError::notANumber},
        {"digits then letters", "12abc", NumberTextError::notANumber},
        {"lone point", ".", NumberTextError::notANumber},
        {"lone sign", "-", NumberTextError::notANumber},
        {"empty", "", NumberTextError::notANumber},
        {"blanks", "   ", NumberTextError::notANumber},
        {"exponent without digits", "1E", NumberTextError::notANumber},
        {"blank inside", "1 2", NumberTextError::notANumber},
        {"infinity word", "inf", NumberTextError::notANumber},
        {"nan word", "nan", NumberTextError::notANumber},
        {"beyond a double", "1E+400", NumberTextError::outOfRange},
        {"many digits beyond a double", "-" + std::string(400, '9'), NumberTextError::outOfRange},
        {"huge exponent", "1E999999999999999999", NumberTextError::outOfRange},
        {"huge negative exponent", "1E-999999999999999999", 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parsePointNumber(c.text), c.expected);
    }
}

}  // namespace
}  // namespace tessmoor
