#pragma once
// The parts of the speed-box window: a start speed held in the range of its kind of motion; two
// pictures side by side below the window's controls.

#include "common/ui/numeric_entry.h"

class QWidget;

namespace twobody {

// The start speeds a kind of motion accepts (the bounds accepted too), its warning, and what a
// speed outside them becomes: the nearest bound on a bar that is enabled, else the one speed the
// motion has (the parabola's escape speed).
struct StartSpeedRange {
    double lowest = 0;
    double highest = 0;
    bool barEnabled = true;
    double onlySpeed = 0;
    tessmoor::EntryMessage warning;
};

// A `speed` outside `range` is replaced in the box (and on its bar) and told with the range's
// warning: the bar goes to its end nearer the speed and the box shows that bound ("0.0##"), or,
// with the bar off, the box shows the only speed ("0.000"). The box's change hook takes the new
// text. The warning names its numbers with the locale's separator. False when the speed was in
// range and nothing changed.
bool holdStartSpeed(tessmoor::NumericEntry& entry, const StartSpeedRange& range, double speed, bool decimalComma);

// The two pictures side by side on `client`, `topTwips` below its top, with `marginTwips` at the
// sides, between them and below them.
void placePicturesSideBySide(const QWidget& client, QWidget& left, QWidget& right, double topTwips,
                             double marginTwips);

}  // namespace twobody
