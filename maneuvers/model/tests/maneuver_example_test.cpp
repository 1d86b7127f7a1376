// pellizo's example record: its file layout, the files it refuses, applying a record to the state
// and a new record from the state.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <variant>

#include "common/testing/example_record_test_support.h"
#include "maneuvers/model/maneuver_example.h"
#include "maneuvers/model/maneuver_list.h"
#include "maneuvers/model/tests/flight_support.h"

namespace maneuvers {
namespace {

using tessmoor::kFalse;
using tessmoor::kTrue;

// Every field away from its default, so a field that is skipped or swapped shows.
ExampleRecord EveryFieldSet() {
    ExampleRecord r;
    r.BrightPointFlag = kTrue;
    r.TheoryCurveFlag = kFalse;
    r.NaturalUnitsFlag = kFalse;
    r.TimeMarksFlag = kTrue;
    r.RelativeViewCode = 1;
    r.CurrentHelpContext = 12;
    r.InitialHeight = 0.5f;
    r.MaxHeight = 1.75f;
    r.DragCoefficient = 2.5f;
    r.AtmosphereHeight = 0.02f;
    r.InertialExtents = {1.25f, -1.5f, 1.125f, -2.0f};
    r.RelativeExtents = {0.75f, -0.25f, 0.5f, -1.0625f};
    r.Maneuvers = {{180, kBack, kOrientVelocity, 0.11214}, {kManualTime, kUp, kOrientVertical, 0.05}};
    return r;
}

// The set file with that one record, worked out from the layout: the last maneuver index ahead of
// the name, two lines of three codes in 14-column zones, twelve singles one per line, then four
// lines a maneuver (the due step as a long integer); a point and no zero before it in every real;
// Windows-1251 texts, CR LF.
const std::string kOneRecordFile =
    "\"$1\"\r\n"
    "\"\xD2\xE5\xF1\xF2\"\r\n"           // "Тест"
    " 0 \r\n"
    " 1 \r\n"
    "\" \xCF\xF0\xE8\xEC\xE5\xF0\"\r\n"  // " Пример"
    "\"\"\r\n"
    "-1             0             0 \r\n"
    "-1             1             12 \r\n"
    " .5\r\n"
    " 1.75\r\n"
    " 2.5\r\n"
    " .02\r\n"
    " 1.25\r\n"
    "-1.5\r\n"
    " 1.125\r\n"
    "-2\r\n"
    " .75\r\n"
    "-.25\r\n"
    " .5\r\n"
    "-1.0625\r\n"
    " 180 \r\n"
    " 3 \r\n"
    " 0 \r\n"
    " .11214\r\n"
    "-1 \r\n"
    " 0 \r\n"
    "-1 \r\n"
    " .05\r\n";

TEST(ManeuverExampleFile, WritesTheRecordLayoutAndReadsItBack) {
    EXPECT_EQ(ExampleFormat().magic, "$1");
    tessmoor::testing::ExpectRecordWritesAndReadsBack(EveryFieldSet(), kOneRecordFile, ExampleFormat());
}

TEST(ManeuverExampleFile, OneToTwentyManeuversMakeTheirLinesAndComeBack) {
    for (const int count : {1, 4, 20}) {
        SCOPED_TRACE(count);
        ExampleRecord r;
        for (int i = 0; i < count; ++i) r.Maneuvers.push_back({180 * i, kForward, kOrientVertical, i / 64.0});
        const auto bytes = tessmoor::encodeExampleSet(tessmoor::testing::OneExampleSet(r), ExampleFormat());
        ASSERT_TRUE(bytes.ok());
        // 3 frame lines; n, name, comment, two lines of codes, twelve singles, four per maneuver.
        EXPECT_EQ(std::count(bytes.value().begin(), bytes.value().end(), '\n'), 3 + 5 + 12 + 4 * count);
        EXPECT_EQ(tessmoor::testing::FirstRecordOf<ExampleRecord>(bytes.value(), ExampleFormat()), r);
    }
}

// Heights and extents are singles in the record: a created example keeps each one through its
// file, also one that 7 digits would turn into another single.
TEST(ManeuverExampleFile, EverySingleComesBackTheSame) {
    ManeuverShared s;
    LoadDefaultManeuvers(s);
    s.InitialHeight = 1.0 / 3;
    s.MaxHeight = 0.7;
    s.AtmosphereHeight = 0.0123456789;
    s.InertialExtents.xmax = std::nextafter(1.15f, 2.0f);
    const ExampleRecord r = CreateExampleRecord(s).record;
    const auto bytes = tessmoor::encodeExampleSet(tessmoor::testing::OneExampleSet(r), ExampleFormat());
    ASSERT_TRUE(bytes.ok());
    EXPECT_NE(bytes.value().find("\r\n .7\r\n"), std::string::npos) << "7 digits where they are enough";
    EXPECT_EQ(tessmoor::testing::FirstRecordOf<ExampleRecord>(bytes.value(), ExampleFormat()), r);
}

TEST(ManeuverExampleFile, RefusesAnotherMagicADamagedRecordAndUnknownCodes) {
    using Kind = tessmoor::ExampleSetLoadError::Kind;
    namespace errors = tessmoor::errors;
    const tessmoor::testing::RefusedEdit edits[] = {
        {"magic of another program", "\"$1\"", "\"$1$\"", Kind::wrongMagic, 0},
        {"magic of another version", "\"$1\"", "\"$2\"", Kind::wrongMagic, 0},
        {"twenty-one maneuvers", " 1 \r\n\" \xCF", " 20 \r\n\" \xCF", Kind::unreadable, errors::overflow},
        {"a negative maneuver count", " 1 \r\n\" \xCF", "-1 \r\n\" \xCF", Kind::unreadable, errors::overflow},
        {"an unknown direction", " 180 \r\n 3 ", " 180 \r\n 4 ", Kind::unreadable, errors::invalidArgument},
        {"an unknown orientation", " 3 \r\n 0 \r\n", " 3 \r\n 1 \r\n", Kind::unreadable, errors::invalidArgument},
        {"a due step beyond 32 bits", " 180 \r\n", " 3000000000 \r\n", Kind::unreadable, errors::overflow},
        {"a height beyond single precision", " 1.75\r\n", " 1E+39\r\n", Kind::unreadable, errors::overflow},
        {"text where a real is due", " .11214\r\n", " fast\r\n", Kind::unreadable, errors::typeMismatch},
        {"the last delta-v missing", "-1 \r\n .05\r\n", "-1 \r\n", Kind::unreadable, errors::inputPastEnd},
    };
    tessmoor::testing::ExpectEditsRefused(kOneRecordFile, edits, ExampleFormat());
}

// What an applied example decides in the state.
auto AppliedFields(const ManeuverShared& s) {
    return std::tuple(s.BrightPointFlag, s.TheoryCurveFlag, s.NaturalUnitsFlag, s.TimeMarksFlag, s.RelativeViewCode,
                      s.CurrentHelpContext, s.InitialHeight, s.MaxHeight, s.DragCoefficient, s.AtmosphereHeight,
                      s.InertialExtents, s.RelativeExtents, s.ManeuverList, s.RelativeViewOn, s.RelativeViewGlobal,
                      s.DragActiveFlag, s.EarthRadius, s.DragZoneRadius, s.ExecuteMode);
}

TEST(ManeuverExampleApply, TheRecordBecomesTheStateAndComesBackFromIt) {
    ManeuverShared s;
    LoadDefaultManeuvers(s);
    s.ExecuteMode = kFalse;
    const ExampleRecord r = EveryFieldSet();
    ASSERT_EQ(ApplyExampleRecord(s, r), std::nullopt);
    EXPECT_EQ(s.ManeuverList, r.Maneuvers);
    EXPECT_EQ(s.InitialHeight, 0.5);
    EXPECT_EQ(s.EarthRadius, 1 / 1.5);
    EXPECT_NEAR(s.DragZoneRadius, 1.4, 1e-7);
    EXPECT_EQ(s.DragActiveFlag, kTrue);
    EXPECT_EQ(s.RelativeViewOn, kFalse) << "code 1 hides the relative view";
    EXPECT_EQ(s.ExtentsRecordedFlag, kTrue);
    EXPECT_EQ(s.ScaleFromExtentsFlag, kTrue);
    EXPECT_EQ(s.ExecuteMode, kTrue);

    CreatedRecord created = CreateExampleRecord(s);
    EXPECT_FALSE(created.truncated);
    ExampleRecord expected = r;
    expected.CurrentHelpContext = 10;  // a created example takes the program's own topic
    EXPECT_EQ(created.record, expected);

    for (const std::int16_t code : {-1, 0, 1}) {
        SCOPED_TRACE(code);
        ExampleRecord viewed = r;
        viewed.RelativeViewCode = code;
        ASSERT_EQ(ApplyExampleRecord(s, viewed), std::nullopt);
        EXPECT_EQ(RelativeViewCodeOf(s), code);
    }
}

TEST(ManeuverExampleApply, ARecordWithAFaultChangesNothing) {
    struct Case {
        const char* name;
        void (*spoil)(ExampleRecord&);
    };
    const Case cases[] = {
        {"no maneuver", [](ExampleRecord& r) { r.Maneuvers.clear(); }},
        {"21 maneuvers", [](ExampleRecord& r) { r.Maneuvers.resize(21); }},
        {"a flag of 1", [](ExampleRecord& r) { r.TimeMarksFlag = 1; }},
        {"relative view code 2", [](ExampleRecord& r) { r.RelativeViewCode = 2; }},
        {"a station below the panel's range", [](ExampleRecord& r) { r.InitialHeight = 0; }},
        {"a largest height below the station", [](ExampleRecord& r) { r.MaxHeight = 0.25f; }},
        {"an atmosphere of 1 Earth radius", [](ExampleRecord& r) { r.AtmosphereHeight = 1; }},
        {"extents turned inside out", [](ExampleRecord& r) { r.InertialExtents.xmin = 2; }},
        {"a delta-v of 2", [](ExampleRecord& r) { r.Maneuvers[1].DeltaV = 2; }},
        {"a due step of -5", [](ExampleRecord& r) { r.Maneuvers[0].Time = -5; }},
        {"a direction of 7", [](ExampleRecord& r) { r.Maneuvers[0].Direction = 7; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManeuverShared s;
        LoadDefaultManeuvers(s);
        const auto before = AppliedFields(s);
        ExampleRecord r = EveryFieldSet();
        c.spoil(r);
        EXPECT_NE(ApplyExampleRecord(s, r), std::nullopt);
        EXPECT_TRUE(AppliedFields(s) == before);
    }
}

// A list longer than a record holds: the record keeps its first 20 maneuvers, the running list
// stays whole, and the caller is told.
TEST(ManeuverExampleApply, TheFlightEndsAtTheEscapeRadiusOfTheExamplesOwnHeights) {
    // After start-up the escape radius is that of the default heights: 3 sqrt 2 1.047 = 4.442.
    ManeuverShared s = testing::Flight({{180, kForward, kOrientVertical, 0.11214}});
    ASSERT_NEAR(s.EscapeRadius, 4.442, 1e-3);
    ExampleRecord r;
    r.InitialHeight = 1;
    r.MaxHeight = 5;
    // Forward by 0.35: an ellipse out to r = 10.3, inside the example's 3 sqrt 2 3 = 12.73.
    r.Maneuvers = {{180, kForward, kOrientVertical, 0.35}};
    ASSERT_FALSE(ApplyExampleRecord(s, r).has_value());
    EXPECT_NEAR(s.EscapeRadius, 12.728, 1e-3);
    RestartSimulation(s);
    s.RunningFlag = kTrue;
    struct Unseen final : ManeuverSink {} picture;
    while (s.ShipDistance < 6) ASSERT_EQ(ManeuverTick(s, picture).end, TickEnd::Moved) << s.ShipDistance;
}

TEST(ManeuverExampleCreate, ALongListIsStoredToTwentyAndKeptWhole) {
    ManeuverShared s;
    LoadDefaultManeuvers(s);
    s.ManeuverList.clear();
    for (int i = 0; i < 25; ++i) s.ManeuverList.push_back({100 * i, kUp, kOrientVertical, 0.01});
    const CreatedRecord created = CreateExampleRecord(s);
    EXPECT_TRUE(created.truncated);
    ASSERT_EQ(created.record.Maneuvers.size(), 20u);
    EXPECT_EQ(created.record.Maneuvers.back().Time, 1900);
    EXPECT_EQ(s.ManeuverList.size(), 25u);
    EXPECT_EQ(ExampleRecordFault(created.record), std::nullopt);
}

}  // namespace
}  // namespace maneuvers
