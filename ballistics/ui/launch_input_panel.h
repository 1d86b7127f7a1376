#pragma once
// The launch input panel `Panel_Settings` over the top-left corner of the main picture: the
// launch being entered (place, height, speed, direction, drag) and the atmosphere's height,
// each in a box paired with a scroll bar, the elements of the entered orbit, the launch list
// with Add, Remove, Default, Rescale and Ok, the unit options and the launch-mode and
// autoscaling check boxes. Values show in natural units (planet radius, local circular speed,
// low-orbit period) or in km, km/s and hh:nn:ss.
//
// What the boxes hold is the panel's draft (the launch being entered and the atmosphere's
// height): the run's record takes it only when a command's checks passed (Ok, Add, Rescale, or a
// command from outside the panel), so that a running flight, the pictures and the magnifier read
// accepted values only. Hidden by the program, the panel drops its draft: shown again, it shows
// the record.

#include "ballistics/model/ballistic_state.h"
#include "common/ui/entry_row.h"
#include "common/ui/list_panel.h"

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QRadioButton;
class QScrollBar;

namespace ballistics {

// What the panel asks of its window.
struct LaunchPanelHost {
    std::function<void()> accept;             // Ok: hide, rescale, redraw, prepare, auto start
    std::function<void()> launchModeChanged;  // the check box set SequentialFlag
    std::function<void()> autoscaleChanged;   // the check box set AutoscaleFlag
    std::function<void()> timeMarksChanged;   // the default list switched the marks off
    std::function<void(int)> helpTopic;       // the window's help topic
    std::function<void()> shownOrHidden;      // the panel was shown or hidden
};

// The values the boxes edit, as typed and read back.
struct LaunchPanelDraft {
    EnteredLaunchRecord launch;
    double atmosphereHeight = 0.02;
};

// The rows of the panel, in the order of their scroll bars' refill.
enum class PanelRow { Place, Height, Direction, Speed, Drag, Atmosphere };

class LaunchInputPanel : public tessmoor::ListPanel {
public:
    LaunchInputPanel(tessmoor::AppContext& ctx, BallisticModel& model, LaunchPanelHost host, QWidget& parent);
    // The window is going: the panel's last hide, as the window's widgets are destroyed, tells
    // it nothing.
    void forgetHost() { host_ = {}; }
    ~LaunchInputPanel() override;

    // The list's rows, the boxes, labels and scroll bars rewritten from the model in the
    // chosen units.
    void RefillLaunchList();
    // The default list of five launches (not redrawn).
    void LoadDefaults();
    // The check boxes and unit options set from the model's flags, without running their
    // clicks.
    void MirrorFlags();
    // The elements of the entered orbit in the element labels.
    void ShowEnteredOrbitElements();

    // The draft into the run's record, with the drag ceiling that derives from the height.
    void takeDraft();
    // The draft brought back to the record's values and the boxes rewritten from them, as the
    // panel's opening does.
    void dropDraft();
    const LaunchPanelDraft& draft() const { return draft_; }

    bool enteredLaunchPending() const { return pending_; }
    tessmoor::NumericEntry& entry(PanelRow row) { return *rows_[static_cast<std::size_t>(row)].entry; }
    QScrollBar& bar(PanelRow row) { return *rows_[static_cast<std::size_t>(row)].bar; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void build();
    // Ok and Rescale's end: the draft taken, then the window's accept.
    void accept();
    void buildRow(PanelRow row);
    void changed(PanelRow row, const QString& text);
    // What follows from the row's value in the draft: the orbit's elements, a label, the mark of
    // a launch not yet added.
    void followValue(PanelRow row);
    // The text the row's bar writes at `position`, in the chosen units.
    QString textOfBar(PanelRow row, int position) const;
    void validate(PanelRow row);
    // A value above its limit is held there: the bar moves to its end, and a bar that stands
    // there already writes its text all the same.
    void holdAtLimit(PanelRow row);
    void holdSpeedAtLimit();
    // The km/s box shows the kept speed, which is not read back, after a new height.
    void showSpeedInKmS();
    // The box written with the natural `value` shown in the chosen units.
    void writeBox(PanelRow row, double value, const char* pattern);
    // The box shows the draft's `value` in the present units: it stands for that value, every
    // digit, while its text is the one shown, keys typed and erased included.
    void showBox(PanelRow row, double value, const char* pattern);
    // 1 in natural units; else the row's unit (6370 km, or one local circular speed in km/s).
    double unitScale(PanelRow row) const;
    void markPending();
    void add();
    void remove();
    void rescale();
    void setUnits();
    QString format(double value, const char* pattern) const;
    bool natural() const;
    double localCircularKmS() const;  // km/s of one local circular speed at the entered height

    BallisticModel& model_;
    LaunchPanelHost host_;
    LaunchPanelDraft draft_;
    bool pending_ = true;
    bool refilling_ = false;  // the boxes being written from the values: nothing is read back

    std::array<tessmoor::PlacedEntryRow, 6> rows_{};
    QLabel* labelHeight_ = nullptr;
    QLabel* labelVelocity_ = nullptr;
    QLabel* labelAtmosphere_ = nullptr;
    QLabel* labelMajor_ = nullptr;
    QLabel* labelApogee_ = nullptr;
    QLabel* labelPerigee_ = nullptr;
    QLabel* labelPeriod_ = nullptr;
    QLabel* labelPeriodUnits_ = nullptr;
    QRadioButton* natural_ = nullptr;
    QRadioButton* si_ = nullptr;
    QCheckBox* sequential_ = nullptr;
    QCheckBox* autoscaling_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* rescale_ = nullptr;
    QPushButton* default_ = nullptr;
};

}  // namespace ballistics
