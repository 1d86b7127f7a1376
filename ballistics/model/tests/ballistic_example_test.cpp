// varnok's example record: its file layout, the files it refuses, applying a record to the model
// and a new record from the model.

#include "ballistics/model/ballistic_example.h"

#include "ballistics/model/launch_elements.h"
#include "ballistics/model/launch_list.h"
#include "common/testing/example_record_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

namespace ballistics {
namespace {

namespace errors = tessmoor::errors;
using Kind = tessmoor::ExampleSetLoadError::Kind;

// Every field away from its default, so a field that is skipped or swapped shows.
ExampleRecord EveryFieldSet() {
    ExampleRecord r;
    r.AutoscaleFlag = kFalse;
    r.BrightPointFlag = kTrue;
    r.TheoreticalFlag = kFalse;
    r.NaturalUnitsFlag = kFalse;
    r.SequentialFlag = kTrue;
    r.TimeMarksFlag = kTrue;
    r.CurrentHelpContext = 7;
    r.AtmosphereHeight = 0.02;
    r.Launches = {{-45, 80, 0.5, 1.25, 0.02}, {170, -90, 0, 0.02, 10}};
    return r;
}

// The set file with that one record, worked out from the layout: the number of launches ahead of
// the name, two lines of three flags in 14-column zones, the help topic, H, then five lines a
// launch (place, direction, height, speed, drag); a point and no zero before it in every real;
// Windows-1251 texts, CR LF.
const std::string kOneRecordFile =
    "\"$$$\"\r\n"
    "\"\xD2\xE5\xF1\xF2\"\r\n"  // "Тест"
    " 0 \r\n"
    " 2 \r\n"
    "\" \xCF\xF0\xE8\xEC\xE5\xF0\"\r\n"  // " Пример"
    "\"\"\r\n"
    " 0            -1             0 \r\n"
    " 0            -1            -1 \r\n"
    " 7 \r\n"
    " .02\r\n"
    "-45\r\n"
    " 80\r\n"
    " .5\r\n"
    " 1.25\r\n"
    " .02\r\n"
    " 170\r\n"
    "-90\r\n"
    " 0\r\n"
    " .02\r\n"
    " 10\r\n";

TEST(BallisticExampleFile, WritesTheRecordLayoutAndReadsItBack) {
    EXPECT_EQ(ExampleFormat().magic, "$$$");
    tessmoor::testing::ExpectRecordWritesAndReadsBack(EveryFieldSet(), kOneRecordFile, ExampleFormat());
}

TEST(BallisticExampleFile, ReadsItemsWhateverTheirGroupingIntoLines) {
    // The magic unquoted, the flags one a line, the launch values two a line joined by commas.
    std::string regrouped = kOneRecordFile;
    regrouped.replace(0, 5, "$$$");
    const auto replace = [&regrouped](const std::string& from, const std::string& to) {
        const auto at = regrouped.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        regrouped.replace(at, from.size(), to);
    };
    replace(" 0            -1             0 \r\n", " 0\r\n-1\r\n 0\r\n");
    replace("-45\r\n 80\r\n", "-45, 80\r\n");
    replace(" .5\r\n 1.25\r\n", " .5 1.25\r\n");
    EXPECT_EQ(tessmoor::testing::FirstRecordOf<ExampleRecord>(regrouped, ExampleFormat()), EveryFieldSet());
}

TEST(BallisticExampleFile, OneToTwentyLaunchesMakeTheirLinesAndComeBack) {
    for (const int count : {1, 20}) {
        SCOPED_TRACE(count);
        ExampleRecord r;
        for (int i = 0; i < count; ++i) r.Launches.push_back({-180.0 + 18 * i, 90, i / 8.0, i / 10.0, 1});
        const auto bytes = tessmoor::encodeExampleSet(tessmoor::testing::OneExampleSet(r), ExampleFormat());
        ASSERT_TRUE(bytes.ok());
        // 3 frame lines; n, name, comment, two flag lines, topic, H, five lines a launch.
        EXPECT_EQ(std::count(bytes.value().begin(), bytes.value().end(), '\n'), 3 + 7 + 5 * count);
        EXPECT_EQ(tessmoor::testing::FirstRecordOf<ExampleRecord>(bytes.value(), ExampleFormat()), r);
    }
}

TEST(BallisticExampleFile, RefusesAnotherMagicAndADamagedRecordWhole) {
    const std::string count = " 2 \r\n\" \xCF";
    const tessmoor::testing::RefusedEdit edits[] = {
        {"magic of another program", "\"$$$\"", "\"$1\"", Kind::wrongMagic, 0},
        {"no launch", count, " 0 \r\n\" \xCF", Kind::unreadable, errors::overflow},
        {"a negative launch count", count, "-2 \r\n\" \xCF", Kind::unreadable, errors::overflow},
        {"twenty-one launches", count, " 21 \r\n\" \xCF", Kind::unreadable, errors::overflow},
        {"a flag of 5", " 0            -1            -1 ", " 0            -1             5 ",
         Kind::unreadable, errors::invalidArgument},
        {"text where a real is due", " 1.25\r\n", " fast\r\n", Kind::unreadable, errors::typeMismatch},
        {"the last drag missing", " 10\r\n", "", Kind::unreadable, errors::inputPastEnd},
    };
    tessmoor::testing::ExpectEditsRefused(kOneRecordFile, edits, ExampleFormat());
}

// A set whose second record breaks off is refused whole: no half-read example reaches the list.
TEST(BallisticExampleFile, ASetBrokenInItsSecondRecordIsRefusedWhole) {
    tessmoor::ExampleSet set = tessmoor::testing::OneExampleSet(EveryFieldSet());
    set.examples.push_back({" Второй", "", EveryFieldSet()});
    const auto bytes = tessmoor::encodeExampleSet(set, ExampleFormat());
    ASSERT_TRUE(bytes.ok());
    const std::string cut = bytes.value().substr(0, bytes.value().size() - 12);
    const auto load = tessmoor::parseExampleSet(cut, ExampleFormat());
    ASSERT_TRUE(std::holds_alternative<tessmoor::ExampleSetLoadError>(load));
    EXPECT_EQ(std::get<tessmoor::ExampleSetLoadError>(load).error.number, errors::inputPastEnd);
}

// A custom set emptied by removing every example is saved with last index -1, and reads back as
// the empty set it was.
TEST(BallisticExampleFile, AnEmptySetSavedReadsBackEmpty) {
    tessmoor::ExampleSet empty;
    empty.SetName = "Пусто";
    const auto bytes = tessmoor::encodeExampleSet(empty, ExampleFormat());
    ASSERT_TRUE(bytes.ok());
    EXPECT_EQ(bytes.value(), "\"$$$\"\r\n\"\xCF\xF3\xF1\xF2\xEE\"\r\n-1 \r\n");
    const auto load = tessmoor::parseExampleSet(bytes.value(), ExampleFormat());
    ASSERT_TRUE(std::holds_alternative<tessmoor::ExampleSet>(load));
    EXPECT_TRUE(std::get<tessmoor::ExampleSet>(load).examples.empty());
    EXPECT_EQ(std::get<tessmoor::ExampleSet>(load).SetName, "Пусто");
}

TEST(BallisticExampleApply, TheRecordBecomesTheModelAndComesBackFromIt) {
    BallisticModel m;
    LoadDefaultLaunches(m);
    m.shared.CurrentLaunch = 4;
    const ExampleRecord r = EveryFieldSet();
    ASSERT_EQ(ApplyExampleRecord(m, r), std::nullopt);
    const BallisticShared& s = m.shared;
    ASSERT_EQ(s.LaunchCount(), 2);
    EXPECT_EQ(s.CurrentLaunch, 1);
    EXPECT_EQ(s.AtmosphereHeight, 0.02);
    EXPECT_EQ(s.CurrentHelpContext, 7);
    EXPECT_EQ(s.AutoscaleFlag, kFalse);
    EXPECT_EQ(s.NaturalUnitsFlag, kFalse);
    EXPECT_EQ(s.TimeMarksFlag, kTrue);
    EXPECT_NEAR(m.run.DragCeiling, 1.2, 1e-12);
    // The elements are computed as the panel computes them.
    EnteredLaunchRecord entered = EnteredLaunchOf(-45, 0.5, 1.25, 80, 0.02);
    ComputeEnteredElements(entered);
    EXPECT_EQ(s.Launch(1), LaunchFromEntered(entered));
    EXPECT_EQ(s.Launch(2).DirectionDegrees, -90);

    ExampleRecord back = r;
    back.CurrentHelpContext = kCreatedHelpTopic;  // a created example takes the physics topic
    EXPECT_EQ(CreateExampleRecord(s), back);
}

TEST(BallisticExampleApply, ARecordWithAFaultChangesNothing) {
    struct Case {
        const char* name;
        void (*spoil)(ExampleRecord&);
    };
    const Case cases[] = {
        {"no launch", [](ExampleRecord& r) { r.Launches.clear(); }},
        {"21 launches", [](ExampleRecord& r) { r.Launches.resize(21, r.Launches[0]); }},
        {"a flag of 1", [](ExampleRecord& r) { r.SequentialFlag = 1; }},
        {"a negative help topic", [](ExampleRecord& r) { r.CurrentHelpContext = -3; }},
        {"an atmosphere of 2 radii", [](ExampleRecord& r) { r.AtmosphereHeight = 2; }},
        {"a speed of 3", [](ExampleRecord& r) { r.Launches[1].Speed = 3; }},
        {"a place of 200 degrees", [](ExampleRecord& r) { r.Launches[0].PlaceDegrees = 200; }},
        {"a height of NaN", [](ExampleRecord& r) { r.Launches[0].Height = std::nan(""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BallisticModel m;
        LoadDefaultLaunches(m);
        const BallisticShared before = m.shared;
        ExampleRecord r = EveryFieldSet();
        c.spoil(r);
        EXPECT_TRUE(ApplyExampleRecord(m, r).has_value());
        EXPECT_EQ(m.shared.Launches, before.Launches);
        EXPECT_EQ(m.shared.AtmosphereHeight, before.AtmosphereHeight);
        EXPECT_EQ(m.shared.SequentialFlag, before.SequentialFlag);
    }
}

// Twelve launches make an example of the first ten; the running list keeps all twelve.
TEST(BallisticExampleCreate, KeepsTheFirstTenLaunchesAndLeavesTheListWhole) {
    BallisticModel m;
    std::vector<LaunchRecord> twelve;
    for (int i = 0; i < 12; ++i) twelve.push_back(LaunchFromEntered(EnteredLaunchOf(10 * i, 0, 0.5, 45, 1)));
    ASSERT_TRUE(ReplaceLaunches(m, twelve));
    const ExampleRecord r = CreateExampleRecord(m.shared);
    ASSERT_EQ(r.Launches.size(), 10u);
    EXPECT_EQ(r.Launches[9].PlaceDegrees, 90);
    EXPECT_EQ(r.CurrentHelpContext, 5);
    EXPECT_EQ(m.shared.LaunchCount(), 12);
}

}  // namespace
}  // namespace ballistics
