// quessel's and lindaro's Файл > Печать of a view window: where no printer is installed, the
// printer is chosen before the print dialog shows and anything is drawn, under the shared check.

#include "common/testing/printer_choice_checks.h"
#include "threebody/lindaro/ui/lindaro_program.h"
#include "threebody/lindaro/ui/views/lindaro_views.h"
#include "threebody/quessel/ui/quessel_program.h"
#include "threebody/quessel/ui/quessel_views_profile.h"
#include "threebody/ui/tests/settings_panel_test_support.h"
#include "threebody/ui/views/view_window.h"

#include <functional>
#include <memory>
#include <string>

namespace threebody::testing {
namespace {

// One program under test. name gives the test name and the expected PDF's file name, program
// builds the program around a views factory, and views builds that program's views from the host.
struct ViewsProgram {
    const char* name;
    std::function<std::unique_ptr<ThreeBodyProgram>(tessmoor::AppContext&, ThreeBodyProgram::ViewsFactory)> program;
    std::function<std::unique_ptr<ThreeBodyViews>(ViewsHost&)> views;
};

class ViewPrintItem : public StartedProgram, public ::testing::WithParamInterface<ViewsProgram> {};

// Starts the program with its views, then opens the heavy-star view with its panel. The check
// expects the printer to be chosen before anything is drawn, with output at "<program
// folder>/<name>.pdf". The lambda answers Yes to the question that comes up.
TEST_P(ViewPrintItem, WithoutAPrinterInstalledThePrinterIsChosenBeforeAnyFigure) {
    startWithViews(GetParam().program, GetParam().views);
    ViewWindow& view = heavyStarViewWithThePanel();
    tessmoor::expectAPrinterIsChosenBeforeAnyFigure(
        ctx_, view, ctx_.programFolder() + QStringLiteral("/") + QString::fromLatin1(GetParam().name) + ".pdf",
        // The interval run so far is the one to print.
        [this] { ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Yes); });
}

// Runs the check once for quessel and once for lindaro, and names each instance after its program.
INSTANTIATE_TEST_SUITE_P(
    Programs, ViewPrintItem,
    ::testing::Values(
        ViewsProgram{"quessel",
                     [](tessmoor::AppContext& ctx, ThreeBodyProgram::ViewsFactory views) -> std::unique_ptr<ThreeBodyProgram> {
                         return std::make_unique<QuesselProgram>(ctx, std::move(views));
                     },
                     [](ViewsHost& host) { return std::make_unique<ThreeBodyViews>(host, QuesselViewsProfile()); }},
        ViewsProgram{"lindaro",
                     [](tessmoor::AppContext& ctx, ThreeBodyProgram::ViewsFactory views) -> std::unique_ptr<ThreeBodyProgram> {
                         return std::make_unique<LindaroProgram>(ctx, std::move(views));
                     },
                     [](ViewsHost& host) -> std::unique_ptr<ThreeBodyViews> {
                         // LindaroViews needs the simulation as a LindaroSim, and the cast relies
                         // on the host under LindaroProgram holding one.
                         return std::make_unique<LindaroViews>(host, static_cast<LindaroSim&>(host.sim()));
                     }}),
    [](const ::testing::TestParamInfo<ViewsProgram>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace threebody::testing
