#pragma once
// A box's message names the numbers the teacher is to type as the box takes them typed: the
// programs keep their messages with points ("от 0.35 до 1.35"), and with a decimal comma every
// number in them is written with the comma, the ends a program works out as well as the ones its
// text gives (see numbersInLocale). Every message of a box goes through one of these.

#include "common/ui/numeric_entry.h"

#include <QString>

namespace tessmoor {

QString numbersInLocale(const QString& message, bool decimalComma);
EntryMessage numbersInLocale(const EntryMessage& message, bool decimalComma);

// The config with the messages of both sides of its range so written.
NumericEntryConfig withMessagesInLocale(NumericEntryConfig config, bool decimalComma);

}  // namespace tessmoor
