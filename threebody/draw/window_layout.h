#pragma once
// Sizes of the view windows' pictures from the window's size, in twips: the least window
// size, and one or two panes side by side or one above the other by the window's shape.

#include <array>
#include <cstdint>

#include "common/core/pixels.h"

namespace threebody {

using tessmoor::TwipsRect;
using tessmoor::TwipsSize;

// The least outer size of a main window: a smaller one is set back to it.
inline constexpr TwipsSize kMainWindowLeast{6420, 6420};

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

// The least outer size of a magnified window: a smaller one is set back to it.
inline constexpr TwipsSize kMagnifiedWindowLeast{3000, 2600};
// A magnified window's picture: 350 twips narrower and 915 lower than the window, never negative.
TwipsSize MagnifiedPicture(TwipsSize window);

}  // namespace threebody
