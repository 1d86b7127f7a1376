#pragma once
// The six view windows as data: names, captions, pictures, merge rules, message texts and the
// menu captions in which they differ.

#include <array>
#include <optional>

#include "planetsystem/draw/pane_view.h"
#include "planetsystem/draw/titles.h"
#include "planetsystem/model/tick.h"

namespace planetsystem {

struct PaneTraits {
    Frame frame = Frame::Helio;
    SizeSet sizes = SizesView;
    const char* pictureName = "";
    float orbitLimit = 40;
    bool orbitsOnlyUpToScale1000 = false;
    bool starStartMark = true;
    bool scaleIsViewScale = false;
};

// Merge messages; the count texts are followed by the number left and " планет)".
struct MergeTexts {
    const char* pairCount;
    const char* pairOne;
    const char* starCount;
    const char* starOne;
    const char* starAll;
    const char* planetOne;  // null where the window has no geocentric picture
};

struct MenuItemText {
    const char* name;  // null: a separator
    const char* text;
};

// Captions of the menu items that differ between the windows; a null item is absent.
struct MenuTexts {
    const char* print;
    const char* examples;
    const char* traces;
    const char* thick;
    const char* oscul;
    const char* marks;
    const char* sounds;
    const char* reverse;
    const char* increase;
    const char* physics;
    const char* about;
    std::array<MenuItemText, 6> frames;  // the other five windows with one separator
};

struct WindowTraits {
    const char* name;
    std::int16_t frameMode;
    const char* caption;
    int paneCount;
    std::array<PaneTraits, 2> panes;
    std::optional<TwinKind> twin;
    int zoomFirst;  // two-frame windows: the pane zoomed first
    bool secondTakesStarDisc;
    bool activationEnablesGo;  // windows with a geocentric picture
    MergeRule merge;
    MergeTexts texts;
    MenuTexts menu;
    const char* pictureFont;
};

// The six windows in the order of their frame codes 1, 3, 4, 5, 6, 8.
const std::array<WindowTraits, 6>& AllWindowTraits();
const WindowTraits* TraitsOfFrameMode(std::int16_t frameMode);

}  // namespace planetsystem
