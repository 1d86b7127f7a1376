// The shipped sets of both programs damaged at random, with a fixed seed: whatever the reader
// accepts of them, the program can save, and the saved file reads back to the same set; and
// what the reader leaves of them unread, it says.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>

#include "common/core/record_file.h"
#include "common/core/tests/example_set_round_trip.h"
#include "common/core/tests/set_damage.h"
#include "threebody/lindaro/model/lindaro_example.h"
#include "threebody/quessel/model/quessel_example.h"

namespace threebody {
namespace {

struct SetFile {
    const char* name;
    const tessmoor::ExampleSetFormat& format;
};

std::array<SetFile, 4> ShippedSetFiles() {
    return {{{"quessa1.dat", quessel::ExampleFormat()},
             {"quessa2.dat", quessel::ExampleFormat()},
             {"lindaro1.dat", lindaro::ExampleFormat()},
             {"lindaro2.dat", lindaro::ExampleFormat()}}};
}

TEST(DamagedExampleSets, WhateverTheReaderAcceptsIsSavedAndReadBackTheSame) {
    const std::filesystem::path folder = TESSMOOR_BIN_DIR;
    const std::array<SetFile, 4> files = ShippedSetFiles();
    constexpr int kCasesPerFile = 800;
    tessmoor::testing::SetDamage damage(20261214);
    int accepted = 0;
    for (const SetFile& file : files) {
        SCOPED_TRACE(file.name);
        const auto shipped = tessmoor::readWholeFile(folder / file.name);
        ASSERT_TRUE(shipped.ok()) << shipped.error().withNumber();
        for (int i = 0; i < kCasesPerFile; ++i) {
            const std::string damaged = damage.Apply(shipped.value());
            if (std::holds_alternative<tessmoor::ExampleSet>(tessmoor::parseExampleSet(damaged, file.format))) ++accepted;
            const auto broken = tessmoor::testing::brokenRoundTrip(damaged, file.format);
            ASSERT_FALSE(broken.has_value()) << "case " << i << ": " << *broken;
        }
    }
    // The damage must leave enough files readable for the promise to be tried (about a quarter
    // of them with this seed).
    EXPECT_GT(accepted, static_cast<int>(std::size(files)) * kCasesPerFile / 8) << accepted;
}

TEST(DamagedExampleSets, NothingIsLeftUnreadWithoutAWord) {
    const std::filesystem::path folder = TESSMOOR_BIN_DIR;
    const std::array<SetFile, 4> files = ShippedSetFiles();
    constexpr int kCasesPerFile = 800;
    tessmoor::testing::SetDamage damage(20261215);
    int toldUnread = 0;
    for (const SetFile& file : files) {
        SCOPED_TRACE(file.name);
        const auto shipped = tessmoor::readWholeFile(folder / file.name);
        ASSERT_TRUE(shipped.ok()) << shipped.error().withNumber();
        const std::string record = tessmoor::testing::plainRecordFrom(shipped.value(), file.format);
        ASSERT_FALSE(record.empty());
        for (int i = 0; i < kCasesPerFile; ++i) {
            const std::string damaged = damage.ApplyWithTail(shipped.value());
            const tessmoor::ExampleSetLoad load = tessmoor::parseExampleSet(damaged, file.format);
            const auto* set = std::get_if<tessmoor::ExampleSet>(&load);
            if (set && set->UnreadFromLine > 0) ++toldUnread;
            const auto broken = tessmoor::testing::unreadWithoutAWord(damaged, file.format, record);
            ASSERT_FALSE(broken.has_value()) << "case " << i << ": " << *broken;
        }
    }
    // Enough files must be left partly unread for the promise to be tried (about a quarter of
    // them with this seed).
    EXPECT_GT(toldUnread, static_cast<int>(std::size(files)) * kCasesPerFile / 8) << toldUnread;
}

}  // namespace
}  // namespace threebody
