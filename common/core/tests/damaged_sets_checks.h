#pragma once
// The property checks of a program's shipped sets damaged at random with a fixed seed: whatever
// the reader accepts of them, the program can save, and the saved file reads back to the same
// set; and what the reader leaves of them unread, it says.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "common/core/example_set.h"
#include "common/core/record_file.h"
#include "common/core/tests/example_set_round_trip.h"
#include "common/core/tests/set_damage.h"

namespace tessmoor::testing {

// A shipped set file in the bin folder, with the magic and codec it is read with.
struct DamagedSetFile {
    const char* name;
    const ExampleSetFormat& format;
};

inline std::string ShippedSetBytes(const char* name) {
    const auto bytes = readWholeFile(std::filesystem::path(TESSMOOR_BIN_DIR) / name);
    EXPECT_TRUE(bytes.ok()) << name << ": " << bytes.error().withNumber();
    return bytes.ok() ? bytes.value() : std::string();
}

// `casesPerFile` damaged copies of each file: every one the reader accepts saves and reads back
// the same. Enough of them must stay readable for the promise to be tried: more than an eighth.
inline void ExpectDamagedSetsSaveAndReadBack(std::span<const DamagedSetFile> files, std::uint64_t seed,
                                             int casesPerFile) {
    SetDamage damage(seed);
    int accepted = 0;
    for (const DamagedSetFile& file : files) {
        SCOPED_TRACE(file.name);
        const std::string shipped = ShippedSetBytes(file.name);
        ASSERT_FALSE(shipped.empty());
        for (int i = 0; i < casesPerFile; ++i) {
            const std::string damaged = damage.Apply(shipped);
            if (std::holds_alternative<ExampleSet>(parseExampleSet(damaged, file.format))) ++accepted;
            const auto broken = brokenRoundTrip(damaged, file.format);
            ASSERT_FALSE(broken.has_value()) << "case " << i << ": " << *broken;
        }
    }
    EXPECT_GT(accepted, static_cast<int>(files.size()) * casesPerFile / 8) << accepted;
}

// `casesPerFile` damaged copies of each file with a span of it put after its end: whatever the
// reader leaves unread, it says from which line. Enough of them must be left partly unread for the
// promise to be tried: more than an eighth.
inline void ExpectDamagedSetsTellWhatIsLeftUnread(std::span<const DamagedSetFile> files, std::uint64_t seed,
                                                  int casesPerFile) {
    SetDamage damage(seed);
    int toldUnread = 0;
    for (const DamagedSetFile& file : files) {
        SCOPED_TRACE(file.name);
        const std::string shipped = ShippedSetBytes(file.name);
        ASSERT_FALSE(shipped.empty());
        const std::string record = plainRecordFrom(shipped, file.format);
        ASSERT_FALSE(record.empty());
        for (int i = 0; i < casesPerFile; ++i) {
            const std::string damaged = damage.ApplyWithTail(shipped);
            const ExampleSetLoad load = parseExampleSet(damaged, file.format);
            const auto* set = std::get_if<ExampleSet>(&load);
            if (set && set->UnreadFromLine > 0) ++toldUnread;
            const auto broken = unreadWithoutAWord(damaged, file.format, record);
            ASSERT_FALSE(broken.has_value()) << "case " << i << ": " << *broken;
        }
    }
    EXPECT_GT(toldUnread, static_cast<int>(files.size()) * casesPerFile / 8) << toldUnread;
}

}  // namespace tessmoor::testing
