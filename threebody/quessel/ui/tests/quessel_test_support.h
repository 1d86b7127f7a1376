#pragma once
// The fixture of quessel's panel and start-up tests: quessel started with a test context and a
// recording views port; the helpers that act on the panel's controls by their object names are
// the shared panel fixture's.

#include <memory>

#include "threebody/quessel/ui/quessel_program.h"
#include "threebody/quessel/ui/quessel_views_profile.h"
#include "threebody/ui/tests/settings_panel_test_support.h"

namespace threebody::testing {

class StartedQuessel : public StartedProgram {
protected:
    // Runs the start-up, as quessel's main does.
    void start() {
        StartedProgram::start([](tessmoor::AppContext& ctx, ThreeBodyProgram::ViewsFactory views) {
            return std::make_unique<QuesselProgram>(ctx, std::move(views));
        });
    }
    using StartedProgram::start;

    // The start-up with quessel's own view windows, its shipped sets beside it.
    void startWithItsViews() {
        ASSERT_TRUE(tessmoor::copyShippedFiles(ctx_, {QStringLiteral("quessa1.dat"), QStringLiteral("quessa2.dat")}));
        startWithViews(
            [](tessmoor::AppContext& ctx, ThreeBodyProgram::ViewsFactory views) {
                return std::make_unique<QuesselProgram>(ctx, std::move(views));
            },
            [](ViewsHost& host) { return std::make_unique<ThreeBodyViews>(host, QuesselViewsProfile()); });
    }

    void SetUp() override { start(); }
};

// The same, for tests that set the context up before they start the program.
class QuesselBeforeStart : public StartedQuessel {
protected:
    void SetUp() override {}
};

}  // namespace threebody::testing
