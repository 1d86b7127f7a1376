// The command line's pick of a kind of conic, which both speed-box programs start with.

#include "twobody/model/speed_box_run.h"
#include "twobody/model/tests/speed_box_run_testing.h"

#include <gtest/gtest.h>

namespace twobody {
namespace {

class ConicKindCommandLine : public ::testing::TestWithParam<testing::CommandLineCase> {};

TEST_P(ConicKindCommandLine, PicksOnlyAKindThatExists) {
    EXPECT_EQ(ConicKindForCommandLine(GetParam().line), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Lines, ConicKindCommandLine, ::testing::ValuesIn(testing::commandLineCases()),
                         testing::commandLineName);

}  // namespace
}  // namespace twobody
