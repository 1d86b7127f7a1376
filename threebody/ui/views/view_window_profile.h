#pragma once
// What the six main view windows and the two magnified windows say: captions, tips, the texts
// and order of the menu items that differ between the windows, the restart limit of each
// window's tick counter. The window code is one; each program gives its profile.

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

#include "threebody/model/step_counts.h"
#include "threebody/model/three_body_state.h"

namespace threebody {

// A menu item: its object name and caption; no name stands for a separator.
struct MenuEntry {
    const char* name = nullptr;
    QString text;
};

// The display options of the Options menu, in the order a window lists them.
enum class OptionItem { Dark, Stars, Head, Oscul, Traces, Thick };

struct ViewWindowProfile {
    QString caption;
    QString goTip;  // Command_Go's tool tip
    QString examplesText;
    std::array<OptionItem, 6> optionOrder;
    QString marksText;
    QString m6Text;
    QString reverseText;
    QString changeText;
    // The single-frame windows' items of the magnified windows (Mnu_Geo, Mnu_Hel) in menu
    // order; none in the two-pane windows.
    std::vector<MenuEntry> auxItems;
    // The submenu of the other views; empty: the items stand in the View menu itself.
    QString framesText;
    std::vector<MenuEntry> frameItems;
    QString howText;
    const char* restartContextName;  // the context menu's restart item
    // The run starts afresh at the end of a revolution once |TickCount| has passed this.
    std::int64_t restartLimit;
    StepLimits steps;  // the step items' factors and limits
};

struct MagnifiedWindowProfile {
    const char* form;
    const char* picture;
    QString caption;                         // until the first redraw writes the magnification
    int leftTwips, topTwips, widthTwips, heightTwips;  // the design placement
    double screenLeft, screenTop;            // first placement, fractions of the screen
    QString closeText;
};

struct ViewsProfile {
    std::array<ViewWindowProfile, view::Count> windows;  // by ViewIndex
    QString counterCaption;                                // Label3, before the counter
    int howToHelpTopic;
    int physicsHelpTopic;
    MagnifiedWindowProfile light;  // Form_Geo
    MagnifiedWindowProfile heavy;  // Form_Hel
};

// quessel's windows.
const ViewsProfile& QuesselViewsProfile();

// The view a View-menu item opens (Mnu_Helio, Mnu_Planeto, Mnu_Center, Mnu_HelioCenter,
// Mnu_HelioGeo, Mnu_CenterGeo); -1 for any other name.
int ViewOfMenuItem(const char* name);

}  // namespace threebody
