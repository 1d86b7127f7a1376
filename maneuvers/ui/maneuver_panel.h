#pragma once
// The input panel of pellizo's main window (Panel_Settings), lying over the orbit picture: the
// station's height, the largest height shown, the atmosphere and the air resistance, the units,
// and the size, time and direction of the maneuvers that Add puts into the list. Every numeric
// box is paired with a scroll bar and a label showing the value in the other units.

#include <functional>
#include <optional>
#include <vector>

#include "common/ui/entry_row.h"
#include "common/ui/list_panel.h"
#include "maneuvers/model/maneuver_state.h"
#include "maneuvers/ui/panel_rules.h"

class QLabel;
class QRadioButton;
class QScrollBar;

namespace maneuvers {

// The panel's values as typed and not yet taken by the flight, in natural units: the heights,
// the air and the impulse being entered. The boxes, their labels, the rows and Add read them; the
// record takes them only through a commit (takeDraft).
struct PanelDraftValues {
    double InitialHeight = 1;
    double MaxHeight = 1;
    double AtmosphereHeight = 0;
    double DragCoefficient = 0;
    double DeltaV = 0;
    // The teacher changed the impulse's box (typed, the bar moved) to another value than the one
    // it showed: the maneuver being entered takes it. Shown by the panel, it is the list's last
    // impulse, which the flight never flies.
    bool deltaVChosen = false;
};

// What the panel asks of its window.
struct PanelActions {
    std::function<void()> accept;        // OK
    std::function<void()> loadDefaults;  // "Предуст.": the default list and parameters, restarted
};

class ManeuverPanel : public tessmoor::ListPanel {
public:
    ManeuverPanel(tessmoor::AppContext& ctx, ManeuverShared& s, QWidget& parent, PanelActions actions);

    // Writes the panel from the record's values (the default loader, an applied example, a panel
    // shown again after the program hid it): the draft, the boxes, the bars and every label.
    void dropDraft();
    const PanelDraftValues& draft() const { return draft_; }
    // The draft goes into the record, with what the record derives from it (the Earth's radius,
    // the air's reach): the panel's Ok after its checks, or a command from outside the panel once
    // every check passed.
    void takeDraft();
    // Whether the draft's heights or air differ from the record's: taken, they need the flight
    // restarted.
    bool draftChangesTheFlight() const;
    // The direction option shows `direction` (the current maneuver's, which opening the panel
    // takes from it).
    void showDirection(int direction);
    // Opening from "Вв&од": shown, the selection cleared, Add reads "Добавить".
    void open();
    // The rows of the list from the model, in the present units.
    void refreshRows();

    void add();
    void remove();
    void clear();
    void setUnits(bool natural);

    // OK's check of the atmosphere, on the draft: false (with the message, h0 moved to 2H and the focus on the
    // height box) when the station flies lower than twice the atmosphere's height.
    bool stationClearsAtmosphere();

    tessmoor::NumericEntry& entry(PanelInput input);
    QScrollBar& bar(PanelInput input);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Input;
    void build();
    Input& inputOf(PanelInput input);
    void makeInput(PanelInput input, tessmoor::EntryRow row, int top);
    // The text the input's bar writes at `position`, in the present units.
    QString barText(PanelInput input, int position) const;
    // The draft's value of a barred input (the drag coefficient for one without).
    double& draftValue(PanelInput input);
    // The box shows the draft's value in the present units, in its bar's pattern, and stands for
    // it; its bar is moved to it.
    void showDraftInUnits(PanelInput input);
    void textChanged(PanelInput input, const QString& text);
    void atmosphereFollowsHeight();
    void deltaVFollowsHeight();
    void validate(PanelInput input);
    void validateHeight();
    void validateTime();
    void applyValidation(PanelInput input, const Validation& v);
    void setBarQuietly(PanelInput input, int position);
    void heightBarLeft();
    // Moves the station's height up to the lowest the height bar gives whose height clears `times`
    // the atmosphere's, both in the atmosphere's unit.
    void raiseHeightToClearAtmosphere(double times);
    // Whether the station's height is at least `times` the atmosphere's, both in the atmosphere's unit.
    bool stationHeightClears(double times) const;
    void chooseDirection(int direction);
    bool natural() const;
    bool comma() const;
    bool draftDrags() const;
    std::optional<std::int32_t> typedStep();

    ManeuverShared& s_;
    PanelDraftValues draft_;
    // The panel writes its boxes itself (the fill, the impulse's km/s following the height).
    bool writing_ = false;
    // The impulse the panel showed from the record: a box brought back to it chooses none.
    double deltaVShown_ = 0;
    PanelActions actions_;
    struct Input {
        PanelInput kind;
        tessmoor::PlacedEntryRow row;  // its units label shows the value in the other units
    };
    std::vector<Input> inputs_;
    QLabel* velocityLabel_ = nullptr;
    QRadioButton* natural_ = nullptr;
    QRadioButton* si_ = nullptr;
    QRadioButton* directions_[4] = {};
};

}  // namespace maneuvers
