#pragma once
// Form_Input, morvane's initial-configuration panel: the seven entry rows of the planet about to
// be added (and the star's radius), the planet list with Add, Remove, Up and Clear, the preview
// of the configuration, the frame check boxes, and OK, which starts the chosen view window.
//
// The panel is a view of the simulation record: it keeps no planet of its own. The seven rows are
// its draft: what is typed stays in the panel until a command takes it (OK, Add, Close, Примеры,
// or a command of another window whose check passed); hidden by the program, the panel drops
// what was typed and shows the record again. It is loaded once and then shown and hidden by the
// program; its activation runs when the program shows it (ShowPanel), never from a Qt
// activation event.

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "planetsystem/draw/input_preview.h"
#include "planetsystem/model/planetary_sim.h"
#include "planetsystem/ui/host.h"
#include "planetsystem/ui/input_panel_fields.h"

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QMenuBar;
class QPushButton;

namespace tessmoor {
class AppContext;
class NumericEntry;
class PictureBox;
}  // namespace tessmoor

namespace planetsystem {

inline constexpr int kInputPanelHelpTopic = 98;

class InputPanel : public QWidget {
public:
    // `showExamples` is the panel's Examples command: the example manager, shown without
    // blocking.
    InputPanel(MorvaneHost& host, std::function<void()> showExamples, QWidget* parent = nullptr);
    ~InputPanel() override;

    // Shows the panel in the normal window state, in front, and runs its activation.
    void ShowPanel();
    // The activation: Up disabled, the list and the seven rows from the record, the preview
    // refitted and drawn, the view window of FrameMode hidden and its frame boxes ticked.
    void ActivateInputPanel();
    // The list, the boxes, the preview and the frame checks written from the run's record, the
    // draft dropped: what the panel shows beside a view that runs.
    void ShowTheRunsPlanets();
    // Sets the focus on OK (the example manager hands over here).
    void FocusOk();

    // The commands, as their buttons and menu items run them.
    void AddClicked();
    void RemoveClicked();
    void MoveUpClicked();
    void ClearClicked();
    void AcceptConfiguration();
    void CloseClicked();
    // A click on a list row (selection) and a double click (LoadPlanetIntoFields).
    void ListClicked();
    void LoadPlanetIntoFields();

    // Redraws the preview from the record.
    void RedrawPreview();

    bool ListReordered() const { return listReordered_; }
    // The rows' values as the boxes stand for them: what the record takes at a commit.
    const PlanetEntry& Draft() const { return draft_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Building (input_panel_form.cpp).
    void BuildForm();
    void BuildEntryRows();
    void BuildMenus();

    // Entry rows (input_panel_entries.cpp).
    double& FieldValue(InputField field);
    // The record takes the rows typed since the record was last shown; the listed planets keep
    // their size relative to the star when its radius changes.
    void takeDraft();
    // The rows show the record's values again, and nothing typed is left to take.
    void dropDraft();
    tessmoor::NumericEntry& Entry(InputField field) { return *entries_[static_cast<int>(field)]; }
    void OnBoxChanged(InputField field);
    void ValidateField(InputField field);
    void ValidateAngle(InputField field);
    // Bar from the value (held within its range), the value put back after the bar's own
    // write, then the box written with `format`.
    void ShowField(InputField field, double value, const QString& format);
    void ShowUnperturbedOrbit();
    void ArmAdd();

    // List, preview and accept (input_panel_list.cpp).
    void FillPlanetList();
    void ScalePreview();
    void ReadFrameChecks();
    void TickFrameChecks(int frameMode);
    int SelectedRow() const;
    void ShowAllFields();
    void InfoBox(const QString& text, const QString& title);

    PlanetarySim& sim() { return host_.sim(); }

    MorvaneHost& host_;
    std::function<void()> showExamples_;
    PreviewLayout layout_;

    // The rows' values as typed, and which of them were typed since the record was shown: a
    // take writes only those, so that a record changed meanwhile (an example applied while the
    // panel stays open) keeps what nobody typed.
    PlanetEntry draft_{};
    std::array<bool, kInputFieldCount> typed_{};

    bool addArmed_ = false;
    bool listReordered_ = false;

    QMenuBar* menuBar_ = nullptr;
    QWidget* client_ = nullptr;
    tessmoor::PictureBox* preview_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* commandOk_ = nullptr;
    QPushButton* commandAdd_ = nullptr;
    QPushButton* commandRemove_ = nullptr;
    QPushButton* commandMoveUp_ = nullptr;
    QPushButton* commandClear_ = nullptr;
    QCheckBox* checkCenter_ = nullptr;
    QCheckBox* checkHelio_ = nullptr;
    QCheckBox* checkGeo_ = nullptr;
    QLabel* labelMajor_ = nullptr;
    QLabel* labelApogee_ = nullptr;
    QLabel* labelPerigee_ = nullptr;
    QLabel* labelPeriod_ = nullptr;
    std::array<tessmoor::NumericEntry*, kInputFieldCount> entries_{};
};

}  // namespace planetsystem
