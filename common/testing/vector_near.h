#pragma once
// Signed comparisons of plane vectors and phase points, component by component: a sign error
// fails where a comparison of magnitudes would pass. Any record of a position (x, y), and of a
// velocity (vx, vy) beside it, compares: Vec2, PhasePoint and the programs' own phase records.
//
//   ExpectNear(s.StarSeparation, {0, 1}, 1e-9);

#include <gtest/gtest.h>

#include "common/core/model_basics.h"

namespace tessmoor::testing {

template <class Point>
concept PlanePoint = requires(const Point& p) {
    p.x;
    p.y;
};

template <class Phase>
concept PhasePointLike = PlanePoint<Phase> && requires(const Phase& p) {
    p.vx;
    p.vy;
};

template <PlanePoint Point>
void ExpectNear(const Point& actual, const Point& expected, double tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
}

template <PhasePointLike Phase>
void ExpectNear(const Phase& actual, const Phase& expected, double tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.vx, expected.vx, tolerance) << "vx";
    EXPECT_NEAR(actual.vy, expected.vy, tolerance) << "vy";
}

// The same for the package's own vectors, so that both sides may be written in braces.
inline void ExpectNear(const Vec2& actual, const Vec2& expected, double tolerance) {
    ExpectNear<Vec2>(actual, expected, tolerance);
}
inline void ExpectNear(const PhasePoint& actual, const PhasePoint& expected, double tolerance) {
    ExpectNear<PhasePoint>(actual, expected, tolerance);
}

}  // namespace tessmoor::testing
