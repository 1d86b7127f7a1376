#include "common/ui/panel_draft.h"

#include "common/testing/patient_wait.h"
#include "common/testing/test_app_context.h"
#include "common/ui/numeric_entry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace tessmoor {
namespace {

const QString kSpeedMessage = QStringLiteral("Допустимые значения лежат в интервале от 0.35 до 1.35");
const QString kTogetherMessage = QStringLiteral("Скорость мала для такого расстояния");

// A program with a run's record of one accepted speed; a panel (inside a window of its own) whose
// box types into the panel's draft, with its Ok and a check of its values together; and a view
// window whose Restart runs with the program's values.
class PanelDraftTest : public ::testing::Test {
protected:
    PanelDraftTest() {
        panelWindow_.setObjectName(QStringLiteral("Form_Orbits"));
        panel_ = new QWidget(&panelWindow_);
        panel_->setObjectName(QStringLiteral("Frame_Input"));
        box_ = new QLineEdit(panel_);
        box_->setObjectName(QStringLiteral("Text_Speed"));
        ok_ = new QPushButton(QStringLiteral("Ok"), panel_);
        ok_->setObjectName(QStringLiteral("Command_Ok"));
        // A control of the window outside the panel, where the focus goes when the panel hides.
        auto* help = new QPushButton(QStringLiteral("Справка"), &panelWindow_);
        help->setObjectName(QStringLiteral("Command_Help"));
        help->setGeometry(0, 85, 80, 25);
        panel_->setGeometry(0, 0, 200, 80);
        box_->setGeometry(0, 0, 80, 20);
        ok_->setGeometry(0, 30, 60, 25);
        panelWindow_.resize(220, 120);

        NumericEntryConfig config;
        config.minimum = 0.35;
        config.maximum = 1.35;
        config.belowMessage = config.aboveMessage = EntryMessage{kSpeedMessage, QStringLiteral("Скорость")};
        config.acceptedFormat = QStringLiteral("0.0##");
        NumericEntryHooks hooks;
        hooks.changed = [this](NumericEntry& e, const QString&) {
            if (const std::optional<double> v = e.value()) draft_ = *v;
        };
        hooks.storedValue = [this] { return draft_; };
        entry_ = new NumericEntry(ctx_, *box_, nullptr, config, hooks, panel_);
        entry_->writeValue(record_, config.acceptedFormat);
        declarePanelDraft(
            *panel_, [this] { record_ = draft_; },
            [this] {
                draft_ = record_;
                entry_->writeValue(record_, QStringLiteral("0.0##"));
            });
        declareValuesTogetherCheck(*panel_, ValuesCheckReach::OutsideThePanel, [this] {
            if (togetherPasses_) return true;
            ctx_.dialogs().message(kTogetherMessage, QStringLiteral("Ошибка"), Dialogs::Icon::Warning);
            return false;
        });

        view_.setObjectName(QStringLiteral("Form_View"));
        restart_ = new QPushButton(QStringLiteral("Рестарт"), &view_);
        restart_->setObjectName(QStringLiteral("Command_Restart"));
        view_.resize(200, 100);
    }

    void showBoth() {
        panelWindow_.show();
        view_.show();
    }

    static void activate(QWidget& window) {
        window.activateWindow();
        ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&window));
    }

    // `text` typed over the box's text, the box not left; then the view in front, as the teacher
    // goes there for its Restart.
    void typeAndGoToTheView(const QString& text) {
        activate(panelWindow_);
        box_->setFocus(Qt::MouseFocusReason);
        box_->selectAll();
        QTest::keyClicks(box_, text);
        ASSERT_EQ(box_->text(), text);
        activate(view_);
        ctx_.scripted().clearCalls();
    }

    TestAppContext ctx_;
    QWidget panelWindow_;
    QWidget* panel_ = nullptr;
    QLineEdit* box_ = nullptr;
    QPushButton* ok_ = nullptr;
    NumericEntry* entry_ = nullptr;
    QWidget view_;
    QPushButton* restart_ = nullptr;
    double record_ = 0.5;
    double draft_ = 0.5;
    bool togetherPasses_ = true;
};

// The teacher minimises the panel's window with a refused value typed and clicks the view's
// Restart: the warning is told with the panel back on the screen and in front, and the record
// keeps the accepted speed.
TEST_F(PanelDraftTest, ABoxOfAMinimisedWindowWarnsWithItsWindowRestoredAndInFront) {
    showBoth();
    typeAndGoToTheView(QStringLiteral("9"));
    panelWindow_.showMinimized();
    ASSERT_TRUE(panelWindow_.isMinimized());
    bool minimisedWhileTold = true;
    ctx_.scripted().answerMessage(Dialogs::Answer::Ok, [&] { minimisedWhileTold = panelWindow_.isMinimized(); });
    EXPECT_FALSE(commitEditedEntries(*restart_));
    ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx_.scripted().calls()[0].text, kSpeedMessage);
    EXPECT_FALSE(minimisedWhileTold) << "the box the warning names was nowhere on the screen";
    EXPECT_FALSE(panelWindow_.isMinimized());
    EXPECT_TRUE(tessmoor::testing::waitPatientlyForActive(&panelWindow_)) << "the panel's window is not in front";
    EXPECT_EQ(panelWindow_.focusWidget(), box_);
    EXPECT_DOUBLE_EQ(record_, 0.5);
}

// A panel hidden by the program (by itself, or with its window closed) with a refused value
// typed holds no value of the run: the next command runs without a warning and the record keeps
// the accepted speed; shown again, the panel shows the record's value, and nothing waits there to
// warn later.
TEST_F(PanelDraftTest, APanelHiddenByTheProgramDropsItsDraft) {
    struct Route {
        const char* name;
        std::function<void()> hide;
        std::function<void()> show;
    };
    const Route routes[] = {
        {"the panel hidden", [this] { panel_->hide(); }, [this] { panel_->show(); }},
        {"the panel hidden with the focus in its box",
         [this] {
             activate(panelWindow_);
             box_->setFocus(Qt::MouseFocusReason);
             panel_->hide();
         },
         [this] { panel_->show(); }},
        {"its window closed", [this] { panelWindow_.close(); }, [this] { panelWindow_.show(); }},
    };
    showBoth();
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        typeAndGoToTheView(QStringLiteral("5"));
        route.hide();
        ASSERT_FALSE(box_->isVisible());
        EXPECT_TRUE(commitEditedEntries(*restart_)) << "the command was stopped";
        EXPECT_TRUE(ctx_.scripted().calls().empty()) << "a hidden box warned";
        EXPECT_DOUBLE_EQ(record_, 0.5);
        EXPECT_TRUE(panelDraftDropPending(*panel_));
        route.show();
        EXPECT_FALSE(panelDraftDropPending(*panel_));
        EXPECT_EQ(box_->text(), "0.5");
        EXPECT_TRUE(commitEditedEntries(*restart_));
        EXPECT_TRUE(ctx_.scripted().calls().empty()) << "the dropped value warned once shown again";
        EXPECT_DOUBLE_EQ(record_, 0.5);
    }
}

// A window minimised keeps its panel's draft: the window manager hid it, not the program.
TEST_F(PanelDraftTest, AMinimisedPanelKeepsItsDraft) {
    showBoth();
    typeAndGoToTheView(QStringLiteral("0.9"));
    panelWindow_.showMinimized();
    panelWindow_.showNormal();
    EXPECT_FALSE(panelDraftDropPending(*panel_));
    EXPECT_EQ(box_->text(), "0.9");
    EXPECT_TRUE(commitEditedEntries(*restart_));
    EXPECT_DOUBLE_EQ(record_, 0.9);
}

// An accepted value typed in the panel reaches the record only through a commit that passed every
// check: not when the panel's check of its values together refuses, nor when a box of another
// window warns; and not from the panel's own command, which takes the draft itself after its own
// checks.
TEST_F(PanelDraftTest, TheDraftGoesIntoTheRecordOnlyOnceEveryCheckPassed) {
    QWidget other;
    other.setObjectName(QStringLiteral("Form_Other"));
    auto* otherBox = new QLineEdit(&other);
    otherBox->setObjectName(QStringLiteral("Text_Mass"));
    NumericEntryConfig massConfig;
    massConfig.minimum = 0;
    massConfig.maximum = 1;
    massConfig.aboveMessage = EntryMessage{QStringLiteral("Масса не больше 1"), QStringLiteral("Масса")};
    massConfig.clampToRange = false;
    new NumericEntry(ctx_, *otherBox, nullptr, massConfig, {}, &other);
    otherBox->setText(QStringLiteral("0.5"));
    other.resize(100, 40);

    struct Case {
        const char* name;
        bool togetherPasses;
        bool otherBoxRefuses;
        bool fromTheView;  // else the panel's own Ok
        bool goesOn;
        double record;
    };
    for (const Case c : {Case{"the values refused together", false, false, true, false, 0.5},
                         Case{"a box of another window refused", true, true, true, false, 0.5},
                         Case{"the panel's own command", true, false, false, true, 0.5},
                         Case{"every check passed", true, false, true, true, 0.9}}) {
        SCOPED_TRACE(c.name);
        record_ = draft_ = 0.5;
        entry_->writeValue(0.5, QStringLiteral("0.0##"));
        togetherPasses_ = c.togetherPasses;
        showBoth();
        if (c.otherBoxRefuses) {
            other.show();
            activate(other);
            otherBox->setFocus();
            otherBox->selectAll();
            QTest::keyClicks(otherBox, QStringLiteral("7"));
        } else {
            other.hide();
        }
        typeAndGoToTheView(QStringLiteral("0.9"));
        if (!c.goesOn) ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
        EXPECT_EQ(commitEditedEntries(c.fromTheView ? *static_cast<QWidget*>(restart_) : *ok_), c.goesOn);
        EXPECT_DOUBLE_EQ(record_, c.record);
        if (c.goesOn) {
            EXPECT_TRUE(ctx_.scripted().calls().empty());
        } else {
            EXPECT_EQ(ctx_.scripted().calls().size(), 1u);
        }
        if (c.otherBoxRefuses) otherBox->setText(QStringLiteral("0.5"));
    }
}

}  // namespace
}  // namespace tessmoor
