#include "common/core/example_set.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <locale>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessmoor {
namespace {

namespace fs = std::filesystem;

// A record of a made-up program: three option flags on one line, then three reals.
struct FlagsAndReals {
    std::array<std::int16_t, 3> flags{};
    std::array<double, 3> reals{};
    friend bool operator==(const FlagsAndReals&, const FlagsAndReals&) = default;
};

class FlagsAndRealsCodec final : public TypedExampleCodec<FlagsAndReals> {
protected:
    Result<FlagsAndReals> read(RecordReader& reader, std::int16_t) const override {
        FlagsAndReals v;
        for (auto& flag : v.flags) {
            auto item = reader.readInt16();
            if (!item) return item.error();
            flag = item.value();
        }
        for (auto& real : v.reals) {
            auto item = reader.readReal();
            if (!item) return item.error();
            real = item.value();
        }
        return v;
    }
    void write(RecordWriter& writer, const FlagsAndReals& v) const override {
        writer.integers({v.flags[0], v.flags[1], v.flags[2]});
        for (double real : v.reals) writer.real(real);
    }
};

// A record that opens with a count item: the number of bodies, then one real per body.
struct Bodies {
    std::vector<double> masses;
    friend bool operator==(const Bodies&, const Bodies&) = default;
};

class BodiesCodec final : public TypedExampleCodec<Bodies> {
public:
    bool recordsBeginWithCount() const override { return true; }

protected:
    std::int64_t count(const Bodies& v) const override { return static_cast<std::int64_t>(v.masses.size()); }
    Result<Bodies> read(RecordReader& reader, std::int16_t countItem) const override {
        if (countItem < 0 || countItem > 19) return classicError(errors::overflow);
        Bodies v;
        for (int i = 0; i < countItem; ++i) {
            auto mass = reader.readReal();
            if (!mass) return mass.error();
            v.masses.push_back(mass.value());
        }
        return v;
    }
    void write(RecordWriter& writer, const Bodies& v) const override {
        for (double mass : v.masses) writer.real(mass);
    }
};

const FlagsAndRealsCodec flagsCodec;
const ExampleSetFormat flagsFormat{"$x1", &flagsCodec};
const BodiesCodec bodiesCodec;
const ExampleSetFormat bodiesFormat{"$1$", &bodiesCodec};

ExampleSet smallSet() {
    ExampleSet set;
    set.SetName = "Тест";
    set.examples.push_back({" Первый", "Две\nстроки", FlagsAndReals{{-1, 0, 1}, {0.5, -0.25, 90}}});
    set.examples.push_back({" Second", "", FlagsAndReals{{0, -1, 12}, {1.5, 0, -3}}});
    return set;
}

// The small set's file, worked out by hand from the frame's rules: Windows-1251 texts in
// quotes, integers in 14-column zones with a sign position and a trailing blank, reals with
// a point and no zero before it, CR LF everywhere, the comment's own line break included.
const std::string smallSetBytes =
    "\"$x1\"\r\n"
    "\"\xD2\xE5\xF1\xF2\"\r\n"                                 // "Тест"
    " 1 \r\n"                                                  // last index
    "\" \xCF\xE5\xF0\xE2\xFB\xE9\"\r\n"                        // " Первый"
    "\"\xC4\xE2\xE5\r\n\xF1\xF2\xF0\xEE\xEA\xE8\"\r\n"         // "Две" CR LF "строки"
    "-1             0             1 \r\n"
    " .5\r\n"
    "-.25\r\n"
    " 90\r\n"
    "\" Second\"\r\n"
    "\"\"\r\n"
    " 0            -1             12 \r\n"
    " 1.5\r\n"
    " 0\r\n"
    "-3\r\n";

void expectSameExamples(const ExampleSet& actual, const ExampleSet& expected) {
    ASSERT_EQ(actual.examples.size(), expected.examples.size());
    for (std::size_t i = 0; i < expected.examples.size(); ++i) {
        SCOPED_TRACE("example " + std::to_string(i));
        const Example& a = actual.examples[i];
        const Example& e = expected.examples[i];
        EXPECT_EQ(a.name, e.name);
        EXPECT_EQ(a.comment, e.comment);
        const auto* av = exampleValues<FlagsAndReals>(a);
        ASSERT_NE(av, nullptr);
        EXPECT_EQ(*av, *exampleValues<FlagsAndReals>(e));
    }
}

const ExampleSet& loadedSet(const ExampleSetLoad& load) {
    if (const auto* error = std::get_if<ExampleSetLoadError>(&load)) {
        ADD_FAILURE() << "not loaded: " << error->error.withNumber();
        static const ExampleSet none;
        return none;
    }
    return std::get<ExampleSet>(load);
}

class ExampleSetFileTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() /
                  ("tessmoor-example-set-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path writeFile(const std::string& name, const std::string& bytes) const {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string fileBytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path folder_;
};

TEST_F(ExampleSetFileTest, WritesTheGoldenBytesOfASmallSetAndReadsThemBack) {
    const auto encoded = encodeExampleSet(smallSet(), flagsFormat);
    ASSERT_TRUE(encoded.ok()) << encoded.error().withNumber();
    EXPECT_EQ(encoded.value(), smallSetBytes);

    const fs::path path = folder_ / "quessa3.dat";
    ASSERT_EQ(saveExampleSet(path, smallSet(), flagsFormat), std::nullopt);
    EXPECT_EQ(fileBytes(path), smallSetBytes);

    const ExampleSetLoad load = loadExampleSet(path, flagsFormat);
    const ExampleSet& set = loadedSet(load);
    EXPECT_EQ(set.SetFileName, path.string());
    EXPECT_EQ(set.SetName, "Тест");
    EXPECT_EQ(set.LastIndex(), 1);
    EXPECT_FALSE(set.SetModified);
    expectSameExamples(set, smallSet());
}

TEST_F(ExampleSetFileTest, LastIndexFollowsTheExamplesAndAnEmptySetRoundTrips) {
    ExampleSet set = smallSet();
    set.examples.pop_back();
    EXPECT_EQ(set.LastIndex(), 0);

    set.examples.clear();
    const auto encoded = encodeExampleSet(set, flagsFormat);
    ASSERT_TRUE(encoded.ok());
    EXPECT_EQ(encoded.value(), "\"$x1\"\r\n\"\xD2\xE5\xF1\xF2\"\r\n-1 \r\n");
    const ExampleSetLoad load = parseExampleSet(encoded.value(), flagsFormat);
    EXPECT_EQ(loadedSet(load).LastIndex(), -1);
}

TEST_F(ExampleSetFileTest, RecordsThatOpenWithACountItemRoundTrip) {
    ExampleSet set;
    set.SetName = "Planets";
    set.examples.push_back({" Three", "c", Bodies{{1e-3, 0.5, 2}}});
    set.examples.push_back({" None", "", Bodies{}});
    const auto encoded = encodeExampleSet(set, bodiesFormat);
    ASSERT_TRUE(encoded.ok());
    EXPECT_EQ(encoded.value(),
              "\"$1$\"\r\n\"Planets\"\r\n 1 \r\n"
              " 3 \r\n\" Three\"\r\n\"c\"\r\n .001\r\n .5\r\n 2\r\n"
              " 0 \r\n\" None\"\r\n\"\"\r\n");

    const ExampleSetLoad load = parseExampleSet(encoded.value(), bodiesFormat);
    const ExampleSet& back = loadedSet(load);
    ASSERT_EQ(back.examples.size(), 2u);
    EXPECT_EQ(back.examples[0].name, " Three");
    EXPECT_EQ(*exampleValues<Bodies>(back.examples[0]), (Bodies{{1e-3, 0.5, 2}}));
    EXPECT_EQ(*exampleValues<Bodies>(back.examples[1]), Bodies{});
}

TEST_F(ExampleSetFileTest, CommentLineBreaksOfAnyFileKindReadAsOneValue) {
    struct Case {
        const char* name;
        std::string commentInFile;
    };
    const Case cases[] = {
        {"CR LF as written", "a\r\nb\r\n\r\nc"},
        {"LF only", "a\nb\n\nc"},
        {"CR only", "a\rb\r\rc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = "\"$x1\"\r\n\"s\"\r\n 0 \r\n\" n\"\r\n\"" + c.commentInFile +
                                 "\"\r\n 0  0  0 \r\n 1\r\n 2\r\n 3\r\n";
        const ExampleSetLoad load = parseExampleSet(file, flagsFormat);
        const ExampleSet& set = loadedSet(load);
        ASSERT_EQ(set.examples.size(), 1u);
        EXPECT_EQ(set.examples[0].comment, "a\nb\n\nc");

        const auto again = encodeExampleSet(set, flagsFormat);
        ASSERT_TRUE(again.ok());
        EXPECT_NE(again.value().find("\"a\r\nb\r\n\r\nc\"\r\n"), std::string::npos);
    }
}

TEST_F(ExampleSetFileTest, OtherLayoutsOfTheSameValuesReadAlike) {
    const std::string layouts[] = {
        // integers one per line, reals sharing a line, unquoted magic
        "$x1\r\n\"Тест\"\r\n1\r\n\" Первый\"\r\n\"Две\r\nстроки\"\r\n-1\r\n0\r\n1\r\n.5 -.25 90\r\n"
        "\" Second\"\r\n\"\"\r\n0\r\n-1\r\n12\r\n1.5 0 -3\r\n",
        // commas between values, LF line ends, UTF-8 texts
        "\"$x1\",\"Тест\",1\n\" Первый\",\"Две\nстроки\",-1,0,1,0.5,-0.25,9E1\n\" Second\",\"\",0,-1,12,1.5,0,-3\n",
    };
    for (const std::string& file : layouts) {
        SCOPED_TRACE(file);
        const ExampleSetLoad load = parseExampleSet(file, flagsFormat);
        const ExampleSet& set = loadedSet(load);
        EXPECT_EQ(set.SetName, "Тест");
        expectSameExamples(set, smallSet());
    }
}

struct RefusedFileCase {
    const char* name;
    std::string bytes;
    ExampleSetLoadError::Kind kind;
    int number;  // the read fault's number; 0 for a refused magic
};

TEST_F(ExampleSetFileTest, RefusesABadFileWithItsFaultAndLeavesTheFileAsItWas) {
    const std::string head = "\"$x1\"\r\n\"s\"\r\n 0 \r\n\" n\"\r\n\"c\"\r\n";
    const RefusedFileCase cases[] = {
        {"another program's magic", "\"$22\"\r\n\"s\"\r\n-1 \r\n", ExampleSetLoadError::Kind::wrongMagic, 0},
        {"magic in other letter case", "\"$X1\"\r\n\"s\"\r\n-1 \r\n", ExampleSetLoadError::Kind::wrongMagic, 0},
        {"empty file", "", ExampleSetLoadError::Kind::wrongMagic, 0},
        {"plain text file", "Hello, world\r\n", ExampleSetLoadError::Kind::wrongMagic, 0},
        {"record cut short", head + " 0  0  0 \r\n 1\r\n", ExampleSetLoadError::Kind::unreadable,
         errors::inputPastEnd},
        {"fewer records than the last index", "\"$x1\"\r\n\"s\"\r\n 5 \r\n\" n\"\r\n\"c\"\r\n 0 0 0\r\n1\r\n2\r\n3\r\n",
         ExampleSetLoadError::Kind::unreadable, errors::inputPastEnd},
        {"junk where a real is due", head + " 0  0  0 \r\n 1\r\nabc\r\n 3\r\n", ExampleSetLoadError::Kind::unreadable,
         errors::typeMismatch},
        {"junk where the last index is due", "\"$x1\"\r\n\"s\"\r\nmany\r\n", ExampleSetLoadError::Kind::unreadable,
         errors::typeMismatch},
        {"flag beyond 16 bits", head + " 40000  0  0 \r\n 1\r\n 2\r\n 3\r\n", ExampleSetLoadError::Kind::unreadable,
         errors::overflow},
        {"last index below -1", "\"$x1\"\r\n\"s\"\r\n-2 \r\n", ExampleSetLoadError::Kind::unreadable, 9},
        {"last index at the 16-bit limit with one record", "\"$x1\"\r\n\"s\"\r\n 32767 \r\n\" n\"\r\n\"c\"\r\n 0 0 0\r\n1\r\n2\r\n3\r\n",
         ExampleSetLoadError::Kind::unreadable, errors::inputPastEnd},
        {"quote left open", "\"$x1\"\r\n\"s\r\n-1 \r\n", ExampleSetLoadError::Kind::unreadable, errors::inputPastEnd},
        {"comment longer than any the manager keeps",
         "\"$x1\"\r\n\"s\"\r\n 0 \r\n\" n\"\r\n\"" + std::string(maxExampleTextLength + 1, 'x') + "\"\r\n 0 0 0\r\n1\r\n2\r\n3\r\n",
         ExampleSetLoadError::Kind::unreadable, 14},
    };
    for (const RefusedFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = writeFile("refused.dat", c.bytes);
        const ExampleSetLoad load = loadExampleSet(path, flagsFormat);
        const auto* error = std::get_if<ExampleSetLoadError>(&load);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->kind, c.kind);
        if (c.kind == ExampleSetLoadError::Kind::unreadable) {
            EXPECT_EQ(error->error.number, c.number);
            EXPECT_FALSE(error->error.description.empty());
        }
        EXPECT_EQ(fileBytes(path), c.bytes);
    }
}

TEST_F(ExampleSetFileTest, AMissingFileIsToldApartFromAnUnreadableOne) {
    const ExampleSetLoad missing = loadExampleSet(folder_ / "quessa1.dat", flagsFormat);
    ASSERT_TRUE(std::holds_alternative<ExampleSetLoadError>(missing));
    EXPECT_EQ(std::get<ExampleSetLoadError>(missing).kind, ExampleSetLoadError::Kind::fileMissing);

    fs::create_directories(folder_ / "folder.dat");
    const ExampleSetLoad folder = loadExampleSet(folder_ / "folder.dat", flagsFormat);
    ASSERT_TRUE(std::holds_alternative<ExampleSetLoadError>(folder));
    EXPECT_EQ(std::get<ExampleSetLoadError>(folder).kind, ExampleSetLoadError::Kind::unreadable);
}

TEST_F(ExampleSetFileTest, AFailedSaveLeavesTheOldFileWhole) {
    const std::string oldBytes = "\"$x1\"\r\n\"old\"\r\n-1 \r\n";
    const fs::path path = writeFile("quessa3.dat", oldBytes);

    struct Case {
        const char* name;
        ExampleSet set;
        int number;
    };
    ExampleSet foreignLetters = smallSet();
    foreignLetters.examples[1].comment = "漢字";
    ExampleSet quoted = smallSet();
    quoted.examples[0].name = " say \"hi\"";
    ExampleSet otherRecord = smallSet();
    otherRecord.examples[0].values = Bodies{{1}};
    ExampleSet notANumber = smallSet();
    std::any_cast<FlagsAndReals&>(notANumber.examples[1].values).reals[2] = std::nan("");
    const Case cases[] = {
        {"a letter Windows-1251 lacks", foreignLetters, errors::invalidArgument},
        {"a double quote in a name", quoted, errors::invalidArgument},
        {"values of another program", otherRecord, errors::typeMismatch},
        {"a real that is not a number", notANumber, errors::overflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fault = saveExampleSet(path, c.set, flagsFormat);
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->number, c.number);
        EXPECT_EQ(fileBytes(path), oldBytes);
    }

    const auto noFolder = saveExampleSet(folder_ / "gone" / "quessa3.dat", smallSet(), flagsFormat);
    ASSERT_TRUE(noFolder.has_value());
    EXPECT_EQ(noFolder->number, errors::pathNotFound);
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(folder_), {}), std::vector<fs::path>{path});
}

// Whatever a load accepts, a save writes back and a second load gives again.
TEST_F(ExampleSetFileTest, WhatALoadAcceptsASaveWritesBack) {
    const double largest = std::numeric_limits<double>::max();
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> names;
        std::vector<std::array<double, 3>> reals;
    };
    const Case cases[] = {
        // 15 digits of the largest doubles round above the range: the save must not write that.
        {"reals next to the largest double",
         "\"$x1\"\r\n\"s\"\r\n 0 \r\n\" n\"\r\n\"\"\r\n 0 0 0\r\n1.7976931348623157E+308\r\n"
         "-1.797693134862315E+308\r\n 1.79769313486231E+308\r\n",
         {" n"}, {{largest, -1.797693134862315e308, 1.79769313486231e308}}},
        // Unquoted, a text may hold a double quote; stored, it holds an apostrophe, as typed
        // texts do, so that the set can be saved.
        {"a double quote in unquoted texts",
         "\"$x1\"\r\nset \"one\"\r\n 0 \r\n say \"hi\"\r\nit's \"fine\"\r\n 0 0 0\r\n1\r\n2\r\n3\r\n",
         {"say 'hi'"}, {{1, 2, 3}}},
        // The index line counts one example; the file holds three whole ones and a broken end.
        {"more records than the last index counts",
         "\"$x1\"\r\n\"s\"\r\n 0 \r\n\" a\"\r\n\"\"\r\n 0 0 0\r\n1\r\n2\r\n3\r\n\" b\"\r\n\"\"\r\n 0 0 0\r\n4\r\n5\r\n"
         "6\r\n\" c\"\r\n\"\"\r\n 0 0 0\r\n7\r\n8\r\n9\r\n\" d\"\r\n",
         {" a", " b", " c"}, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ExampleSetLoad firstLoad = parseExampleSet(c.bytes, flagsFormat);
        const ExampleSet& first = loadedSet(firstLoad);
        ASSERT_EQ(first.examples.size(), c.names.size());
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            EXPECT_EQ(first.examples[i].name, c.names[i]);
            EXPECT_EQ(exampleValues<FlagsAndReals>(first.examples[i])->reals, c.reals[i]);
        }
        const fs::path path = folder_ / "quessa3.dat";
        ASSERT_EQ(saveExampleSet(path, first, flagsFormat), std::nullopt);
        const ExampleSetLoad secondLoad = loadExampleSet(path, flagsFormat);
        const ExampleSet& second = loadedSet(secondLoad);
        EXPECT_EQ(second.SetName, first.SetName);
        EXPECT_EQ(second.UnindexedOnLoad, 0);
        ASSERT_EQ(second.examples.size(), first.examples.size());
        for (std::size_t i = 0; i < first.examples.size(); ++i) {
            EXPECT_EQ(second.examples[i].name, first.examples[i].name);
            EXPECT_EQ(second.examples[i].comment, first.examples[i].comment);
            const auto& before = exampleValues<FlagsAndReals>(first.examples[i])->reals;
            const auto& after = exampleValues<FlagsAndReals>(second.examples[i])->reals;
            for (std::size_t k = 0; k < before.size(); ++k) EXPECT_NEAR(after[k], before[k], 1e-14 * std::fabs(before[k]));
        }
    }
}

TEST_F(ExampleSetFileTest, RecordsBeyondTheLastIndexAreKeptAndCounted) {
    std::string indexedOne = smallSetBytes;
    indexedOne.replace(indexedOne.find(" 1 \r\n"), 3, " 0 ");
    const ExampleSetLoad load = parseExampleSet(indexedOne, flagsFormat);
    const ExampleSet& set = loadedSet(load);
    expectSameExamples(set, smallSet());
    EXPECT_EQ(set.UnindexedOnLoad, 1);
    EXPECT_EQ(loadedSet(parseExampleSet(smallSetBytes, flagsFormat)).UnindexedOnLoad, 0);
}

std::string repeated(std::string_view piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// One limit for a text, counted alike where a set is written and where it is read: in characters,
// a line break counting as one. Cyrillic letters take one byte each in the file but two in memory;
// a comment of them up to the limit is saved and read back, one past it is neither written nor
// read.
TEST_F(ExampleSetFileTest, TextsUpToTheLengthLimitAreSavedAndReadBackAndLongerOnesNeither) {
    const fs::path path = folder_ / "quessa3.dat";
    struct Fitting {
        const char* name;
        std::string comment;
    };
    const Fitting fitting[] = {
        {"32768 Cyrillic letters", repeated("ж", 32768)},
        {"Cyrillic letters up to the limit", repeated("ж", maxExampleTextLength)},
        {"line breaks up to the limit, CR LF in the file", repeated("ж\n", maxExampleTextLength / 2) + "ж"},
    };
    for (const Fitting& c : fitting) {
        SCOPED_TRACE(c.name);
        ExampleSet set = smallSet();
        set.examples[1].comment = c.comment;
        ASSERT_EQ(saveExampleSet(path, set, flagsFormat), std::nullopt);
        const ExampleSetLoad load = loadExampleSet(path, flagsFormat);
        expectSameExamples(loadedSet(load), set);
    }

    const std::string oldBytes = fileBytes(path);
    const std::string pastTheLimit = repeated("ж", maxExampleTextLength + 1);
    ExampleSet longSetName = smallSet();
    longSetName.SetName = pastTheLimit;
    ExampleSet longName = smallSet();
    longName.examples[0].name = pastTheLimit;
    ExampleSet longComment = smallSet();
    longComment.examples[1].comment = pastTheLimit;
    for (const ExampleSet* set : {&longSetName, &longName, &longComment}) {
        const auto fault = saveExampleSet(path, *set, flagsFormat);
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->withNumber(), "Out of string space (Error  14)");
        EXPECT_EQ(fileBytes(path), oldBytes);
    }

    for (const std::size_t letters : {maxExampleTextLength, maxExampleTextLength + 1}) {
        SCOPED_TRACE(letters);
        const std::string file =
            "\"$x1\"\r\n\"s\"\r\n 0 \r\n\" n\"\r\n\"" + std::string(letters, '\xE6') + "\"\r\n 0 0 0\r\n1\r\n2\r\n3\r\n";
        const ExampleSetLoad load = parseExampleSet(file, flagsFormat);
        if (letters == maxExampleTextLength) {
            EXPECT_EQ(loadedSet(load).examples.at(0).comment, repeated("ж", letters));
        } else {
            ASSERT_TRUE(std::holds_alternative<ExampleSetLoadError>(load));
            EXPECT_EQ(std::get<ExampleSetLoadError>(load).error.number, 14);
        }
    }
}

// Whatever follows the last whole example is left unread, and the set says from which line, for
// the manager to tell: a record cut short or damaged after the indexed ones, junk at the end, a
// count that lost a body, whose record then takes the next one's values for a made-up example.
TEST_F(ExampleSetFileTest, WhatFollowsTheLastWholeExampleIsLeftUnreadFromItsLine) {
    // smallSetBytes ends on line 16.
    std::string indexedOne = smallSetBytes;
    indexedOne.replace(indexedOne.find(" 1 \r\n"), 3, " 0 ");
    struct Case {
        const char* name;
        std::string bytes;
        const ExampleSetFormat& format;
        std::vector<std::string> names;
        int unindexed;
        int unreadFromLine;
    };
    const std::vector<std::string> both = {" Первый", " Second"};
    const Case cases[] = {
        {"nothing but blank lines after the last record", smallSetBytes + "\r\n \r\n\t\r\n", flagsFormat, both, 0, 0},
        {"a record cut short", smallSetBytes + "\" Third\"\r\n\"\"\r\n 0 0 0 \r\n 1\r\n", flagsFormat, both, 0, 17},
        {"a damaged record", smallSetBytes + "\" Third\"\r\n\"\"\r\n 0 0 0 \r\n 1\r\n x\r\n 3\r\n", flagsFormat, both, 0,
         17},
        {"a whole record past the index line, then a cut one", indexedOne + "\" Third\"\r\n\"\"\r\n 0 \r\n", flagsFormat,
         both, 1, 17},
        {"junk after blank lines", smallSetBytes + "\r\n\r\nend\r\n", flagsFormat, both, 0, 19},
        {"a count that lost a body",
         "\"$1$\"\r\n\"s\"\r\n 1 \r\n 0 \r\n\" a\"\r\n\"\"\r\n .5\r\n 3\r\n 1 \r\n\" b\"\r\n\"\"\r\n 7\r\n", bodiesFormat,
         {" a", "3"}, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ExampleSetLoad load = parseExampleSet(c.bytes, c.format);
        const ExampleSet& set = loadedSet(load);
        std::vector<std::string> names;
        for (const Example& e : set.examples) names.push_back(e.name);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(set.UnindexedOnLoad, c.unindexed);
        EXPECT_EQ(set.UnreadFromLine, c.unreadFromLine);
    }
}

// A set holds at most maxExamples: a file of more is read up to them, and the rest is left unread
// from the line of the first record past them.
TEST_F(ExampleSetFileTest, AFileOfMoreExamplesThanASetHoldsIsReadUpToThem) {
    const std::string record = "\" n\"\r\n\"\"\r\n 0  0  0 \r\n 1\r\n 2\r\n 3\r\n";  // six lines
    const std::string file = "\"$x1\"\r\n\"s\"\r\n 0 \r\n" + repeated(record, maxExamples + 1);
    const ExampleSetLoad load = parseExampleSet(file, flagsFormat);
    const ExampleSet& set = loadedSet(load);
    EXPECT_EQ(set.examples.size(), maxExamples);
    EXPECT_EQ(set.UnindexedOnLoad, static_cast<int>(maxExamples) - 1);
    EXPECT_EQ(set.UnreadFromLine, 4 + 6 * static_cast<int>(maxExamples));
}

// The program writes Windows-1251. A name whose bytes would also read as Cyrillic UTF-8 (the
// capital "Р" before "°" is UTF-8 for "а") is written as UTF-8 with a byte-order mark, so that
// it comes back as it was; any other name keeps the file in Windows-1251.
TEST_F(ExampleSetFileTest, ASetThatWouldReadBackAsOtherLettersIsWrittenSoThatItReadsBack) {
    const fs::path path = folder_ / "quessa3.dat";
    ExampleSet set;
    set.SetName = "Р°";
    ASSERT_EQ(saveExampleSet(path, set, flagsFormat), std::nullopt);
    EXPECT_EQ(fileBytes(path).substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(loadedSet(loadExampleSet(path, flagsFormat)).SetName, "Р°");

    set.SetName = " Д° ЖЁ";
    ASSERT_EQ(saveExampleSet(path, set, flagsFormat), std::nullopt);
    EXPECT_EQ(fileBytes(path).substr(0, 10), "\"$x1\"\r\n\" \xC4");
    EXPECT_EQ(loadedSet(loadExampleSet(path, flagsFormat)).SetName, " Д° ЖЁ");
}

// A folder, a pipe or a device where the set should be is read as nothing, and the message
// says which of them stands there; so does a save aimed at one.
TEST_F(ExampleSetFileTest, WhatStandsWhereTheSetShouldBeIsNamed) {
    fs::create_directories(folder_ / "folder.dat");
    ASSERT_EQ(::mkfifo((folder_ / "pipe.dat").c_str(), 0600), 0);
    struct Case {
        const char* name;
        fs::path path;
        const char* what;
    };
    for (const Case& c : {Case{"folder", folder_ / "folder.dat", "a folder"}, Case{"pipe", folder_ / "pipe.dat", "a pipe"},
                          Case{"device", "/dev/null", "a device"}}) {
        SCOPED_TRACE(c.name);
        const ExampleSetLoad load = loadExampleSet(c.path, flagsFormat);
        const auto* error = std::get_if<ExampleSetLoadError>(&load);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->kind, ExampleSetLoadError::Kind::unreadable);
        EXPECT_EQ(error->error, notAFile(c.what));
        EXPECT_NE(error->error.withNumber().find(c.what), std::string::npos);
        if (c.path.string() != "/dev/null") {
            EXPECT_EQ(saveExampleSet(c.path, smallSet(), flagsFormat), notAFile(c.what));
        }
    }
}

// While it stands, a process of the superuser (who searches every folder, as the test command
// runs) acts as the ordinary user nobody, whom the folders' permissions bind; an ordinary user
// stays who they are. Only the effective ids change, so the superuser's come back at its end.
class ActingAsAnOrdinaryUser {
public:
    ActingAsAnOrdinaryUser() {
        if (::geteuid() != 0) return;
        superuser_ = true;
        const passwd* nobody = ::getpwnam("nobody");
        // 65534: nobody's ids on Linux where the user database does not name it.
        const uid_t uid = nobody ? nobody->pw_uid : 65534;
        const gid_t gid = nobody ? nobody->pw_gid : 65534;
        if (::setegid(gid) != 0 || ::seteuid(uid) != 0) {
            failure_ = std::string("the superuser could not act as nobody: ") + std::strerror(errno);
        }
    }
    ~ActingAsAnOrdinaryUser() {
        // The saved user id is still the superuser's; a test process left acting as nobody would
        // fail every test after this one, so one that cannot come back ends at once.
        if (superuser_ && (::seteuid(0) != 0 || ::setegid(gid_) != 0)) std::abort();
    }
    ActingAsAnOrdinaryUser(const ActingAsAnOrdinaryUser&) = delete;
    ActingAsAnOrdinaryUser& operator=(const ActingAsAnOrdinaryUser&) = delete;

    // Empty when the process acts as an ordinary user.
    const std::string& failure() const { return failure_; }

private:
    bool superuser_ = false;
    gid_t gid_ = ::getegid();
    std::string failure_;
};

// The folder's own mode is what stands in the way: the same user reads the set while the folder
// may be searched, so a folder above it that the user may not search (a test folder inside one of
// mode 0700) cannot make the test pass.
TEST_F(ExampleSetFileTest, AFolderThatMayNotBeSearchedIsToldAsSuch) {
    fs::permissions(writeFile("quessa3.dat", smallSetBytes), fs::perms::owner_read | fs::perms::owner_write |
                                                                  fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    {
        const ActingAsAnOrdinaryUser ordinary;
        ASSERT_EQ(ordinary.failure(), "");
        if (!std::holds_alternative<ExampleSet>(loadExampleSet(folder_ / "quessa3.dat", flagsFormat))) {
            GTEST_SKIP() << "the ordinary user cannot reach " << folder_.string()
                         << ": a folder above it may not be searched (set TMPDIR to a folder every user may search)";
        }
    }
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_write);
    ExampleSetLoad load;
    std::optional<FileError> saved, savedBelow;
    {
        const ActingAsAnOrdinaryUser ordinary;
        ASSERT_EQ(ordinary.failure(), "");
        load = loadExampleSet(folder_ / "quessa3.dat", flagsFormat);
        saved = saveExampleSet(folder_ / "quessa3.dat", smallSet(), flagsFormat);
        savedBelow = saveExampleSet(folder_ / "inner" / "x.dat", smallSet(), flagsFormat);
    }
    fs::permissions(folder_, fs::perms::owner_all);
    ASSERT_TRUE(std::holds_alternative<ExampleSetLoadError>(load));
    EXPECT_EQ(std::get<ExampleSetLoadError>(load).error, folderNotSearchable());
    EXPECT_EQ(saved, folderNotSearchable());
    EXPECT_EQ(savedBelow, folderNotSearchable());
}

// A locale that writes decimals with a comma, as Russian and German ones do.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

// Where decimals are written with a comma: iostreams' global locale, and with it the C library's
// numbers where a comma locale is installed for it.
struct CommaLocaleCase {
    const char* name;
    bool cLibraryToo;
};

class CommaLocaleTest : public testing::TestWithParam<CommaLocaleCase> {};

TEST_P(CommaLocaleTest, StillWritesPoints) {
    const std::string cLocaleBefore = std::setlocale(LC_NUMERIC, nullptr);
    if (GetParam().cLibraryToo) {
        bool cCommaLocale = false;
        for (const char* name : {"ru_RU.UTF-8", "de_DE.UTF-8", "ru_RU.CP1251"}) {
            if (std::setlocale(LC_NUMERIC, name)) {
                cCommaLocale = true;
                break;
            }
        }
        if (!cCommaLocale) GTEST_SKIP() << "no comma locale (ru_RU.UTF-8, de_DE.UTF-8, ru_RU.CP1251) is installed for the C library";
    }
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));

    const auto encoded = encodeExampleSet(smallSet(), flagsFormat);
    const ExampleSetLoad load = encoded.ok() ? parseExampleSet(encoded.value(), flagsFormat) : ExampleSetLoad{};

    std::setlocale(LC_NUMERIC, cLocaleBefore.c_str());
    std::locale::global(before);

    ASSERT_TRUE(encoded.ok());
    EXPECT_EQ(encoded.value(), smallSetBytes);
    expectSameExamples(loadedSet(load), smallSet());
}

INSTANTIATE_TEST_SUITE_P(Locales, CommaLocaleTest,
                         testing::Values(CommaLocaleCase{"Iostreams", false}, CommaLocaleCase{"IostreamsAndTheCLibrary", true}),
                         [](const testing::TestParamInfo<CommaLocaleCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessmoor
