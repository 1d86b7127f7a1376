#pragma once
// The hidden input panel of an orbit-set window (Panel_Settings): one quantity of a new orbit
// (with the eccentricity in the perihelion windows) with its derived values, the list of the
// window's orbits, and Add, Remove, Default and Ok.
//
// The boxes' text is the panel's draft: only their checks write the edited orbit, and only Add
// puts it into the window's list. Hidden by the program (Ok, a restart, an example, the window
// closed), the panel drops what was typed: shown again, its boxes show the edited orbit.

#include "common/ui/list_panel.h"
#include "thirdlaw/model/orbit_set.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace tessmoor {
class BarGestureOrigin;
class NumericEntry;
}  // namespace tessmoor

namespace thirdlaw {

class OrbitSetForm;

class OrbitSetPanel : public tessmoor::ListPanel {
public:
    OrbitSetPanel(tessmoor::AppContext& ctx, OrbitSetForm& window);

    // The quantity the panel edits: at the first choice, or when it changes, the captions
    // follow and (except in CPseq) the bar takes the quantity's range and start value.
    void chooseQuantity(InputQuantity quantity);
    // A value typed in the open panel's box and not yet checked is one of the quantity it was typed
    // as: checked as that before the teacher's choice of another. False when it was refused.
    bool checkTypedValue();
    InputQuantity quantity() const { return quantity_; }

    // The values the panel would add, and whether Add would act.
    const SetOrbit& editedOrbit() const { return edited_; }
    bool edited() const { return editedFlag_; }

    // Rewrites every row from the window's list, in list order.
    void showRows(const char* periodPattern = "#0.000");

    // Opening from "Ввод": the panel shows itself; Remove is enabled when a row is selected.
    void open();

    void add();
    void remove();
    void loadDefaults();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void build();
    // `bar`'s changes: one of the teacher's gestures that brings it back to where they began gives
    // back the orbit and `entry`'s text of that place; any other change goes to `changed`.
    tessmoor::BarGestureOrigin* followBar(QScrollBar& bar, tessmoor::NumericEntry& entry,
                                          void (OrbitSetPanel::*changed)(int));
    void comeBackTo(const SetOrbit& kept, tessmoor::NumericEntry& entry, const QString& text);
    // The bar stands where the value typed into its box is, its change not run.
    void standBarAt(QScrollBar& bar, double scaled);
    void barChanged(int position);
    void eccentricityBarChanged(int position);
    void validateMain(tessmoor::NumericEntry& entry);
    void validateEccentricity(tessmoor::NumericEntry& entry);
    void followFrom(double value);
    void showDerived();
    // The boxes written from the edited orbit, what was typed in them gone.
    void dropDraft();
    // The main box shows the orbit's value in `pattern`, standing for the value itself.
    void showEditedValue(const char* pattern);
    void markEdited();
    double barFactor() const;
    int twips(double t) const;

    OrbitSetForm& window_;
    OrbitSetKind kind_;
    InputQuantity quantity_ = InputQuantity::speed;
    SetOrbit edited_;
    bool editedFlag_ = false;
    bool settingBar_ = false;
    // Where the teacher's gestures on each bar began, and the orbit made there; a bar's gesture
    // writing its box keeps its origin, every other change of the box's text ends it.
    tessmoor::BarGestureOrigin* mainOrigin_ = nullptr;
    tessmoor::BarGestureOrigin* eccOrigin_ = nullptr;
    bool barGestureWriting_ = false;

    QLabel* inputLabel_ = nullptr;
    QLineEdit* mainBox_ = nullptr;
    QScrollBar* mainBar_ = nullptr;
    QLineEdit* eccBox_ = nullptr;
    QScrollBar* eccBar_ = nullptr;
    QLabel* upLabel_ = nullptr;
    QLabel* upValue_ = nullptr;
    QLabel* leftLabel_ = nullptr;
    QLabel* leftValue_ = nullptr;
    QLabel* rightLabel_ = nullptr;
    QLabel* rightValue_ = nullptr;
    tessmoor::NumericEntry* mainEntry_ = nullptr;
    tessmoor::NumericEntry* eccEntry_ = nullptr;
};

}  // namespace thirdlaw
