#pragma once
// hestrin's main window `Form1`: the run buttons, the speed bar, the time and the four value
// labels, the picture `Picture1`, the hidden input panel `Panel_Settings` and the menus. The
// picture is drawn by BinaryStarFigure; the run is the model's timer work.

#include "common/core/uniform_random.h"
#include "common/ui/run_window_kit.h"
#include "common/ui/window_kit.h"
#include "twobody/hestrin/draw/binary_star_figure.h"
#include "twobody/hestrin/model/binary_star_model.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace tessmoor {
class AppContext;
class LiveDataFile;
class NumericEntry;
class PictureBox;
class PrintDialog;
}  // namespace tessmoor

namespace hestrin {

class BinaryRelativeWindow;

inline constexpr int kHelpTopic = 7;

tessmoor::RunWindowConfig binaryStarBehaviourConfig();

class BinaryStarWindow : public QMainWindow {
public:
    BinaryStarWindow(tessmoor::AppContext& ctx, BinaryStarShared& shared);
    ~BinaryStarWindow() override;

    // The printing this window draws for and writes the rows of; both outlive the window's use.
    void setPrinting(tessmoor::PrintDialog* dialog, tessmoor::LiveDataFile* dataFile,
                     std::function<void()> printMenu);

    // The window's load: help topic, locale, timer, options and defaults, placement at
    // 5 %/5 % of the screen with 45 % of its width and 85 % of its height.
    void Load(const tessmoor::ScreenTwips& screen = tessmoor::screenSizeTwips());

    // The run (Command_Go, Command_Restart), the full redraw and the timer work.
    void ToggleRun();
    void RestartRun();
    void RestartAndRedraw();
    void Tick();
    // The start doorbell of printing: restart, then run.
    void StartPrintRun();

    // q, v, V and the angle (brought into -180..180) as the panel's boxes hold them: the panel's
    // draft, which the run's record takes only at a commit (the panel's Ok, or a command whose
    // checks of the boxes all passed).
    struct PanelValues {
        double massRatio;
        double relativeSpeed;
        double centreSpeed;
        double angleDeg;
    };

    const PanelValues& panelDraft() const { return draft_; }

    // The panel.
    void ShowInput();
    void AcceptInput();
    void SetDefaultInputs();
    void ToggleCentreFrame();
    // The frame menu's items: the relative window in the frame of star m or of star M.
    void ShowRelativeFrame(bool frameOfM);

    BinaryRelativeWindow& relativeWindow() { return *rel_; }
    BinaryStarRun& run() { return run_; }
    const BinaryStarShared& shared() const { return shared_; }
    bool running() const { return tessmoor::IsSet(run_.Running); }
    tessmoor::RunWindowKit& kit() { return *kit_; }
    tessmoor::PictureBox& picture() { return *picture_; }
    const BinaryStarFigure& figure() const { return *figure_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The picture is the sink of the timer work; a drawing step also writes the data row while
    // the file is open.
    class TickSink final : public BinaryStarSink {
    public:
        explicit TickSink(BinaryStarWindow& w) : w_(w) {}
        void timeMark() override;
        void drawStep() override;
        void runEnded() override;

    private:
        BinaryStarWindow& w_;
    };

    void buildControls();
    void buildPanel(QWidget& client);
    void buildMenus();
    void layoutPicture();
    // A resize, and every change of the window's state: the picture fills the window and the
    // run starts again from its start.
    void restartAfterResize();
    // Every change of the window's state (the kit's stateChanged): the run starts again, and the
    // relative window follows the main window.
    void windowStateChanged();
    void updateInfoLabels();
    void showTime();
    void hidePanel();
    void applyPanel();
    // The panel's boxes and bars written from q, v, V and the angle.
    void showPanelValues();
    PanelValues recordValues() const;
    // The draft into the record, with what the record derives from it.
    void takeDraft();
    // The draft back to the record's values, and the boxes written from them.
    void dropDraft();
    void setFrame(bool centre);
    void validateAngle(tessmoor::NumericEntry& entry);
    void relativeClosed();
    void showRelativeCaption();

    tessmoor::AppContext& ctx_;
    BinaryStarShared& shared_;
    BinaryStarRun run_;
    tessmoor::UniformRandom random_;
    tessmoor::RunWindowKit* kit_ = nullptr;
    tessmoor::PictureBox* picture_ = nullptr;
    QWidget* doorbell_ = nullptr;
    std::unique_ptr<BinaryRelativeWindow> rel_;
    std::unique_ptr<BinaryStarFigure> figure_;
    std::unique_ptr<TickSink> sink_;
    tessmoor::PrintDialog* printDialog_ = nullptr;
    tessmoor::LiveDataFile* dataFile_ = nullptr;
    std::function<void()> printMenu_;

    QLabel* labelTime_ = nullptr;
    QLabel* labelRatio_ = nullptr;
    QLabel* labelRelat_ = nullptr;
    QLabel* labelCenter_ = nullptr;
    QLabel* labelAngle_ = nullptr;
    QGroupBox* panel_ = nullptr;
    PanelValues draft_{};
    tessmoor::NumericEntry* massEntry_ = nullptr;
    tessmoor::NumericEntry* velocityEntry_ = nullptr;
    tessmoor::NumericEntry* velcenEntry_ = nullptr;
    tessmoor::NumericEntry* angleEntry_ = nullptr;
    QRadioButton* optionCenter_ = nullptr;
    QRadioButton* optionArbitrary_ = nullptr;
    QAction* mnuCenter_ = nullptr;
    QAction* mnuCenter2_ = nullptr;
    QAction* mnuHead_ = nullptr;
    bool loaded_ = false;
    // The screen the window was loaded on, in twips, held wide: a screen past 2185 pixels is past
    // 32767 twips. The star field and the drawing step are sized against it.
    tessmoor::ScreenTwips screen_;
};

}  // namespace hestrin
