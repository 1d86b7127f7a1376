#pragma once
// The behaviours every simulation window repeats, configured per window: the hidden context
// menu and its items, the speed bar and timer, Start/Pause and Restart, the how-to, physics and
// plain help items (which pause a running window and open a topic), F1, the About box, quit
// and close. Each behaviour acts on the window that received the event and calls that window's
// own operation of the role (its Go, its Restart, its input panel, its close).
//
// The option items, thick lines and the dark-sky pair are the window kit's (window_kit.h).

#include "common/ui/window_kit.h"

#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

class QAction;
class QMenu;
class QPushButton;
class QScrollBar;
class QWidget;

namespace tessmoor {

class AppContext;

// The help topic that tells how to use a program; each program has its own physics topic.
inline constexpr int kHowToHelpTopic = 100;

enum class ContextRole {
    StartPause,   // the window's Go
    Restart,      // the window's Restart
    PhysicsHelp,  // pause, then the program's physics topic
    PlainHelp,    // pause, then the window's current topic
    Input,        // the window's input panel
    Examples,     // the window's example sets
    Erase,        // the window's erase (a full redraw of the picture)
    Close,        // the window's close
    Quit          // ends the program
};

// How a window's timer behaves while the window is not running.
enum class TimerVariant {
    StopsWhenIdle,           // an idle tick stops the timer; every tick ends by letting events run
    IdleTickDoesNothing,     // the timer runs on; an idle tick does nothing; no tick lets events run
    IdleTickDoesNothingYieldsWhenRunning  // the timer runs on; only a working tick lets events run
};

struct ContextItem {
    ContextRole role;
    QString objectName;
    QString text;
};

// A window's configuration of the shared behaviours.
struct WindowBehaviourConfig {
    QString contextMenuName = QStringLiteral("Menu_Context");
    QString contextMenuCaption = QStringLiteral("Context Menu");  // never shown
    std::vector<ContextItem> contextItems;
    // The speed bar: its left (slowest) end in milliseconds, its steps and its start value.
    int slowestInterval = 100;
    int speedSmallChange = 5;
    int speedLargeChange = 10;
    int speedValue = 20;
    int helpTopic = 0;     // the topic the window's load sets
    int physicsTopic = 0;  // the program's physics topic
};

// The window's own operations by role. Go toggles the run (so a running window pauses);
// missing roles are never offered by the window's configuration.
struct WindowRoles {
    std::function<void()> go;
    std::function<void()> restart;
    std::function<bool()> isRunning;
    std::function<void()> input;
    std::function<void()> examples;
    std::function<void()> erase;
    std::function<void()> close;
};

class WindowBehaviours : public QObject {
public:
    WindowBehaviours(AppContext& ctx, QWidget& window, WindowBehaviourConfig config, WindowRoles roles);

    const WindowBehaviourConfig& config() const { return config_; }

    // The hidden context menu, built from the configuration; a right button released over the
    // window or one of `pictures` pops it up.
    QMenu& contextMenu() { return *contextMenu_; }
    void addContextTargets(std::initializer_list<QWidget*> pictures);

    // Sets up `bar` as the window's speed bar and binds it to `timer`.
    void bindSpeedBar(QScrollBar& bar, ViewTimer& timer);
    // The timer event: `work` while the window runs; what an idle tick does is the variant's.
    void bindTimerWork(ViewTimer& timer, TimerVariant variant, std::function<void()> work);

    // The topic F1 opens on this window.
    int helpTopic() const { return helpTopic_; }
    void setHelpTopic(int topic) { helpTopic_ = topic; }

    // The help items: the topic becomes 100 (how-to) or the physics topic, a running window
    // pauses through its Go, and the help opens at the window's topic. The plain help keeps
    // the window's topic. Help is asked for this window's topic directly, never by a key sent
    // to whichever window is active.
    void showHowToHelp();
    void showPhysicsHelp();
    void showPlainHelp();
    void showAbout();
    // Ends the program at once, with every window.
    void quitProgram();

    // A menu item of the window bound to a role (Start/Pause, help items, About, quit).
    void bind(QAction& item, ContextRole role);
    void bindHowToHelp(QAction& item);
    void bindAbout(QAction& item);

private:
    void run(ContextRole role);
    void pauseIfRunning();
    void openHelp();

    AppContext& ctx_;
    QWidget& window_;
    WindowBehaviourConfig config_;
    WindowRoles roles_;
    QMenu* contextMenu_;
    int helpTopic_;
};

// The Go button's caption by the run: "&Пауза" while running, "&Пуск" when not.
inline constexpr char kGoCaption[] = "&Пуск";
inline constexpr char kPauseCaption[] = "&Пауза";
void showRunCaption(QPushButton& go, bool running);

}  // namespace tessmoor
