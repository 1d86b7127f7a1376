#include "common/core/uniform_random.h"

#include <gtest/gtest.h>

#include <array>

namespace tessmoor {
namespace {

TEST(UniformRandom, EveryStartDrawsTheSameSequence) {
    UniformRandom first;
    UniformRandom second;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(first.next(), second.next()) << "draw " << i;
    }
}

TEST(UniformRandom, AnotherSeedDrawsAnotherSequence) {
    UniformRandom standard;
    UniformRandom other(12345);
    int equal = 0;
    for (int i = 0; i < 100; ++i) equal += standard.next() == other.next() ? 1 : 0;
    EXPECT_EQ(equal, 0);
}

// 100000 draws into 20 bins: each bin expects 5000 with a standard deviation of about 69,
// so a chi-square with 19 degrees of freedom stays far below 60 for a uniform sequence
// (60 is beyond its 0.9999 quantile) while a skewed or clumped one exceeds it.
TEST(UniformRandom, StaysInTheUnitIntervalAndFillsItEvenly) {
    UniformRandom random;
    constexpr int draws = 100000;
    std::array<int, 20> bins{};
    double sum = 0;
    for (int i = 0; i < draws; ++i) {
        const double x = random.next();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        sum += x;
        ++bins[static_cast<std::size_t>(x * bins.size())];
    }
    EXPECT_NEAR(sum / draws, 0.5, 0.005);
    const double expected = static_cast<double>(draws) / bins.size();
    double chiSquare = 0;
    for (int count : bins) chiSquare += (count - expected) * (count - expected) / expected;
    EXPECT_LT(chiSquare, 60.0);
}

}  // namespace
}  // namespace tessmoor
