// morvane's shipped sets damaged at random, with a fixed seed: whatever the reader accepts of
// them, the program can save and read back the same, and what the reader leaves of them unread,
// it says. A record of morvane opens with its number of planets, so a damaged count shifts every
// value after it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

#include "common/core/record_file.h"
#include "common/core/tests/example_set_round_trip.h"
#include "common/core/tests/set_damage.h"
#include "common/core/text_encoding.h"
#include "planetsystem/model/morvane_example.h"

namespace planetsystem {
namespace {

const std::filesystem::path kSetsFolder = TESSMOOR_BIN_DIR;
constexpr const char* kSetFiles[] = {kBasicSetFile, kExtendedSetFile};
constexpr int kDamagedCasesPerFile = 800;

std::string ShippedBytes(const char* file) {
    const auto bytes = tessmoor::readWholeFile(kSetsFolder / file);
    EXPECT_TRUE(bytes.ok()) << file << ": " << bytes.error().withNumber();
    return bytes.ok() ? bytes.value() : std::string();
}

TEST(DamagedMorvaneSets, WhateverTheReaderAcceptsIsSavedAndReadBackTheSame) {
    tessmoor::testing::SetDamage damage(20261216);
    int accepted = 0;
    for (const char* file : kSetFiles) {
        SCOPED_TRACE(file);
        const std::string shipped = ShippedBytes(file);
        for (int i = 0; i < kDamagedCasesPerFile; ++i) {
            const std::string damaged = damage.Apply(shipped);
            if (std::holds_alternative<tessmoor::ExampleSet>(tessmoor::parseExampleSet(damaged, ExampleFormat()))) {
                ++accepted;
            }
            const auto broken = tessmoor::testing::brokenRoundTrip(damaged, ExampleFormat());
            ASSERT_FALSE(broken.has_value()) << "case " << i << ": " << *broken;
        }
    }
    // Enough files must stay readable for the promise to be tried (about a fifth of them with this
    // seed).
    EXPECT_GT(accepted, static_cast<int>(std::size(kSetFiles)) * kDamagedCasesPerFile / 8) << accepted;
}

TEST(DamagedMorvaneSets, NothingIsLeftUnreadWithoutAWord) {
    tessmoor::testing::SetDamage damage(20261217);
    int toldUnread = 0;
    for (const char* file : kSetFiles) {
        SCOPED_TRACE(file);
        const std::string shipped = ShippedBytes(file);
        const std::string record = tessmoor::testing::plainRecordFrom(shipped, ExampleFormat());
        ASSERT_FALSE(record.empty());
        for (int i = 0; i < kDamagedCasesPerFile; ++i) {
            const std::string damaged = damage.ApplyWithTail(shipped);
            const tessmoor::ExampleSetLoad load = tessmoor::parseExampleSet(damaged, ExampleFormat());
            const auto* set = std::get_if<tessmoor::ExampleSet>(&load);
            if (set && set->UnreadFromLine > 0) ++toldUnread;
            const auto broken = tessmoor::testing::unreadWithoutAWord(damaged, ExampleFormat(), record);
            ASSERT_FALSE(broken.has_value()) << "case " << i << ": " << *broken;
        }
    }
    // Enough files must be left partly unread for the promise to be tried (about a fifth of them
    // with this seed).
    EXPECT_GT(toldUnread, static_cast<int>(std::size(kSetFiles)) * kDamagedCasesPerFile / 8) << toldUnread;
}

// The count of the basic set's fifth example damaged from 2 to 0: that record takes no planet,
// the sixth takes the fifth's first planet for a made-up example, and what is left of the real
// sixth is no whole record. The load keeps the six examples its index line counts and says from
// which line it left the file unread.
TEST(DamagedMorvaneSets, ADamagedCountLeavesTheFileUnreadFromWhereItStopsMatching) {
    std::string bytes = ShippedBytes(kBasicSetFile);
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
