#pragma once
// lindaro's parameter panel Form_Settings: the shared panel with lindaro's profile, its own
// versions of the activation, origin change, distance check and preview, and the
// controls only it has: the choice of the units of the satellite's speed about the planet
// (Frame_Units, shown over the radius rows while the speed box or bar has the focus) and the
// time marks item.

#include "threebody/lindaro/model/lindaro_sim.h"
#include "threebody/lindaro/ui/lindaro_panel_profile.h"
#include "threebody/ui/settings_panel.h"

class QGroupBox;

namespace threebody {

class LindaroSettingsPanel final : public SettingsPanel {
public:
    LindaroSettingsPanel(ViewsHost& host, ViewsPort& views, LindaroSim& sim, QWidget* parent = nullptr);

    // The shared activation, and the units options from the panel's draft.
    void Activate() override;
    // The centre of mass and the star hide Frame_Units; the planet is never refused.
    void ConvertInputOrigin(int clickedOrigin) override;
    // The shared reading, and Label_Units (ShowOriginUnits).
    void ReadOriginOptions() override;
    // Above 3.5: 3.5 with the bar at its end. About the planet or the star, below that body's
    // radius: raised to the radius. Each with its message; no other lower limit.
    void ValidateDistanceInput() override;

    // A click of Option_Velgeo (`satelliteUnits` its new value) or of Option_Velhelio (the
    // opposite of its value): the flag and Label_Units; the stored speed is not converted.
    void SelectVelocityUnits(bool satelliteUnits);
    // Mnu_Marks: TimeMarksFlag from the item's new check mark.
    void ToggleTimeMarks(bool on);

protected:
    void OnBoxChanged(PanelField field, const QString& text) override;
    // The shared showing, and the units options and Label_Units from the record.
    void dropDraft() override;
    // The focus entering one of the twelve entry controls of the speed, mass, planet speed,
    // distance, angle and direction rows shows or hides Frame_Units.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildUnitsFrame();
    void BuildMarksItem();
    // Frame_Units shown when the satellite's speed gets the focus about the planet and the units
    // may be chosen; hidden when another of the rows gets it.
    void ShowVelocityUnitsChoice(PanelField focused);
    // The units options from the units the draft's speed is read in.
    void ShowUnitsOptions();
    // Label_Units as an origin change writes it: the satellite's units only about the planet.
    void ShowOriginUnits();

    // lindaro's fields of the panel's draft, and of the run's record.
    LindaroSim& draftLindaro() { return static_cast<LindaroSim&>(draftSim()); }
    LindaroState& own() { return draftLindaro().lindaro(); }
    LindaroState& recordOwn() { return sim_.lindaro(); }

    LindaroSim& sim_;
    const LindaroPanelTexts& texts_;
    QGroupBox* unitsFrame_ = nullptr;
    QRadioButton* optionPlanetUnits_ = nullptr;
    QRadioButton* optionSatelliteUnits_ = nullptr;
};

}  // namespace threebody
