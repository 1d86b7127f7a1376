/*
 * Builds and drives the controls of a run window from two tables: the constructor makes the timer
 * and the hidden context menu and binds each item to a role, buildToolRow places the buttons,
 * speed bar and labels, and bindTimerWork hooks the window's work to the timer. Every button and
 * menu item ends in run(), which first commits a box being edited and then calls the window's
 * function for the role, or the kit's own help, About or quit. An event filter on the window
 * pauses the run on minimise, calls the restored and stateChanged roles, and handles the close box
 * as the configuration says. The help methods share helpTopic_, which openHelp reads.
 */
#include "common/ui/run_window_kit.h"

#include "common/ui/named_menus.h"

#include "common/ui/app_context.h"
#include "common/ui/fonts.h"
#include "common/ui/help.h"
#include "common/ui/named_controls.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/paced_label.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QWindowStateChangeEvent>

#include <algorithm>

namespace tessmoor {

namespace {

// Only the parts the look gives change the label, and an invalid colour keeps the palette's. A
// background needs autofill, or the label would not paint it.
void applyLook(QLabel& label, const LabelLook& look) {
    if (look.font) label.setFont(programFont(*look.font));
    QPalette palette = label.palette();
    if (look.colour.isValid()) palette.setColor(QPalette::WindowText, look.colour);
    if (look.background.isValid()) {
        palette.setColor(QPalette::Window, look.background);
        label.setAutoFillBackground(true);
    }
    label.setPalette(palette);
    // A boxed label is centred, but an alignment given in the look is applied afterwards and
    // replaces that centring.
    if (look.boxed) {
        label.setFrameShape(QFrame::Box);
        label.setAlignment(Qt::AlignCenter);
    }
    if (look.alignment) label.setAlignment(look.alignment);
    if (!look.tip.isEmpty()) label.setToolTip(look.tip);
}

}  // namespace

// Captions, counters and the speed labels keep the ToolRow defaults.
ToolRow toolRowWithUsualTips(TwipsRect go, TwipsRect restart, TwipsRect speedBar) {
    ToolRow row;
    row.go = go;
    row.goTip = QStringLiteral(" Пуск или пауза ");
    row.restart = restart;
    row.restartTip = QStringLiteral(" Начальное состояние ");
    row.speedBar = speedBar;
    return row;
}

// Seven items in menu order; only the Restart and Input items take the program's object names, and
// the others have fixed names.
std::vector<ContextItem> viewWindowContextItems(const QString& restartName, const QString& inputName) {
    return {{ContextRole::StartPause, QStringLiteral("Menu_StartPause"), QStringLiteral("Пуск / Пауза")},
            {ContextRole::Restart, restartName, QStringLiteral("Рестарт")},
            {ContextRole::Erase, QStringLiteral("Menu_Erase"), QStringLiteral("Стереть")},
            {ContextRole::Reverse, QStringLiteral("Menu_Reverse"), QStringLiteral("Реверс")},
            {ContextRole::Examples, QStringLiteral("Menu_Examples"), QStringLiteral("Примеры")},
            {ContextRole::Input, inputName, QStringLiteral("Ввод данных")},
            {ContextRole::Quit, QStringLiteral("Menu_Exit"), QStringLiteral("Выход")}};
}

std::vector<ContextItem> runControlContextItems(std::initializer_list<ContextItem> own, const QString& quitName) {
    // Start/Pause and Restart always lead and Quit always ends, so with no own items the menu has
    // exactly three.
    std::vector<ContextItem> items{
        {ContextRole::StartPause, QStringLiteral("Menu_StartPause"), QStringLiteral("Пуск / Пауза")},
        {ContextRole::Restart, QStringLiteral("Menu_Restart"), QStringLiteral("Рестарт")}};
    items.insert(items.end(), own.begin(), own.end());
    items.push_back({ContextRole::Quit, quitName, QStringLiteral("Выход")});
    return items;
}

// The menu reads config_ and not the parameter, which is moved from by then; this relies on
// config_ being declared before contextMenu_ and helpTopic_. The timer and menu are children of
// the window, like the kit.
RunWindowKit::RunWindowKit(AppContext& ctx, QMainWindow& window, RunWindowConfig config, WindowRoles roles)
    : QObject(&window),
      ctx_(ctx),
      window_(window),
      config_(std::move(config)),
      roles_(std::move(roles)),
      timer_(new ViewTimer(ctx, &window)),
      contextMenu_(new QMenu(config_.contextMenuCaption, &window)),
      helpTopic_(config_.helpTopic) {
    // An empty timer name leaves the timer unnamed.
    if (!config_.timerName.isEmpty()) timer_->setObjectName(config_.timerName);
    contextMenu_->setObjectName(config_.contextMenuName);
    // Each configured item becomes an action, in table order, named for lookup and wired to run()
    // with its role.
    for (const ContextItem& item : config_.contextItems) {
        QAction* action = contextMenu_->addAction(item.text);
        action->setObjectName(item.objectName);
        bind(*action, item.role);
    }
    installContextMenu(ctx_, *contextMenu_, {&window_});
    // The filter sees the window's state changes and close events; see eventFilter.
    window_.installEventFilter(this);
    // F1 opens the window's topic wherever the focus is inside it.
    answerHelpKey(window_, [this] { openHelp(); });
}

// ---- The tool row.

QLabel* RunWindowKit::addLabel(QWidget& client, const ToolLabel& desc, int barRight) {
    auto* label = new QLabel(desc.text, &client);
    if (desc.name) label->setObjectName(QString::fromUtf8(desc.name));
    applyLook(*label, desc.look);
    const TwipsScale scale = TwipsScale::ofScreen();
    // The rectangle is converted from twips at the current screen's scale.
    QRect at = scale.toPixels(desc.at.Left, desc.at.Top, desc.at.Width, desc.at.Height);
    // With afterSpeedBar the left is an offset from barRight: a converted left of 10 pixels and a
    // bar ending at 300 put the label at 310.
    if (desc.afterSpeedBar) at.moveLeft(barRight + at.left());
    // The label widens to its widest text's advance plus 6 pixels, and never narrows.
    if (!desc.widestText.isEmpty())
        at.setWidth(std::max(at.width(), label->fontMetrics().horizontalAdvance(desc.widestText) + 6));
    // A zero width in twips keeps only the top-left corner and lets the label size itself to its
    // text.
    if (desc.at.Width == 0) {
        label->move(at.topLeft());
        label->adjustSize();
    } else {
        label->setGeometry(at);
    }
    return label;
}

void RunWindowKit::buildToolRow(QWidget& client, const ToolRow& desc) {
    // The captions are kept so that showRunCaption can switch between them later.
    goCaption_ = desc.goCaption;
    pauseCaption_ = desc.pauseCaption;
    // Each button runs its role through run(), so a click gets the same commit check as a menu
    // item.
    const auto button = [&](const char* name, const QString& text, const QString& tip, const TwipsRect& at,
                            ContextRole role) {
        auto* b = addNamedControl<QPushButton>(client, name, text, at);
        if (!tip.isEmpty()) b->setToolTip(tip);
        b->setFocusPolicy(desc.buttonFocus);
        connect(b, &QPushButton::clicked, this, [this, role] { run(role); });
        return b;
    };
    go_ = button("Command_Go", goCaption_, desc.goTip, desc.go, ContextRole::StartPause);
    restart_ = button("Command_Restart", desc.restartText, desc.restartTip, desc.restart, ContextRole::Restart);
    // The further buttons are not kept; they act only through their roles.
    for (const ToolButton& b : desc.buttons) button(b.name, b.text, b.tip, b.at, b.role);

    // The speed labels get barRight 0, since the bar does not exist yet; only captions and
    // counters can count from its right end.
    QLabel* slower = addLabel(client, desc.slower, 0);
    QLabel* faster = addLabel(client, desc.faster, 0);
    speedBar_ = placeNamed(new QScrollBar(Qt::Horizontal, &client), "Scroll_Speed", desc.speedBar);
    // The bar grows to hold both labels side by side plus 6 pixels. The labels go to the row's
    // top, slower at the bar's left, and faster with its right edge on the bar's right edge, since
    // right() is x + width - 1.
    if (desc.labelsAtBarEnds) {
        const QRect bar = speedBar_->geometry();
        speedBar_->setGeometry(bar.x(), bar.y(), std::max(bar.width(), slower->width() + faster->width() + 6),
                               bar.height());
        slower->move(speedBar_->x(), 0);
        faster->move(speedBar_->geometry().right() - faster->width() + 1, 0);
    }
    // Where the two labels overlap, "Замедлить" stays whole.
    slower->raise();
    configureSpeedBar(*speedBar_, config_.slowestInterval, config_.speedSmallChange, config_.speedLargeChange,
                      config_.speedValue);
    connectSpeedBar(*speedBar_, *timer_);

    // barRight is read after any widening, so the labels after the bar follow its final width.
    const int barRight = speedBar_->geometry().right();
    for (const ToolLabel& caption : desc.captions) addLabel(client, caption, barRight);
    // Only the counters are kept, in table order, for counter(index).
    for (const ToolLabel& counter : desc.counters) counters_.push_back(addLabel(client, counter, barRight));
}

void RunWindowKit::showRunCaption(bool running) { setGoCaption(running ? pauseCaption_ : goCaption_); }

void RunWindowKit::setGoCaption(const QString& text) { go_->setText(text); }

void RunWindowKit::showCounter(QLabel& label, const QString& text) { setPacedText(label, text); }

// ---- Context menu, timer.

void RunWindowKit::addContextTargets(std::initializer_list<QWidget*> targets) {
    // Further widgets, such as pictures made after the kit, pop up the same menu.
    installContextMenu(ctx_, *contextMenu_, targets);
}

// A window without an isRunning role counts as never running, so nothing pauses it.
bool RunWindowKit::running() const { return roles_.isRunning && roles_.isRunning(); }

void RunWindowKit::bindTimerWork(TimerVariant variant, std::function<void()> work) {
    ViewTimer& timer = *timer_;
    switch (variant) {
        // The timer itself tests the run, stops on an idle tick, and lets events run after each
        // tick.
        case TimerVariant::StopsWhenIdle:
            timer.setRunning([this] { return running(); });
            timer.setWork(std::move(work));
            timer.setYieldAfterTick(true);
            break;
        // The timer keeps running and the test moves into the work; the work is moved into the
        // lambda.
        case TimerVariant::IdleTickDoesNothing:
            timer.setRunning({});
            timer.setWork([this, work = std::move(work)] {
                if (running()) work();
            });
            timer.setYieldAfterTick(false);
            break;
        // As above, but events are processed after each working tick only, so idle ticks cost
        // nothing.
        case TimerVariant::IdleTickDoesNothingYieldsWhenRunning:
            timer.setRunning({});
            timer.setWork([this, work = std::move(work)] {
                if (!running()) return;
                work();
                ctx_.processEvents();
            });
            timer.setYieldAfterTick(false);
            break;
    }
}

// ---- The window's state changes and close box; help, About, quit.

bool RunWindowKit::eventFilter(QObject* watched, QEvent* event) {
    // Only the window's own events; every event passes on except a close that the kit refuses.
    if (watched != &window_) return false;
    if (event->type() == QEvent::WindowStateChange) {
        // Restored runs only when the old state had the minimised bit, so going from maximised to
        // normal does not call it.
        if (window_.isMinimized()) {
            pauseIfRunning();
        } else if ((static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized) &&
                   roles_.restored) {
            roles_.restored();
        }
        // stateChanged comes after the pause, so the window already sees its run stopped.
        if (roles_.stateChanged) roles_.stateChanged();
    }
    // The close box: the kit's part comes first, and the window's own close then accepts it.
    if (event->type() == QEvent::Close) {
        switch (config_.closeBox) {
            case CloseBox::WindowsOwn: break;
            case CloseBox::QuitsProgram:
                // If the program still runs after the Quit role, the close is ignored and
                // consumed, so the window stays.
                run(ContextRole::Quit);
                // The program went on (the user kept it to save a set): the window stays.
                if (!ctx_.quitRequested()) {
                    event->ignore();
                    return true;
                }
                break;
            case CloseBox::RunsClose: run(ContextRole::Close); break;
        }
    }
    return false;
}

void RunWindowKit::pauseIfRunning() {
    if (!running()) return;
    // pause is preferred because Go may do more than pause; with neither role nothing happens.
    if (roles_.pause) {
        roles_.pause();
    } else if (roles_.go) {
        roles_.go();
    }
}

// A role that reports the topic wins over the fixed configured one.
int RunWindowKit::physicsTopic() const { return roles_.physicsTopic ? roles_.physicsTopic() : config_.physicsTopic; }

void RunWindowKit::openHelp() { ctx_.showHelp(helpTopic_); }

void RunWindowKit::showHowToHelp() {
    // The topic is set before opening and stays set, so later F1 presses open the how-to topic
    // too.
    helpTopic_ = config_.howToTopic;
    pauseIfRunning();
    openHelp();
}

void RunWindowKit::showPhysicsHelp() {
    // physicsTopic is asked at each call, so it follows a role that changes with the example
    // shown.
    helpTopic_ = physicsTopic();
    pauseIfRunning();
    openHelp();
}

void RunWindowKit::showPlainHelp() {
    // Keeps whatever topic F1 would open now.
    pauseIfRunning();
    openHelp();
}

void RunWindowKit::showAbout() {
    if (roles_.about) {
        roles_.about();
    } else {
        showAboutBox(ctx_);
    }
}

void RunWindowKit::quitProgram() {
    if (roles_.quit) {
        roles_.quit();
    } else {
        // Without a quit role the context ends the program with code 0.
        ctx_.quit(0);
    }
}

void RunWindowKit::run(ContextRole role) {
    // A role the window did not give is silently skipped.
    auto call = [](const std::function<void()>& f) {
        if (f) f();
    };
    // A command that acts on the window's values takes them as the window shows them: a box
    // being edited is checked first, as leaving it would, and a warning stops the command there.
    switch (role) {
        // Help, close and quit skip the commit, so they work even while a box holds a value that
        // would be refused.
        case ContextRole::PhysicsHelp:
        case ContextRole::PlainHelp:
        case ContextRole::Close:
        case ContextRole::Quit: break;
        default:
            // A refused edit cancels the whole command.
            if (!commitEditedEntries(window_)) return;
            break;
    }
    switch (role) {
        case ContextRole::StartPause: call(roles_.go); break;
        case ContextRole::Restart: call(roles_.restart); break;
        case ContextRole::PhysicsHelp: showPhysicsHelp(); break;
        case ContextRole::PlainHelp: showPlainHelp(); break;
        case ContextRole::Input: call(roles_.input); break;
        case ContextRole::Examples: call(roles_.examples); break;
        case ContextRole::Magnifier: call(roles_.magnifier); break;
        case ContextRole::Erase: call(roles_.erase); break;
        case ContextRole::Reverse: call(roles_.reverse); break;
        case ContextRole::Close: call(roles_.close); break;
        case ContextRole::Quit: quitProgram(); break;
    }
}

void RunWindowKit::bind(QAction& item, ContextRole role) {
    // The kit is the connection's context, so the connection ends when the kit is destroyed.
    connect(&item, &QAction::triggered, this, [this, role] { run(role); });
}

void RunWindowKit::bindHowToHelp(QAction& item) {
    connect(&item, &QAction::triggered, this, [this] { showHowToHelp(); });
}

void RunWindowKit::bindAbout(QAction& item) {
    connect(&item, &QAction::triggered, this, [this] { showAbout(); });
}

QAction* RunWindowKit::addHelpItems(QMenu& help, const HelpItemTexts& texts) {
    // How-to is bound directly, since ContextRole has no member for it.
    bindHowToHelp(*addNamedItem(help, "Mnu_How", texts.how));
    bind(*addNamedItem(help, "Mnu_Physics", texts.physics), ContextRole::PhysicsHelp);
    // The separator is returned so that a caller can place items relative to it.
    QAction* separator = help.addSeparator();
    bindAbout(*addNamedItem(help, "Mnu_About", texts.about));
    return separator;
}

}  // namespace tessmoor
