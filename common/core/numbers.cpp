/*
 * Turns doubles into text and back without the C locale. Positive values become significant
 * decimal digits and a power of ten through to_chars; roundToDecimals, formatByPattern and
 * writeGeneral then shape these into display or file text. Reading goes through parsePointNumber,
 * which checks the text by hand before from_chars converts it, and parseLocaleNumber maps the
 * locale's separator to a point and feeds the same parser. roundHalfEven is the one rounding path
 * the integer helpers and the command-line index share, and endShown writes a range end, then
 * reads it back for the box's own test before naming it.
 */
#include "common/core/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tessmoor {

namespace {

// A positive finite value as its significant decimal digits d0 d1 d2 ... and the power of
// ten of d0: value = d0.d1d2... x 10^exponent. Built with to_chars, which ignores the C
// locale that Qt sets from the user's environment.
struct DecimalDigits {
    // Exactly significantDigits characters, trailing zeros included, until a caller trims them.
    std::string digits;
    int exponent = 0;
};

DecimalDigits decimalDigits(double magnitude, int significantDigits) {
    char buffer[64];
    // Precision significantDigits - 1 gives one digit before the point and significantDigits in
    // all: 1234.5 at 3 digits is "1.23e+03", so digits "123" and exponent 3.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                       std::chars_format::scientific, significantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t e = text.find('e');
    DecimalDigits result;
    for (char c : text.substr(0, e)) {
        if (c != '.') result.digits += c;
    }
    // from_chars takes no leading plus, so a '+' after the 'e' is stepped over; a minus is read
    // with the digits.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    result.exponent);
    return result;
}

// The digit of `d` standing at the power of ten `power`, '0' outside the digits held.
char digitAt(const DecimalDigits& d, int power) {
    // For digits "123" at exponent 3, power 2 is index 1, '2'; power -1 is index 4, past the
    // digits, so '0'.
    const int index = d.exponent - power;
    if (index < 0 || index >= static_cast<int>(d.digits.size())) return '0';
    return d.digits[static_cast<std::size_t>(index)];
}

// Rounds `d` half away from zero so that its last digit stands at the power of ten
// -decimals. An empty digit string means the value rounded to zero.
DecimalDigits roundToDecimals(DecimalDigits d, int decimals) {
    // keep counts the leading digits that reach down to 10^-decimals: 2.675 is "2675" at exponent
    // 0, so 2 decimals keep 3 digits and the dropped '5' rounds them to "268".
    const int keep = d.exponent + 1 + decimals;
    if (keep >= static_cast<int>(d.digits.size())) return d;
    // The first digit stands two or more places below the last one kept, so the value rounds to
    // zero; keep == 0 falls through and may still round up to a lone '1'.
    if (keep < 0) return DecimalDigits{};
    // Only the first dropped digit decides: 5 or more is at least half a unit, so magnitudes round
    // away from zero.
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (!up) return d;
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
        d.digits[static_cast<std::size_t>(i)] = '0';
        --i;
    }
    if (i >= 0) {
        ++d.digits[static_cast<std::size_t>(i)];
    } else {
        // Every kept digit was 9: 9.96 to one decimal has "99" carried to "00", and a leading '1'
        // with one more power of ten gives "100" at exponent 1, that is 10.0.
        d.digits.insert(d.digits.begin(), '1');
        ++d.exponent;
    }
    return d;
}

std::string nonFiniteText(double value, std::string_view positiveSign) {
    // positiveSign puts writeGeneral's blank before NaN and Inf, as before a positive number;
    // formatNumber passes nothing. NaN never gets a minus.
    if (std::isnan(value)) return std::string(positiveSign) + "NaN";
    return value < 0 ? "-Inf" : std::string(positiveSign) + "Inf";
}

// minIntegerDigits counts the '0's before the point, maxDecimals every placeholder after it, and
// minDecimals the place of the last '0' after it.
struct NumberPattern {
    int minIntegerDigits = 0;
    bool hasPoint = false;
    int minDecimals = 0;
    int maxDecimals = 0;
};

// '0' and '#' placeholders with at most one point; anything else is no number pattern.
std::optional<NumberPattern> parseNumberPattern(std::string_view pattern) {
    NumberPattern p;
    bool anyPlaceholder = false;
    for (char c : pattern) {
        if (c == '.') {
            if (p.hasPoint) return std::nullopt;
            p.hasPoint = true;
        } else if (c == '0' || c == '#') {
            anyPlaceholder = true;
            if (!p.hasPoint) {
                // A '#' before the point adds nothing: integer digits are never cut, only padded
                // to the count of '0's.
                if (c == '0') ++p.minIntegerDigits;
            } else {
                ++p.maxDecimals;
                // The last '0' sets the minimum, so "0.#0" always shows two decimals.
                if (c == '0') p.minDecimals = p.maxDecimals;
            }
        } else {
            return std::nullopt;
        }
    }
    // An empty pattern or a lone point is no number pattern and falls to writeGeneral.
    if (!anyPlaceholder) return std::nullopt;
    return p;
}

std::string formatByPattern(double value, const NumberPattern& p, bool decimalComma) {
    DecimalDigits d;
    // Zero keeps empty digits, since decimalDigits needs a positive value; any other value is
    // taken at 15 significant digits, then rounded to the pattern's decimals.
    if (value != 0) d = roundToDecimals(decimalDigits(std::fabs(value), 15), p.maxDecimals);

    std::string integerPart;
    // Writes each power from the leading one down to 10^0; a value below 1 writes none.
    for (int power = d.exponent; power >= 0 && !d.digits.empty(); --power) {
        integerPart += digitAt(d, power);
    }
    const std::size_t firstSignificant = integerPart.find_first_not_of('0');
    integerPart.erase(0, firstSignificant == std::string::npos ? integerPart.size() : firstSignificant);
    // Pads to the count of '0's: 0.5 keeps an empty integer part with "#.#", giving ".5", and gets
    // "0" with "0.0##".
    if (static_cast<int>(integerPart.size()) < p.minIntegerDigits) {
        integerPart.insert(0, static_cast<std::size_t>(p.minIntegerDigits) - integerPart.size(), '0');
    }

    std::string decimals;
    for (int k = 1; k <= p.maxDecimals; ++k) {
        // Digits at 10^-1, 10^-2 and so on, '0' past the digits held; empty digits give zeros
        // throughout.
        decimals += d.digits.empty() ? '0' : digitAt(d, -k);
    }
    // Drops trailing zeros down to the last '0' placeholder: 2.5 with "0.0##" has "500" and keeps
    // "5".
    while (static_cast<int>(decimals.size()) > p.minDecimals && decimals.back() == '0') {
        decimals.pop_back();
    }

    // A value whose digits all rounded away, such as -0.004 with "0.00", is written "0.00" without
    // a minus.
    const bool roundsToZero =
        std::all_of(d.digits.begin(), d.digits.end(), [](char c) { return c == '0'; });
    std::string text = (value < 0 && !roundsToZero) ? "-" : "";
    text += integerPart;
    if (p.hasPoint) {
        text += decimalComma ? ',' : '.';
        text += decimals;
    }
    return text;
}

bool isTimePattern(std::string_view pattern) {
    // Only h, n, s and ':' with at least one letter; "::" is no time pattern and goes on to the
    // number patterns.
    return !pattern.empty() &&
           pattern.find_first_not_of("hns:") == std::string_view::npos &&
           pattern.find_first_of("hns") != std::string_view::npos;
}

// The value counts days; its fraction of a day is shown as hours, minutes and seconds.
std::string formatTimeOfDay(double days, std::string_view pattern) {
    const double magnitude = std::fabs(days);
    // The fraction of a day to the nearest second: 0.75 days gives 64800 s.
    long long seconds = std::llround((magnitude - std::floor(magnitude)) * 86400.0);
    // A fraction just under a whole day rounds to 86400 s; it wraps to 0:00:00 like whole days.
    if (seconds >= 86400) seconds = 0;
    // Hours, minutes, seconds: 3725 s gives 1, 2 and 5.
    const long long parts[] = {seconds / 3600, seconds / 60 % 60, seconds % 60};
    std::string text;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == ':') {
            text += c;
            ++i;
            continue;
        }
        // A doubled letter pads to two digits, a lone one writes the number as it is: 3725 s with
        // "h:nn:ss" gives "1:02:05".
        const bool twoDigits = i + 1 < pattern.size() && pattern[i + 1] == c;
        // Any letter but h or n is s, since isTimePattern admits only those three.
        const long long part = parts[c == 'h' ? 0 : c == 'n' ? 1 : 2];
        if (twoDigits && part < 10) text += '0';
        text += std::to_string(part);
        i += twoDigits ? 2 : 1;
    }
    return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The power of ten of the first significant digit of a checked number text, used only to
// tell an overflow from an underflow when the conversion reports the value out of range.
long long leadingPowerOfTen(std::string_view mantissa, long long exponent) {
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    // The first nonzero digit's place from the point: "123.4" puts '1' at 10^2, ".005" puts '5' at
    // 10^-3; the exponent then shifts it.
    const long long position = first < point ? static_cast<long long>(point - first) - 1
                                             : -static_cast<long long>(first - point);
    return position + exponent;
}

}  // namespace

std::optional<std::int64_t> roundHalfEven(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    double rounded = std::floor(x);
    const double fraction = x - rounded;  // exact for every finite double
    // A tie goes up only from an odd floor: 2.5 floors to 2 and stays 2; 3.5 floors to 3 and
    // becomes 4; -2.5 floors to -3 and becomes -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0)) rounded += 1.0;
    constexpr double limit = 9223372036854775808.0;  // 2^63
    // -2^63 is the least int64, while 2^63 is one past the greatest, hence the uneven test; the
    // cast below is then in range.
    if (rounded < -limit || rounded >= limit) return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

std::int64_t nearestInteger(double x) { return roundHalfEven(x).value_or(0); }

std::int16_t toInt16(std::int64_t v) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(v, -32768, 32767));
}

std::int16_t roundToInt16(double x, std::int16_t fallback) {
    if (std::isnan(x)) return fallback;
    // Clamping first leaves roundHalfEven always a value; an infinity clamps to an end, so +Inf
    // gives 32767.
    return toInt16(*roundHalfEven(std::clamp(x, -32768.0, 32767.0)));
}

std::string formatNumber(double value, std::string_view pattern, bool decimalComma) {
    // Non-finite values come first, as neither pattern handles them; any other pattern goes to
    // writeGeneral, whose leading blank stays: 5 with "x" gives " 5".
    if (!std::isfinite(value)) return nonFiniteText(value, "");
    if (isTimePattern(pattern)) return formatTimeOfDay(value, pattern);
    if (const auto p = parseNumberPattern(pattern)) return formatByPattern(value, *p, decimalComma);
    return writeGeneral(value, 15, decimalComma);
}

namespace {

// `end` written with `pattern`, or the pattern's next number towards the taken side (`inwards`
// is -1 for an upper end, +1 for a lower one) when the box refuses the number written.
std::string endShown(double end, std::string_view pattern, bool decimalComma, int inwards,
                     const std::function<bool(double typed)>& takes) {
    // The end is written, read back as it would be typed, and offered to takes: 12.90881 with
    // "#0.0##" writes "12.909", which the box refuses, so the next number down is 12.909 - 0.001,
    // "12.908". A time pattern has no decimals to step by, so its text is named as written.
    const std::string text = formatNumber(end, pattern, decimalComma);
    const std::optional<NumberPattern> p = parseNumberPattern(pattern);
    const std::optional<double> shown = parseLocaleNumber(text, decimalComma);
    if (!p || !shown || takes(*shown)) return text;
    return formatNumber(*shown + inwards * std::pow(10.0, -p->maxDecimals), pattern, decimalComma);
}

}  // namespace

std::string upperEndShown(double end, std::string_view pattern, bool decimalComma,
                          const std::function<bool(double typed)>& takes) {
    return endShown(end, pattern, decimalComma, -1, takes);
}

std::string lowerEndShown(double end, std::string_view pattern, bool decimalComma,
                          const std::function<bool(double typed)>& takes) {
    return endShown(end, pattern, decimalComma, +1, takes);
}

std::string numbersInLocale(std::string_view message, bool decimalComma) {
    std::string text(message);
    if (!decimalComma) return text;
    // Only a point with a digit on each side changes, so the loop runs from the second to the
    // second-last character: in "до 1.35." the inner point becomes a comma and the closing one
    // stays.
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == '.' && isDigit(text[i - 1]) && isDigit(text[i + 1])) text[i] = ',';
    }
    return text;
}

std::optional<double> parseLocaleNumber(std::string_view text, bool decimalComma) {
    const char separator = decimalComma ? ',' : '.';
    // A minus counts only at the front; it stays in pointText for parsePointNumber to apply.
    const std::size_t start = (!text.empty() && text.front() == '-') ? 1 : 0;
    bool anyDigit = false;
    bool seenSeparator = false;
    std::string pointText(text);
    for (std::size_t i = start; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            anyDigit = true;
        } else if (text[i] == separator && !seenSeparator) {
            seenSeparator = true;
            // Only the separator is replaced, in place, so "-1,5" under a decimal comma reads as
            // "-1.5".
            pointText[i] = '.';
        } else {
            return std::nullopt;
        }
    }
    if (!anyDigit) return std::nullopt;
    const auto parsed = parsePointNumber(pointText);
    if (const double* value = std::get_if<double>(&parsed)) return *value;
    // The text holds only digits, a separator and a leading minus, so this is an overflow; it
    // becomes infinity of the text's sign, start being 1 just when a minus leads.
    if (std::get<NumberTextError>(parsed) == NumberTextError::outOfRange)
        return start ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return std::nullopt;
}

std::optional<int> IndexForCommandLine(std::string_view line, int count) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    double value = 0;
    // The C locale's point whatever the user's locale, as the launcher and scripts write it.
    const std::from_chars_result read =
        std::from_chars(line.data(), line.data() + line.size(), value, std::chars_format::general);
    // Only the leading number counts: read.ptr is not checked, so "2 frames" reads as 2.
    if (read.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    const std::optional<std::int64_t> rounded = roundHalfEven(value);
    // Of three entries, 2.5 rounds to 2 and picks the last; 2.6 rounds to 3, past it, and gives
    // nothing.
    if (!rounded || *rounded < 0 || *rounded >= count) return std::nullopt;
    return static_cast<int>(*rounded);
}

std::string writeReal(double value) {
    std::string text = writeGeneral(value, 15, false);
    // Rounded to 15 digits, the doubles from 1.797693134862315E+308 up would be written above
    // the largest double, which no reader takes back: the largest 15-digit value below it
    // stands for them.
    if (std::isfinite(value) && std::holds_alternative<NumberTextError>(parsePointNumber(text))) {
        // The leading blank matches writeGeneral's for a positive value.
        text = value < 0 ? "-1.79769313486231E+308" : " 1.79769313486231E+308";
    }
    return text;
}

std::string writeGeneral(double value, int significantDigits, bool decimalComma) {
    if (!std::isfinite(value)) return nonFiniteText(value, " ");
    // Zero of either sign is written " 0", since decimalDigits wants a positive value.
    if (value == 0) return " 0";
    const char separator = decimalComma ? ',' : '.';
    // At least 1 digit keeps to_chars's precision from going below 0; 17 is enough to tell any two
    // doubles apart.
    const int digits = std::clamp(significantDigits, 1, 17);
    DecimalDigits d = decimalDigits(std::fabs(value), digits);
    // Trailing zeros are trimmed; the first digit of a positive value is never 0, so at least one
    // remains.
    d.digits.erase(d.digits.find_last_not_of('0') + 1);

    std::string text = value < 0 ? "-" : " ";
    // With 15 digits, 123456789012345 (exponent 14) stays plain while 1E+15 takes the exponent
    // form; 0.0001 (exponent -4) stays plain as " .0001", 0.00001 becomes "1E-05".
    if (d.exponent < -4 || d.exponent >= digits) {
        text += d.digits.front();
        if (d.digits.size() > 1) {
            text += separator;
            text += d.digits.substr(1);
        }
        const int power = std::abs(d.exponent);
        text += d.exponent < 0 ? "E-" : "E+";
        // The exponent has at least two digits, "1E-05"; 308 keeps its three.
        if (power < 10) text += '0';
        text += std::to_string(power);
        return text;
    }
    if (d.exponent >= 0) {
        const auto integerDigits = static_cast<std::size_t>(d.exponent) + 1;
        // Integer places past the significant digits are zeros: 1500 is "15" at exponent 3 and
        // becomes " 1500".
        if (d.digits.size() < integerDigits) d.digits.append(integerDigits - d.digits.size(), '0');
        text += d.digits.substr(0, integerDigits);
        if (d.digits.size() > integerDigits) {
            text += separator;
            text += d.digits.substr(integerDigits);
        }
    } else {
        text += separator;
        // Below 1 no zero stands before the separator, only zeros after it: 0.025 at exponent -2
        // gives " .025".
        text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        text += d.digits;
    }
    return text;
}

std::optional<double> readPointNumber(std::string_view text) {
    const auto parsed = parsePointNumber(text);
    if (const double* value = std::get_if<double>(&parsed)) return *value;
    return std::nullopt;
}

std::variant<double, NumberTextError> parsePointNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return NumberTextError::notANumber;
    // Blanks at both ends are trimmed; a text of blanks alone is no number.
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);

    bool negative = false;
    std::size_t i = 0;
    // The sign is kept apart so that the mantissa holds only digits and a point.
    if (text[i] == '-' || text[i] == '+') {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t mantissaStart = i;
    bool anyDigit = false;
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            anyDigit = true;
        } else if (text[i] == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            // The first other character ends the mantissa; only an exponent marker may follow it.
            break;
        }
    }
    if (!anyDigit) return NumberTextError::notANumber;
    const std::string_view mantissa = text.substr(mantissaStart, i - mantissaStart);

    long long exponent = 0;
    std::string normalized(mantissa);
    if (i < text.size()) {
        const char marker = text[i];
        if (marker != 'E' && marker != 'e' && marker != 'D' && marker != 'd') {
            return NumberTextError::notANumber;
        }
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        // A marker or sign with no digit after it, as in "1E" or "1E+", is no number.
        if (i == text.size()) return NumberTextError::notANumber;
        for (; i < text.size(); ++i) {
            if (!isDigit(text[i])) return NumberTextError::notANumber;
            // Capped at 10^9 so that a long run of exponent digits cannot overflow long long.
            exponent = std::min(exponent * 10 + (text[i] - '0'), 1'000'000'000LL);
        }
        if (negativeExponent) exponent = -exponent;
        // The exponent is written again after an 'e', so a D, a plus and leading zeros reach
        // from_chars in one form: "1.5D+03" becomes "1.5e3".
        normalized += 'e';
        normalized += std::to_string(exponent);
    }

    double magnitude = 0;
    const auto converted =
        std::from_chars(normalized.data(), normalized.data() + normalized.size(), magnitude);
    // from_chars reports both overflow and underflow as out of range; the first digit's power
    // tells them apart: "1E+400" has power 400 and is outOfRange, "1E-400" power -400 and reads as
    // 0.
    if (converted.ec == std::errc::result_out_of_range) {
        if (leadingPowerOfTen(mantissa, exponent) > 0) return NumberTextError::outOfRange;
        magnitude = 0;
    } else if (converted.ec != std::errc() ||
               converted.ptr != normalized.data() + normalized.size()) {
        return NumberTextError::notANumber;
    }
    // The sign is applied last, so "-1E-400" reads as a negative zero.
    return negative ? -magnitude : magnitude;
}

}  // namespace tessmoor
