// morvane's shipped sets damaged at random, with a fixed seed: whatever the reader accepts of
// them, the program can save and read back the same, and what the reader leaves of them unread,
// it says. A record of morvane opens with its number of planets, so a damaged count shifts every
// value after it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/core/tests/damaged_sets_tests.h"
#include "common/core/text_encoding.h"
#include "planetsystem/model/morvane_example.h"

namespace planetsystem {
namespace {

// About a fifth of the damaged files stay readable with the first seed, and about a fifth of
// them are left partly unread with the second.
TESSMOOR_DAMAGED_SETS_TESTS(DamagedMorvaneSets,
                            tessmoor::testing::BasicAndExtendedFiles(kSetFiles, ExampleFormat()),
                            20261216)

// The count of the basic set's fifth example damaged from 2 to 0: that record takes no planet,
// the sixth takes the fifth's first planet for a made-up example, and what is left of the real
// sixth is no whole record. The load keeps the six examples its index line counts and says from
// which line it left the file unread.
TEST(DamagedMorvaneSets, ADamagedCountLeavesTheFileUnreadFromWhereItStopsMatching) {
    std::string bytes = tessmoor::testing::ShippedSetBytes(kSetFiles.basic);
    const tessmoor::ExampleSetLoad shippedLoad = tessmoor::parseExampleSet(bytes, ExampleFormat());
    ASSERT_TRUE(std::holds_alternative<tessmoor::ExampleSet>(shippedLoad));
    const tessmoor::ExampleSet& shipped = std::get<tessmoor::ExampleSet>(shippedLoad);
    ASSERT_EQ(shipped.examples.size(), 6u);
    ASSERT_EQ(exampleValues<ExampleRecord>(shipped.examples[4])->Planets.size(), 2u);

    const std::string fifthName = *tessmoor::utf8ToWindows1251("\"" + shipped.examples[4].name + "\"\r\n");
    const std::size_t fifth = bytes.find(fifthName);
    ASSERT_NE(fifth, std::string::npos);
    ASSERT_EQ(bytes.substr(fifth - 5, 5), " 2 \r\n");
    bytes.replace(fifth - 5, 5, " 0 \r\n");
    const std::string sixthName = *tessmoor::utf8ToWindows1251("\"" + shipped.examples[5].name + "\"\r\n");
    const int sixthNameLine =
        1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.find(sixthName)), '\n'));

    const tessmoor::ExampleSetLoad load = tessmoor::parseExampleSet(bytes, ExampleFormat());
    ASSERT_TRUE(std::holds_alternative<tessmoor::ExampleSet>(load));
    const tessmoor::ExampleSet& set = std::get<tessmoor::ExampleSet>(load);
    ASSERT_EQ(set.examples.size(), 6u);
    EXPECT_TRUE(exampleValues<ExampleRecord>(set.examples[4])->Planets.empty());
    EXPECT_NE(set.examples[5].name, shipped.examples[5].name);
    EXPECT_GT(set.UnreadFromLine, 0);
    EXPECT_LT(set.UnreadFromLine, sixthNameLine) << "the real sixth example is among what is left unread";
}

}  // namespace
}  // namespace planetsystem
