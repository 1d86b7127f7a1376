// The shipped sets of both programs damaged at random, with a fixed seed: whatever the reader
// accepts of them, the program can save, and the saved file reads back to the same set.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>

#include "common/core/record_file.h"
#include "common/core/tests/example_set_round_trip.h"
#include "common/core/uniform_random.h"
#include "threebody/lindaro/model/lindaro_example.h"
#include "threebody/quessel/model/quessel_example.h"

namespace threebody {
namespace {

// Bytes and snippets that steer the reader: quotes, separators, line ends, signs and digits,
// numbers at the edges of their fields, Cyrillic in both encodings, a byte-order mark.
constexpr std::array<std::string_view, 22> kSnippets = {
    "\"", ",", "\r\n", "\n", "\r", " ", "-", ".", "E", "0", "7",
    "32767", "-32769", "1.7976931348623157E+308", "1E+400", "\xC0\xFF", "\xD0\x90", "\xC4\xB0",
    "\xEF\xBB\xBF", "\x98", "\"\"", "\t"};

class Damage {
public:
    explicit Damage(std::uint64_t seed) : random_(seed) {}

    std::string Apply(std::string bytes) {
        const std::size_t operations = 1 + Pick(3);
        for (std::size_t i = 0; i < operations; ++i) {
            const std::size_t at = Pick(bytes.size() + 1);
            switch (Pick(6)) {
            case 0:
                if (at < bytes.size()) bytes[at] = static_cast<char>(Pick(256));
                break;
            case 1: bytes.insert(at, kSnippets[Pick(kSnippets.size())]); break;
            case 2: bytes.erase(at, 1 + Pick(20)); break;
            case 3: {  // a span copied elsewhere: whole records, when it falls so
                const std::size_t from = Pick(bytes.size() + 1);
                const std::string span = bytes.substr(from, 1 + Pick(400));
                bytes.insert(Pick(bytes.size() + 1), span);
                break;
            }
            case 4: bytes.resize(at); break;
            default:  // the last-index line, third of the file
                const std::size_t line = bytes.find("\r\n", bytes.find("\r\n") + 2);
                if (line != std::string::npos) bytes.insert(line + 2, std::string(" ") + static_cast<char>('0' + Pick(10)));
                break;
            }
        }
        return bytes;
    }

private:
    std::size_t Pick(std::size_t n) { return static_cast<std::size_t>(random_.next() * static_cast<double>(n)); }

    tessmoor::UniformRandom random_;
};

struct SetFile {
    const char* name;
    const tessmoor::ExampleSetFormat& format;
};

TEST(DamagedExampleSets, WhateverTheReaderAcceptsIsSavedAndReadBackTheSame) {
    const std::filesystem::path folder = TESSMOOR_BIN_DIR;
    const SetFile files[] = {{"quessa1.dat", quessel::ExampleFormat()},
                             {"quessa2.dat", quessel::ExampleFormat()},
                             {"lindaro1.dat", lindaro::ExampleFormat()},
                             {"lindaro2.dat", lindaro::ExampleFormat()}};
    constexpr int kCasesPerFile = 800;
    Damage damage(20261214);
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

}  // namespace
}  // namespace threebody
