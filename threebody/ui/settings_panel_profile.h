#pragma once
// What the parameter panels of the three-body programs say and allow: captions, tips, the
// ranges of the eight entry fields with their formats and messages, the messages of the frame
// and origin choices. The panel's code is one; each program gives its profile, made from the
// framework's base.

#include <QString>

#include <array>
#include <optional>

#include "common/ui/entry_row.h"
#include "common/ui/numeric_entry.h"

namespace threebody {

// The eight entry fields in the order of their rows on the panel.
enum class PanelField { Mass, StarSpeed, Distance, Angle, PlanetSpeed, Direction, HeavyRadius, LightRadius };
inline constexpr int kPanelFieldCount = 8;

// One row: a caption over a units label, the text box and its scroll bar, all at `top` twips;
// an empty caption is a label whose text the panel sets. Besides the entry row's own rules, the
// formats the refresh and the origin change write the box with; empty where that operation
// leaves the box alone.
struct SettingsEntryRow : tessmoor::EntryRow {
    QString refreshFormat;
    QString originFormat;
};

struct LabelItem {
    const char* name;
    int left, top, width, height;
    QString text;
};

struct ChoiceItem {
    const char* name;
    int top;  // twips
    QString text;
};

struct SettingsPanelProfile {
    QString windowCaption;
    int widthTwips, heightTwips;
    int leftTwips, topTwips;

    LabelItem title;            // "Начальная конфигурация" under the preview
    LabelItem framesPrompt;     // above the frame check boxes
    LabelItem parametersTitle;  // over the entry rows
    std::array<ChoiceItem, 3> frameChecks;  // Check_Center, Check_Geo, Check_Helio
    QString okText, okTip, cancelText, cancelTip;
    int doorbellLeft, doorbellTop;  // Picture1, twips
    QString originFrameCaption, originFrameTip;
    std::array<ChoiceItem, 3> originOptions;  // Option_Center, Option_Geo, Option_Helio

    std::array<SettingsEntryRow, kPanelFieldCount> rows;  // by PanelField

    // The distance box: above the largest distance, and nearer a star than allowed.
    double maxDistance;
    double minStarDistance;
    tessmoor::EntryMessage distanceTooFar;
    tessmoor::EntryMessage distanceTooNear;
    QString distanceFormat;
    // A distance taken into the run's record beyond this clears PreRunFlag (no pre-run for a
    // start far outside the pair); none: the panel never touches the flag.
    std::optional<double> noPreRunBeyond;

    QString distanceCaptionLight;   // Label_Distance with the light body as origin
    QString distanceCaptionCentre;  // with the centre of mass
    QString distanceCaptionStar;    // with the heavy body
    QString unitsCaption;           // Label_Units as the panel is loaded
    // The preview draws the light body with its cross arms and rays, or else as a plain disc.
    bool previewLightBodyRays;

    // The light star as origin needs at least this mass ratio.
    double minLightOriginRatio;
    tessmoor::EntryMessage lightOriginRefused;

    QString framesTitle;
    QString tooManyFrames;
    QString noFrame;

    // The accept refused inputs that cannot start a run (only values that bypassed the boxes'
    // validation can be such).
    tessmoor::EntryMessage inputsUnusable;

    QString osculText;  // Mnu_Oscul
    // The Options menu ends with the submenu of the time marks per revolution; a program
    // without it adds its own marks item.
    bool marksPerRevolutionMenu;
    // The Help menu holds the how-to item and the physics item; without them the menu title
    // Mnu_Help is itself the item that opens the how-to topic.
    bool helpItems;
    int howToHelpTopic;
    int physicsHelpTopic;
};

// The panel every program on the framework starts from: its width, the rows' controls, places,
// bars, ranges and formats, and the texts that name no body. A program states over it its
// caption and place, the rows' captions, tips and the messages that name its bodies, its frame
// and origin choices, its distance limits and texts, and the switches.
SettingsPanelProfile ThreeBodyPanelProfile();

// The row of `field` in `p`.
SettingsEntryRow& ProfileRow(SettingsPanelProfile& p, PanelField field);
// The row's captions (an empty caption or units keeps the one there) and tip.
void SetRowTexts(SettingsEntryRow& row, const QString& caption, const QString& units, const QString& tip);
// The message the row's box shows on either side of its range.
void SetRowMessage(SettingsEntryRow& row, const tessmoor::EntryMessage& message);

}  // namespace threebody
