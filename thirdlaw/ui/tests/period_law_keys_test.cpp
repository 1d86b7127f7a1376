// sarnith's main window at the keyboard, by real key events on the shown, active window.

#include "thirdlaw/ui/tests/period_law_test_support.h"

#include "common/testing/menu_key_checks.h"

#include <QApplication>
#include <QMenu>

namespace thirdlaw {
namespace {

constexpr int kKeyVe = 0x0412;  // "В", the mnemonic of the menu "&Ввод" and of "&Выход" beside it

TEST_F(PeriodLawWindowTest, AltVOpensTheInputMenuEveryTimeAndNeverEndsTheProgramOrTheRun) {
    tessmoor::showActiveForKeys(window());
    window().Go();
    for (int i = 0; i < 20; ++i) window().timer().tick();
    const auto steps = state().StepCount;
    ASSERT_GT(steps, 0);
    auto* input = find<QMenu>("Mnu_Input");
    for (int turn = 1; turn <= 4; ++turn) {
        tessmoor::pressKey(window(), kKeyVe, Qt::AltModifier);
        EXPECT_EQ(QApplication::activePopupWidget(), input) << "Alt+В pressed " << turn << " times";
        if (QApplication::activePopupWidget()) tessmoor::pressKey(window(), Qt::Key_Escape);
        EXPECT_FALSE(ctx_.quitRequested()) << "Alt+В pressed " << turn << " times";
        EXPECT_TRUE(window().isVisible());
    }
    // The window's timer may tick while the keys are handled: the run goes on from where it stood.
    EXPECT_GE(state().StepCount, steps) << "the run was begun again";
    EXPECT_TRUE(tessmoor::IsSet(state().RunningFlag));
}

}  // namespace
}  // namespace thirdlaw
