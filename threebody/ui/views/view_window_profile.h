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

// The items of the Options menu before its separator, in the order a window lists them: the
// display options and the time marks.
enum class OptionItem { Dark, Stars, Head, Oscul, Traces, Thick, Marks };
inline constexpr std::size_t kOptionItemCount = 7;

// The time marks item: a submenu of marks per revolution (Mnu_m0 ... Mnu_m12), or one item
// with a check mark that switches the marks on and off, which the program's window handles.
enum class TimeMarksItem { PerRevolutionSubmenu, Toggle };

struct ViewWindowProfile {
    QString caption;
    QString goTip;  // Command_Go's tool tip
    QString examplesText;
    std::array<OptionItem, kOptionItemCount> optionOrder;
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

    // Texts that differ between the programs; the defaults are quessel's.
    QString viewMenuText = QStringLiteral("В&ид");
    QString starsText = QStringLiteral("&Звезды на небе");
    QString osculText = QStringLiteral("&Оскул. орбита");
    QString thickText = QStringLiteral("&Жирные следы");
    QString increaseText = QStringLiteral("&Увеличение");
    QString decreaseText = QStringLiteral("У&меньшение");

    // Where a window's handlers differ from the usual ones.
    // The view's start stops after the scale unless the orientation changed or new parameters
    // came, and then leaves the time step as it is.
    bool viewStartStopsUnlessChanged = false;
    // The zoom items redraw the wanted magnified windows that are shown, instead of writing the
    // new magnification into their captions and titles.
    bool zoomRedrawsAuxWindows = false;
    // The restart redraws the wanted magnified windows shown or not (which shows the heavy-star
    // window).
    bool restartRedrawsHiddenAuxWindows = false;
    // The light-star window's item shows and redraws that window without fitting it anew.
    bool lightItemKeepsZoom = false;
};

struct MagnifiedWindowProfile {
    const char* form;
    const char* picture;
    QString caption;                         // until the first redraw writes the magnification
    int leftTwips, topTwips, widthTwips, heightTwips;  // the design placement
    double screenLeft, screenTop;            // first placement, fractions of the screen
    QString closeText;
    // The right button pops the context menu up over the window itself too, not only over its
    // picture.
    bool contextMenuFromWindow = false;
};

struct ViewsProfile {
    std::array<ViewWindowProfile, view::Count> windows;  // by ViewIndex
    QString counterCaption;                                // Label3, before the counter
    int howToHelpTopic;
    int physicsHelpTopic;
    MagnifiedWindowProfile light;  // Form_Geo
    MagnifiedWindowProfile heavy;  // Form_Hel
    TimeMarksItem timeMarksItem = TimeMarksItem::PerRevolutionSubmenu;
    // The erase command draws the magnified windows' osculating orbits only while the run goes.
    bool eraseOrbitsOnlyWhileRunning = true;
};

// The views every program on the framework starts from: the how-to help topic and the two
// magnified windows' forms, pictures, placements and close items. A program states over it its
// six windows, the counter's caption, the physics topic, the magnified windows' captions and
// the switches.
ViewsProfile ThreeBodyViewsProfile();

// The items of the other views in the window of `viewIndex`, captioned `texts` in the window's
// order: a single-frame window lists the two other single frames, a separator and the three
// two-pane views; a two-pane window the three single frames, a separator and the two other
// two-pane views.
std::vector<MenuEntry> FrameItems(int viewIndex, const std::array<QString, 5>& texts);

// The view a View-menu item opens (Mnu_Helio, Mnu_Planeto, Mnu_Center, Mnu_HelioCenter,
// Mnu_HelioGeo, Mnu_CenterGeo); -1 for any other name.
int ViewOfMenuItem(const char* name);

}  // namespace threebody
