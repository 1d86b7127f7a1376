/*
 * Passes a message's text through the std::string numbersInLocale of the core. An EntryMessage
 * keeps its title, and a config's absent range messages stay absent while the present ones are
 * rewritten.
 */
#include "common/ui/message_numbers.h"

#include <optional>

#include "common/core/numbers.h"

namespace tessmoor {

QString numbersInLocale(const QString& message, bool decimalComma) {
    return QString::fromStdString(numbersInLocale(message.toStdString(), decimalComma));
}

EntryMessage numbersInLocale(const EntryMessage& message, bool decimalComma) {
    return {numbersInLocale(message.text, decimalComma), message.title};
}

NumericEntryConfig withMessagesInLocale(NumericEntryConfig config, bool decimalComma) {
    for (std::optional<EntryMessage>* message : {&config.belowMessage, &config.aboveMessage}) {
        if (*message) **message = numbersInLocale(**message, decimalComma);
    }
    return config;
}

}  // namespace tessmoor
