// The command line's pick of a kind of conic, which both speed-box programs start with.

#include "twobody/model/speed_box_run.h"
#include "twobody/model/tests/speed_box_run_testing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace twobody {
namespace {

struct ConicKindLine {
    std::string name;
    std::string line;
    std::optional<ConicKind> kind;  // nothing: the program stays on its first kind
};

// Each parameter is one `ConicKindLine`, so the test runs once for each row of the suite below.
class ConicKindCommandLine : public ::testing::TestWithParam<ConicKindLine> {};

// The result is compared as an optional, so a line that picks no kind must give an empty optional,
// not the first kind.
TEST_P(ConicKindCommandLine, PicksOnlyAKindThatExists) {
    EXPECT_EQ(ConicKindForCommandLine(GetParam().line), GetParam().kind);
}

// The rows show the number rounded half to even: "0.5" goes to 0, the ellipse, and "2.5" to 2, the
// hyperbola. "2.6" rounds to 3 and, like "3", picks nothing. "-0.7" and "-1.4" round to -1 and
// pick nothing. A leading blank, as in " 2", still gives a kind. Words and "1e300" pick nothing.
INSTANTIATE_TEST_SUITE_P(Lines, ConicKindCommandLine,
                         ::testing::Values(ConicKindLine{"Empty", "", std::nullopt},
                                           ConicKindLine{"Zero", "0", ConicKind::ellipse},
                                           ConicKindLine{"One", "1", ConicKind::parabola},
                                           ConicKindLine{"Two", " 2", ConicKind::hyperbola},
                                           ConicKindLine{"HalfToEven", "0.5", ConicKind::ellipse},
                                           ConicKindLine{"OnePointFourRoundsDown", "1.4", ConicKind::parabola},
                                           ConicKindLine{"TwoPointFourRoundsDown", "2.4", ConicKind::hyperbola},
                                           ConicKindLine{"TwoAndAHalfRoundsToEven", "2.5", ConicKind::hyperbola},
                                           ConicKindLine{"TwoPointSixRoundsToThree", "2.6", std::nullopt},
                                           ConicKindLine{"Three", "3", std::nullopt},
                                           ConicKindLine{"MinusTwo", "-2", std::nullopt},
                                           ConicKindLine{"MinusOnePointFour", "-1.4", std::nullopt},
                                           ConicKindLine{"MinusZeroPointSeven", "-0.7", std::nullopt},
                                           ConicKindLine{"Huge", "1e300", std::nullopt},
                                           ConicKindLine{"Word", "hyperbola", std::nullopt},
                                           ConicKindLine{"Text", "abc", std::nullopt}),
                         testing::caseName);

}  // namespace
}  // namespace twobody
