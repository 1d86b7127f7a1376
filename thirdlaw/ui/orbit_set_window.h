#pragma once
// The four orbit-set windows of sarnith (Form_CPsim, Form_CPseq, Form_ARsim, Form_ARseq): one
// class driven by the window's kind. Each runs its list of orbits together or one after
// another beside the reference body, draws into its picture, and edits its list on the hidden
// input panel.

#include <QWidget>

#include <functional>
#include <memory>

#include "common/core/uniform_random.h"
#include "thirdlaw/draw/orbit_set_figure.h"
#include "thirdlaw/model/orbit_set_run.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QScrollBar;

namespace tessmoor {
class AppContext;
class PictureBox;
class ViewTimer;
class WindowBehaviours;
}  // namespace tessmoor

namespace thirdlaw {

class OrbitSetPanel;

// What the orbit-set windows share with the rest of the program: its option flags, its star
// generator, the way back to the main window and the command-line number it was started with.
struct OrbitSetLinks {
    tessmoor::Flag* TracesFlag = nullptr;
    tessmoor::Flag* DarkSkyFlag = nullptr;
    tessmoor::Flag* StarsFlag = nullptr;
    tessmoor::Flag* BrightPointFlag = nullptr;
    tessmoor::UniformRandom* Random = nullptr;
    std::function<void()> ShowMainWindow;
    int CommandLineNumber = 0;  // 0 when the program was started without one
};

// The command-line number that opens an orbit-set window: 1 to 5, else 0.
int OrbitSetCommandNumber(const QStringList& arguments);
// The window the command-line number opens (1 and 4 CPsim, 2, 3 and 5 ARsim), if any.
std::optional<OrbitSetKind> WindowOfCommandNumber(int number);

class OrbitSetWindow : public QWidget {
public:
    OrbitSetWindow(tessmoor::AppContext& ctx, OrbitSetKind kind, OrbitSetLinks links, QWidget* parent = nullptr);
    ~OrbitSetWindow() override;

    OrbitSetKind kind() const { return run_.Kind; }

    // Shows the window from the main window or the command line: its load at the first
    // showing (and after its close box unloaded it), then its activation.
    void open();
    // "Закрыть": ends the program when the command line opened this window, else pauses the
    // run, hides the window and shows the main window.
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
    tessmoor::ViewTimer& timer() { return *timer_; }
    tessmoor::WindowBehaviours& behaviours() { return *behaviours_; }
    int lineWidth() const { return scene_.LineWidth; }

    QWidget& body() { return *body_; }
    // For the panel: the list it edits, and the mode it chose (ARsim).
    OrbitList& orbitList() { return run_.List; }
    void setSequentialMode(bool sequential) { sequentialMode_ = tessmoor::AsFlag(sequential); }
    bool sequentialMode() const { return tessmoor::IsSet(sequentialMode_); }
    // Accepting the panel ("Ok").
    void acceptPanel();
    // Opening the panel from "Ввод".
    void openPanel();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build();
    void buildMenus();
    void load();
    void activate();
    void pause();
    void start();
    void setUpRun();
    void setGoCaption(const QString& text);
    void setRestartCaption(const QString& text);
    void showTime();
    void showTime(float t);
    void showOrbitValues();
    void applySky();
    void syncOptionMarks();
    void endRevolution();
    void switchSkyFromMenu();
    void layoutForSize();
    int twipsX(double twips) const;
    int twipsY(double twips) const;

    tessmoor::AppContext& ctx_;
    OrbitSetLinks links_;
    OrbitSetRun run_;
    OrbitSetScene scene_;
    tessmoor::Flag sequentialMode_ = tessmoor::kFalse;
    bool loaded_ = false;
    bool resizing_ = false;

    QMenuBar* menuBar_ = nullptr;
    QWidget* body_ = nullptr;
    QPushButton* goButton_ = nullptr;
    QPushButton* restartButton_ = nullptr;
    QScrollBar* speedBar_ = nullptr;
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
    tessmoor::ViewTimer* timer_ = nullptr;
    tessmoor::WindowBehaviours* behaviours_ = nullptr;
};

// The captions the windows show.
const char* OrbitSetCaption(OrbitSetKind kind);
const char* OrbitSetObjectName(OrbitSetKind kind);

}  // namespace thirdlaw
