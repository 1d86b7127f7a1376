#pragma once
// The four orbit-set windows of sarnith (Form_CPsim, Form_CPseq, Form_ARsim, Form_ARseq): one
// class driven by the window's kind. Each runs its list of orbits together or one after
// another beside the reference body, draws into its picture, and edits its list on the hidden
// input panel.

#include <functional>
#include <memory>

#include "common/core/uniform_random.h"
#include "thirdlaw/draw/orbit_set_figure.h"
#include "thirdlaw/model/orbit_set_run.h"
#include "thirdlaw/ui/orbit_set_windows.h"

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace tessmoor {
class AppContext;
class PictureBox;
class RunWindowKit;
class ViewTimer;
}  // namespace tessmoor

namespace thirdlaw {

class OrbitSetPanel;

class OrbitSetForm final : public OrbitSetWindow {
public:
    // The window's load: the program then places it, shows it and activates it.
    OrbitSetForm(OrbitSetKind kind, OrbitSetHost& host);
    ~OrbitSetForm() override;

    OrbitSetKind kind() const { return run_.Kind; }

    // The activation, each time the program shows the window: palette, full redraw and set-up.
    void activateOrbitSet() override;
    // "Закрыть" and the frame's close box: pauses the run, then the program ends or shows the main
    // window again.
    void closeWindow();

    // The window's operations.
    void go();
    void restart();
    void tick();
    void redrawOrbitSet();
    void applyExample(OrbitExample example);
    bool isRunning() const { return tessmoor::IsSet(run_.RunningFlag); }

    const OrbitSetRun& run() const { return run_; }
    const OrbitSetScene& scene() const { return scene_; }
    tessmoor::PictureBox& picture() { return *picture_; }
    OrbitSetPanel& panel() { return *panel_; }
    tessmoor::ViewTimer& timer();
    tessmoor::RunWindowKit& kit() { return *kit_; }
    int lineWidth() const { return scene_.LineWidth; }

    QWidget& body() { return *body_; }
    // For the panel: the list it edits, and the mode it chose (ARsim).
    OrbitList& orbitList() { return run_.List; }
    void setSequentialMode(bool sequential) { sequentialMode_ = tessmoor::AsFlag(sequential); }
    // Accepting the panel ("Ok").
    void acceptPanel();
    // Opening the panel from "Ввод".
    void openPanel();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void buildMenus();
    void load();
    void pause();
    void start();
    void setUpRun();
    void setGoCaption(const QString& text);
    void setRestartCaption(const QString& text);
    void showTime();
    void showTime(double t);
    void showOrbitValues();
    void applySky();
    void syncOptionMarks();
    void endRevolution();
    void switchSkyFromMenu();
    void layoutForSize();

    tessmoor::AppContext& ctx_;
    OrbitSetHost& host_;
    PeriodLawShared& shared_;
    bool ratioLabelsPending_ = false;
    OrbitSetRun run_;
    OrbitSetScene scene_;
    tessmoor::Flag sequentialMode_ = tessmoor::kFalse;
    bool loaded_ = false;

    QWidget* body_ = nullptr;
    QLabel* timeLabel_ = nullptr;  // ARsim's Label_time; the printed time elsewhere
    QLabel* printedSpeed_ = nullptr;
    QLabel* printedAxis_ = nullptr;
    QLabel* printedPeriod_ = nullptr;
    QCheckBox* backgroundBox_ = nullptr;
    QAction* darkItem_ = nullptr;
    QAction* starsItem_ = nullptr;
    QAction* headItem_ = nullptr;
    QAction* autoItem_ = nullptr;
    tessmoor::PictureBox* picture_ = nullptr;
    OrbitSetPanel* panel_ = nullptr;
    tessmoor::RunWindowKit* kit_ = nullptr;
};

// The caption of each window.
const char* OrbitSetCaption(OrbitSetKind kind);

}  // namespace thirdlaw
