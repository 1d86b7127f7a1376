/*
 * Ties a window's shared behaviours to its own role functions. The constructor builds the context
 * menu from the configured items, binds each item to its role, installs the menu on the window and
 * adds an F1 shortcut. Menu items, bound actions and F1 all end in run or in the help methods.
 * These call the window's role functions where they are set, pause a running window through its Go
 * before help opens, and keep the current topic in helpTopic_, which F1 also opens.
 */
#include "common/ui/window_behaviours.h"

#include "common/ui/app_context.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QWidget>

namespace tessmoor {

// Parented to the window, so this object and its connections are destroyed with it; the menu is
// the window's child too.
WindowBehaviours::WindowBehaviours(AppContext& ctx, QWidget& window, WindowBehaviourConfig config,
                                   WindowRoles roles)
    : QObject(&window),
      ctx_(ctx),
      window_(window),
      config_(std::move(config)),
      roles_(std::move(roles)),
      contextMenu_(new QMenu(config_.contextMenuCaption, &window)),
      helpTopic_(config_.helpTopic) {
    contextMenu_->setObjectName(config_.contextMenuName);
    for (const ContextItem& item : config_.contextItems) {
        QAction* action = contextMenu_->addAction(item.text);
        action->setObjectName(item.objectName);
        bind(*action, item.role);
    }
    installContextMenu(ctx_, *contextMenu_, {&window_});
    // F1 opens this window's topic, wherever the focus is inside the window.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &window_);
    // The key reaches this window only, never another window of the program.
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, [this] { openHelp(); });
}

void WindowBehaviours::addContextTargets(std::initializer_list<QWidget*> pictures) {
    installContextMenu(ctx_, *contextMenu_, pictures);
}

void WindowBehaviours::bindSpeedBar(QScrollBar& bar, ViewTimer& timer) {
    configureSpeedBar(bar, config_.slowestInterval, config_.speedSmallChange, config_.speedLargeChange,
                      config_.speedValue);
    connectSpeedBar(bar, timer);
}

void WindowBehaviours::bindTimerWork(ViewTimer& timer, TimerVariant variant, std::function<void()> work) {
    // An unset isRunning counts as idle, so the idle behaviour of each variant applies.
    auto running = [this] { return roles_.isRunning && roles_.isRunning(); };
    switch (variant) {
        case TimerVariant::StopsWhenIdle:
            // The timer checks running itself and stops on an idle tick without calling the work.
            timer.setRunning(running);
            timer.setWork(std::move(work));
            timer.setYieldAfterTick(true);
            break;
        case TimerVariant::IdleTickDoesNothing:
            timer.setRunning({});
            // No running test is given to the timer, so it never stops itself; the check moves
            // into the work, and an idle tick is an empty call.
            timer.setWork([running, work = std::move(work)] {
                if (running()) work();
            });
            timer.setYieldAfterTick(false);
            break;
        case TimerVariant::IdleTickDoesNothingYieldsWhenRunning:
            timer.setRunning({});
            timer.setWork([this, running, work = std::move(work)] {
                if (!running()) return;
                work();
                // Events run only after work was done, because an idle tick returns before this
                // line.
                ctx_.processEvents();
            });
            timer.setYieldAfterTick(false);
            break;
    }
}

void WindowBehaviours::pauseIfRunning() {
    // Go toggles the run, so calling it only while running pauses and never starts; with no
    // isRunning or no go, nothing happens.
    if (roles_.isRunning && roles_.isRunning() && roles_.go) roles_.go();
}

void WindowBehaviours::openHelp() { ctx_.showHelp(helpTopic_); }

void WindowBehaviours::showHowToHelp() {
    // The topic stays changed after the help opens, so a later F1 or plain help opens the how-to
    // topic too.
    helpTopic_ = kHowToHelpTopic;
    pauseIfRunning();
    openHelp();
}

void WindowBehaviours::showPhysicsHelp() {
    helpTopic_ = config_.physicsTopic;
    pauseIfRunning();
    openHelp();
}

void WindowBehaviours::showPlainHelp() {
    pauseIfRunning();
    openHelp();
}

void WindowBehaviours::showAbout() { showAboutBox(ctx_); }

void WindowBehaviours::quitProgram() { ctx_.quit(0); }

void WindowBehaviours::run(ContextRole role) {
    // A role the window left unset is skipped instead of called.
    auto call = [](const std::function<void()>& f) {
        if (f) f();
    };
    switch (role) {
        case ContextRole::StartPause: call(roles_.go); break;
        case ContextRole::Restart: call(roles_.restart); break;
        case ContextRole::PhysicsHelp: showPhysicsHelp(); break;
        case ContextRole::PlainHelp: showPlainHelp(); break;
        case ContextRole::Input: call(roles_.input); break;
        case ContextRole::Examples: call(roles_.examples); break;
        case ContextRole::Erase: call(roles_.erase); break;
        case ContextRole::Close: call(roles_.close); break;
        case ContextRole::Quit: quitProgram(); break;
    }
}

void WindowBehaviours::bind(QAction& item, ContextRole role) {
    connect(&item, &QAction::triggered, this, [this, role] { run(role); });
}

void WindowBehaviours::bindHowToHelp(QAction& item) {
    connect(&item, &QAction::triggered, this, [this] { showHowToHelp(); });
}

void WindowBehaviours::bindAbout(QAction& item) {
    connect(&item, &QAction::triggered, this, [this] { showAbout(); });
}

void showRunCaption(QPushButton& go, bool running) {
    // The captions are UTF-8 char arrays, so they pass through fromUtf8.
    go.setText(QString::fromUtf8(running ? kPauseCaption : kGoCaption));
}

}  // namespace tessmoor
