// lindaro's example record: its file layout, what applying one does to the program, the records
// it refuses, and a new record from the current settings.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/testing/example_record_test_support.h"
#include "threebody/lindaro/model/lindaro_example.h"
#include "threebody/model/tests/model_test_support.h"

namespace threebody::lindaro {
namespace {

// Every field away from its default, so a field that is skipped or swapped shows.
constexpr ExampleRecord kEveryFieldSet{.BrightPointFlag = kTrue,
                                       .TracesFlag = kFalse,
                                       .OsculOrbitsFlag = kTrue,
                                       .CurrentHelpContext = 12,
                                       .TimeMarksFlag = kFalse,
                                       .ViewIndex = view::HelGeo,
                                       .AuxWindowCode = 1,
                                       .OriginIndex = origin::Heavy,
                                       .MassRatio = 0.2,
                                       .StarSpeed = 1.2,
                                       .InputDistance = 0.5,
                                       .InputAngle = -45,
                                       .InputSpeed = 2.5,
                                       .InputDirection = 180,
                                       .LightRadius = 0.01,
                                       .HeavyRadius = 0.05};

// The set file with that one record, worked out from the layout: two lines of four integers in
// 14-column zones, then one real per line with a point and no zero before it; Windows-1251
// texts, CR LF.
const std::string kOneRecordFile =
    "\"$2\"\r\n"
    "\"\xD2\xE5\xF1\xF2\"\r\n"          // "Тест"
    " 0 \r\n"
    "\" \xCF\xF0\xE8\xEC\xE5\xF0\"\r\n"  // " Пример"
    "\"\"\r\n"
    "-1             0            -1             12 \r\n"
    " 0             4             1             1 \r\n"
    " .2\r\n"
    " 1.2\r\n"
    " .5\r\n"
    "-45\r\n"
    " 2.5\r\n"
    " 180\r\n"
    " .01\r\n"
    " .05\r\n";

// Checks the set's magic, then hands the record, the expected file bytes and the format to the
// shared round-trip helper, so the writer and the reader are both held to the layout above.
TEST(LindaroExampleFile, WritesTheRecordLayoutAndReadsItBack) {
    EXPECT_EQ(ExampleFormat().magic, "$2");
    tessmoor::testing::ExpectRecordWritesAndReadsBack(kEveryFieldSet, kOneRecordFile, ExampleFormat());
}

// Replaces the first four bytes, the quoted "$2", with "$22": the wrong magic begins with the
// right one, so only a whole comparison refuses it.
TEST(LindaroExampleFile, RefusesAnotherProgramsMagicAndARecordCutShort) {
    std::string quessels = kOneRecordFile;
    quessels.replace(0, 4, "\"$22\"");
    const tessmoor::ExampleSetLoad wrong = tessmoor::parseExampleSet(quessels, ExampleFormat());
    ASSERT_TRUE(std::holds_alternative<tessmoor::ExampleSetLoadError>(wrong));
    EXPECT_EQ(std::get<tessmoor::ExampleSetLoadError>(wrong).kind, tessmoor::ExampleSetLoadError::Kind::wrongMagic);

    // The cut ends just before the last value line, so the header and every value but the star's
    // radius are present and the read runs out on the last field.
    const std::string cut = kOneRecordFile.substr(0, kOneRecordFile.find(" .05\r\n"));
    const tessmoor::ExampleSetLoad load = tessmoor::parseExampleSet(cut, ExampleFormat());
    const auto* error = std::get_if<tessmoor::ExampleSetLoadError>(&load);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->error.number, tessmoor::errors::inputPastEnd);
}

// A record created straight after start-up must hold the start-up values: the help topic 8, the
// mass ratio 1/3 written to 15 digits, the planet's speed 1.08, the satellite 0.3 out at speed 1
// and direction 90, and radii .015 and .025.
TEST(LindaroExampleFile, ExampleCreatedRightAfterStartUpHoldsTheDefaults) {
    LindaroSim sim;
    testing::RunStartUp(sim);
    const auto bytes = tessmoor::encodeExampleSet(tessmoor::testing::OneExampleSet(CreateExampleRecord(sim)), ExampleFormat());
    ASSERT_TRUE(bytes.ok());
    // Keeps what follows the first empty quoted line, which in this layout closes the header, so
    // only the record's own lines are compared.
    const std::string record = bytes.value().substr(bytes.value().find("\"\"\r\n") + 4);
    EXPECT_EQ(record,
              " 0            -1            -1             8 \r\n"
              "-1             0             3             0 \r\n"
              " .333333333333333\r\n"
              " 1.08\r\n"
              " .3\r\n"
              " 0\r\n"
              " 1\r\n"
              " 90\r\n"
              " .015\r\n"
              " .025\r\n");
}

// Each test starts from a simulation that has been through start-up, so its state holds the
// default settings.
class LindaroApplyExample : public ::testing::Test {
protected:
    void SetUp() override { testing::RunStartUp(sim_); }
    ThreeBodyState& s() { return sim_.state(); }
    LindaroSim sim_;
};

// Step counts and the tick count are put away from their start-up values first; applying must set
// 100 ticks to a month and 12 months, keep the 6 substeps and reset the run.
TEST_F(LindaroApplyExample, CopiesTheRecordDecodesTheViewAndFixesTheMonths) {
    s().TicksPerMark = 1024;
    s().SubstepsPerTick = 6;
    s().TickCount = 500;
    ASSERT_EQ(ApplyExampleRecord(sim_, kEveryFieldSet), std::nullopt);
    EXPECT_EQ(s().BrightPointFlag, kTrue);
    EXPECT_EQ(s().TracesFlag, kFalse);
    EXPECT_EQ(sim_.lindaro().CurrentHelpContext, 12);
    EXPECT_EQ(sim_.lindaro().TimeMarksFlag, kFalse);
    // View code 4 (HelGeo) becomes the fifth of six view flags; auxiliary code 1 turns on only the
    // planet's side window.
    EXPECT_EQ(s().ViewFlags, (std::array<Flag, view::Count>{kFalse, kFalse, kFalse, kFalse, kTrue, kFalse}));
    EXPECT_EQ(s().OriginHeavyFlag, kTrue);
    EXPECT_EQ(s().OriginLightFlag, kFalse);
    EXPECT_EQ(s().LightAuxFlag, kTrue);
    EXPECT_EQ(s().HeavyAuxFlag, kFalse);
    EXPECT_EQ(s().TicksPerMark, 100);
    EXPECT_EQ(s().MarksPerPeriod, 12);
    EXPECT_EQ(s().SubstepsPerTick, 6);
    EXPECT_EQ(s().TickCount, 0) << "the run is reset";

    // m/M 0.2: the star at (0, -1/6) moving at -1.2/6; the satellite 0.5 from it at -45 degrees,
    // moving inwards (direction 180) at 2.5 relative to the star.
    const double r = 0.5 / std::sqrt(2.0), u = 2.5 / std::sqrt(2.0), muL = 0.2 / 1.2;
    // The start is compared to 1e-12 rather than exactly, since it passes through cosines and
    // square roots.
    testing::ExpectNear(s().TestBodyStart, {-r, r - muL, u - 1.2 * muL, -u}, 1e-12);
    // Tolerance 0: the running state is a copy of the start, as a reset run should be.
    testing::ExpectNear(s().TestBodyState, s().TestBodyStart, 0);
    // Planet speed 1.2 gives a = 1/(2 - 1.44) = 1.786 and a period of 2 pi a^1.5, about 15.0.
    const double a = 1 / (2 - 1.44);
    EXPECT_NEAR(s().BinaryPeriod, 2 * kPi * std::pow(a, 1.5), 1e-12);
}

// The record's speed about the planet is taken in the satellite's units even when the planet's
// units were chosen, and applying switches the choice back to them.
TEST_F(LindaroApplyExample, ReadsTheSpeedAboutThePlanetInTheSatellitesUnitsWhateverWasChosen) {
    sim_.lindaro().SatelliteUnitsFlag = kFalse;
    ExampleRecord r;
    r.InputDistance = 0.5;
    r.InputDirection = 0;
    ASSERT_EQ(ApplyExampleRecord(sim_, r), std::nullopt);
    EXPECT_EQ(sim_.lindaro().SatelliteUnitsFlag, kTrue);
    // sqrt(0.25/0.5) outwards.
    EXPECT_NEAR(s().TestBodyStart.vy, std::sqrt(0.5), 1e-12);
}

TEST_F(LindaroApplyExample, RefusesJunkWithItsReasonAndChangesNothing) {
    // The NaN is passed in because the spoilers are plain function pointers, so their lambdas
    // cannot capture it.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        void (*spoil)(ExampleRecord&, double nan);
        const char* reason;
    };
    // Each case spoils one field of a default record; ExampleRecordFault must name the reason
    // without applying, and ApplyExampleRecord must return the same text.
    const Case cases[] = {
        {"option flag 1", [](ExampleRecord& r, double) { r.OsculOrbitsFlag = 1; },
         "An option flag must be -1 (on) or 0 (off)."},
        {"time marks 2", [](ExampleRecord& r, double) { r.TimeMarksFlag = 2; },
         "An option flag must be -1 (on) or 0 (off)."},
        {"view 6", [](ExampleRecord& r, double) { r.ViewIndex = 6; }, "The view code must lie between 0 and 5."},
        {"side windows 4", [](ExampleRecord& r, double) { r.AuxWindowCode = 4; },
         "The auxiliary windows code must lie between 0 and 3."},
        {"origin -1", [](ExampleRecord& r, double) { r.OriginIndex = -1; },
         "The origin code must lie between 0 and 2."},
        {"speed not a number", [](ExampleRecord& r, double n) { r.InputSpeed = n; },
         "A parameter is not a finite number."},
        {"negative mass ratio", [](ExampleRecord& r, double) { r.MassRatio = -0.1; },
         "The ratio of the masses cannot be negative."},
        {"planet at sqrt 2", [](ExampleRecord& r, double) { r.StarSpeed = std::sqrt(2.0); },
         "The planet's speed must be below 1.414 (the square root of 2)."},
        {"negative satellite speed", [](ExampleRecord& r, double) { r.InputSpeed = -1; },
         "The speed of the satellite cannot be negative."},
        {"zero star radius", [](ExampleRecord& r, double) { r.HeavyRadius = 0; },
         "The radii of the star and the planet must be above zero."},
        {"at the planet's centre", [](ExampleRecord& r, double) { r.InputDistance = 0; },
         "The satellite cannot start nearer the planet than the planet's radius."},
        {"inside the star", [](ExampleRecord& r, double) {
             // About the star, 0.02 lies inside the star's radius, so this is refused by the
             // star's rule rather than the planet's.
             r.OriginIndex = origin::Heavy;
             r.InputDistance = 0.02;
         },
         "The satellite cannot start nearer the star than the star's radius."},
    };
    // One snapshot serves all cases, so a refused record that changed anything would also break
    // every later case.
    const ThreeBodyState before = s();
    const LindaroState ownBefore = sim_.lindaro();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExampleRecord r;
        c.spoil(r, nan);
        EXPECT_EQ(ExampleRecordFault(r), c.reason);
        EXPECT_EQ(ApplyExampleRecord(sim_, r), c.reason);
        EXPECT_EQ(s().TestBodyStart, before.TestBodyStart);
        EXPECT_EQ(s().InputSpeed, before.InputSpeed);
        EXPECT_EQ(s().ViewFlags, before.ViewFlags);
        EXPECT_EQ(sim_.lindaro(), ownBefore);
    }
}

// A distance of 0 is refused about the planet but accepted about the centre of mass, where no body
// sits: the satellite starts at rest exactly at the origin.
TEST_F(LindaroApplyExample, TakesAStartAboutTheCentreOfMassAtItsVeryPoint) {
    ExampleRecord r;
    r.OriginIndex = origin::Centre;
    r.InputDistance = 0;
    r.InputSpeed = 0;
    EXPECT_EQ(ApplyExampleRecord(sim_, r), std::nullopt);
    testing::ExpectNear(s().TestBodyStart, {0, 0, 0, 0}, 0);
}

// Creating returns the applied record with only the help topic replaced by the physics topic, and
// it sets that topic in the program too; view, origin and window codes stay as applied.
TEST_F(LindaroApplyExample, CreatingGivesBackTheRecordAndResetsTheHelpTopic) {
    ASSERT_EQ(ApplyExampleRecord(sim_, kEveryFieldSet), std::nullopt);
    ExampleRecord expected = kEveryFieldSet;
    expected.CurrentHelpContext = kPhysicsHelpTopic;
    EXPECT_EQ(CreateExampleRecord(sim_), expected);
    EXPECT_EQ(sim_.lindaro().CurrentHelpContext, kPhysicsHelpTopic);
    EXPECT_EQ(s().ViewIndex, view::HelGeo);
    EXPECT_EQ(s().OriginIndex, origin::Heavy);
    EXPECT_EQ(s().AuxWindowCode, 1);
}

// After the start is computed in the satellite's units, the choice switches to the planet's units
// and the start is recomputed, so speed 1 now means 1 x muH = 0.75 relative to the planet.
TEST_F(LindaroApplyExample, ASpeedChosenInThePlanetsUnitsIsStoredInTheSatellitesAndStartsTheSame) {
    ExampleRecord r;
    r.InputDistance = 0.5;
    ASSERT_EQ(ApplyExampleRecord(sim_, r), std::nullopt);
    sim_.lindaro().SatelliteUnitsFlag = kFalse;
    ASSERT_TRUE(sim_.InitialStateFromInputs());
    const PhasePoint chosen = s().TestBodyStart;

    // The created record stores that speed converted into the satellite's units, because applying
    // a record reads it in those units.
    const ExampleRecord created = CreateExampleRecord(sim_);
    // 1 x muH = 0.75 relative to the planet is 0.75/sqrt(0.25/0.5) of the satellite's units.
    EXPECT_NEAR(created.InputSpeed, 0.75 / std::sqrt(0.5), 1e-12);
    // Applying the created record must rebuild the start computed in the planet's units, to 1e-12.
    ASSERT_EQ(ApplyExampleRecord(sim_, created), std::nullopt);
    testing::ExpectNear(s().TestBodyStart, chosen, 1e-12);
}

}  // namespace
}  // namespace threebody::lindaro
