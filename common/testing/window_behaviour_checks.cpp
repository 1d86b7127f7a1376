#include "common/testing/window_behaviour_checks.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QTest>
#include <QWidget>

#include "common/ui/window_kit.h"

namespace tessmoor {

void PrintTo(const BehaviourCheck& check, std::ostream* os) { *os << check.name; }

std::string checkName(const ::testing::TestParamInfo<BehaviourCheck>& info) { return info.param.name; }

void clickMouse(QWidget& target, Qt::MouseButton button) {
    const QPointF local(target.width() / 2.0, target.height() / 2.0);
    const QPointF global = target.mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &release);
}

namespace {

QStringList contextTexts(const WindowUnderTest& w) {
    QStringList texts;
    for (const ContextItem& item : w.behaviours->config().contextItems) texts << item.text;
    return texts;
}

void rightClickShowsTheContextMenu(WindowUnderTest& w) {
    std::vector<QWidget*> targets{w.window};
    targets.insert(targets.end(), w.pictures.begin(), w.pictures.end());
    for (QWidget* target : targets) {
        w.ctx->scripted().clearCalls();
        w.ctx->scripted().answerMenu(std::nullopt);
        clickMouse(*target, Qt::RightButton);
        ASSERT_EQ(w.ctx->scripted().calls().size(), 1u) << target->objectName().toStdString();
        EXPECT_EQ(w.ctx->scripted().calls()[0].items, contextTexts(w)) << target->objectName().toStdString();
    }
    auto* menu = w.window->findChild<QMenu*>(w.behaviours->config().contextMenuName);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), w.behaviours->config().contextMenuCaption);
    for (const ContextItem& item : w.behaviours->config().contextItems) {
        EXPECT_NE(menu->findChild<QAction*>(item.objectName), nullptr) << item.objectName.toStdString();
    }
}

void otherButtonsOpenNothing(WindowUnderTest& w) {
    w.ctx->scripted().clearCalls();
    for (QWidget* target : w.pictures) {
        clickMouse(*target, Qt::LeftButton);
        clickMouse(*target, Qt::MiddleButton);
    }
    clickMouse(*w.window, Qt::LeftButton);
    EXPECT_TRUE(w.ctx->scripted().calls().empty());
}

void speedBarSetsTheIntervalFromTheSlowEndToOneMillisecond(WindowUnderTest& w) {
    auto* bar = w.window->findChild<QScrollBar*>(QStringLiteral("Scroll_Speed"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(w.timerInterval(), speedBarInterval(*bar));
    EXPECT_EQ(w.timerInterval(), w.behaviours->config().speedValue);
    // The left end is the slowest setting, the right end 1 ms.
    bar->setValue(bar->minimum());
    EXPECT_EQ(w.timerInterval(), w.behaviours->config().slowestInterval);
    bar->setValue(bar->maximum());
    EXPECT_EQ(w.timerInterval(), 1);
}

void startPauseAndRestartItemsDriveTheRun(WindowUnderTest& w) {
    auto* startPause = w.window->findChild<QAction*>(QStringLiteral("Menu_StartPause"));
    ASSERT_NE(startPause, nullptr);
    ASSERT_FALSE(w.isRunning());
    startPause->trigger();
    EXPECT_TRUE(w.isRunning());
    startPause->trigger();
    EXPECT_FALSE(w.isRunning());
    auto* restart = w.window->findChild<QAction*>(QStringLiteral("Menu_Restart"));
    ASSERT_NE(restart, nullptr);
    w.startRun();
    restart->trigger();
    EXPECT_FALSE(w.isRunning());
}

void helpItemsPauseARunningWindowAndOpenTheirTopic(WindowUnderTest& w) {
    const int physics = w.behaviours->config().physicsTopic;
    struct Item {
        const char* name;
        int topic;
    };
    for (const Item& item : {Item{"Mnu_Physics", physics}, Item{"Mnu_How", kHowToHelpTopic}, Item{"Menu_Help1", -1}}) {
        auto* action = w.window->findChild<QAction*>(QString::fromUtf8(item.name));
        if (!action) continue;
        w.startRun();
        const int before = w.behaviours->helpTopic();
        action->trigger();
        EXPECT_FALSE(w.isRunning()) << item.name;
        ASSERT_FALSE(w.ctx->helpTopics().empty());
        const int expected = item.topic >= 0 ? item.topic : (physics ? physics : before);
        EXPECT_EQ(w.ctx->helpTopics().back(), expected) << item.name;
    }
}

void f1OpensTheWindowsOwnTopic(WindowUnderTest& w) {
    w.behaviours->setHelpTopic(kHowToHelpTopic);
    const std::size_t before = w.ctx->helpTopics().size();
    for (QObject* child : w.window->children()) {
        if (auto* shortcut = qobject_cast<QShortcut*>(child)) {
            if (shortcut->key() == QKeySequence(Qt::Key_F1)) emit shortcut->activated();
        }
    }
    ASSERT_EQ(w.ctx->helpTopics().size(), before + 1);
    EXPECT_EQ(w.ctx->helpTopics().back(), kHowToHelpTopic);
}

void optionItemsFlipTheirCheckMark(WindowUnderTest& w) {
    for (const QString& name : w.optionItems) {
        auto* item = w.window->findChild<QAction*>(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        ASSERT_TRUE(item->isCheckable()) << name.toStdString();
        const bool was = item->isChecked();
        item->trigger();
        EXPECT_NE(item->isChecked(), was) << name.toStdString();
        item->trigger();
        EXPECT_EQ(item->isChecked(), was) << name.toStdString();
    }
}

void thickLinesGiveWidthTwoThenOne(WindowUnderTest& w) {
    auto* thick = w.window->findChild<QAction*>(QStringLiteral("Mnu_Thick"));
    if (!thick || !w.lineWidth) return;
    ASSERT_EQ(w.lineWidth(), 1);
    thick->trigger();
    EXPECT_EQ(w.lineWidth(), 2);
    thick->trigger();
    EXPECT_EQ(w.lineWidth(), 1);
}

void aboutIsAnInformationBox(WindowUnderTest& w) {
    auto* about = w.window->findChild<QAction*>(QStringLiteral("Mnu_About"));
    if (!about) return;
    w.ctx->scripted().clearCalls();
    w.ctx->scripted().answerMessage(Dialogs::Answer::Ok);
    about->trigger();
    ASSERT_EQ(w.ctx->scripted().calls().size(), 1u);
    EXPECT_EQ(w.ctx->scripted().calls()[0].title, QString::fromUtf8(kAboutTitle));
    EXPECT_EQ(w.ctx->scripted().calls()[0].icon, Dialogs::Icon::Information);
}

void quitItemsEndTheProgram(WindowUnderTest& w) {
    for (const ContextItem& item : w.behaviours->config().contextItems) {
        if (item.role != ContextRole::Quit) continue;
        ASSERT_FALSE(w.ctx->quitRequested());
        w.window->findChild<QAction*>(item.objectName)->trigger();
        EXPECT_EQ(w.ctx->exitCode(), 0);
    }
}

}  // namespace

const std::vector<BehaviourCheck>& sharedBehaviourChecks() {
    static const std::vector<BehaviourCheck> checks{
        {"RightClickOnTheWindowOrItsPictureShowsTheContextMenu", rightClickShowsTheContextMenu},
        {"LeftAndMiddleClicksOpenNothing", otherButtonsOpenNothing},
        {"SpeedBarSetsTheIntervalFromTheSlowEndToOneMillisecond", speedBarSetsTheIntervalFromTheSlowEndToOneMillisecond},
        {"StartPauseAndRestartItemsDriveTheRun", startPauseAndRestartItemsDriveTheRun},
        {"HelpItemsPauseARunningWindowAndOpenTheirTopic", helpItemsPauseARunningWindowAndOpenTheirTopic},
        {"F1OpensTheWindowsOwnTopic", f1OpensTheWindowsOwnTopic},
        {"OptionItemsFlipTheirCheckMark", optionItemsFlipTheirCheckMark},
        {"ThickLinesGiveWidthTwoThenOne", thickLinesGiveWidthTwoThenOne},
        {"AboutIsAnInformationBox", aboutIsAnInformationBox},
        {"QuitItemsEndTheProgram", quitItemsEndTheProgram},
    };
    return checks;
}

}  // namespace tessmoor
