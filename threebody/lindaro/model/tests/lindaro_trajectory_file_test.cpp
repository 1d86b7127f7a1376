// lindaro's data file: the frame and rows of the three-body file with the satellite, the planet
// and the star in its columns, and lindaro's own words in its collision and values lines.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "threebody/model/run_clock.h"
#include "threebody/model/run_reset.h"
#include "threebody/lindaro/model/lindaro_trajectory_texts.h"
#include "threebody/lindaro/model/lindaro_sim.h"
#include "threebody/model/tests/model_test_support.h"
#include "threebody/model/trajectory_file.h"

namespace threebody {
namespace {

namespace fs = std::filesystem;

// lindaro as it starts, exported into a fresh folder with its texts.
class LindaroTrajectoryFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() / ("lindaro-trajectory-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        testing::RunStartUp(sim_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    ThreeBodyState& state() { return sim_.state(); }

    std::vector<std::string> Export(tessmoor::RunTime target, bool withValues) {
        state().Print.PrintTargetTime = target;
        state().Print.PrintWriteData = true;
        tessmoor::Result<TrajectoryExport> e =
            TrajectoryExport::Begin(state(), folder_ / "planet.dat", kLindaroTrajectoryTexts);
        EXPECT_TRUE(e.ok());
        if (!e) return {};
        while (e.value().Going()) e.value().Step();
        EXPECT_FALSE(e.value().Finish(withValues).has_value());
        std::ifstream in(folder_ / "planet.dat", std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        std::vector<std::string> lines;
        for (std::size_t start = 0, end; start < bytes.size(); start = end + 2) {
            end = bytes.find("\r\n", start);
            if (end == std::string::npos) {
                lines.push_back(bytes.substr(start) + "<no CR LF>");
                break;
            }
            lines.push_back(bytes.substr(start, end - start));
        }
        return lines;
    }

    LindaroSim sim_;
    fs::path folder_;
};

// One year and a month of the start-up's run: a row per tick, a blank line after the year, the
// closing blank line, and the values of lindaro's start-up in its words.
TEST_F(LindaroTrajectoryFileTest, FileOfTheStartUpRunReadsAsLindarosTrajectory) {
    ThreeBodyState reference = state();
    ResetSimulationState(reference);
    const std::vector<std::string> lines = Export({1, 0, 1250}, true);

    std::vector<std::string> expected = {"X_sat         Y_sat         X_star        Y_star        X_pln         Y_pln",
                                         ""};
    for (int tick = 1; tick <= 1300; ++tick) {
        AdvanceTick(reference, {});
        expected.push_back(TrajectoryRow(reference, false));
        if (tick == 1200) expected.push_back(" ");
    }
    for (const char* line : {" ", "Ratio of the masses m/M =  .3333333", "Initial velocity of the planet (transverse)  1.08",
                             "Initial distance of the satellite from the planet  .3",
                             "Angular position of the satellite  0 degrees (from the line star-planet)",
                             "Initial velocity of the satellite  1",
                             "Direction of the initial velocity of the satellite  90 degrees from the radius"}) {
        expected.push_back(line);
    }
    EXPECT_EQ(lines, expected);
}

TEST_F(LindaroTrajectoryFileTest, DistanceLineNamesTheOriginTheSatelliteWasEnteredAbout) {
    struct Case {
        int origin;
        const char* line;
    };
    for (const Case& c : {Case{origin::Light, "Initial distance of the satellite from the planet  .3"},
                          Case{origin::Centre, "Initial distance of the satellite from the center of mass  .3"},
                          Case{origin::Heavy, "Initial distance of the satellite from the star  .3"}}) {
        SCOPED_TRACE(c.origin);
        state().OriginLightFlag = AsFlag(c.origin == origin::Light);
        state().OriginCentreFlag = AsFlag(c.origin == origin::Centre);
        state().OriginHeavyFlag = AsFlag(c.origin == origin::Heavy);
        EXPECT_EQ(TrajectoryValuesLines(state(), kLindaroTrajectoryTexts)[2], c.line);
    }
}

// The satellite starts 0.3 from the planet and 1.3 from the star; bodies larger than that catch
// it in the first substep.
TEST_F(LindaroTrajectoryFileTest, FallEndsTheFileWithTheSatellitesLine) {
    struct Case {
        double planetRadius, starRadius;
        const char* line;
    };
    for (const Case& c : {Case{0.35, 0.025, "The satellite reached the surface of the planet"},
                          Case{0.015, 1.4, "The satellite reached the surface of the star"}}) {
        SCOPED_TRACE(c.line);
        state().LightRadius = c.planetRadius;
        state().HeavyRadius = c.starRadius;
        const std::vector<std::string> lines = Export({2, 0, 2400}, false);
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[3], c.line);
        EXPECT_EQ(lines[4], " ");
    }
}

}  // namespace
}  // namespace threebody
