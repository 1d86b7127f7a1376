// What hestrin's input panel shows is what runs: its boxes under the shared check of boxes and
// commands, through Ok, Go, Restart and every menu item that restarts the run, with the panel open.

#include "twobody/hestrin/ui/hestrin_program.h"

#include "common/testing/entry_command_checks.h"

#include <memory>

namespace hestrin {
namespace {

class HestrinEntryCommands : public ::testing::TestWithParam<tessmoor::EntryCommandCheck> {
protected:
    void SetUp() override {
        program = std::make_unique<HestrinProgram>(ctx);
        program->Main(tessmoor::ScreenTwips{15360, 11520});
    }
    tessmoor::EntryCommandWindow entryCommandWindow() {
        BinaryStarWindow& w = program->window();
        const BinaryStarShared& s = w.shared();
        tessmoor::EntryCommandWindow u{.ctx = &ctx, .window = &w, .boxes = {}, .commands = {}, .prepare = {}};
        const auto box = [&u](const char* name, double minimum, double maximum, const char* message,
                              std::function<double()> model, double inRange, double otherInRange) {
            u.boxes.push_back(tessmoor::rangeBox(QString::fromUtf8(name), minimum, maximum, QString::fromUtf8(message),
                                                 std::move(model), inRange, otherInRange));
        };
        box("Text_Mass", 0, kMaxMassRatio, "Допустимые значения лежат в интервале от 0 до 100",
            [&s] { return s.MassRatio; }, 2, 0.7);
        box("Text_Velocity", kMinRelativeSpeed, kMaxRelativeSpeed, "Допустимые значения лежат в интервале от 0.4 до 1.3",
            [&s] { return s.RelativeSpeed; }, 1.1, 0.8);
        box("Text_Velcen", 0, kMaxCentreSpeed, "Допустимые значения лежат в интервале от 0 до 2.0",
            [&s] { return s.CentreSpeed; }, 0.5, 1.5);
        u.commands = {{.name = QStringLiteral("Command_Ok")},
                      {.name = QStringLiteral("Command_Go")},
                      {.name = QStringLiteral("Command_Restart")},
                      {.name = QStringLiteral("Menu_StartPause")},
                      {.name = QStringLiteral("Menu_Restart")}};
        for (const char* name : {"Mnu_Center", "Mnu_Center2", "Mnu_Frame1", "Mnu_Frame2", "Mnu_Marks", "Mnu_Dark",
                                 "Mnu_Stars", "Mnu_Theor", "Mnu_Head"})
            u.commands.push_back({.name = QString::fromUtf8(name)});
        u.boxes[0].notApplicable = {{tessmoor::EntryCase::BelowRange, "the mass ratio takes no minus and starts at 0"}};
        u.boxes[2].notApplicable = {{tessmoor::EntryCase::BelowRange, "the centre's speed takes no minus and starts at 0"}};
        // The centre's speed lets the focus go where the click sent it after its warning.
        u.boxes[2].takesFocusBack = false;
        tessmoor::addBarsOverBoxes(
            u, {{"Scroll_Mass", "Text_Mass"}, {"Scroll_Velocity", "Text_Velocity"}, {"Scroll_Velcen", "Text_Velcen"}});
        u.runState = [&w] { return QStringLiteral("running %1").arg(w.running()); };
        u.prepare = [&w] { w.ShowInput(); };
        u.noCommandsElsewhere = "the window turned to from another closes its panel without its values, so no "
                                "box stays typed in under another window's command (the relative window holds "
                                "only its close item)";
        u.noRefusedTogether = "the panel's Ok takes any values its boxes take";
        return u;
    }

    tessmoor::TestAppContext ctx;
    std::unique_ptr<HestrinProgram> program;
};

TESSMOOR_ENTRY_COMMAND_CHECKS(Form1, HestrinEntryCommands, entryCommandWindow());

TEST(HestrinPrintMenu, StopsAtTheWarningOfTheBoxBeingEdited) {
    tessmoor::TestAppContext ctx;
    HestrinProgram program(ctx);
    program.Main(tessmoor::ScreenTwips{15360, 11520});
    program.window().ShowInput();
    tessmoor::expectPrintStopsAtTheBoxsWarning(ctx, program.window(), QStringLiteral("Text_Mass"),
                                               QStringLiteral("150"),
                                               QStringLiteral("Допустимые значения лежат в интервале от 0 до 100"));
}

}  // namespace
}  // namespace hestrin
