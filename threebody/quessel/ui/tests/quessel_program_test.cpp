// quessel as a whole: the start-up with the real view windows, and the windows reaching the
// program's print and example services.

#include <QAction>
#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include "common/testing/test_app_context.h"
#include "common/testing/menu_key_checks.h"
#include "common/ui/window_kit.h"
#include "threebody/quessel/ui/quessel_program.h"
#include "threebody/ui/views/magnified_window.h"
#include "threebody/quessel/ui/quessel_views_profile.h"
#include "threebody/ui/views/three_body_views.h"
#include "threebody/ui/views/view_window.h"

namespace threebody {
namespace {

using tessmoor::Dialogs;

// Each test in this fixture runs the start-up with the real ThreeBodyViews and with both shipped
// sets copied in, so its windows and menus are the ones the teacher gets.
class QuesselWithViews : public ::testing::Test {
protected:
    void SetUp() override {
        // If either shipped file is missing, the start-up is never run and the test stops here.
        ASSERT_TRUE(tessmoor::copyShippedFiles(ctx_, {QStringLiteral("quessa1.dat"), QStringLiteral("quessa2.dat")}));
        // The factory keeps a raw pointer to the views it hands to the program, so views_ is only
        // good while program_ holds them.
        program_ = std::make_unique<QuesselProgram>(ctx_, [this](ViewsHost& host) {
            auto views = std::make_unique<ThreeBodyViews>(host, QuesselViewsProfile());
            views_ = views.get();
            return views;
        });
        program_->Main();
    }
    void TearDown() override { program_.reset(); }

    // Throwing rather than returning null makes googletest report a failure with this text instead
    // of the test dereferencing a null window.
    ViewWindow& shown() {
        ViewWindow* w = views_->shownWindow();
        if (!w) throw std::runtime_error("no view window is shown");
        return *w;
    }

    tessmoor::TestAppContext ctx_;
    std::unique_ptr<QuesselProgram> program_;
    // Null until the program calls the factory during construction of program_ in SetUp.
    ThreeBodyViews* views_ = nullptr;
};

TEST_F(QuesselWithViews, StartsWithTheHeavyStarViewBehindThePanel) {
    EXPECT_EQ(shown().objectName(), QStringLiteral("Form_Helio"));
    EXPECT_TRUE(shown().isVisible());
    EXPECT_TRUE(program_->settingsPanel().isVisible());
    // The start-up shows the view and the panel without putting up a single message box.
    EXPECT_TRUE(ctx_.scripted().calls().empty());
}

TEST(QuesselProgramFromCommandLine, ExampleWithoutMagnifiedWindowsHidesThoseTheStartUpShowed) {
    tessmoor::TestAppContext ctx;
    ASSERT_TRUE(tessmoor::copyShippedFiles(ctx, {QStringLiteral("quessa1.dat")}));
    // Example 3 of the basic set: the centre-of-mass view without magnified windows.
    ctx.setArguments({QStringLiteral("3")});
    ThreeBodyViews* views = nullptr;
    // A local program instead of the fixture, because the command-line argument must be set on the
    // context before the program is built.
    QuesselProgram program(ctx, [&views](ViewsHost& host) {
        auto made = std::make_unique<ThreeBodyViews>(host, QuesselViewsProfile());
        views = made.get();
        return made;
    });
    program.Main();
    ASSERT_NE(views->shownWindow(), nullptr);
    EXPECT_EQ(views->shownWindow()->objectName(), QStringLiteral("Form_Cen"));
    // The example's code 0 agrees with the two checks below: both magnified windows are hidden.
    EXPECT_EQ(program.sim().state().AuxWindowCode, 0);
    EXPECT_FALSE(views->magnifiedWindow(AuxStar::Light).isVisible());
    EXPECT_FALSE(views->magnifiedWindow(AuxStar::Heavy).isVisible());
}

TEST_F(QuesselWithViews, RunningViewAdvancesAndItsPrintItemPausesAndAsksAboutTheInterval) {
    ViewWindow& view = shown();
    view.findChild<QPushButton*>(QStringLiteral("Command_Go"))->click();
    ASSERT_TRUE(view.running());
    // Each timer tick of a running view advances TickCount by exactly one, so 200 ticks give 200.
    for (int i = 0; i < 200; ++i) view.timer().tick();
    EXPECT_EQ(program_->sim().state().TickCount, 200);

    // The queued answer is taken by the next message box, here the question about the interval.
    ctx_.scripted().answerMessage(Dialogs::Answer::No);
    view.findChild<QAction*>(QStringLiteral("Mnu_Print"))->trigger();
    EXPECT_FALSE(view.running()) << "printing pauses the run first";
    // Exactly one message is recorded, so printing asked only that question and showed nothing
    // else.
    ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx_.scripted().calls()[0].icon, Dialogs::Icon::Question);
    EXPECT_EQ(program_->sim().state().TickCount, 200) << "declining the interval leaves the run as it was";
}

TEST_F(QuesselWithViews, ExamplesItemOfAViewOpensTheExampleManagerOnTheBasicSet) {
    shown().findChild<QAction*>(QStringLiteral("Mnu_Examples"))->trigger();
    QWidget* manager = nullptr;
    // The manager is found by its object name among the top-level widgets; if several match, the
    // last one found is kept.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("Examples")) manager = w;
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->isVisible());
}

// Checks each key of the context and the panel, including that a key shared by two commands runs
// neither.
TEST_F(QuesselWithViews, KeysReachEveryCommandOfThePanelAndASharedKeyRunsNone) {
    tessmoor::expectKeysReachEveryCommand({&ctx_, &program_->settingsPanel()});
}

}  // namespace

}  // namespace threebody
