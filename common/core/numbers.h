#pragma once
// Number helpers shared by every program: rounding to integers, the 16-bit places of the
// programs (scroll positions, file-record fields, pixel coordinates), the display patterns
// and the locale-free writing of reals into files.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tessmoor {

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// NaN, infinities and values beyond the 64-bit range give no value.
std::optional<std::int64_t> roundHalfEven(double x);

// Clamps a wide value into a 16-bit place: 40000 -> 32767, -40000 -> -32768.
std::int16_t toInt16(std::int64_t v);

// roundHalfEven then toInt16, for values that go straight into a 16-bit place (pixel
// coordinates, radii). A value that cannot be rounded (NaN) gives `fallback`.
std::int16_t roundToInt16(double x, std::int16_t fallback = 0);

// roundHalfEven with 0 for a value it cannot round (NaN, infinities, beyond the 64-bit range).
std::int64_t nearestInteger(double x);

// nearestInteger held within [low, high]; a value that cannot be rounded gives 0, held too.
template <typename Int>
Int nearestInteger(double x, Int low, Int high) {
    return static_cast<Int>(std::clamp<std::int64_t>(nearestInteger(x), low, high));
}

// Formats `value` by a display pattern such as "0.0##", "#0.0", "##0.0####" or "#.#":
// '0' is a digit always shown, '#' a digit shown only when significant; halves round away
// from zero; the decimal separator is a comma when `decimalComma` is set, else a point.
// "#.#" gives ".5" for 0.5 and "0.0##" gives "0.5".
// The value is taken at 15 significant digits before it is rounded to the pattern, so 2.675
// gives "2.68" with "0.00" as it reads. Integer digits beyond the pattern are all written;
// a pattern with a point keeps it even when no decimal is shown (5 with "#.#" gives "5.").
// A value that rounds to zero is written without a minus sign.
// Time patterns made of h, hh, n, nn, s, ss and ':' ("h:nn:ss", "hh:nn:ss") write a value
// counted in days as the time of day, to the nearest second; whole days wrap to 0:00:00
// and a negative value shows the time of its magnitude.
// A pattern of any other form writes the value as writeGeneral with 15 digits; a NaN or an
// infinity gives "NaN", "Inf" or "-Inf".
std::string formatNumber(double value, std::string_view pattern, bool decimalComma);

// The ends of a box's range as its message names them and the box shows them: `end` (in the
// units shown) written with the number pattern `pattern`, unless the number written is one the
// box refuses; then the pattern's next number inwards, one unit of its last digit down for an
// upper end, up for a lower end. `takes` tells whether the box accepts a value typed (read in the
// locale). The number named is then itself taken and the next one past it refused, so what a
// message says of its bound holds at the pattern's precision:
// 2 x 7.905 / sqrt(1.5) = 12.90881 km/s as an upper end with "#0.0##" gives 12.908, not 12.909;
// a least speed of 1.01740 that only faster speeds pass gives 1.018 with "0.000", not 1.017.
std::string upperEndShown(double end, std::string_view pattern, bool decimalComma,
                          const std::function<bool(double typed)>& takes);
std::string lowerEndShown(double end, std::string_view pattern, bool decimalComma,
                          const std::function<bool(double typed)>& takes);

// A message that names numbers for the teacher to type ("от 0.35 до 1.35") written as the boxes
// take them typed: with a decimal comma every point that stands between two digits is a comma,
// so that both ends of a range read alike ("от 0,0 до 15,81"). The message's other points (a
// sentence's end after a number) stay; without a decimal comma the message stays as it is.
std::string numbersInLocale(std::string_view message, bool decimalComma);

// Reads a number typed in a box in the user's locale: digits, one separator of the locale's
// kind, an optional leading minus. Anything else (empty text, a lone separator or minus,
// letters, a second separator) gives no value. A number too large for a double (a few hundred
// digits) is infinity of its sign, out of every box's range like any other large number.
std::optional<double> parseLocaleNumber(std::string_view text, bool decimalComma);

// The entry a program's command line picks out of `count` (modes, frames): its leading number,
// read with a point whatever the locale, rounded half to even, when that is 0 to count - 1;
// nothing for any other value or text (a negative number, 2.6 of three entries, "abc").
std::optional<int> IndexForCommandLine(std::string_view line, int count);

// Locale-free text of a real for files: a blank for a value of zero or more, "-" for a
// negative one, at most 15 significant digits, a point as separator, no zero before the
// point below 1 in magnitude (0.5 -> " .5", -0.25 -> "-.25", 90 -> " 90").
// The exponent form ("1E-05", "1.5E+20") is used below 1E-04 and from 1E+15 on in magnitude.
// NaN and infinities give " NaN", " Inf" and "-Inf", which no reader takes as a number. Every
// finite value gives a text that reads back: the largest doubles, which 15 digits would round
// above the range, are written as +-1.79769313486231E+308.
std::string writeReal(double value);

// The same general form with `significantDigits` (1 to 17) and the locale's separator: 7
// digits for single-precision values of data files (" .1234568", "-1.5E-05"); the exponent
// form is used below 1E-04 and from 10^significantDigits on in magnitude.
std::string writeGeneral(double value, int significantDigits, bool decimalComma);

// Reads a real written with a point whatever the locale ("1.5", " .5", "-2", "1E-05").
// Text that is not wholly a number gives no value.
std::optional<double> readPointNumber(std::string_view text);

// Why a text did not read as a real: it is no number at all, or a number beyond the range
// of a double ("1E+400"). A number too small for a double ("1E-400") reads as zero.
enum class NumberTextError { notANumber, outOfRange };

// readPointNumber telling the two failures apart. The text is optional blanks, an optional
// sign, digits with at most one point (at least one digit), an optional exponent of E or D
// with an optional sign and its digits, and optional blanks.
std::variant<double, NumberTextError> parsePointNumber(std::string_view text);

}  // namespace tessmoor
