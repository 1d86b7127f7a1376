// The orbit lists: conversions, order, removal and the current orbit, defaults and examples.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/core/numbers.h"
#include "thirdlaw/model/orbit_set.h"

using namespace thirdlaw;

namespace {
// An expected list row: three columns joined by eight spaces, compared with OrbitRows' output as
// whole strings.
std::string Row(const std::string& a, const std::string& b, const std::string& c) {
    return a + std::string(8, ' ') + b + std::string(8, ' ') + c;
}
}  // namespace

TEST(OrbitConversions, PerihelionOrbitOfHalfEccentricity) {
    // a = 4, e = 0.5: r_p = 2, v_p = sqrt(1.5/2) = 0.866, T = 8.
    const SetOrbit o = PerihelionFromSemiAxis(4, 0.5);
    EXPECT_DOUBLE_EQ(o.StartDistance, 2.0);
    EXPECT_EQ(tessmoor::formatNumber(o.Speed, "#0.000", false), "0.866");
    EXPECT_DOUBLE_EQ(o.Period, 8.0);
    // The period constructor inverts T = a^(3/2) only to rounding, hence the tolerance on its
    // axis.
    EXPECT_NEAR(PerihelionFromPeriod(8, 0.5).SemiAxis, 4.0, 1e-12);
}

// Each speed's a and T, fed back through the other two constructors, must give the same speed and
// axis again.
TEST(OrbitConversions, CommonPointQuantitiesAgree) {
    for (double v : {0.35, 0.9, 1.0, 1.27, 1.35}) {
        const SetOrbit byV = CommonPointFromSpeed(v);
        const SetOrbit byA = CommonPointFromSemiAxis(byV.SemiAxis);
        const SetOrbit byT = CommonPointFromPeriod(byV.Period);
        EXPECT_NEAR(byA.Speed, v, 1e-12) << v;
        EXPECT_NEAR(byT.Speed, v, 1e-12) << v;
        EXPECT_NEAR(byT.SemiAxis, byV.SemiAxis, 1e-12) << v;
    }
}

TEST(OrbitListOrder, DefaultSetOfCPsimAndAnAddedPeriod) {
    OrbitList list = DefaultOrbits(OrbitSetKind::CPsim);
    std::vector<std::string> rows = OrbitRows(OrbitSetKind::CPsim, list, false);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].substr(0, 5), "1.170");
    EXPECT_EQ(rows[1].substr(0, 5), "1.266");
    EXPECT_EQ(rows[2].substr(0, 5), "1.323");

    // T = 5 gives a = 5^(2/3) = 2.924 and v = sqrt(2 - 1/2.924) = 1.288, between 1.266 and 1.323:
    // it takes row 3 and pushes the T = 8 orbit to 4, so indices count from 1.
    EXPECT_EQ(AddOrbit(list, CommonPointFromPeriod(5), InputQuantity::period), 3);
    EXPECT_EQ(OrbitRows(OrbitSetKind::CPsim, list, false)[2], Row("1.288", "2.924", "5.000"));
    EXPECT_DOUBLE_EQ(list.orbit(4).Period, 8.0);
}

TEST(OrbitListOrder, AnEqualValueGoesAfterTheOrbitsItEquals) {
    OrbitList list = DefaultOrbits(OrbitSetKind::ARsim);
    SetOrbit twin = PerihelionFromPeriod(2, 0.1);
    // The twin's period equals that of the orbit at 2 (e = 0.6), and it is placed after that
    // orbit, at 3.
    EXPECT_EQ(AddOrbit(list, twin, InputQuantity::period), 3);
    EXPECT_DOUBLE_EQ(list.orbit(2).Eccentricity, 0.6);
    EXPECT_DOUBLE_EQ(list.orbit(3).Eccentricity, 0.1);
    // Ordered by the speed, a slower orbit goes first whatever its period.
    OrbitList cp = DefaultOrbits(OrbitSetKind::CPseq);
    EXPECT_EQ(AddOrbit(cp, CommonPointFromSpeed(0.5), InputQuantity::speed), 1);
}

// The list holds orbits of periods 1 to count; removed 0 stands for no selected row; currentAfter
// is CurrentOrbit after RemoveOrbit.
struct RemovalCase {
    const char* name;
    int count;
    int current;
    int removed;
    bool removes;
    int currentAfter;
};

class OrbitRemoval : public testing::TestWithParam<RemovalCase> {};

TEST_P(OrbitRemoval, KeepsTheCurrentOrbitInsideTheList) {
    const RemovalCase& c = GetParam();
    OrbitList list;
    for (int i = 1; i <= c.count; ++i) list.Orbits.push_back(CommonPointFromPeriod(i));
    list.CurrentOrbit = c.current;
    EXPECT_EQ(RemoveOrbit(list, c.removed), c.removes);
    EXPECT_EQ(list.count(), c.removes ? c.count - 1 : c.count);
    EXPECT_EQ(list.CurrentOrbit, c.currentAfter);
    ASSERT_GE(list.CurrentOrbit, 1);
    ASSERT_LE(list.CurrentOrbit, list.count());
    EXPECT_NO_THROW(list.current());
}

// The single orbit is never removed; a current index past the shortened end wraps to 1; an earlier
// removal shifts it down with its orbit; removing the current orbit leaves the index on the orbit
// that moves into its place.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrbitRemoval,
    testing::Values(RemovalCase{"OnlyOrbitStays", 1, 1, 1, false, 1},
                    RemovalCase{"NoRowSelected", 4, 2, 0, false, 2},
                    RemovalCase{"LastOrbitWhileCurrent", 4, 4, 4, true, 1},
                    RemovalCase{"CurrentIsLastAnotherRemoved", 4, 4, 2, true, 1},
                    RemovalCase{"EarlierOrbitKeepsTheCurrentOne", 4, 3, 1, true, 2},
                    RemovalCase{"CurrentItselfGivesWayToTheNext", 4, 2, 2, true, 2},
                    RemovalCase{"LaterOrbit", 4, 2, 3, true, 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct ExampleCase {
    const char* name;
    OrbitExample example;
    std::vector<std::string> rows;
};

class PreparedExampleRows : public testing::TestWithParam<ExampleCase> {};

TEST_P(PreparedExampleRows, ListTheirOrbitsInOrder) {
    const ExampleCase& c = GetParam();
    const OrbitList list = ExampleOrbits(c.example);
    const auto rows = OrbitRows(ExampleWindow(c.example), list, false);
    // A one-row expectation checks only the last row, which in LongPeriods holds the longest
    // period.
    if (c.rows.size() == 1) {
        EXPECT_EQ(rows.back(), c.rows.front());
    } else {
        EXPECT_EQ(rows, c.rows);
    }
}

// The common-point rows read speed, a and T; the circular rows read a, e and T, e.g. T = 2 gives a
// = 2^(2/3) = 1.587.
INSTANTIATE_TEST_SUITE_P(
    Examples, PreparedExampleRows,
    testing::Values(
        ExampleCase{"MultiplePeriods", OrbitExample::MultiplePeriods,
                    {Row("1.170", "1.587", "2.000"), Row("1.233", "2.080", "3.000"), Row("1.266", "2.520", "4.000"),
                     Row("1.303", "3.302", "6.000")}},
        ExampleCase{"LongPeriodsEndWithTwelve", OrbitExample::LongPeriods, {Row("1.345", "5.241", "12.000")}},
        ExampleCase{"EqualPeriods", OrbitExample::EqualPeriods,
                    {Row("1.000", "0.300", "1.000"), Row("1.000", "0.500", "1.000"), Row("1.000", "0.700", "1.000")}},
        ExampleCase{"CircularMultiples", OrbitExample::CircularMultiples,
                    {Row("1.587", "0.000", "2.000"), Row("2.520", "0.000", "4.000"), Row("4.000", "0.000", "8.000")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PreparedExamples, EqualPeriodsStartFasterTheMoreEccentric) {
    const OrbitList list = ExampleOrbits(OrbitExample::EqualPeriods);
    // With a = 1 the perihelion speed is sqrt((1 + e)/(1 - e)): e = 0.3 gives sqrt(1.857) = 1.363,
    // e = 0.5 gives sqrt(3) = 1.732, e = 0.7 gives 2.380.
    const char* speeds[] = {"1.363", "1.732", "2.380"};
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(tessmoor::formatNumber(list.orbit(i).Speed, "0.000", false), speeds[i - 1]);
}
