#pragma once
// A window that runs a simulation, whatever its program: the controls of its tool row and menus
// that its run commands reach (Start/Pause, the counter, the speed bar, the timer, the hidden
// context menu, the step items), whether the run goes, whether the window has been placed, and
// the help topic F1 opens. The window builds the controls; minimising it while it runs pauses
// the run through its own ToggleRun.

#include <QMainWindow>

#include "common/core/model_basics.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;

namespace tessmoor {

class ViewTimer;

class RunWindow : public QMainWindow {
public:
    bool running() const { return IsSet(runningFlag_); }
    bool placed() const { return placed_; }
    int helpContext() const { return helpContext_; }
    ViewTimer& timer() { return *timer_; }

    // Start and pause: the Start/Pause button's command.
    virtual void ToggleRun() = 0;

protected:
    RunWindow() = default;

    void changeEvent(QEvent* event) override;

    QPushButton* go_ = nullptr;
    QLabel* years_ = nullptr;  // the counter of years or revolutions
    QScrollBar* speed_ = nullptr;
    ViewTimer* timer_ = nullptr;
    QMenu* context_ = nullptr;
    QAction* increase_ = nullptr;
    QAction* decrease_ = nullptr;
    Flag runningFlag_ = kFalse;
    bool placed_ = false;
    int helpContext_ = 0;
};

}  // namespace tessmoor
