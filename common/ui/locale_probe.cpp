/*
 * Tells whether a locale writes 1.2 with a separator other than a point, by writing it there and
 * reading it back.
 */
#include "common/ui/locale_probe.h"

#include "common/core/numbers.h"

namespace tessmoor {

bool probeDecimalComma(const QLocale& locale) {
    const QString written = locale.toString(1.2, 'f', 1);
    const std::optional<double> readBack = readPointNumber(written.toStdString());
    return !(readBack && *readBack == 1.2);
}

bool probeDecimalComma() { return probeDecimalComma(QLocale()); }

}  // namespace tessmoor
