/*
 * Holds the behaviour checks that program windows share and the table that picks them for each
 * window. Each check drives one WindowUnderTest through its actions, its speed bar, or synthetic
 * mouse and key events. It reads the outcome from the scripted dialogs' call record, the context's
 * help topics and quit request, or the window's run state. The table pairs each check with a
 * predicate on WindowItems, and behaviourChecksFor keeps those whose predicate holds.
 */
#include "common/testing/window_behaviour_checks.h"

#include "common/testing/help_key_checks.h"
#include "common/testing/menu_key_checks.h"
#include "common/testing/named_child.h"
#include "common/testing/scroll_bar_gestures.h"
#include "common/ui/window_kit.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWidget>

namespace tessmoor {

// gtest prints a parameter through this, so a failing case shows its name.
void PrintTo(const BehaviourCheck& check, std::ostream* os) { *os << check.name; }

// Name generator for parameterised suites: each check's name becomes its test's suffix, so the
// names must be unique.
std::string checkName(const ::testing::TestParamInfo<BehaviourCheck>& info) { return info.param.name; }

// Sends a press and then a release straight to the widget at its centre, (50, 20) for a 100 x 40
// widget; the release carries no held buttons, as after a real click.
void clickMouse(QWidget& target, Qt::MouseButton button) {
    const QPointF local(target.width() / 2.0, target.height() / 2.0);
    const QPointF global = target.mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &release);
}

namespace {

using testing::requireChild;

std::string utf8(const QString& name) { return name.toStdString(); }

QStringList contextTexts(const WindowUnderTest& w) {
    QStringList texts;
    // Texts come in the configuration's order, the order the scripted menu call is compared
    // against.
    for (const ContextItem& item : w.kit->config().contextItems) texts << item.text;
    return texts;
}

void rightClickShowsTheContextMenu(WindowUnderTest& w) {
    std::vector<QWidget*> targets{w.window};
    targets.insert(targets.end(), w.pictures.begin(), w.pictures.end());
    for (QWidget* target : targets) {
        w.ctx->scripted().clearCalls();
        // No choice is queued, so each menu closes without running an item.
        w.ctx->scripted().answerMenu(std::nullopt);
        clickMouse(*target, Qt::RightButton);
        // Exactly one menu call per click: none means the click opened nothing, and two mean it
        // opened twice.
        ASSERT_EQ(w.ctx->scripted().calls().size(), 1u) << target->objectName().toStdString();
        EXPECT_EQ(w.ctx->scripted().calls()[0].items, contextTexts(w)) << target->objectName().toStdString();
    }
    // Beyond what was shown, the window must own the menu object itself, with its caption and one
    // action for each item.
    auto& menu = requireChild<QMenu>(*w.window, utf8(w.kit->config().contextMenuName).c_str());
    EXPECT_EQ(menu.title(), w.kit->config().contextMenuCaption);
    for (const ContextItem& item : w.kit->config().contextItems) {
        requireChild<QAction>(menu, utf8(item.objectName).c_str());
    }
}

void otherButtonsOpenNothing(WindowUnderTest& w) {
    w.ctx->scripted().clearCalls();
    for (QWidget* target : w.pictures) {
        clickMouse(*target, Qt::LeftButton);
        clickMouse(*target, Qt::MiddleButton);
    }
    clickMouse(*w.window, Qt::LeftButton);
    // Left and middle clicks on each picture and a left click on the window must ask no dialog at
    // all.
    EXPECT_TRUE(w.ctx->scripted().calls().empty());
}

// Through the real bar: its right arrow and the trough right of its thumb speed the run up, the
// left arrow slows it down, and its ends are the slowest interval and 1 ms.
void speedBarTowardItsRightEndSpeedsTheRunUp(WindowUnderTest& w) {
    auto* bar = &requireChild<QScrollBar>(*w.window, "Scroll_Speed");
    // Shown before the clicks, which are aimed at parts of the bar.
    w.window->show();
    EXPECT_EQ(w.timerInterval(), speedBarInterval(*bar));
    EXPECT_EQ(w.timerInterval(), w.startInterval ? w.startInterval() : w.kit->config().speedValue);
    // Half the slowest interval leaves room for an arrow step and a page step either way; with a
    // slowest interval of 1000 the start is 500, and the right arrow gives 500 minus the single
    // step.
    setSpeedBarInterval(*bar, w.kit->config().slowestInterval / 2);
    const int start = w.timerInterval();
    clickScrollBarPart(*bar, QStyle::SC_ScrollBarAddLine);
    // The interval falls toward the right end, so each step to the right is subtracted.
    EXPECT_EQ(w.timerInterval(), start - bar->singleStep()) << "the right arrow";
    clickScrollBarPart(*bar, QStyle::SC_ScrollBarSubLine);
    EXPECT_EQ(w.timerInterval(), start) << "the left arrow";
    clickScrollBarPart(*bar, QStyle::SC_ScrollBarAddPage);
    EXPECT_EQ(w.timerInterval(), start - bar->pageStep()) << "the trough right of the thumb";
    QTest::keyClick(bar, Qt::Key_Home);
    EXPECT_EQ(w.timerInterval(), w.kit->config().slowestInterval) << "the left end";
    QTest::keyClick(bar, Qt::Key_End);
    EXPECT_EQ(w.timerInterval(), 1) << "the right end";
}

// The context menu's item of `role`: the window's configuration must have one.
QAction* contextItem(WindowUnderTest& w, ContextRole role) {
    for (const ContextItem& item : w.kit->config().contextItems) {
        // ADD_FAILURE does not stop the check, so callers test the result for nullptr.
        if (item.role == role) return &requireChild<QAction>(*w.window, utf8(item.objectName).c_str());
    }
    ADD_FAILURE() << "no context item of role " << static_cast<int>(role);
    return nullptr;
}

void startPauseAndRestartItemsDriveTheRun(WindowUnderTest& w) {
    QAction* startPause = contextItem(w, ContextRole::StartPause);
    ASSERT_NE(startPause, nullptr);
    // The window must begin stopped, so that the two triggers read as start and then pause.
    ASSERT_FALSE(w.isRunning());
    startPause->trigger();
    EXPECT_TRUE(w.isRunning());
    startPause->trigger();
    EXPECT_FALSE(w.isRunning());
    QAction* restart = contextItem(w, ContextRole::Restart);
    ASSERT_NE(restart, nullptr);
    // The run is started before Restart, so restartKeepsRunning alone decides whether it runs
    // afterwards.
    w.startRun();
    restart->trigger();
    EXPECT_EQ(w.isRunning(), w.items.restartKeepsRunning);
}

void helpItemsPauseARunningWindowAndOpenTheirTopic(WindowUnderTest& w) {
    const int physics = w.kit->physicsTopic();
    for (const QString& name : w.items.helpItems) {
        auto* action = &requireChild<QAction>(*w.window, utf8(name).c_str());
        // Mnu_Physics expects the physics topic and Mnu_How the how-to topic; any other item gets
        // -1 and expects the physics topic, or the topic held before the trigger when the physics
        // topic is 0.
        const int topic = name == QStringLiteral("Mnu_Physics") ? physics
                          : name == QStringLiteral("Mnu_How")   ? w.kit->config().howToTopic
                                                                : -1;
        // A run is started for each item, so each item must pause it.
        w.startRun();
        const int before = w.kit->helpTopic();
        action->trigger();
        EXPECT_FALSE(w.isRunning()) << name.toStdString();
        ASSERT_FALSE(w.ctx->helpTopics().empty());
        const int expected = topic >= 0 ? topic : (physics ? physics : before);
        EXPECT_EQ(w.ctx->helpTopics().back(), expected) << name.toStdString();
    }
}

// F1 on the window, or on a control of it that leaves the key, opens the window's own topic.
void f1OpensTheWindowsOwnTopic(WindowUnderTest& w) {
    w.kit->setHelpTopic(kHowToHelpTopic);
    // F1 goes first to the window and then to its go button; each must record one topic, and both
    // must be the how-to topic.
    const std::size_t before = w.ctx->helpTopics().size();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(w.window, &f1);
    QCoreApplication::sendEvent(&w.kit->goButton(), &f1);
    ASSERT_EQ(w.ctx->helpTopics().size(), before + 2);
    EXPECT_EQ(w.ctx->helpTopics().back(), kHowToHelpTopic);
    EXPECT_EQ(w.ctx->helpTopics()[before], kHowToHelpTopic);
}

// Minimising a running window pauses it, as leaving it for the help does; a paused window stays
// paused when it is minimised and shown again.
void minimisingARunningWindowPausesIt(WindowUnderTest& w) {
    w.startRun();
    ASSERT_TRUE(w.isRunning());
    // Adds and then removes only the minimised flag, keeping the window's other state bits.
    w.window->setWindowState(w.window->windowState() | Qt::WindowMinimized);
    EXPECT_FALSE(w.isRunning());
    w.window->setWindowState(w.window->windowState() & ~Qt::WindowMinimized);
    EXPECT_FALSE(w.isRunning());
}

void optionItemsFlipTheirCheckMark(WindowUnderTest& w) {
    for (const QString& name : w.items.optionItems) {
        auto* item = &requireChild<QAction>(*w.window, utf8(name).c_str());
        ASSERT_TRUE(item->isCheckable()) << name.toStdString();
        // Two triggers flip the mark and put it back, leaving the item as it was found.
        const bool was = item->isChecked();
        item->trigger();
        EXPECT_NE(item->isChecked(), was) << name.toStdString();
        item->trigger();
        EXPECT_EQ(item->isChecked(), was) << name.toStdString();
    }
}

void thickLinesGiveWidthTwoThenOne(WindowUnderTest& w) {
    auto* thick = &requireChild<QAction>(*w.window, "Mnu_Thick");
    // Lines must start one pixel wide, so that the two triggers read as 2 and then 1.
    ASSERT_EQ(w.lineWidth(), 1);
    thick->trigger();
    EXPECT_EQ(w.lineWidth(), 2);
    thick->trigger();
    EXPECT_EQ(w.lineWidth(), 1);
}

void aboutIsAnInformationBox(WindowUnderTest& w) {
    auto* about = &requireChild<QAction>(*w.window, "Mnu_About");
    w.ctx->scripted().clearCalls();
    // A program with its own about box supplies aboutBoxes, a count that must rise by one;
    // otherwise the box goes through the scripted dialogs and is answered Ok.
    if (w.aboutBoxes) {
        const int before = w.aboutBoxes();
        about->trigger();
        EXPECT_EQ(w.aboutBoxes(), before + 1);
        return;
    }
    w.ctx->scripted().answerMessage(Dialogs::Answer::Ok);
    about->trigger();
    ASSERT_EQ(w.ctx->scripted().calls().size(), 1u);
    EXPECT_EQ(w.ctx->scripted().calls()[0].title, QString::fromUtf8(kAboutTitle));
    EXPECT_EQ(w.ctx->scripted().calls()[0].icon, Dialogs::Icon::Information);
}

// `act` asks the program to end, once.
void expectEndsTheProgram(WindowUnderTest& w, const std::function<void()>& act) {
    // With a quits counter, the program's own endings are counted; otherwise the context's quit
    // request must go from false to true with exit code 0. An ASSERT here returns from this helper
    // only.
    if (w.quits) {
        const int before = w.quits();
        act();
        EXPECT_EQ(w.quits(), before + 1);
    } else {
        ASSERT_FALSE(w.ctx->quitRequested());
        act();
        EXPECT_TRUE(w.ctx->quitRequested());
        EXPECT_EQ(w.ctx->exitCode(), 0);
    }
}

void quitItemsEndTheProgram(WindowUnderTest& w) {
    int quitItems = 0;
    for (const ContextItem& item : w.kit->config().contextItems) {
        if (item.role != ContextRole::Quit) continue;
        ++quitItems;
        auto* action = &requireChild<QAction>(*w.window, utf8(item.objectName).c_str());
        expectEndsTheProgram(w, [action] { action->trigger(); });
    }
    // Every item with the Quit role is tried, and there must be at least one.
    EXPECT_GT(quitItems, 0) << "the context menu ends the program";
}

// The close box of a program's main window ends the program, as its quit items do.
void theCloseBoxOfAMainWindowEndsTheProgram(WindowUnderTest& w) {
    ASSERT_EQ(w.kit->config().closeBox, CloseBox::QuitsProgram) << "the window is set to end the program by its close box";
    w.window->show();
    // The window is shown first, so its visibility afterwards tells whether the close went
    // through.
    expectEndsTheProgram(w, [&w] { w.window->close(); });
    EXPECT_FALSE(w.window->isVisible());
}

// Predicate for the checks that apply to every window.
bool always(const WindowItems&) { return true; }

}  // namespace

const std::vector<BehaviourCheck>& sharedBehaviourChecks() {
    // Built once on first use; the entries' order is the order behaviourChecksFor keeps.
    static const std::vector<BehaviourCheck> checks{
        {"RightClickOnTheWindowOrItsPictureShowsTheContextMenu", rightClickShowsTheContextMenu, always},
        {"LeftAndMiddleClicksOpenNothing", otherButtonsOpenNothing, always},
        {"SpeedBarTowardItsRightEndSpeedsTheRunUp", speedBarTowardItsRightEndSpeedsTheRunUp, always},
        {"StartPauseAndRestartItemsDriveTheRun", startPauseAndRestartItemsDriveTheRun, always},
        {"HelpItemsPauseARunningWindowAndOpenTheirTopic", helpItemsPauseARunningWindowAndOpenTheirTopic,
         [](const WindowItems& items) { return !items.helpItems.isEmpty(); }},
        {"F1OpensTheWindowsOwnTopic", f1OpensTheWindowsOwnTopic, always},
        {"F1AnswersAsTheHelpItems", f1AnswersAsTheHelpItems,
         [](const WindowItems& items) { return !items.helpItems.isEmpty(); }},
        {"MinimisingARunningWindowPausesIt", minimisingARunningWindowPausesIt, always},
        {"OptionItemsFlipTheirCheckMark", optionItemsFlipTheirCheckMark,
         [](const WindowItems& items) { return !items.optionItems.isEmpty(); }},
        {"ThickLinesGiveWidthTwoThenOne", thickLinesGiveWidthTwoThenOne,
         [](const WindowItems& items) { return items.thickLines; }},
        {"AboutIsAnInformationBox", aboutIsAnInformationBox, [](const WindowItems& items) { return items.about; }},
        {"QuitItemsEndTheProgram", quitItemsEndTheProgram, always},
        {"KeysReachEveryCommandAndASharedKeyRunsNone", keysReachEveryCommand, always},
        {"TheCloseBoxOfAMainWindowEndsTheProgram", theCloseBoxOfAMainWindowEndsTheProgram,
         [](const WindowItems& items) { return items.closeBoxEndsProgram; }},
    };
    return checks;
}

std::vector<BehaviourCheck> behaviourChecksFor(const WindowItems& items) {
    std::vector<BehaviourCheck> checks;
    // Keeps the table's order. A window with no help or option items, no thick lines, no about
    // item and a close box that does not end the program keeps the eight entries marked always.
    for (const BehaviourCheck& check : sharedBehaviourChecks()) {
        if (check.applies(items)) checks.push_back(check);
    }
    return checks;
}

}  // namespace tessmoor
