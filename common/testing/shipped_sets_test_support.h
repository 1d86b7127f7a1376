#pragma once
// The checks every program's shipped sets go through, whatever its record: the bin folder holds
// each set as the program writes it from the source table, the names follow the manager's rule,
// every example comes back from the program, and a set survives a save and a reload; and the
// names of the test rows that run each example.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "common/core/example_set.h"
#include "common/core/shipped_set.h"

namespace tessmoor::testing {

inline const std::filesystem::path kShippedFolder = TESSMOOR_BIN_DIR;

inline ExampleSet LoadSetFile(const std::filesystem::path& path, const ExampleSetFormat& format) {
    ExampleSetLoad load = loadExampleSet(path, format);
    if (const auto* error = std::get_if<ExampleSetLoadError>(&load)) {
        ADD_FAILURE() << path.string() << " not read: " << error->error.withNumber();
        return {};
    }
    return std::get<ExampleSet>(std::move(load));
}

template <class Record>
const Record& RecordOf(const tessmoor::Example& example) {
    const auto* record = exampleValues<Record>(example);
    if (!record) {
        ADD_FAILURE() << example.name << " holds another program's record";
        static const Record none{};
        return none;
    }
    return *record;
}

template <class Example>
void ExpectSameExamples(const ExampleSet& actual, const ShippedSetOf<Example>& expected) {
    using Record = decltype(Example::record);
    EXPECT_EQ(actual.SetName, expected.setName);
    ASSERT_EQ(actual.examples.size(), expected.examples.size());
    for (std::size_t i = 0; i < expected.examples.size(); ++i) {
        SCOPED_TRACE(expected.examples[i].name);
        EXPECT_EQ(actual.examples[i].name, expected.examples[i].name);
        EXPECT_EQ(actual.examples[i].comment, expected.examples[i].comment);
        EXPECT_EQ(RecordOf<Record>(actual.examples[i]), expected.examples[i].record);
    }
}

// The shipped file holds the source table, byte for byte as the program writes it now.
template <class Example>
void ExpectShippedFileHoldsTheTable(const ShippedSetOf<Example>& shipped, const ExampleSetFormat& format) {
    SCOPED_TRACE(shipped.fileName);
    ExpectSameExamples(LoadSetFile(kShippedFolder / shipped.fileName, format), shipped);
    const auto bytes = encodeExampleSet(ToExampleSetOf(shipped), format);
    ASSERT_TRUE(bytes.ok()) << bytes.error().withNumber();
    const auto onDisk = readWholeFile(kShippedFolder / shipped.fileName);
    ASSERT_TRUE(onDisk.ok());
    EXPECT_EQ(onDisk.value(), bytes.value()) << "the shipped file is older than its source";
}

// The extended set opens with the basic examples and adds some; every name begins with exactly
// one blank, as the manager stores names, is distinct within its set and has a comment.
template <class Example>
void ExpectBasicAndExtendedSets(std::span<const ShippedSetOf<Example>> sets, std::size_t minimumBasic) {
    ASSERT_EQ(sets.size(), 2u);
    const auto& basic = sets[0];
    const auto& extended = sets[1];
    EXPECT_GE(basic.examples.size(), minimumBasic);
    ASSERT_LT(basic.examples.size(), extended.examples.size());
    for (std::size_t i = 0; i < basic.examples.size(); ++i) {
        EXPECT_STREQ(extended.examples[i].name, basic.examples[i].name);
    }
    for (const auto& shipped : sets) {
        std::set<std::string> names;
        for (const Example& e : shipped.examples) {
            SCOPED_TRACE(e.name);
            const std::string name = e.name;
            ASSERT_GE(name.size(), 2u);
            EXPECT_EQ(name[0], ' ');
            EXPECT_NE(name[1], ' ');
            EXPECT_TRUE(names.insert(name).second) << "twice in " << shipped.fileName;
            EXPECT_NE(std::string(e.comment), "");
        }
    }
}

// Saved under another name and read back, the set is unchanged.
template <class Example>
void ExpectSaveAndReloadKeepTheSet(const ExampleSet& loaded, const ShippedSetOf<Example>& shipped,
                                   const ExampleSetFormat& format, const std::filesystem::path& copy) {
    ASSERT_EQ(saveExampleSet(copy, loaded, format), std::nullopt);
    ExpectSameExamples(LoadSetFile(copy, format), shipped);
}

// Every example of the shipped sets, as the bin folder holds them, passes `check` (the
// program's own round trip of the record through its state), and each set saved in a scratch
// folder under the custom set's name `customFile` reads back unchanged.
template <class Example, class Check>
void ExpectEveryExampleComesBack(std::span<const ShippedSetOf<Example>> sets, const ExampleSetFormat& format,
                                 const char* customFile, Check check) {
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("tessmoor-sets-" + std::to_string(::getpid()) + "-" + customFile);
    fs::create_directories(folder);
    for (const ShippedSetOf<Example>& shipped : sets) {
        SCOPED_TRACE(shipped.fileName);
        const ExampleSet loaded = LoadSetFile(kShippedFolder / shipped.fileName, format);
        for (const tessmoor::Example& example : loaded.examples) {
            SCOPED_TRACE(example.name);
            check(RecordOf<decltype(Example::record)>(example));
        }
        ExpectSaveAndReloadKeepTheSet(loaded, shipped, format, folder / customFile);
    }
    fs::remove_all(folder);
}

// A test row's name from an example's name: Russian letters written in Latin ones, each word
// begun with a capital, everything but letters and digits left out ("Точка Лагранжа L4" gives
// "TochkaLagranzhaL4").
inline std::string TestNameOf(std::string_view name) {
    static constexpr std::string_view kLatin[] = {
        "a", "b", "v", "g", "d", "e", "zh", "z", "i", "y", "k", "l", "m", "n", "o", "p",
        "r", "s", "t", "u", "f", "kh", "ts", "ch", "sh", "shch", "", "y", "", "e", "yu", "ya"};
    std::string out;
    bool wordStart = true;
    const auto put = [&](std::string_view latin) {
        for (const char ch : latin) {
            out += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
            wordStart = false;
        }
    };
    for (std::size_t i = 0; i < name.size();) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (std::isalnum(byte)) {
            put(std::string_view(&name[i], 1));
            ++i;
            continue;
        }
        if ((byte == 0xD0 || byte == 0xD1) && i + 1 < name.size()) {
            const unsigned code = ((byte & 0x1Fu) << 6) | (static_cast<unsigned char>(name[i + 1]) & 0x3Fu);
            i += 2;
            if (code == 0x401 || code == 0x451) {
                put("e");  // Ё, ё
            } else if (code >= 0x410 && code <= 0x44F) {
                put(kLatin[(code - 0x410) % 32]);
            }
            continue;
        }
        wordStart = true;
        ++i;
    }
    return out;
}

}  // namespace tessmoor::testing
