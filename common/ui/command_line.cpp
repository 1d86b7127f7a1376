/*
 * Turns the argument list into one text and reads an example number from it.
 */
#include "common/ui/command_line.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "common/core/numbers.h"

namespace tessmoor {

std::string commandLineText(const QStringList& arguments) {
    return arguments.join(QLatin1Char(' ')).toStdString();
}

int commandLineExampleNumber(const QStringList& arguments, FractionalExample fraction) {
    if (arguments.isEmpty()) return 0;
    const std::optional<double> n = readPointNumber(arguments.first().trimmed().toStdString());
    // The negated comparison also rejects a NaN reading.
    if (!n || !(*n <= 32767)) return 0;
    if (fraction == FractionalExample::refused && std::floor(*n) != *n) return 0;
    const std::int64_t example = nearestInteger(*n);
    // A value that rounds below 1 gives 0: "0.4" rounds to 0, and "-4" stays negative.
    return example >= 1 ? static_cast<int>(example) : 0;
}

}  // namespace tessmoor
