// A program on the three-body model cannot be made without its view windows: it would start
// with nothing to show and its panel would drive windows that are not there.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "common/testing/test_app_context.h"
#include "threebody/lindaro/ui/lindaro_program.h"
#include "threebody/quessel/ui/quessel_program.h"
#include "threebody/ui/program.h"

namespace threebody {
namespace {

// make builds a program from the factory and lets it go out of scope; only the constructor's throw
// matters.
struct WithoutViewsCase {
    const char* name;
    std::function<void(tessmoor::AppContext&, ThreeBodyProgram::ViewsFactory)> make;
    ThreeBodyProgram::ViewsFactory views;
};

class ProgramWithoutViews : public ::testing::TestWithParam<WithoutViewsCase> {};

// The constructor must throw std::logic_error naming the missing view windows; FAIL catches a
// constructor that returns.
TEST_P(ProgramWithoutViews, FailsToConstruct) {
    const WithoutViewsCase& c = GetParam();
    tessmoor::TestAppContext ctx;
    try {
        c.make(ctx, c.views);
        FAIL() << "made without views";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("without view windows"), std::string::npos) << e.what();
    }
    // The throw comes before any message box is shown.
    EXPECT_TRUE(ctx.scripted().calls().empty());
}

// The program is built and destroyed at once, so construction is the only thing tested.
void makeQuessel(tessmoor::AppContext& ctx, ThreeBodyProgram::ViewsFactory views) {
    QuesselProgram program(ctx, std::move(views));
}

void makeLindaro(tessmoor::AppContext& ctx, ThreeBodyProgram::ViewsFactory views) {
    LindaroProgram program(ctx, std::move(views));
}

// A factory that exists but returns null, which must be refused just as an empty factory is.
std::unique_ptr<ViewsPort> noViews(ViewsHost&) { return nullptr; }

// Four cases cover, for each program, an empty std::function and a factory that makes nothing.
INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramWithoutViews,
    ::testing::Values(WithoutViewsCase{"QuesselGivenNoFactory", makeQuessel, {}},
                      WithoutViewsCase{"QuesselWhoseFactoryMakesNone", makeQuessel, noViews},
                      WithoutViewsCase{"LindaroGivenNoFactory", makeLindaro, {}},
                      WithoutViewsCase{"LindaroWhoseFactoryMakesNone", makeLindaro, noViews}),
    [](const ::testing::TestParamInfo<WithoutViewsCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace threebody
