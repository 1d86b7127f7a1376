#pragma once
// The kit of a window that runs a simulation, whatever its program, configured per window by
// two tables: the tool row (Go with its captions, Restart, the window's further buttons, the
// speed labels and bar, the captions and counters, in twips) and the hidden context menu (its
// items by role). With them come the window's timer bound to the speed bar, the how-to, physics
// and plain help items (which pause a running window and open a topic), F1 on the window's
// topic, the About box, quit, and the pause of a running window that is minimised. Each
// behaviour calls the window's own operation of the role (its Go, its Restart, its input panel,
// its close), and the window's own work when it comes back from minimised.
//
// A new run window makes one kit, builds its tool row from its table, adds its pictures as
// context-menu targets and binds its timer work; the rest of the window is its own.
//
// The option items, thick lines and the dark-sky pair are the window kit's (window_kit.h).

#include "common/core/canvas.h"
#include "common/core/pixels.h"
#include "common/ui/window_kit.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QPushButton;
class QScrollBar;
class QWidget;

namespace tessmoor {

class AppContext;

// The help topic that tells how to use a program; each program has its own physics topic.
inline constexpr int kHowToHelpTopic = 100;

// The Go button's caption by the run: "&Пауза" while running, "&Пуск" when not.
inline constexpr char kGoCaption[] = "&Пуск";
inline constexpr char kPauseCaption[] = "&Пауза";

enum class ContextRole {
    StartPause,   // the window's Go
    Restart,      // the window's Restart
    PhysicsHelp,  // pause, then the program's physics topic
    PlainHelp,    // pause, then the window's current topic
    Input,        // the window's input panel
    Examples,     // the window's example sets
    Magnifier,    // the window's magnifier
    Erase,        // the window's erase (a full redraw of the picture)
    Reverse,      // the window's reversal of the motion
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

// How a label of the tool row looks; what is not given is the window's.
struct LabelLook {
    std::optional<FontChoice> font;
    QColor colour;      // the text's
    QColor background;  // filled behind the text
    bool boxed = false;  // a framed box
    Qt::Alignment alignment = {};
    QString tip;
};

// A named label at a rectangle in twips. A rectangle of no width holds the label at its own size
// at its top-left corner.
struct ToolLabel {
    const char* name = nullptr;
    QString text;
    TwipsRect at;
    LabelLook look;
    // Its left edge counts from the speed bar's right end instead of the window's left edge.
    bool afterSpeedBar = false;
    // A counter is at least as wide as this text shows.
    QString widestText;
};

// A button of the tool row that runs one of the window's roles.
struct ToolButton {
    const char* name;
    QString text;
    QString tip;
    TwipsRect at;
    ContextRole role;
};

// The tool row as a table in twips on the window's client area.
struct ToolRow {
    TwipsRect go;
    QString goTip;
    QString goCaption = QString::fromUtf8(kGoCaption);
    QString pauseCaption = QString::fromUtf8(kPauseCaption);
    TwipsRect restart;
    QString restartTip;
    QString restartText = QStringLiteral("&Рестарт");
    std::vector<ToolButton> buttons;  // after Restart
    Qt::FocusPolicy buttonFocus = Qt::StrongFocus;

    TwipsRect speedBar;
    ToolLabel slower{"Label1", QStringLiteral("Замедлить"), {}, {}, false, {}};
    ToolLabel faster{"Label2", QStringLiteral("Ускорить"), {}, {}, false, {}};
    // The two labels stand over the bar's two ends at the top of the row, and the bar is made
    // wide enough for both to show whole.
    bool labelsAtBarEnds = false;

    std::vector<ToolLabel> captions;  // texts that name the counters
    std::vector<ToolLabel> counters;  // written while the window runs, through showCounter
};

// A tool row with Go and Restart at their places, the tips most windows give them
// (" Пуск или пауза ", " Начальное состояние ") and the speed bar; the rest is the window's.
ToolRow toolRowWithUsualTips(TwipsRect go, TwipsRect restart, TwipsRect speedBar);

// The context menu of a view window of the orbit programs: Start/Pause, Restart, erase, reversal,
// the example sets, the input and quit; the Restart and input items' names are the program's.
std::vector<ContextItem> viewWindowContextItems(const QString& restartName, const QString& inputName);

// The context menu of a run window: Start/Pause (`Menu_StartPause`), Restart (`Menu_Restart`),
// the window's own items, then quit ("Выход", named `quitName`). A small demonstration window
// has the three alone.
std::vector<ContextItem> runControlContextItems(std::initializer_list<ContextItem> own = {},
                                                const QString& quitName = QStringLiteral("Menu_Exit"));

// What the close box of a window's frame does.
enum class CloseBox {
    WindowsOwn,    // what the window's own close handling does; the kit takes no part
    QuitsProgram,  // ends the program, as the Quit role does (a program's main window)
    RunsClose      // the window's Close role (a window the program hides and shows again)
};

// A window's configuration of the kit.
struct RunWindowConfig {
    QString contextMenuName = QStringLiteral("Menu_Context");
    QString contextMenuCaption = QStringLiteral("Context Menu");  // never shown
    std::vector<ContextItem> contextItems;
    // The speed bar: its left (slowest) end in milliseconds, its steps and its start value.
    int slowestInterval = 100;
    int speedSmallChange = 5;
    int speedLargeChange = 10;
    int speedValue = 20;
    QString timerName;
    int helpTopic = 0;     // the topic the window's load sets
    int physicsTopic = 0;  // the program's physics topic, unless the roles give it
    int howToTopic = kHowToHelpTopic;
    CloseBox closeBox = CloseBox::WindowsOwn;
};

// The window's own operations by role. Go toggles the run (so a running window pauses);
// missing roles are never offered by the window's configuration. Quit and About, when not
// given, end the program through the context and show the package's box.
struct WindowRoles {
    std::function<void()> go;
    std::function<void()> restart;
    std::function<bool()> isRunning;
    std::function<void()> input;
    std::function<void()> examples;
    std::function<void()> magnifier;
    std::function<void()> erase;
    std::function<void()> reverse;
    std::function<void()> close;
    std::function<void()> quit;
    std::function<void()> about;
    std::function<int()> physicsTopic;  // when the topic changes with the example shown
    // A pause of a running window (help, minimising) for a window whose Go does more than pause
    // while running (it restarts a printed run); Go pauses when not given.
    std::function<void()> pause;
    // The window back from minimised (to its normal or maximised state): a window that starts
    // its run afresh at every new size does so here too, where no resize may come.
    std::function<void()> restored;
    // Every change of the window's state (minimised, restored, maximised, back to normal), after
    // a running window that is minimised has paused: the window's own work at the change (its
    // run reset, its other windows hidden). The window tells its state by isMinimized() and
    // isMaximized().
    std::function<void()> stateChanged;
};

// The roles of Go, Restart and the running test, from the window's members of the three
// (`&MyWindow::Go`, `&MyWindow::Restart`, `&MyWindow::running`).
template <class Window, class Go, class Restart, class IsRunning>
WindowRoles runRoles(Window& window, Go go, Restart restart, IsRunning isRunning) {
    WindowRoles roles;
    roles.go = [&window, go] { std::invoke(go, window); };
    roles.restart = [&window, restart] { std::invoke(restart, window); };
    roles.isRunning = [&window, isRunning] { return static_cast<bool>(std::invoke(isRunning, window)); };
    return roles;
}

// The roles every view window of the orbit programs fills from the members those windows share:
// ToggleRun(), RestartRun(), running() and EraseTraces().
template <class ViewWindow>
WindowRoles viewWindowRoles(ViewWindow& window) {
    WindowRoles roles = runRoles(window, &ViewWindow::ToggleRun, &ViewWindow::RestartRun, &ViewWindow::running);
    roles.erase = [&window] { window.EraseTraces(); };
    return roles;
}

class RunWindowKit : public QObject {
public:
    // Makes the window's timer and its hidden context menu, and takes F1, the changes of the
    // window's state and, where the configuration says so, its close box.
    RunWindowKit(AppContext& ctx, QMainWindow& window, RunWindowConfig config, WindowRoles roles);

    const RunWindowConfig& config() const { return config_; }
    ViewTimer& timer() { return *timer_; }

    // ---- The tool row.

    // Builds the row of `desc` on `client` and binds its speed bar to the timer.
    void buildToolRow(QWidget& client, const ToolRow& desc);
    QPushButton& goButton() { return *go_; }
    QPushButton& restartButton() { return *restart_; }
    QScrollBar& speedBar() { return *speedBar_; }
    // The counter `index` of the row, in the table's order.
    QLabel& counter(int index = 0) { return *counters_.at(static_cast<std::size_t>(index)); }

    // The Go caption by the run: the row's pause caption while running, its go caption when not.
    void showRunCaption(bool running);
    // Any other caption Go takes ("След.").
    void setGoCaption(const QString& text);
    // Every text a running window writes into its counters and value labels comes here.
    void showCounter(QLabel& label, const QString& text);
    void showCounter(const QString& text, int index = 0) { showCounter(counter(index), text); }

    // ---- Context menu, timer.

    // The hidden context menu, built from the configuration; a right button released over the
    // window or one of `targets` (its client area, its pictures) pops it up.
    QMenu& contextMenu() { return *contextMenu_; }
    void addContextTargets(std::initializer_list<QWidget*> targets);

    // The timer event: `work` while the window runs; what an idle tick does is the variant's.
    void bindTimerWork(TimerVariant variant, std::function<void()> work);

    // ---- Help, About, quit.

    // The topic F1 opens on this window.
    int helpTopic() const { return helpTopic_; }
    void setHelpTopic(int topic) { helpTopic_ = topic; }
    int physicsTopic() const;

    // The help items: the topic becomes the how-to topic (100) or the physics topic, a running window
    // pauses through its Go, and the help opens at the window's topic. The plain help keeps
    // the window's topic. Help is asked for this window's topic directly, never by a key sent
    // to whichever window is active.
    void showHowToHelp();
    void showPhysicsHelp();
    void showPlainHelp();
    void showAbout();
    // Ends the program.
    void quitProgram();

    // A menu item of the window bound to a role (Start/Pause, help items, quit).
    void bind(QAction& item, ContextRole role);
    void bindHowToHelp(QAction& item);
    void bindAbout(QAction& item);

    // The items of the help menu every run window has: how to use the program (`Mnu_How`), the
    // program's physics (`Mnu_Physics`), a separator and About (`Mnu_About`). Returns the
    // separator.
    struct HelpItemTexts {
        QString how = QStringLiteral("&Как ...");
        QString physics = QStringLiteral("Помощь по &физике");
        QString about = QStringLiteral("&О программе");
    };
    QAction* addHelpItems(QMenu& help, const HelpItemTexts& texts);
    QAction* addHelpItems(QMenu& help) { return addHelpItems(help, HelpItemTexts{}); }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run(ContextRole role);
    void pauseIfRunning();
    bool running() const;
    void openHelp();
    QLabel* addLabel(QWidget& client, const ToolLabel& desc, int barRight);

    AppContext& ctx_;
    QMainWindow& window_;
    RunWindowConfig config_;
    WindowRoles roles_;
    ViewTimer* timer_;
    QMenu* contextMenu_;
    int helpTopic_;

    QPushButton* go_ = nullptr;
    QPushButton* restart_ = nullptr;
    QScrollBar* speedBar_ = nullptr;
    std::vector<QLabel*> counters_;
    QString goCaption_ = QString::fromUtf8(kGoCaption);
    QString pauseCaption_ = QString::fromUtf8(kPauseCaption);
};

}  // namespace tessmoor
