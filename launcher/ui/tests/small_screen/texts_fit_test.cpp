// The launcher with each of its frames open, on an 800 x 600 screen: each text has the room it
// needs and the window fits the screen.

#include <QPushButton>

#include <gtest/gtest.h>

#include "common/testing/named_child.h"
#include "common/testing/test_app_context.h"
#include "common/testing/texts_fit_check.h"
#include "launcher/ui/launcher_window.h"
#include "launcher/ui/program_starter.h"

namespace zentaro {
namespace {

class NoStarts final : public ProgramStarter {
public:
    bool startDetached(const QString&, const QString&) override { return false; }
};

TEST(LauncherTexts, FitOnASmallScreen) {
    tessmoor::TestAppContext ctx;
    NoStarts starter;
    LauncherWindow window(ctx, starter);
    window.LoadLauncher();
    for (const int row : {0, 1, 6}) {
        tessmoor::testing::requireChild<QPushButton>(window, qPrintable(QStringLiteral("Command3D1_%1").arg(row))).click();
    }
    EXPECT_TRUE(tessmoor::testing::textsFit({&window}));
}

}  // namespace
}  // namespace zentaro
