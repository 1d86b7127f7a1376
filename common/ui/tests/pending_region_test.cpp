// The region a picture presents is exactly the union of the rectangles drawn into, in QRegion's
// own form, however many rectangles there were.

#include "common/ui/pending_region.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace tessmoor {
namespace {

// QRegion's own union of the rectangles, united in pairs, then pairs of pairs: each union joins
// two regions of like size, so uniting thousands of rectangles copies each of them a dozen times
// rather than once for every rectangle added after it.
QRegion unionOf(const std::vector<QRect>& rects) {
    std::vector<QRegion> regions(rects.begin(), rects.end());
    if (regions.empty()) return {};
    for (std::size_t step = 1; step < regions.size(); step *= 2)
        for (std::size_t i = 0; i + step < regions.size(); i += 2 * step) regions[i] += regions[i + step];
    return regions.front();
}

struct RegionCase {
    const char* name;
    std::vector<QRect> rects;
};

void PrintTo(const RegionCase& c, std::ostream* os) { *os << c.name; }

class PendingRegionCases : public ::testing::TestWithParam<RegionCase> {};

TEST_P(PendingRegionCases, TakesTheUnionOfTheRectanglesAdded) {
    PendingRegion pending;
    pending.resize({300, 200});
    for (const QRect& r : GetParam().rects) pending.add(r);
    EXPECT_EQ(pending.take(), unionOf(GetParam().rects));
    EXPECT_TRUE(pending.isEmpty());
    EXPECT_EQ(pending.take(), QRegion()) << "taking empties the region";
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, PendingRegionCases,
    ::testing::Values(
        RegionCase{"OnePixel", {QRect(5, 7, 1, 1)}},
        RegionCase{"TheWholeArea", {QRect(0, 0, 300, 200)}},
        // Pixels 63, 64, 127 and 128 lie on both sides of the edges of the words a row is kept in.
        RegionCase{"AcrossWordEdges", {QRect(63, 0, 2, 3), QRect(127, 1, 2, 3), QRect(0, 10, 64, 1), QRect(64, 11, 64, 1)}},
        RegionCase{"RunsTouchingAtAWordEdge", {QRect(10, 4, 54, 2), QRect(64, 4, 30, 2)}},
        RegionCase{"OverlappingAndNested", {QRect(10, 10, 40, 40), QRect(30, 30, 40, 40), QRect(20, 20, 5, 5)}},
        RegionCase{"SameRowsApart", {QRect(0, 0, 3, 3), QRect(100, 0, 3, 3), QRect(299, 0, 1, 3)}},
        RegionCase{"StackedBandsThatDiffer", {QRect(0, 0, 10, 2), QRect(0, 2, 20, 2), QRect(0, 4, 10, 2)}},
        RegionCase{"TheLastColumnAndRow", {QRect(299, 0, 1, 200), QRect(0, 199, 300, 1)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PendingRegion, ThousandsOfSmallRectanglesUniteAsQRegionUnitesThem) {
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> x(0, 456), y(0, 488), side(1, 14);
    for (int round = 0; round < 3; ++round) {
        PendingRegion pending;
        pending.resize({457, 489});
        std::vector<QRect> rects;
        for (int i = 0; i < 3000; ++i) rects.emplace_back(x(random), y(random), side(random), side(random));
        for (const QRect& r : rects) pending.add(r);
        EXPECT_EQ(pending.take(), unionOf(rects) & QRect(0, 0, 457, 489)) << "round " << round;
    }
}

TEST(PendingRegion, KeepsOnlyWhatLiesInsideItsArea) {
    PendingRegion pending;
    pending.resize({100, 50});
    pending.add(QRect(-10, -10, 20, 20));
    pending.add(QRect(90, 40, 30, 30));
    pending.add(QRect(200, 10, 5, 5));
    EXPECT_EQ(pending.take(), QRegion(0, 0, 10, 10) + QRegion(90, 40, 10, 10));
}

TEST(PendingRegion, AResizeKeepsWhatWasPendingCutToTheNewArea) {
    PendingRegion pending;
    pending.resize({100, 50});
    pending.add(QRect(10, 10, 5, 5));
    pending.add(QRect(60, 20, 30, 5));
    pending.resize({70, 200});
    pending.add(QRect(0, 150, 70, 1));
    EXPECT_EQ(pending.take(), QRegion(10, 10, 5, 5) + QRegion(60, 20, 10, 5) + QRegion(0, 150, 70, 1));
}

}  // namespace
}  // namespace tessmoor
