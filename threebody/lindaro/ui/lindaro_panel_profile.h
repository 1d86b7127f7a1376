#pragma once
// What lindaro's parameter panel says and allows: the profile of the framework's panel (the
// star, the planet and the satellite), and the texts of the controls and operations only
// lindaro's panel has (the satellite's speed units, the distance held at the radius of the body
// it is entered about, the time marks item).

#include <QString>

#include "threebody/ui/settings_panel_profile.h"

namespace threebody {

struct LindaroPanelTexts {
    // Frame_Units, shown over the radius rows while the units may be chosen.
    QString unitsFrameCaption, unitsFrameTip;
    ChoiceItem planetUnitsOption;     // Option_Velhelio
    ChoiceItem satelliteUnitsOption;  // Option_Velgeo
    // Label_Units as the units options set it, and as the origin change sets it (two spellings).
    QString chosenSatelliteUnits, chosenPlanetUnits;
    QString originSatelliteUnits, originPlanetUnits;
    // A distance below the radius of the planet or the star it is entered about: the text before
    // the radius, the radius's format, the text after it, the titles.
    QString nearPlanetText, nearStarText, radiusFormat, nearBodyTail;
    QString nearPlanetTitle, nearStarTitle;
    QString marksText;  // Mnu_Marks
};

const SettingsPanelProfile& LindaroPanelProfile();
const LindaroPanelTexts& LindaroPanelOwnTexts();

}  // namespace threebody
