#pragma once
// Sizes of the view windows' pictures from the window's size, in twips: the minimum window
// size, and one or two panes side by side or one above the other by the window's shape.

#include <array>
#include <cstdint>
#include <optional>

#include "common/core/pixels.h"

namespace threebody {

using tessmoor::TwipsRect;
using tessmoor::TwipsSize;

// A main window narrower than 6420 twips is widened to 6420; else one lower than 6420 is
// heightened to 6420: one dimension per resize, the size change bringing a further resize.
// No value: the size is acceptable.
std::optional<TwipsSize> MainWindowMinimumFix(TwipsSize window);

// The pictures of a main window of acceptable size. The first keeps its place (120, 600);
//   single pane: (width - 405) x (height - 1425);
//   two panes side by side when width > height - 1000: each ((width - 480)/2) x (height - 1405),
//     the second 120 to the right of the first;
//   else one above the other: each (width - 340) x ((height - 1480)/2), the second 100 below.
// Halves are whole twips (the remainder dropped); a negative size is taken as zero.
struct MainWindowPictures {
    int Count = 1;
    std::array<TwipsRect, 2> Pictures;
    bool SideBySide = false;
};
MainWindowPictures LayOutMainWindow(TwipsSize window, bool twoPanes);

// A magnified window narrower than 3000 twips is widened to 3000, one lower than 2600 heightened
// to 2600. `bothAtOnce`: the heavy-star window applies both minimums in one resize and goes on;
// the light-star window fixes the width first and stops (the size change brings a new resize).
struct MagnifiedWindowResize {
    std::optional<TwipsSize> Fixed;  // the size to set, when it must change
    bool Continue = true;            // lay out the picture, fit and redraw now
    TwipsSize Picture;               // 350 twips narrower and 915 lower than the window
};
MagnifiedWindowResize ResizeMagnifiedWindow(TwipsSize window, bool bothAtOnce);

}  // namespace threebody
