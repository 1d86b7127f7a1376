/*
 * Marks out the leading span of sign, digits and one point after blanks, and passes only that span
 * to the number reader, so trailing text such as an exponent is never read.
 */
#include "common/core/command_line_value.h"

#include <cstddef>
#include <optional>

#include "common/core/numbers.h"

namespace tessmoor {

double commandLineValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool point = false;
    bool digit = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            digit = true;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // A sign or point with no digit after it, as in "-" or ".", gives 0.
    if (!digit) return 0;
    return readPointNumber(text.substr(start, i - start)).value_or(0);
}

}  // namespace tessmoor
