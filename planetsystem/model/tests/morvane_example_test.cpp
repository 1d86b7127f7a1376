/*
 * Checks the example-set file: encodeExampleSet turns an ExampleSet into text under ExampleFormat,
 * and parseExampleSet returns either an ExampleSet or an ExampleSetLoadError. The written bytes
 * must not depend on the global locale's decimal separator, and reading must not depend on how
 * items are grouped into lines. Broken files are refused whole, with an error kind and, for
 * unreadable files, an error number. ExampleRecordFault names records that break one of the value
 * rules.
 */
#include "planetsystem/model/morvane_example.h"

#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <string>
#include <variant>

namespace planetsystem {
namespace {

using tessmoor::ExampleSet;
using tessmoor::ExampleSetLoad;
using tessmoor::ExampleSetLoadError;

// The default three-planet system, with planet fields in the order mass, distance, position,
// speed, direction, radius.
ExampleRecord ThreePlanets() {
    ExampleRecord r;
    r.FrameMode = 1;
    r.MarksStyle = 6;
    r.ZoomExponent = 2;
    r.StarRadius = 0.03;
    r.Planets = {{0.006, 2, 0, 1.15, -90, 0.0105}, {0.005, 1.85, 0, 0.8, -90, 0.0015}, {0.0022, 1.85, 60, 0.75, -90, 0.003}};
    return r;
}

// OsculOrbitsFlag and MarksStyle are set to 0 here, so the second and third zone integers differ
// from ThreePlanets.
ExampleRecord OnePlanet() {
    ExampleRecord r;
    r.FrameMode = 6;
    r.OsculOrbitsFlag = 0;
    r.MarksStyle = 0;
    r.ZoomExponent = 0;
    r.StarRadius = 0.05;
    r.Planets = {{0.001, 1, 90, 1, 90, 0.0021}};
    return r;
}

ExampleSet TwoExamples() {
    ExampleSet set;
    set.SetName = "Два примера";
    set.examples = {{" Три планеты", "Солнце и три планеты", ThreePlanets()}, {" Одна планета", "", OnePlanet()}};
    return set;
}

// Items of three characters in 14-column print zones, the line ended.
std::string Zones(std::initializer_list<const char*> items) {
    std::string line;
    for (const char* item : items) line += std::string(item) + std::string(11, ' ');
    return line.substr(0, line.size() - 11) + "\r\n";
}

// The set of two examples with 3 and 1 planets: after the three header lines, 28 values (count,
// name, comment, six integers, star radius, 3 x 6 reals) and 16 values (1 x 6 reals). Integers in
// print zones at columns 1, 15, 29, 43, 57, 71; reals with a point and no zero before it.
const std::string kTwoExamplesBytes =
    "\"$1$\"\r\n"
    "\"\xC4\xE2\xE0 \xEF\xF0\xE8\xEC\xE5\xF0\xE0\"\r\n"
    " 1 \r\n"
    " 3 \r\n"
    "\" \xD2\xF0\xE8 \xEF\xEB\xE0\xED\xE5\xF2\xFB\"\r\n"
    "\"\xD1\xEE\xEB\xED\xF6\xE5 \xE8 \xF2\xF0\xE8 \xEF\xEB\xE0\xED\xE5\xF2\xFB\"\r\n"
    + Zones({" 1 ", "-1 ", " 6 ", "-1 ", " 9 ", " 2 "}) +
    " .03\r\n"
    " .006\r\n 2\r\n 0\r\n 1.15\r\n-90\r\n .0105\r\n"
    " .005\r\n 1.85\r\n 0\r\n .8\r\n-90\r\n .0015\r\n"
    " .0022\r\n 1.85\r\n 60\r\n .75\r\n-90\r\n .003\r\n"
    " 1 \r\n"
    "\" \xCE\xE4\xED\xE0 \xEF\xEB\xE0\xED\xE5\xF2\xE0\"\r\n"
    "\"\"\r\n"
    + Zones({" 6 ", " 0 ", " 0 ", "-1 ", " 9 ", " 0 "}) +
    " .05\r\n"
    " .001\r\n 1\r\n 90\r\n 1\r\n 90\r\n .0021\r\n";

// Returns a default record when the example holds no ExampleRecord. The failed expectation is
// still reported, and the comparison goes on without dereferencing null.
const ExampleRecord& RecordOf(const tessmoor::Example& example) {
    const auto* record = tessmoor::exampleValues<ExampleRecord>(example);
    EXPECT_NE(record, nullptr);
    static const ExampleRecord none;
    return record ? *record : none;
}

// A numpunct facet whose decimal point is a comma; it stands in for a locale such as the comma
// locales.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(MorvaneExampleFile, TwoExamplesWriteByteForByteAndReadBackUnderEitherSeparator) {
    for (bool comma : {false, true}) {
        SCOPED_TRACE(comma ? "comma locale" : "point locale");
        // The comma locale is installed globally, and the previous one is kept so it can be put
        // back.
        const std::locale before =
            comma ? std::locale::global(std::locale(std::locale::classic(), new CommaDecimals)) : std::locale();
        const auto bytes = tessmoor::encodeExampleSet(TwoExamples(), ExampleFormat());
        // Parsing runs only if encoding succeeded; otherwise an empty set stands in, so the
        // assertions below report the failure.
        const ExampleSetLoad load = bytes.ok() ? tessmoor::parseExampleSet(bytes.value(), ExampleFormat())
                                               : ExampleSetLoad{ExampleSet{}};
        // The locale is restored before any ASSERT, because a failing ASSERT returns from the test
        // and would otherwise leave the comma locale in place for later tests.
        if (comma) std::locale::global(before);

        ASSERT_TRUE(bytes.ok());
        EXPECT_EQ(bytes.value(), kTwoExamplesBytes);
        const auto* set = std::get_if<ExampleSet>(&load);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->SetName, "Два примера");
        ASSERT_EQ(set->examples.size(), 2u);
        EXPECT_EQ(set->examples[0].name, " Три планеты");
        EXPECT_EQ(set->examples[1].comment, "");
        EXPECT_EQ(RecordOf(set->examples[0]), ThreePlanets());
        EXPECT_EQ(RecordOf(set->examples[1]), OnePlanet());
    }
}

TEST(MorvaneExampleFile, ASetWithoutExamplesIsTheThreeHeaderLines) {
    ExampleSet empty;
    empty.SetName = "x";
    const auto bytes = tessmoor::encodeExampleSet(empty, ExampleFormat());
    ASSERT_TRUE(bytes.ok());
    // With no examples, the third header line is -1 and nothing follows.
    EXPECT_EQ(bytes.value(), "\"$1$\"\r\n\"x\"\r\n-1 \r\n");
}

TEST(MorvaneExampleFile, ReadsItemsWhateverTheirGroupingIntoLines) {
    // The same items on one line, separated by commas and ended by LF alone. The header's 0 stands
    // for a single example, which has one planet of mass 0.5 at 3.5 AU.
    const std::string oneLine = "\"$1$\",\"s\",0,1,\"a\",\"\",3,-1,12,0,98,-1,.02,.5,3.5,-45,1.2,80,.01\n";
    const ExampleSetLoad load = tessmoor::parseExampleSet(oneLine, ExampleFormat());
    const auto* set = std::get_if<ExampleSet>(&load);
    ASSERT_NE(set, nullptr);
    ExampleRecord expected;
    expected.FrameMode = 3;
    expected.MarksStyle = 12;
    expected.TracesFlag = 0;
    expected.CurrentHelpContext = 98;
    expected.ZoomExponent = -1;
    expected.StarRadius = 0.02;
    expected.Planets = {{0.5, 3.5, -45, 1.2, 80, 0.01}};
    EXPECT_EQ(RecordOf(set->examples.at(0)), expected);
}

struct BrokenFile {
    const char* name;
    std::string bytes;
    ExampleSetLoadError::Kind kind;
    // Checked only when kind is unreadable.
    int errorNumber;  // for unreadable files
};

class MorvaneBrokenFile : public testing::TestWithParam<BrokenFile> {};

TEST_P(MorvaneBrokenFile, IsRefusedWhole) {
    const ExampleSetLoad load = tessmoor::parseExampleSet(GetParam().bytes, ExampleFormat());
    const auto* error = std::get_if<ExampleSetLoadError>(&load);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->kind, GetParam().kind);
    // Other kinds carry no error number to compare.
    if (GetParam().kind == ExampleSetLoadError::Kind::unreadable) {
        EXPECT_EQ(error->error.number, GetParam().errorNumber);
    }
}

// A header for a single example.
const std::string kHeader = "\"$1$\"\r\n\"s\"\r\n 0 \r\n";
// Name, empty comment, the six integers on one line and the star radius; the planets are appended
// by each case.
const std::string kRecordAfterCount = "\"a\"\r\n\"\"\r\n 1 -1 6 -1 9 0\r\n .03\r\n";
// One planet's six reals.
const std::string kPlanet = " .001\r\n 1\r\n 0\r\n 1\r\n 90\r\n .003\r\n";

// A wrong first line gives wrongMagic. A planet count of 20, above the 19 allowed, or of -1 gives
// overflow. A count of 2 with one planet gives inputPastEnd, and a quoted string where a real is
// due gives typeMismatch.
INSTANTIATE_TEST_SUITE_P(
    Cases, MorvaneBrokenFile,
    testing::Values(
        BrokenFile{"quessels_magic", "\"$22\"\r\n\"s\"\r\n-1 \r\n", ExampleSetLoadError::Kind::wrongMagic, 0},
        BrokenFile{"twenty_planets", kHeader + " 20 \r\n" + kRecordAfterCount, ExampleSetLoadError::Kind::unreadable,
                   tessmoor::errors::overflow},
        BrokenFile{"negative_count", kHeader + "-1 \r\n" + kRecordAfterCount, ExampleSetLoadError::Kind::unreadable,
                   tessmoor::errors::overflow},
        BrokenFile{"one_planet_short", kHeader + " 2 \r\n" + kRecordAfterCount + kPlanet,
                   ExampleSetLoadError::Kind::unreadable, tessmoor::errors::inputPastEnd},
        BrokenFile{"text_for_a_real", kHeader + " 1 \r\n" + kRecordAfterCount + "\"x\"\r\n",
                   ExampleSetLoadError::Kind::unreadable, tessmoor::errors::typeMismatch}),
    [](const auto& info) { return std::string(info.param.name); });

struct FaultCase {
    const char* name;
    void (*spoil)(ExampleRecord&);
};

class MorvaneRecordFault : public testing::TestWithParam<FaultCase> {};

TEST_P(MorvaneRecordFault, IsNamed) {
    // ThreePlanets must be free of faults first, so that any fault found afterwards comes from the
    // single spoiled field.
    ExampleRecord r = ThreePlanets();
    ASSERT_FALSE(ExampleRecordFault(r).has_value());
    GetParam().spoil(r);
    EXPECT_TRUE(ExampleRecordFault(r).has_value());
}

// Each case spoils one value: a FrameMode of 9, a TracesFlag of 1 (the files above use -1 and 0),
// a MarksStyle of 7 (6, 12 and 0 pass), a zoom of 3000, a zero star radius, distance or planet
// radius, a negative mass, or a NaN speed.
INSTANTIATE_TEST_SUITE_P(
    Cases, MorvaneRecordFault,
    testing::Values(FaultCase{"no_planet", [](ExampleRecord& r) { r.Planets.clear(); }},
                    FaultCase{"three_frames", [](ExampleRecord& r) { r.FrameMode = 9; }},
                    FaultCase{"flag_not_minus_one", [](ExampleRecord& r) { r.TracesFlag = 1; }},
                    FaultCase{"marks_seven", [](ExampleRecord& r) { r.MarksStyle = 7; }},
                    FaultCase{"huge_zoom", [](ExampleRecord& r) { r.ZoomExponent = 3000; }},
                    FaultCase{"star_radius_zero", [](ExampleRecord& r) { r.StarRadius = 0; }},
                    FaultCase{"distance_zero", [](ExampleRecord& r) { r.Planets[1].Distance = 0; }},
                    FaultCase{"negative_mass", [](ExampleRecord& r) { r.Planets[2].Mass = -0.1; }},
                    FaultCase{"speed_nan", [](ExampleRecord& r) { r.Planets[0].Speed = std::nan(""); }},
                    FaultCase{"radius_zero", [](ExampleRecord& r) { r.Planets[0].Radius = 0; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace planetsystem
