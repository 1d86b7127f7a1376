// The start-up of each program on the three-body model, with its real windows, asks the window
// system to show each window at most once and to hide none: the start shows the panel, hides it
// on the automatic accept and shows it again, and a window manager that answers the first request
// late could otherwise keep the panel off the screen while Qt believes it shown.

#include <QApplication>
#include <QEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "common/testing/test_app_context.h"
#include "threebody/lindaro/ui/lindaro_program.h"
#include "threebody/lindaro/model/lindaro_example.h"
#include "threebody/quessel/model/quessel_example.h"
#include "threebody/quessel/ui/quessel_program.h"

namespace threebody::testing {
namespace {

// The requests to show and hide each top-level window that reach the window system: the show and
// hide events of the platform windows (a window held off the screen gets none).
class WindowRequestLog final : public QObject {
public:
    WindowRequestLog() { qApp->installEventFilter(this); }
    ~WindowRequestLog() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched->isWindowType() && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
            auto* window = static_cast<QWindow*>(watched);
            requests_[window->title().toStdString()] += event->type() == QEvent::Show ? "show " : "hide ";
        }
        return false;
    }

    // Window title -> its requests in order ("show ", "show hide show ", ...).
    const std::map<std::string, std::string>& requests() const { return requests_; }

private:
    std::map<std::string, std::string> requests_;
};

struct StartCase {
    const char* name;
    std::function<std::unique_ptr<ThreeBodyProgram>(tessmoor::AppContext&)> make;
    const char* basicSet;
    const char* panelTitle;
    const char* arguments;  // the command line: empty, or an example's number
    bool panelShown;        // what the start leaves on the screen
};
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

std::unique_ptr<ThreeBodyProgram> MakeQuessel(tessmoor::AppContext& ctx) {
    return std::make_unique<QuesselProgram>(ctx, QuesselViews());
}
std::unique_ptr<ThreeBodyProgram> MakeLindaro(tessmoor::AppContext& ctx) {
    return std::make_unique<LindaroProgram>(ctx, LindaroViewsFactory());
}

const StartCase kStarts[] = {
    {"quessel", MakeQuessel, quessel::kSetFiles.basic, " quessel -- ввод параметров", "", true},
    {"quessel_example", MakeQuessel, quessel::kSetFiles.basic, " quessel -- ввод параметров", "3", false},
    {"lindaro", MakeLindaro, lindaro::kSetFiles.basic, " lindaro -- ввод", "", true},
    {"lindaro_example", MakeLindaro, lindaro::kSetFiles.basic, " lindaro -- ввод", "3", false},
};

class StartWindows : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartWindows, EachWindowIsShownOnceInItsFinalStateAndNoneHidden) {
    const StartCase& c = GetParam();
    tessmoor::TestAppContext ctx;
    ASSERT_TRUE(tessmoor::copyShippedFiles(ctx, {QString::fromLatin1(c.basicSet)}));
    if (*c.arguments) ctx.setArguments({QString::fromLatin1(c.arguments)});
    std::unique_ptr<ThreeBodyProgram> program = c.make(ctx);
    {
        WindowRequestLog log;
        program->Main();
        for (const auto& [title, requests] : log.requests()) {
            EXPECT_EQ(requests, "show ") << "window \"" << title << "\"";
        }
        const bool panelShown = log.requests().count(c.panelTitle) == 1;
        EXPECT_EQ(panelShown, c.panelShown);
        EXPECT_GE(log.requests().size() - (panelShown ? 1 : 0), 1u) << "a view on the screen";
    }
    EXPECT_EQ(program->settingsPanel().isVisible(), c.panelShown);
    const QWindow* panelWindow = program->settingsPanel().windowHandle();
    EXPECT_EQ(panelWindow && panelWindow->isVisible(), c.panelShown);
    EXPECT_TRUE(ctx.scripted().calls().empty());
}

INSTANTIATE_TEST_SUITE_P(ThreeBodyPrograms, StartWindows, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace threebody::testing
