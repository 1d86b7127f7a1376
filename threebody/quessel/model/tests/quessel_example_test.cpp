// quessel's example record: its file layout, what applying one does to the state, the records
// it refuses, and a new record from the current settings.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/testing/example_record_test_support.h"
#include "threebody/quessel/model/quessel_example.h"
#include "threebody/quessel/model/quessel_sim.h"
#include "threebody/model/tests/model_test_support.h"

namespace threebody::quessel {
namespace {

// Every field away from its default, so a field that is skipped or swapped shows.
constexpr ExampleRecord kEveryFieldSet{.PreRunFlag = 1,
                                       .BrightPointFlag = kTrue,
                                       .TracesFlag = kFalse,
                                       .OsculOrbitsFlag = kTrue,
                                       .MarksStyle = 6,
                                       .ViewIndex = view::HelGeo,
                                       .AuxWindowCode = 1,
                                       .OriginIndex = origin::Heavy,
                                       .MassRatio = 0.2,
                                       .StarSpeed = 0.8,
                                       .InputDistance = 0.25,
                                       .InputAngle = 180,
                                       .InputSpeed = 1.5,
                                       .InputDirection = -90,
                                       .LightRadius = 0.01,
                                       .HeavyRadius = 0.05};

// The set file with that one record, worked out from the layout: the pre-run code alone, the
// three options in 14-column zones, the four codes likewise, then one real per line with a
// point and no zero before it; Windows-1251 texts, CR LF.
const std::string kOneRecordFile =
    "\"$22\"\r\n"
    "\"\xD2\xE5\xF1\xF2\"\r\n"          // "Тест"
    " 0 \r\n"
    "\" \xCF\xF0\xE8\xEC\xE5\xF0\"\r\n"  // " Пример"
    "\"\"\r\n"
    " 1 \r\n"
    "-1             0            -1 \r\n"
    " 6             4             1             1 \r\n"
    " .2\r\n"
    " .8\r\n"
    " .25\r\n"
    " 180\r\n"
    " 1.5\r\n"
    "-90\r\n"
    " .01\r\n"
    " .05\r\n";

// The record written from kEveryFieldSet is compared with kOneRecordFile, and reading that file
// back must give kEveryFieldSet again. Every field is off its default, so a dropped or swapped
// field fails here.
TEST(QuesselExampleFile, WritesTheRecordLayoutAndReadsItBack) {
    EXPECT_EQ(ExampleFormat().magic, "$22");
    tessmoor::testing::ExpectRecordWritesAndReadsBack(kEveryFieldSet, kOneRecordFile, ExampleFormat());
}

// These are the values of kOneRecordFile with all seven codes after the pre-run code on one line,
// four reals on the next and no padding. The reader has to take values by count, not by line, for
// the record to match.
TEST(QuesselExampleFile, ReadsTheValuesWhateverTheirGroupingIntoLines) {
    const std::string regrouped =
        "\"$22\"\r\n\"\xD2\xE5\xF1\xF2\"\r\n0\r\n\" \xCF\xF0\xE8\xEC\xE5\xF0\"\r\n\"\"\r\n"
        "1 -1 0 -1 6 4 1 1\r\n.2 .8 .25 180\r\n1.5\r\n-90\r\n.01\r\n.05\r\n";
    EXPECT_EQ(tessmoor::testing::FirstRecordOf<ExampleRecord>(regrouped, ExampleFormat()), kEveryFieldSet);
}

// Each edit replaces one piece of kOneRecordFile, and the result must be refused as unreadable
// with the listed error. Dropping " .05" leaves the record one real short. 60000 is past the 32767
// that an int16 code can hold. "nan" counts as text where a real is due, not as a number.
TEST(QuesselExampleFile, RefusesARecordThatIsCutShortOrHoldsJunk) {
    constexpr auto unreadable = tessmoor::ExampleSetLoadError::Kind::unreadable;
    const tessmoor::testing::RefusedEdit edits[] = {
        {"last real missing", " .01\r\n .05\r\n", " .01\r\n", unreadable, tessmoor::errors::inputPastEnd},
        {"text where a code is due", " 6             4", " six           4", unreadable, tessmoor::errors::typeMismatch},
        {"code beyond 16 bits", " 6             4", " 60000         4", unreadable, tessmoor::errors::overflow},
        {"text where a real is due", " .25\r\n", " far\r\n", unreadable, tessmoor::errors::typeMismatch},
        {"not a number", " .25\r\n", " nan\r\n", unreadable, tessmoor::errors::typeMismatch},
    };
    tessmoor::testing::ExpectEditsRefused(kOneRecordFile, edits, ExampleFormat());
}

// The fields an example writes, as the state holds them.
struct ExampleFields {
    // The sixteen record fields, copied from the state, so a single comparison covers all of them.
    ExampleRecord record;
    // These are fields ApplyExampleRecord derives from the codes and the step rule. Keeping them
    // here lets the refusal test see that a refused record leaves them alone too.
    std::array<Flag, view::Count> viewFlags;
    Flag originLight, originHeavy, originCentre, lightAux, heavyAux;
    std::int32_t marksPerPeriod, ticksPerMark;
    PhasePoint testBodyStart;
    friend bool operator==(const ExampleFields&, const ExampleFields&) = default;
};

// The braces follow ExampleRecord's declaration order. A field put in the wrong place here would
// be compared with the wrong member.
ExampleFields FieldsOf(const ThreeBodyState& s) {
    return {{s.PreRunFlag, s.BrightPointFlag, s.TracesFlag, s.OsculOrbitsFlag, s.MarksStyle, s.ViewIndex,
             s.AuxWindowCode, s.OriginIndex, s.MassRatio, s.StarSpeed, s.InputDistance, s.InputAngle,
             s.InputSpeed, s.InputDirection, s.LightRadius, s.HeavyRadius},
            s.ViewFlags,
            s.OriginLightFlag,
            s.OriginHeavyFlag,
            s.OriginCentreFlag,
            s.LightAuxFlag,
            s.HeavyAuxFlag,
            s.MarksPerPeriod,
            s.TicksPerMark,
            s.TestBodyStart};
}

TEST(ApplyExampleRecord, CopiesTheRecordDecodesTheViewAndComputesTheStartAndStepCounts) {
    QuesselSim sim;
    testing::RunStartUp(sim);
    ASSERT_EQ(ApplyExampleRecord(sim, kEveryFieldSet), std::nullopt);
    const ThreeBodyState& s = sim.state();
    const ExampleFields fields = FieldsOf(s);
    EXPECT_EQ(fields.record, kEveryFieldSet);
    // HelGeo sets only the fifth view flag. origin::Heavy sets only the heavy-origin flag.
    // AuxWindowCode 1 opens only the light-star window.
    EXPECT_EQ(s.ViewFlags, (std::array<Flag, view::Count>{kFalse, kFalse, kFalse, kFalse, kTrue, kFalse}));
    EXPECT_EQ(s.OriginLightFlag, kFalse);
    EXPECT_EQ(s.OriginHeavyFlag, kTrue);
    EXPECT_EQ(s.OriginCentreFlag, kFalse);
    EXPECT_EQ(s.LightAuxFlag, kTrue);
    EXPECT_EQ(s.HeavyAuxFlag, kFalse);

    // The shares of the example's mass ratio 0.2, not the start-up's 0.5, place the planet:
    // the heavy star starts at (0, -1/6), the planet 0.25 beyond it at angle 180.
    EXPECT_DOUBLE_EQ(s.LightShare, 0.2 / 1.2);
    testing::ExpectNear(Vec2{s.TestBodyStart.x, s.TestBodyStart.y}, Vec2{0, -0.25 - 0.2 / 1.2}, 1e-12);
    // 0.25 + 1/6 is about 0.417. That is within 2 of the centre of mass, so the flat 200-tick rule
    // below applies.
    EXPECT_NEAR(s.CentreFrameStart.Distance, 0.25 + 0.2 / 1.2, 1e-12);
    // a = 1/(2 - 0.64), the binary's period 2*pi*a^1.5.
    EXPECT_NEAR(s.BinaryPeriod, 2 * kPi * std::pow(1 / 1.36, 1.5), 1e-12);
    // The example's step rule: 200 ticks a revolution for a planet within 2 of the centre,
    // shared among MarksStyle = 6 marks: round(33.3) = 33.
    EXPECT_EQ(s.MarksPerPeriod, 6);
    EXPECT_EQ(s.TicksPerMark, 33);
}

// With the light star as origin, the ticks a revolution grow as the planet starts closer, instead
// of the flat 200 of the test above.
TEST(ApplyExampleRecord, ANearPlanetAboutTheLightStarGetsTheCloseStepRule) {
    QuesselSim sim;
    testing::RunStartUp(sim);
    ExampleRecord r;
    r.OriginIndex = origin::Light;
    r.InputDistance = 0.15;
    r.MarksStyle = 6;
    // Only the origin, the distance and the marks differ from the defaults. The light-star origin
    // at 0.15 is what selects the close rule.
    ASSERT_EQ(ApplyExampleRecord(sim, r), std::nullopt);
    // round(200/sqrt(0.15)) = 516 ticks a revolution, 6 marks: 86 ticks a mark.
    EXPECT_EQ(sim.state().TicksPerMark, 86);
    EXPECT_EQ(sim.state().MarksPerPeriod, 6);
}

TEST(ApplyExampleRecord, RefusesJunkWithItsReasonAndChangesNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        // The NaN comes in as a parameter because only a lambda without captures converts to this
        // function pointer type.
        void (*spoil)(ExampleRecord&, double nan);
        const char* reason;
    };
    // sqrt(2) itself is refused, so the stars' bound is strict, and -1.5 is refused as well, so a
    // negative speed does not get past it. A zero heavy radius is refused, while a zero distance
    // or planet speed is allowed by the test further down.
    const Case cases[] = {
        {"pre-run code 2", [](ExampleRecord& r, double) { r.PreRunFlag = 2; }, "The pre-run code must be 0 or 1."},
        {"option flag 1", [](ExampleRecord& r, double) { r.TracesFlag = 1; },
         "An option flag must be -1 (on) or 0 (off)."},
        {"5 marks", [](ExampleRecord& r, double) { r.MarksStyle = 5; },
         "The time marks must be 0, 1, 2, 6 or 12 per revolution."},
        {"view 6", [](ExampleRecord& r, double) { r.ViewIndex = 6; }, "The view code must lie between 0 and 5."},
        {"view -1", [](ExampleRecord& r, double) { r.ViewIndex = -1; }, "The view code must lie between 0 and 5."},
        {"auxiliary windows 4", [](ExampleRecord& r, double) { r.AuxWindowCode = 4; },
         "The auxiliary windows code must lie between 0 and 3."},
        {"origin 3", [](ExampleRecord& r, double) { r.OriginIndex = 3; },
         "The origin code must lie between 0 and 2."},
        {"distance not a number", [](ExampleRecord& r, double n) { r.InputDistance = n; },
         "A parameter is not a finite number."},
        {"infinite angle", [](ExampleRecord& r, double) { r.InputAngle = std::numeric_limits<double>::infinity(); },
         "A parameter is not a finite number."},
        {"negative mass ratio", [](ExampleRecord& r, double) { r.MassRatio = -0.5; },
         "The ratio of the masses cannot be negative."},
        {"stars at sqrt 2", [](ExampleRecord& r, double) { r.StarSpeed = std::sqrt(2.0); },
         "The stars' speed must be below 1.414 (the square root of 2)."},
        {"stars at -1.5", [](ExampleRecord& r, double) { r.StarSpeed = -1.5; },
         "The stars' speed must be below 1.414 (the square root of 2)."},
        {"negative distance", [](ExampleRecord& r, double) { r.InputDistance = -1; },
         "The distance of the planet cannot be negative."},
        {"negative planet speed", [](ExampleRecord& r, double) { r.InputSpeed = -1; },
         "The speed of the planet cannot be negative."},
        {"negative light-star radius", [](ExampleRecord& r, double) { r.LightRadius = -0.01; },
         "The radii of the stars must be above zero."},
        {"zero heavy-star radius", [](ExampleRecord& r, double) { r.HeavyRadius = 0; },
         "The radii of the stars must be above zero."},
    };
    // One sim serves every case. Because no case may change it, anything one case leaked would
    // also break the comparison in the next.
    QuesselSim sim;
    testing::RunStartUp(sim);
    const ExampleFields before = FieldsOf(sim.state());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExampleRecord r = kEveryFieldSet;
        c.spoil(r, nan);
        EXPECT_EQ(ExampleRecordFault(r), c.reason);
        EXPECT_EQ(ApplyExampleRecord(sim, r), c.reason);
        // FieldsOf also takes in the view flags, origin flags, aux windows, step counts and
        // TestBodyStart. A refused record must not be half-applied.
        EXPECT_EQ(FieldsOf(sim.state()), before);
    }
}

TEST(ApplyExampleRecord, TakesValuesBeyondThePanelsRangesThatTheModelCanRun) {
    // Mass ratio 2 and stars' speed 1.4 lie outside the panel's ranges but inside
    // ExampleRecordFault's limits, since 1.4 is below sqrt(2), about 1.414. Zero distance and zero
    // speed pass because only negative values are refused.
    ExampleRecord r = kEveryFieldSet;
    r.MassRatio = 2;   // the light star heavier: the panel stops at 1
    r.StarSpeed = 1.4;  // the panel stops at 1.3
    r.InputDistance = 0;
    r.InputSpeed = 0;
    QuesselSim sim;
    testing::RunStartUp(sim);
    ASSERT_EQ(ApplyExampleRecord(sim, r), std::nullopt);
    EXPECT_TRUE(InputsAreUsable(sim.state()));
    // A start inside the heavy star is raised to its surface.
    EXPECT_EQ(sim.state().InputDistance, r.HeavyRadius);
}

TEST(CreateExampleRecord, StoresTheSettingsWithTheirCodes) {
    QuesselSim sim;
    testing::RunStartUp(sim);
    ThreeBodyState& s = sim.state();
    // The settings go into the state as flags, the way the panel keeps them, and
    // CreateExampleRecord has to encode them. The sixth view flag gives GeoCen, the heavy window
    // alone gives AuxWindowCode 2, and the centre origin gives origin::Centre.
    s.ViewFlags = {kFalse, kFalse, kFalse, kFalse, kFalse, kTrue};
    s.OriginLightFlag = kFalse;
    s.OriginCentreFlag = kTrue;
    s.LightAuxFlag = kFalse;
    s.HeavyAuxFlag = kTrue;
    s.BrightPointFlag = kTrue;
    s.MarksStyle = 2;
    s.InputDistance = 1.5;
    s.InputAngle = -30;
    // This refreshes CentreFrameStart for distance 1.5 about the centre. 1.5 is not farther than
    // 2, so the expected PreRunFlag is 1.
    sim.InitialStateFromInputs();

    const ExampleRecord r = CreateExampleRecord(s);
    const ExampleRecord expected{.PreRunFlag = 1,
                                 .BrightPointFlag = kTrue,
                                 .TracesFlag = kTrue,
                                 .OsculOrbitsFlag = kTrue,
                                 .MarksStyle = 2,
                                 .ViewIndex = view::GeoCen,
                                 .AuxWindowCode = 2,
                                 .OriginIndex = origin::Centre,
                                 .MassRatio = 0.5,
                                 .StarSpeed = 1,
                                 .InputDistance = 1.5,
                                 .InputAngle = -30,
                                 .InputSpeed = 1,
                                 .InputDirection = 90,
                                 .LightRadius = 0.015,
                                 .HeavyRadius = 0.015};
    EXPECT_EQ(r, expected);
    // The codes are written back into the state as well, not only into the returned record.
    EXPECT_EQ(s.ViewIndex, view::GeoCen);
    EXPECT_EQ(s.OriginIndex, origin::Centre);
    EXPECT_EQ(s.AuxWindowCode, 2);
}

TEST(CreateExampleRecord, NoPreRunForAPlanetStartingFartherThanTwoFromTheCentreOfMass) {
    struct Case {
        double distance;
        std::int16_t preRun;
    };
    // 2 keeps the pre-run and 2.001 loses it, so the test is strictly "farther than 2".
    for (const Case c : {Case{0.5, 1}, Case{2, 1}, Case{2.001, 0}, Case{8, 0}}) {
        SCOPED_TRACE(c.distance);
        QuesselSim sim(testing::AboutCentre(c.distance, 0, 1, 90));
        sim.InitialStateFromInputs();
        EXPECT_EQ(CreateExampleRecord(sim.state()).PreRunFlag, c.preRun);
        // The pre-run code is stored in the state as well as in the record.
        EXPECT_EQ(sim.state().PreRunFlag, c.preRun);
    }
}

// Apply followed by create must round-trip. Encoding the decoded flags gives back every code of
// kEveryFieldSet, and PreRunFlag stays 1 because the planet starts about 0.42 from the centre of
// mass.
TEST(CreateExampleRecord, GivesBackTheRecordThatWasApplied) {
    QuesselSim sim;
    testing::RunStartUp(sim);
    ASSERT_EQ(ApplyExampleRecord(sim, kEveryFieldSet), std::nullopt);
    EXPECT_EQ(CreateExampleRecord(sim.state()), kEveryFieldSet);
}

}  // namespace
}  // namespace threebody::quessel
