#include "common/core/trajectory_data_file.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tessmoor {
namespace {

struct DataValueCase {
    const char* name;
    double value;
    bool comma;
    const char* text;
};

class DataValueTest : public ::testing::TestWithParam<DataValueCase> {};

TEST_P(DataValueTest, ValueIsSinglePrecisionInListForm) {
    EXPECT_EQ(DataValue(GetParam().value, GetParam().comma), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, DataValueTest,
    ::testing::Values(DataValueCase{"TwoThirdsNegative", -2.0 / 3, false, "-.6666667 "},
                      DataValueCase{"Zero", 0.0, false, " 0 "},
                      DataValueCase{"WholeNumber", 12.0, false, " 12 "},
                      DataValueCase{"CommaLocale", 1.0 / 3, true, " ,3333333 "},
                      DataValueCase{"SmallUsesTheExponent", -1.5e-5, false, "-1.5E-05 "},
                      // single precision: the double's further digits are gone
                      DataValueCase{"SinglePrecision", 0.1234567891, false, " .1234568 "}),
    [](const ::testing::TestParamInfo<DataValueCase>& info) { return std::string(info.param.name); });

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class TrajectoryDataFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("tdf_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
    static constexpr std::array<std::string_view, 4> header{"X", "Y", "Vx", "Vy"};
};

TEST_F(TrajectoryDataFileTest, AppearsWholeOnlyWhenClosed) {
    TrajectoryDataFile file;
    const auto target = folder / "tors.dat";
    ASSERT_FALSE(file.open(target, header, false));
    const std::array<double, 4> row{1.0, -0.25, 1e6, 123456.7};
    file.writeRow(row);
    EXPECT_FALSE(std::filesystem::exists(target));
    ASSERT_FALSE(file.close());
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(readAll(target),
              "X             Y             Vx            Vy\r\n"
              " 1            -.25           1000000       123456.7 \r\n");
    file.writeRow(row);  // nothing is open: nothing is written
    EXPECT_EQ(file.rowsWritten(), 1u);
}

TEST_F(TrajectoryDataFileTest, AbandonedFileLeavesTheEarlierOneAndNoTemporary) {
    const auto target = folder / "tors.dat";
    std::ofstream(target) << "old";
    {
        TrajectoryDataFile file;
        ASSERT_FALSE(file.open(target, header, false));
        file.writeRow(std::array<double, 4>{1, 2, 3, 4});
        file.abandon();
        EXPECT_FALSE(file.close());
    }
    {
        TrajectoryDataFile dropped;  // destroyed while open
        ASSERT_FALSE(dropped.open(target, header, false));
    }
    EXPECT_EQ(readAll(target), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

TEST_F(TrajectoryDataFileTest, MissingFolderIsAnErrorAndNothingOpens) {
    TrajectoryDataFile file;
    const std::optional<FileError> error = file.open(folder / "none" / "tors.dat", header, false);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->description, "Path not found");
    EXPECT_FALSE(file.isOpen());
}

}  // namespace
}  // namespace tessmoor
