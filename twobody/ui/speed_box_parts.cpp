#include "twobody/ui/speed_box_parts.h"

#include "common/ui/message_numbers.h"
#include "common/ui/window_kit.h"

#include <QScrollBar>
#include <QWidget>

#include <algorithm>

namespace twobody {

using tessmoor::NumericEntry;
using tessmoor::TwipsScale;

bool holdStartSpeed(NumericEntry& entry, const StartSpeedRange& range, double speed, bool decimalComma) {
    // No number at all (NaN) counts as too slow.
    const bool below = !(speed >= range.lowest);
    if (!below && !(speed > range.highest)) return false;
    // The box holds the speed taken before the warning shows, so that whatever runs while it is
    // shown (a timer tick, another reset) finds a speed in range.
    if (!range.barEnabled) {
        entry.writeValue(range.onlySpeed, QStringLiteral("0.000"));
    } else {
        if (QScrollBar* bar = entry.bar()) bar->setValue(below ? bar->minimum() : bar->maximum());
        entry.writeValue(below ? range.lowest : range.highest, QStringLiteral("0.0##"));
    }
    entry.warn(tessmoor::numbersInLocale(range.warning, decimalComma));
    return true;
}

void placePicturesSideBySide(const QWidget& client, QWidget& left, QWidget& right, double topTwips,
                             double marginTwips) {
    const TwipsScale scale = TwipsScale::ofScreen();
    const int margin = static_cast<int>(scale.toPixelsX(marginTwips));
    const int top = static_cast<int>(scale.toPixelsY(topTwips));
    const int width = std::max(1, (client.width() - 3 * margin) / 2);
    const int height = std::max(1, client.height() - top - margin);
    left.setGeometry(margin, top, width, height);
    right.setGeometry(2 * margin + width, top, width, height);
}

}  // namespace twobody
