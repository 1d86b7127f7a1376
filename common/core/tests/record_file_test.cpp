/*
 * Tests the record-file layer. RecordWriter turns values into the line-based text layout of a
 * saved set, and RecordReader reads them back field by field. Helper functions convert text
 * between UTF-8 and Windows-1251. One sample set is written and compared byte for byte with a
 * stored file, then that file is read back in several encodings and line-end styles. Errors are
 * values: the writer keeps its first fault and finish() returns it, and a failed read leaves the
 * reader on the value that failed. A randomized loop checks that every read on arbitrary bytes
 * either succeeds by consuming input or fails.
 */
#include "common/core/record_file.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/core/text_encoding.h"
#include "common/core/uniform_random.h"

namespace tessmoor {
namespace {

// Built from the TESSMOOR_SOURCE_DIR macro, so the stored files are found in the source tree
// whatever directory the tests run from.
const std::filesystem::path goldenFolder = std::filesystem::path(TESSMOOR_SOURCE_DIR) / "common/core/tests/golden";

// A record laid out as the three-body program's example: name, comment, pre-run code,
// three option flags on one line, four codes on one line, eight reals.
struct SampleExample {
    std::string name;
    std::string comment;
    int preRun;
    std::array<int, 3> options;
    std::array<int, 4> codes;
    std::array<double, 8> reals;
};

// Cyrillic on purpose: the name must be converted to the code page on write and back to UTF-8 on
// read.
const std::string setName = "Основной набор";
// The first comment holds a comma and a CR LF, so only quoting keeps it whole. The second comment
// is empty. Both names start with a blank, which survives only because text is quoted; unquoted
// text is trimmed on read.
const std::vector<SampleExample> sampleExamples = {
    {" Двойная звезда",
     "Комментарий, с запятой\r\nи второй строкой",
     1,
     {-1, -1, 0},
     {12, 0, 3, 2},
     {0.5, 1, 0.24, -90, 1.5, 90, 0.015, 1e-5}},
    {" Без комментария",
     "",
     0,
     {0, -1, -1},
     {6, 5, 0, 1},
     {-0.25, 1.3, 2.4, 179.5, 0.999999999999999, -45, 0.1, 0.01}},
};

// Writes the fields in exactly the order expectSampleSet reads them. After the magic text and the
// set name it writes the last index, not the count: 1 for these two examples. finish() hands back
// either the bytes or the writer's first fault.
Result<std::string> writeSampleSet() {
    RecordWriter w;
    w.text("$22");
    w.text(setName);
    // The size is made signed before subtracting, so an empty list would write -1 instead of
    // wrapping to a huge unsigned value.
    w.integer(static_cast<std::int64_t>(sampleExamples.size()) - 1);
    for (const auto& e : sampleExamples) {
        w.text(e.name);
        w.text(e.comment);
        w.integer(e.preRun);
        // Several integers share one line, each in its own 14-column print zone.
        w.integers({e.options[0], e.options[1], e.options[2]});
        w.integers({e.codes[0], e.codes[1], e.codes[2], e.codes[3]});
        // Each real goes on a line of its own, so eight lines follow the two integer lines.
        for (double r : e.reals) w.real(r);
    }
    return w.finish();
}

std::string fileBytes(const std::filesystem::path& path) {
    // Binary mode keeps CR LF pairs as they are, which the byte-for-byte comparison and the
    // line-end tests rely on.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Reads the sample set field by field and checks every value against the sample.
void expectSampleSet(RecordReader& r) {
    // ASSERT rather than EXPECT: if the header is misread, every later field would be out of step
    // and the per-example checks would only add noise.
    ASSERT_EQ(r.readText().value(), "$22");
    ASSERT_EQ(r.readText().value(), setName);
    // The last index comes back through the 16-bit reader, so the expected value is narrowed to
    // the same type.
    ASSERT_EQ(r.readInt16().value(), static_cast<std::int16_t>(sampleExamples.size() - 1));
    for (const auto& e : sampleExamples) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(r.readText().value(), e.name);
        EXPECT_EQ(r.readText().value(), e.comment);
        EXPECT_EQ(r.readInt16().value(), e.preRun);
        for (int v : e.options) EXPECT_EQ(r.readInt16().value(), v);
        for (int v : e.codes) EXPECT_EQ(r.readInt16().value(), v);
        // Exact equality: the written digits must parse back to the very same double, not a near
        // one.
        for (double v : e.reals) EXPECT_EQ(r.readReal().value(), v);
    }
    // After the last real of the last example nothing may remain unread.
    EXPECT_TRUE(r.atEnd());
}

TEST(RecordWriter, WritesTheSampleSetByteForByteAsTheGoldenFile) {
    const auto written = writeSampleSet();
    // withNumber() joins the description and the error number, as in "Input past end of file
    // (Error  62)".
    ASSERT_TRUE(written.ok()) << written.error().withNumber();
    EXPECT_EQ(written.value(), fileBytes(goldenFolder / "example_set.dat"));
}

// Each call writes one kind of item, so the expected bytes below show each layout rule on its own
// line.
TEST(RecordWriter, LaysOutItemsAsTheFileConventionsSay) {
    RecordWriter w;
    w.text("Ёж");
    w.integers({-1, -1, 0, 32767});
    w.integer(-32768);
    w.longInteger(1800);
    w.real(-0.25);
    w.single(0.1f);
    w.single(std::nextafter(1.0f, 2.0f));
    w.line("X_sat");
    const auto bytes = w.finish();
    ASSERT_TRUE(bytes.ok());
    // Text is quoted and converted to the code page. Integers take 14-column zones and end in a
    // blank, and a non-negative number gets a leading blank in place of a sign. Reals drop the
    // leading zero and end without a blank. A single gets only as many digits as the float needs:
    // 0.1f prints as .1, while the float just above 1 needs eight digits. line() writes its text
    // bare.
    EXPECT_EQ(bytes.value(),
              "\"\xA8\xE6\"\r\n"
              "-1            -1             0             32767 \r\n"
              "-32768 \r\n"
              " 1800 \r\n"
              "-.25\r\n"
              " .1\r\n"
              " 1.0000001\r\n"
              "X_sat\r\n");
}

// One refused write: a label for the trace, a captureless lambda stored as a plain function
// pointer, and the error number it must cause.
struct RefusedItem {
    const char* name;
    void (*write)(RecordWriter&);
    int number;
};

TEST(RecordWriter, RefusesAnItemItCannotWriteAndKeepsTheFirstFault) {
    const RefusedItem cases[] = {
        {"text with a double quote", [](RecordWriter& w) { w.text("say \"hi\""); }, errors::invalidArgument},
        {"text outside the code page", [](RecordWriter& w) { w.text("日本"); }, errors::invalidArgument},
        {"malformed text", [](RecordWriter& w) { w.text("\xC3"); }, errors::invalidArgument},
        {"line outside the code page", [](RecordWriter& w) { w.line("√2"); }, errors::invalidArgument},
        {"integer beyond 16 bits", [](RecordWriter& w) { w.integer(40000); }, errors::overflow},
        {"one of several integers beyond 16 bits", [](RecordWriter& w) { w.integers({1, -32769}); }, errors::overflow},
        {"long integer beyond 32 bits", [](RecordWriter& w) { w.longInteger(1LL << 31); }, errors::overflow},
        {"NaN real", [](RecordWriter& w) { w.real(std::numeric_limits<double>::quiet_NaN()); }, errors::overflow},
        {"infinite real", [](RecordWriter& w) { w.real(-std::numeric_limits<double>::infinity()); }, errors::overflow},
        {"infinite single", [](RecordWriter& w) { w.single(std::numeric_limits<float>::infinity()); },
         errors::overflow},
    };
    // Each case writes a good item, the bad one, then a second fault (40000 overflows 16 bits) and
    // another good item. The stored error must still be the first fault, so later faults must not
    // replace it and later good writes must not clear it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordWriter w;
        w.text("before");
        c.write(w);
        w.integer(40000);
        w.text("after");
        ASSERT_TRUE(w.error().has_value());
        EXPECT_EQ(w.error()->number, c.number);
        EXPECT_FALSE(w.error()->description.empty());
        const auto result = w.finish();
        ASSERT_FALSE(result.ok());
        // finish() reports the same stored error, with both number and description.
        EXPECT_EQ(result.error(), *w.error());
    }
}

// text() refuses double quotes, so names are passed through this first. Every quote becomes an
// apostrophe, the leading blanks stay, and the result then writes without a fault.
TEST(ReplaceDoubleQuotes, TurnsEachDoubleQuoteIntoAnApostrophe) {
    std::string name = "   Ab\"c \"\"";
    replaceDoubleQuotes(name);
    EXPECT_EQ(name, "   Ab'c ''");
    RecordWriter w;
    w.text(name);
    EXPECT_TRUE(w.finish().ok());
}

// Zones start every 14 columns, counting from 0. "exactly14chars" ends right at column 14 and
// leaves no blank there, so the next item moves on to 28. "thirteen char" leaves column 13 blank,
// so the next item starts at 14.
TEST(PrintZones, StartItemsAtColumnsOneFifteenTwentyNineAndOnWithAtLeastOneBlank) {
    std::string header;
    for (const char* item : {"X_sat", "Y_sat", "X_star", "Y_star", "X_pln", "Y_pln"}) {
        appendPrintZoneItem(header, item);
    }
    EXPECT_EQ(header.find("Y_sat"), 14u);
    EXPECT_EQ(header.find("X_star"), 28u);
    EXPECT_EQ(header.find("Y_star"), 42u);
    EXPECT_EQ(header.find("X_pln"), 56u);
    EXPECT_EQ(header.find("Y_pln"), 70u);

    std::string line;
    appendPrintZoneItem(line, "exactly14chars");
    appendPrintZoneItem(line, "next");
    EXPECT_EQ(line.find("next"), 28u);
    line.clear();
    appendPrintZoneItem(line, "thirteen char");
    appendPrintZoneItem(line, "next");
    EXPECT_EQ(line.find("next"), 14u);
    // a number that fills its zone brings its own blank: the next item keeps its column
    line.clear();
    // Thirteen characters plus the number's own trailing blank fill the zone, so " 5 " starts at
    // column 14 with no extra padding.
    appendPrintZoneItem(line, "-7.619675E-05 ");
    appendPrintZoneItem(line, " 5 ");
    EXPECT_EQ(line, "-7.619675E-05  5 ");
}

TEST(RecordReader, ReadsTheGoldenFileBackToTheSameValues) {
    auto reader = RecordReader::open(goldenFolder / "example_set.dat");
    ASSERT_TRUE(reader.ok()) << reader.error().withNumber();
    expectSampleSet(reader.value());
}

// Checks that the reader copes with a saved set after its line ends or its encoding have been
// changed.
TEST(RecordReader, ReadsASavedSetWrittenInUtf8OrWithBareLineFeeds) {
    const std::string golden = fileBytes(goldenFolder / "example_set.dat");
    std::string lineFeedsOnly;
    for (std::size_t i = 0; i < golden.size(); ++i) {
        // At a CR LF pair only the CR is skipped; the LF at the next index does not match the pair
        // and is kept. Every CR LF therefore becomes a bare LF.
        if (golden.compare(i, 2, "\r\n") != 0) lineFeedsOnly += golden[i];
    }
    // The same bytes in UTF-8, so the reader has to tell the encoding from the content.
    const std::string utf8 = windows1251ToUtf8(lineFeedsOnly);
    // Without the carriage returns the comment's line break reads back as a bare line feed.
    auto expectWithBareLineFeeds = [](RecordReader r) {
        EXPECT_EQ(r.readText().value(), "$22");
        EXPECT_EQ(r.readText().value(), setName);
        EXPECT_EQ(r.readInt16().value(), 1);
        EXPECT_EQ(r.readText().value(), sampleExamples[0].name);
        EXPECT_EQ(r.readText().value(), "Комментарий, с запятой\nи второй строкой");
    };
    {
        SCOPED_TRACE("Windows-1251 with line feeds only");
        expectWithBareLineFeeds(RecordReader(lineFeedsOnly));
    }
    {
        SCOPED_TRACE("UTF-8 with line feeds only");
        expectWithBareLineFeeds(RecordReader(utf8));
    }
    {
        SCOPED_TRACE("UTF-8 with a byte-order mark and CR LF");
        // With a byte-order mark and the original CR LF, the whole set must read back exactly as
        // from the stored file.
        RecordReader r("\xEF\xBB\xBF" + windows1251ToUtf8(golden));
        expectSampleSet(r);
    }
}

struct GroupingCase {
    const char* name;
    std::string bytes;
};

TEST(RecordReader, ReadsTheSameValuesWhateverTheirGroupingIntoLines) {
    // All cases hold the same six values. Separators vary among blanks, commas, tabs, CR, LF, CR
    // LF and blank lines. The exponent may be E, e or D, and the magic text may be quoted or not.
    const GroupingCase cases[] = {
        {"as written", "\"$22\"\r\n-1            -1             0 \r\n .5\r\n-1.25E-07\r\n"},
        {"integers one per line", "\"$22\"\r\n-1 \r\n-1 \r\n 0 \r\n .5\r\n-1.25E-07\r\n"},
        {"reals sharing a line", "\"$22\"\r\n-1 -1 0\r\n .5 -1.25E-07\r\n"},
        {"commas between values", "$22,-1,-1,0,.5,-1.25e-7"},
        {"commas with blanks", "\"$22\" , -1 ,-1,  0\r\n0.5 ,\r\n-1.25D-07"},
        {"unquoted magic", "$22\r\n-1\r\n-1\r\n0\r\n.5\r\n-1.25E-07"},
        {"bare line feeds", "\"$22\"\n-1\n-1\n0\n.5\n-1.25E-07\n"},
        {"bare carriage returns", "\"$22\"\r-1\r-1\r0\r.5\r-1.25E-07\r"},
        {"blank lines and tabs", "\r\n\"$22\"\r\n\r\n\t-1\t-1 0\r\n\r\n .5\r\n-1.25E-07\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordReader r(c.bytes);
        EXPECT_EQ(r.readText().value(), "$22");
        EXPECT_EQ(r.readInt16().value(), -1);
        EXPECT_EQ(r.readInt16().value(), -1);
        EXPECT_EQ(r.readInt16().value(), 0);
        EXPECT_EQ(r.readReal().value(), 0.5);
        EXPECT_EQ(r.readReal().value(), -1.25e-7);
        EXPECT_TRUE(r.atEnd());
    }
}

// Quoted text keeps commas and line breaks. Unquoted text stops at a comma or line end and is
// trimmed of blanks. A quoted empty pair is an empty value, not a missing one.
TEST(RecordReader, KeepsCommasAndLineBreaksInsideQuotesAndTrimsUnquotedText) {
    RecordReader r("\"a, b\r\nc\"\r\n  plain text  , next\r\n\"\"\r\n");
    EXPECT_EQ(r.readText().value(), "a, b\r\nc");
    EXPECT_EQ(r.readText().value(), "plain text");
    EXPECT_EQ(r.readText().value(), "next");
    EXPECT_EQ(r.readText().value(), "");
    EXPECT_TRUE(r.atEnd());
}

// Real input in integer fields is rounded half to even: 2.5 gives 2 and 3.5 gives 4. A quoted "7"
// still reads as a number.
TEST(RecordReader, ConvertsNumbersForIntegerAndSingleFields) {
    RecordReader r("2.5\r\n3.5\r\n\"7\"\r\n-2147483648\r\n 1E+38\r\n .1\r\n");
    EXPECT_EQ(r.readInt16().value(), 2);
    EXPECT_EQ(r.readInt16().value(), 4);
    EXPECT_EQ(r.readInt16().value(), 7);
    EXPECT_EQ(r.readInt32().value(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(r.readSingle().value(), 1e38f);
    EXPECT_EQ(r.readSingle().value(), 0.1f);
}

// One failing read: the label, the input bytes, the read to try and the error number it must give.
struct ReadErrorCase {
    const char* name;
    std::string bytes;
    Result<double> (*read)(RecordReader&);
    int number;
};

// These adapters widen each read's result to Result<double>, so a single table can hold every kind
// of read. asText drops the text and keeps only success or the error.
Result<double> asInt16(RecordReader& r) {
    auto v = r.readInt16();
    if (!v) return v.error();
    return v.value();
}
Result<double> asInt32(RecordReader& r) {
    auto v = r.readInt32();
    if (!v) return v.error();
    return v.value();
}
Result<double> asSingle(RecordReader& r) {
    auto v = r.readSingle();
    if (!v) return v.error();
    return v.value();
}
Result<double> asReal(RecordReader& r) { return r.readReal(); }
Result<double> asText(RecordReader& r) {
    auto v = r.readText();
    if (!v) return v.error();
    return 0.0;
}

// Every case gets a fresh reader and makes exactly one read.
TEST(RecordReader, ReportsAMalformedFileAsAnErrorValueAndStaysWhereItWas) {
    const ReadErrorCase cases[] = {
        {"empty file", "", asInt16, errors::inputPastEnd},
        {"only line ends left", " \r\n\r\n", asReal, errors::inputPastEnd},
        {"text at the end", "", asText, errors::inputPastEnd},
        {"quote left open", "\"name\r\nand no end", asText, errors::inputPastEnd},
        {"quote left open where a number is due", "\"12", asReal, errors::inputPastEnd},
        {"text where a 16-bit number is due", "abc\r\n", asInt16, errors::typeMismatch},
        {"text where a real is due", "\"Имя\"\r\n", asReal, errors::typeMismatch},
        {"digits run into letters", "12abc\r\n", asInt16, errors::typeMismatch},
        {"empty value before a comma", ",5\r\n", asReal, errors::typeMismatch},
        {"16-bit overflow", "40000\r\n", asInt16, errors::overflow},
        {"16-bit underflow", "-32769\r\n", asInt16, errors::overflow},
        {"32-bit overflow", "2147483648\r\n", asInt32, errors::overflow},
        {"integer beyond every range", "1E+300\r\n", asInt16, errors::overflow},
        {"real beyond a double", "1E+400\r\n", asReal, errors::overflow},
        {"single beyond its range", "1E+39\r\n", asSingle, errors::overflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordReader r(c.bytes);
        const auto result = c.read(r);
        ASSERT_FALSE(result.ok());
        // The whole error value is compared with classicError, description included, not just the
        // number.
        EXPECT_EQ(result.error(), classicError(c.number));
        // Past the end there is nothing left. For any other failure the bad field was not
        // consumed, so it still reads as text.
        if (c.number != errors::inputPastEnd) {
            EXPECT_TRUE(r.readText().ok()) << "the failed value is still there to read as text";
        }
    }
}

// Checks that a cut-off file fails at exactly the first value that is missing.
TEST(RecordReader, ReportsATruncatedRecordAtTheFirstMissingValue) {
    const std::string golden = fileBytes(goldenFolder / "example_set.dat");
    // The cut falls just before the seventh real of the first example. The reads below go: magic
    // and set name, the last index, name and comment, eight integers (pre-run, three options, four
    // codes), then six reals.
    RecordReader r(golden.substr(0, golden.find(" .015")));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(r.readText().ok());
    ASSERT_TRUE(r.readInt16().ok());
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(r.readText().ok());
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(r.readInt16().ok());
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(r.readReal().ok());
    EXPECT_TRUE(r.atEnd());
    const auto missing = r.readReal();
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().number, errors::inputPastEnd);
    EXPECT_EQ(missing.error().withNumber(), "Input past end of file (Error  62)");
}

// Arbitrary bytes made mostly of the characters that steer the reader: every read either
// gives a value and moves on, or gives an error value; the reader never loops or crashes.
TEST(RecordReader, AnswersEveryReadOnArbitraryBytes) {
    const std::string alphabet = "\"\",,\r\n\n  \t.-+eE0123456789aZ\xC0\xFF\xD0\x9F";
    // A fixed seed makes the 3000 rounds repeat exactly on every run.
    UniformRandom random(7);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random.next() * static_cast<double>(n)); };
    for (int round = 0; round < 3000; ++round) {
        std::string bytes;
        for (std::size_t i = pick(40); i > 0; --i) bytes += alphabet[pick(alphabet.size())];
        RecordReader r(bytes);
        std::size_t reads = 0;
        bool failed = false;
        while (!failed && !r.atEnd()) {
            // A successful read consumes at least one byte, so the number of reads is bounded by
            // the input length. Going past that bound means a read succeeded without moving.
            ASSERT_LE(++reads, bytes.size()) << "a successful read must consume something";
            switch (pick(5)) {
            case 0: failed = !r.readText().ok(); break;
            case 1: failed = !r.readInt16().ok(); break;
            case 2: failed = !r.readInt32().ok(); break;
            case 3: failed = !r.readReal().ok(); break;
            default: failed = !r.readSingle().ok(); break;
            }
        }
    }
}

// Covers the file-level failures.
TEST(ReadWholeFile, ReportsAMissingFileAFolderAndAnOversizedFile) {
    const auto missing = readWholeFile(goldenFolder / "no such file.dat");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error(), classicError(errors::fileNotFound));
    EXPECT_EQ(missing.error().withNumber(), "File not found (Error  53)");

    const auto folder = readWholeFile(goldenFolder);
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.error().number, errors::pathFileAccess);

    // The second argument is a size limit. The stored file is larger than 10 bytes, so the read is
    // refused as out of memory.
    const auto oversized = readWholeFile(goldenFolder / "example_set.dat", 10);
    ASSERT_FALSE(oversized.ok());
    EXPECT_EQ(oversized.error().number, errors::outOfMemory);

    const auto opened = RecordReader::open(goldenFolder / "no such file.dat");
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.error().number, errors::fileNotFound);
}

// Converting all 256 bytes to UTF-8 and back must give the original bytes, so the mapping is
// one-to-one for every byte in both directions.
TEST(TextEncoding, MapsWindows1251BothWaysForEveryByte) {
    EXPECT_EQ(windows1251ToUtf8("\xC0\xDF\xE0\xFF\xA8\xB8\xB9"), "АЯаяЁё№");
    EXPECT_EQ(utf8ToWindows1251("Привет, мир!"), "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0!");
    std::string everyByte;
    for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
    const std::string utf8 = windows1251ToUtf8(everyByte);
    EXPECT_TRUE(isValidUtf8(utf8));
    EXPECT_EQ(utf8ToWindows1251(utf8), everyByte);
}

TEST(TextEncoding, TellsUtf8FromWindows1251) {
    const std::string russian1251 = "\xCF\xF0\xE8\xEC\xE5\xF0";  // "Пример"
    EXPECT_FALSE(isValidUtf8(russian1251));
    EXPECT_EQ(decodeTextFile(russian1251), "Пример");
    EXPECT_EQ(decodeTextFile("Пример"), "Пример");
    EXPECT_EQ(decodeTextFile("\xEF\xBB\xBFПример"), "Пример");
    EXPECT_EQ(decodeTextFile("plain"), "plain");

    // Each of these byte sequences fails both the validity check and the conversion.
    const char* malformed[] = {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC3", "\x80", "\xFF"};
    for (const char* bytes : malformed) {
        SCOPED_TRACE(bytes);
        EXPECT_FALSE(isValidUtf8(bytes));
        EXPECT_FALSE(utf8ToWindows1251(bytes).has_value());
    }
}

// The first character a set file cannot hold is found, whatever stands before it; a text the code
// page holds whole has none.
TEST(TextEncoding, FindsTheFirstCharacterTheCodePageLacks) {
    // Each text is paired with the first character it holds that the code page lacks, or nullopt
    // when the code page holds the whole text.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"Орбита v²", "²"},       {"за 2π", "π"},       {"≈ α", "≈"},
        {"Пример «один» №1 — ёЁ", std::nullopt}, {"", std::nullopt}, {"a 漢字", "漢"},
        {"x \xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // beyond the 16-bit range: one character
        {"ab \xC3", "\xC3"},                               // malformed: its byte
    };
    for (const auto& [text, lacking] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(firstCharacterWindows1251Lacks(text), lacking);
        // Conversion succeeds exactly when no lacking character is found.
        EXPECT_EQ(utf8ToWindows1251(text).has_value(), !lacking.has_value());
    }
}

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::string text;
};

// UTF-8 is read only where the bytes cannot be the program's own Windows-1251.
TEST(TextEncoding, ReadsUtf8OnlyWhereTheFileCannotBeWindows1251) {
    // From these cases: valid UTF-8 is taken as UTF-8 only when it has Cyrillic and fits the code
    // page. Without a byte-order mark, anything else is read as Windows-1251. With a mark it is
    // read as UTF-8 even without Cyrillic, and characters the code page lacks become '?'.
    const DecodeCase cases[] = {
        // Windows-1251 " Д° ЖЁ" is also well-formed UTF-8 for " İ ƨ".
        {"Windows-1251 that is well-formed UTF-8 of Latin letters", "\" \xC4\xB0 \xC6\xA8\"", "\" Д° ЖЁ\""},
        {"Windows-1251 that is well-formed UTF-8 of a Greek letter", "\xCE\xB1", "О±"},
        {"Russian UTF-8", "\"Пример «один» №1\"", "\"Пример «один» №1\""},
        {"UTF-8 without a Cyrillic letter", "caf\xC3\xA9", "cafГ©"},
        {"UTF-8 with a letter the code page lacks", "Пример é", windows1251ToUtf8("Пример é")},
        {"byte-order mark and Latin letters", "\xEF\xBB\xBF" "café", "caf?"},
        {"byte-order mark and a sign the code page lacks", "\xEF\xBB\xBF" "√2 Пример", "?2 Пример"},
        {"byte-order mark before Windows-1251", "\xEF\xBB\xBF\xCF\xF0\xE8\xEC\xE5\xF0", "Пример"},
        {"plain ASCII", "plain", "plain"},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeTextFile(c.bytes), c.text);
    }
    // The converted bytes of a text whose content is taken as Windows-1251 are confirmed as such.
    EXPECT_TRUE(readsBackAsWindows1251(*utf8ToWindows1251("\" Д° ЖЁ\" Пример")));
    EXPECT_FALSE(readsBackAsWindows1251(*utf8ToWindows1251("Р°")));  // UTF-8 for "а"
}

// Every finite real the writer takes, the reader takes back, to 15 digits.
TEST(RecordWriter, EveryFiniteRealReadsBack) {
    const double largest = std::numeric_limits<double>::max();
    // Covers both ends of the range. Rounding the largest double to 15 digits gives a decimal
    // above the largest double, so the values near it must still be written in a form that parses.
    // The smallest normal and subnormal values check the other end.
    for (const double value : {largest, -largest, std::nextafter(largest, 0.0), 1.797693134862315e308, 1e308,
                               std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(), -0.1}) {
        SCOPED_TRACE(value);
        RecordWriter w;
        w.real(value);
        const auto bytes = w.finish();
        ASSERT_TRUE(bytes.ok());
        RecordReader r(bytes.value());
        const auto back = r.readReal();
        ASSERT_TRUE(back.ok()) << bytes.value();
        // The tolerance is relative, 1e-14 of the value, so the check scales from the largest
        // values down to subnormals.
        EXPECT_NEAR(back.value(), value, 1e-14 * std::fabs(value));
    }
}

}  // namespace
}  // namespace tessmoor
