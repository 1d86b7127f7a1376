// The ASCII data file of the trajectory: its header, rows and values lines, and the export loop
// that writes it (where it stops, its collision lines, and what an abandoned, killed or failed
// export leaves on the disk).

#include "threebody/model/trajectory_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "common/testing/file_size_limit.h"
#include "common/testing/killed_after.h"
#include "threebody/lindaro/model/lindaro_trajectory_texts.h"
#include "threebody/model/tests/model_test_support.h"
#include "threebody/quessel/model/quessel_trajectory_texts.h"
#include "threebody/quessel/model/quessel_sim.h"

namespace threebody {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start) + "<no CR LF>");
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

TEST(TrajectoryFileFrame, HeaderPutsTheColumnNamesInPrintZones) {
    const std::string header = TrajectoryHeaderLine();
    EXPECT_EQ(header, "X_sat         Y_sat         X_star        Y_star        X_pln         Y_pln");
    for (const auto& [name, column] : {std::pair{"X_sat", 1}, {"Y_sat", 15}, {"X_star", 29}, {"Y_star", 43},
                                      {"X_pln", 57}, {"Y_pln", 71}}) {
        EXPECT_EQ(header.find(name), static_cast<std::size_t>(column - 1)) << name;
    }
}

struct ValueCase {
    const char* name;
    double value;
    bool decimalComma;
    const char* text;
};

class TrajectoryValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(TrajectoryValueTest, IsWrittenWithAtMostFiveDecimalsInTheLocale) {
    EXPECT_EQ(TrajectoryValue(GetParam().value, GetParam().decimalComma), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, TrajectoryValueTest,
    ::testing::Values(ValueCase{"negative", -0.125, false, "-0.125"}, ValueCase{"whole", 2, false, "2.0"},
                    ValueCase{"sixth_decimal_rounded", 0.1234567, false, "0.12346"},
                    ValueCase{"comma_locale", 0.5, true, "0,5"},
                    ValueCase{"comma_locale_negative", -1.75, true, "-1,75"},
                    ValueCase{"rounds_to_zero_without_sign", -0.000004, false, "0.0"},
                    ValueCase{"large", 123.456789, false, "123.45679"}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

TEST(TrajectoryFileFrame, RowHoldsThePlanetAndBothStarsAboutTheCentreOfMass) {
    ThreeBodyState s;  // m/M 0.5: the heavy star at -r/3, the light star at 2r/3
    s.StarSeparation = {0.6, 0.9};
    s.TestBodyState = {1.25, -0.5, 7, 7};
    EXPECT_EQ(TrajectoryRow(s, false), "1.25          -0.5          -0.2          -0.3          0.4           0.6");
    EXPECT_EQ(TrajectoryRow(s, true), "1,25          -0,5          -0,2          -0,3          0,4           0,6");
}

struct ValuesLinesCase {
    const char* name;
    int origin;
    const TrajectoryTexts* texts;
    const char* distanceLine;
    const char* angleLine;
};

class TrajectoryValuesLinesTest : public ::testing::TestWithParam<ValuesLinesCase> {};

TEST_P(TrajectoryValuesLinesTest, WriteTheInputsLocaleFreeInSinglePrecision) {
    const ValuesLinesCase& c = GetParam();
    ThreeBodyState s;  // the default inputs: m/M 0.5, star speed 1, 0.24, 0 degrees, speed 1, 90 degrees
    s.OriginLightFlag = AsFlag(c.origin == origin::Light);
    s.OriginHeavyFlag = AsFlag(c.origin == origin::Heavy);
    s.OriginCentreFlag = AsFlag(c.origin == origin::Centre);
    s.Print.DecimalCommaFlag = true;  // the values lines ignore the locale
    const std::array<std::string, 6> lines = TrajectoryValuesLines(s, *c.texts);
    EXPECT_EQ(lines[0], "Ratio of the masses m/M =  .5");
    EXPECT_EQ(lines[2], c.distanceLine);
    EXPECT_EQ(lines[3], c.angleLine);
}

INSTANTIATE_TEST_SUITE_P(
    Origins, TrajectoryValuesLinesTest,
    ::testing::Values(
        ValuesLinesCase{"quessel_light_star", origin::Light, &kQuesselTrajectoryTexts,
                        "Initial distance of the planet from the lighter star  .24",
                        "Angular position of the planet  0 degrees (from the line star-star)"},
        ValuesLinesCase{"quessel_centre", origin::Centre, &kQuesselTrajectoryTexts,
                        "Initial distance of the planet from the center of mass  .24",
                        "Angular position of the planet  0 degrees (from the line star-star)"},
        ValuesLinesCase{"quessel_heavy_star", origin::Heavy, &kQuesselTrajectoryTexts,
                        "Initial distance of the planet from the heavier star  .24",
                        "Angular position of the planet  0 degrees (from the line star-star)"},
        ValuesLinesCase{"lindaro_planet", origin::Light, &kLindaroTrajectoryTexts,
                        "Initial distance of the satellite from the planet  .24",
                        "Angular position of the satellite  0 degrees (from the line star-planet)"}),
    [](const ::testing::TestParamInfo<ValuesLinesCase>& info) { return std::string(info.param.name); });

TEST(TrajectoryFileFrame, ValuesLinesOfTheDefaultInputs) {
    ThreeBodyState s;
    s.InputDistance = 0.1234567891;  // single precision, seven digits
    s.InputAngle = -30;
    const std::array<std::string, 6> lines = TrajectoryValuesLines(s, kQuesselTrajectoryTexts);
    EXPECT_EQ(lines[1], "Initial velocity of the lighter star (transverse)  1");
    EXPECT_EQ(lines[2], "Initial distance of the planet from the lighter star  .1234568");
    EXPECT_EQ(lines[3], "Angular position of the planet -30 degrees (from the line star-star)");
    EXPECT_EQ(lines[4], "Initial velocity of the planet  1");
    EXPECT_EQ(lines[5], "Direction of the initial velocity of the planet  90 degrees from the radius");
}

// A run of the start-up configuration with few ticks a mark, exported into a fresh folder.
class TrajectoryExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // A parameterised test's name holds a '/', which would make the folder a subfolder of
        // one that TearDown never removes.
        std::string name = info->name();
        std::replace(name.begin(), name.end(), '/', '-');
        folder_ = fs::temp_directory_path() / ("threebody-trajectory-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        target_ = folder_ / "planet.dat";
        testing::RunStartUp(sim_);
        Counts(3, 4);
    }
    void TearDown() override { fs::remove_all(folder_); }

    ThreeBodyState& state() { return sim_.state(); }

    // Fewer ticks a revolution with as many substeps in all, so the time step is the program's.
    void Counts(int ticksPerMark, int marksPerPeriod) {
        ThreeBodyState& s = state();
        const std::int64_t substeps = std::int64_t{s.TicksPerMark} * s.MarksPerPeriod * s.SubstepsPerTick;
        s.TicksPerMark = ticksPerMark;
        s.MarksPerPeriod = marksPerPeriod;
        s.SubstepsPerTick = static_cast<std::int32_t>(substeps / (ticksPerMark * marksPerPeriod));
        ComputeTimeStep(s);
    }

    // Runs the export to its end as the dialog's loop does; returns the results of the steps.
    std::vector<ExportStepResult> RunExport(tessmoor::RunTime target, bool withValues = false) {
        state().Print.PrintTargetTime = target;
        state().Print.PrintWriteData = true;
        tessmoor::Result<TrajectoryExport> e = TrajectoryExport::Begin(state(), target_, kQuesselTrajectoryTexts);
        EXPECT_TRUE(e.ok());
        std::vector<ExportStepResult> steps;
        if (!e) return steps;
        while (e.value().Going()) steps.push_back(e.value().Step());
        EXPECT_FALSE(e.value().Finish(withValues).has_value());
        return steps;
    }

    std::string FileBytes() const {
        std::ifstream in(target_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
        return names;
    }

    QuesselSim sim_;
    fs::path folder_;
    fs::path target_;
};

// The file holds the header, the empty line, one row per tick with a blank line after each
// complete revolution, the closing blank line and the values lines; each row is the state the
// integrator reaches at that tick.
TEST_F(TrajectoryExportTest, FileHoldsOneRowPerTickAndTheFrameLines) {
    ThreeBodyState reference = state();
    ResetSimulationState(reference);
    RunExport({1, 1, 18}, true);

    std::vector<std::string> expected = {TrajectoryHeaderLine(), ""};
    for (int tick = 1; tick <= 12 + 6; ++tick) {
        AdvanceTick(reference, {});
        expected.push_back(TrajectoryRow(reference, false));
        if (tick == 12) expected.push_back(" ");
    }
    expected.push_back(" ");
    for (const std::string& line : TrajectoryValuesLines(state(), kQuesselTrajectoryTexts)) expected.push_back(line);
    EXPECT_EQ(SplitLines(FileBytes()), expected);
}

struct StopCase {
    const char* name;
    int ticksPerMark;
    int marksPerPeriod;
    tessmoor::RunTime target;
    int rows;
    int separators;
};

class TrajectoryExportStopTest : public TrajectoryExportTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(TrajectoryExportStopTest, EndsAtTheTargetTickInTheFirstMarkElseAtTheEndOfTheTargetMark) {
    const StopCase& c = GetParam();
    // A planet on a wide orbit about both stars, which never comes near either.
    state().OriginLightFlag = kFalse;
    state().OriginCentreFlag = kTrue;
    state().InputDistance = 3;
    ASSERT_TRUE(sim_.InitialStateFromInputs());
    Counts(c.ticksPerMark, c.marksPerPeriod);
    const std::vector<ExportStepResult> steps = RunExport(c.target);

    const std::vector<std::string> lines = SplitLines(FileBytes());
    ASSERT_GE(lines.size(), 3u);
    int rows = 0, separators = 0;
    for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
        if (lines[i] == " ") {
            ++separators;
        } else {
            ++rows;
        }
    }
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(separators, c.separators);
    EXPECT_EQ(lines.back(), " ");
    // Events may run at the end of every mark but the last, a revolution's end included.
    EXPECT_EQ(std::count(steps.begin(), steps.end(), ExportStepResult::MarkEnd), (c.rows - 1) / c.ticksPerMark);
    // The run's counters are left where the export ended, its ticks counted since time zero.
    EXPECT_EQ(state().TickCount, c.rows);
    EXPECT_FALSE(state().Print.PrintWriteData);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, TrajectoryExportStopTest,
    ::testing::Values(StopCase{"tick_in_the_first_mark", 3, 4, {0, 0, 2}, 2, 0},
                    StopCase{"target_at_time_zero_ends_with_the_first_mark", 3, 4, {0, 0, 0}, 3, 0},
                    StopCase{"mark_2_of_the_first_revolution", 3, 4, {0, 2, 8}, 9, 0},
                    StopCase{"last_mark_ends_without_separator", 3, 4, {0, 3, 10}, 12, 0},
                    StopCase{"mark_0_of_revolution_1", 3, 4, {1, 0, 13}, 15, 1},
                    StopCase{"mark_1_of_revolution_2", 3, 4, {2, 1, 28}, 30, 2},
                    StopCase{"twenty_revolutions", 2, 3, {20, 2, 125}, 126, 20},
                    StopCase{"one_mark_per_revolution", 3, 1, {2, 0, 7}, 9, 2},
                    StopCase{"marks_beyond_the_revolution_stop_at_its_end", 3, 4, {1, 9, 20}, 24, 1}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

struct CollisionCase {
    const char* name;
    double lightRadius;
    double heavyRadius;
    const char* line;
};

class TrajectoryExportCollisionTest : public TrajectoryExportTest,
                                      public ::testing::WithParamInterface<CollisionCase> {};

// The planet starts 0.24 from the light star and 1.24 from the heavy one; stars larger than
// that catch it in the first substep, where the state stays at the start.
TEST_P(TrajectoryExportCollisionTest, EndsWithTheRowAndTheLineOfTheFall) {
    state().LightRadius = GetParam().lightRadius;
    state().HeavyRadius = GetParam().heavyRadius;
    const std::vector<ExportStepResult> steps = RunExport({3, 0, 40}, true);
    EXPECT_EQ(steps, std::vector<ExportStepResult>{ExportStepResult::Collision});
    const std::vector<std::string> lines = SplitLines(FileBytes());
    ASSERT_EQ(lines.size(), 2u + 1 + 1 + 1 + 6);
    ThreeBodyState start = state();
    ResetSimulationState(start);
    EXPECT_EQ(lines[2], TrajectoryRow(start, false));
    EXPECT_EQ(lines[3], GetParam().line);
    EXPECT_EQ(lines[4], " ");
    EXPECT_EQ(lines[5], "Ratio of the masses m/M =  .5");
}

INSTANTIATE_TEST_SUITE_P(
    Stars, TrajectoryExportCollisionTest,
    ::testing::Values(CollisionCase{"light_star", 0.3, 0.015, "The planet reached the surface of the lighter star"},
                    CollisionCase{"heavy_star", 0.015, 1.3, "The planet reached the surface of the heavier star"},
                    CollisionCase{"both_light_first", 0.3, 1.3, "The planet reached the surface of the lighter star"}),
    [](const ::testing::TestParamInfo<CollisionCase>& info) { return std::string(info.param.name); });

// The dialog's Close stops the export: the file it was writing is deleted.
TEST_F(TrajectoryExportTest, AbandonedExportDeletesTheFileItWasWriting) {
    std::ofstream(target_, std::ios::binary) << "the earlier file";  // the user agreed to replace it
    state().Print.PrintTargetTime = {2, 0, 30};
    state().Print.PrintWriteData = true;
    tessmoor::Result<TrajectoryExport> e = TrajectoryExport::Begin(state(), target_, kQuesselTrajectoryTexts);
    ASSERT_TRUE(e.ok());
    for (int i = 0; i < 10; ++i) e.value().Step();
    e.value().Abandon();
    EXPECT_FALSE(e.value().Going());
    EXPECT_TRUE(FolderEntries().empty());
}

// The export killed between two rows (the program killed, the machine's power gone): the file is
// there under its own name with the header, the empty line and the rows written, each whole, and
// nothing else is in the folder.
TEST_F(TrajectoryExportTest, ExportKilledBetweenRowsKeepsTheRowsWrittenAndLeavesNoOtherFile) {
    constexpr int kRows = 7;
    ThreeBodyState reference = state();
    ResetSimulationState(reference);
    std::vector<std::string> expected = {TrajectoryHeaderLine(), ""};
    for (int tick = 1; tick <= kRows; ++tick) {
        AdvanceTick(reference, {});
        expected.push_back(TrajectoryRow(reference, false));
    }
    ASSERT_TRUE(tessmoor::testing::KilledAfter([&] {
        state().Print.PrintTargetTime = {2, 0, 30};
        state().Print.PrintWriteData = true;
        tessmoor::Result<TrajectoryExport> e = TrajectoryExport::Begin(state(), target_, kQuesselTrajectoryTexts);
        if (!e) return false;
        for (int rows = 0; rows < kRows;) rows += e.value().Step() == ExportStepResult::Row ? 1 : 0;
        return true;
    }));
    EXPECT_EQ(SplitLines(FileBytes()), expected);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"planet.dat"});
}

// A disk that fills in the middle of a row: the export ends there, Finish tells it, and the file
// keeps the whole lines before it.
TEST_F(TrajectoryExportTest, FullDiskEndsTheExportAndTheFileKeepsItsWholeLines) {
    state().Print.PrintTargetTime = {2, 0, 30};
    state().Print.PrintWriteData = true;
    const std::size_t headerBytes = TrajectoryHeaderLine().size() + 4;  // with the empty line
    std::optional<tessmoor::FileError> told;
    {
        tessmoor::Result<TrajectoryExport> e = TrajectoryExport::Begin(state(), target_, kQuesselTrajectoryTexts);
        ASSERT_TRUE(e.ok());
        const std::size_t rowBytes = TrajectoryRow(state(), false).size() + 2;
        const tessmoor::testing::FileSizeLimit disk(headerBytes + 3 * rowBytes + rowBytes / 2);
        int steps = 0;
        while (e.value().Going() && steps < 1000) {
            e.value().Step();
            ++steps;
        }
        EXPECT_LT(steps, 1000);
        told = e.value().Finish(true);
    }
    ASSERT_TRUE(told);
    EXPECT_EQ(told->description, "Disk full");
    const std::vector<std::string> lines = SplitLines(FileBytes());
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.front(), TrajectoryHeaderLine());
    EXPECT_EQ(FileBytes().substr(FileBytes().size() - 2), "\r\n");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"planet.dat"});
}

TEST_F(TrajectoryExportTest, FinishedExportReplacesAnEarlierFileAndLeavesNothingElse) {
    std::ofstream(target_, std::ios::binary) << "the earlier file";
    RunExport({0, 0, 2});
    EXPECT_EQ(SplitLines(FileBytes()).front(), TrajectoryHeaderLine());
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"planet.dat"});
}

TEST_F(TrajectoryExportTest, FileThatCannotBeCreatedIsAnErrorAndLeavesTheRunAlone) {
    state().TickCount = 77;
    const tessmoor::Result<TrajectoryExport> e = TrajectoryExport::Begin(state(), folder_ / "no such folder" / "x.dat", kQuesselTrajectoryTexts);
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error().description, "Path not found");
    EXPECT_EQ(state().TickCount, 77);
}

}  // namespace
}  // namespace threebody
