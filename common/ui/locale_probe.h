#pragma once
// Which decimal separator the user's locale writes: the number 1.2 is written with one decimal
// in the locale and read back with a point; anything that does not read back as 1.2 means the
// locale writes a decimal comma.

#include <QLocale>

namespace tessmoor {

bool probeDecimalComma(const QLocale& locale);

// The probe on the locale the program runs in (Qt's default locale, the system's unless set).
bool probeDecimalComma();

}  // namespace tessmoor
