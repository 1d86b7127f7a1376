#include "common/core/trajectory_data_file.h"

#include "common/testing/file_size_limit.h"
#include "common/testing/killed_after.h"
#include "common/testing/writer_in_another_process.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tessmoor {
namespace {

using tessmoor::testing::FileSizeLimit;
using tessmoor::testing::WriterInAnotherProcess;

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

std::vector<std::string> folderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

constexpr std::string_view kHeaderLine = "X             Y             Vx            Vy\r\n";
constexpr std::array<double, 4> kRow{1.0, -0.25, 1e6, 123456.7};
constexpr std::string_view kRowLine = " 1            -.25           1000000       123456.7 \r\n";

TEST_F(TrajectoryDataFileTest, RowsAreInTheFileUnderItsOwnNameAsTheyAreWritten) {
    const auto target = folder / "tors.dat";
    std::ofstream(target) << "an earlier file";  // the user agreed to replace it
    TrajectoryDataFile file;
    ASSERT_FALSE(file.open(target, header, false));
    EXPECT_EQ(readAll(target), kHeaderLine);
    EXPECT_FALSE(file.writeRow(kRow));
    EXPECT_EQ(readAll(target), std::string(kHeaderLine) + std::string(kRowLine));
    EXPECT_EQ(folderEntries(folder), std::vector<std::string>{"tors.dat"});  // no temporary beside it
    ASSERT_FALSE(file.close());
    EXPECT_FALSE(file.isOpen());
    file.writeRow(kRow);  // nothing is open: nothing is written
    EXPECT_EQ(file.rowsWritten(), 1u);
    EXPECT_EQ(readAll(target), std::string(kHeaderLine) + std::string(kRowLine));
}

TEST_F(TrajectoryDataFileTest, DroppedWhileOpenKeepsTheRowsWritten) {
    const auto target = folder / "tors.dat";
    {
        TrajectoryDataFile file;
        ASSERT_FALSE(file.open(target, header, false));
        file.writeRow(kRow);
        TrajectoryDataFile moved = std::move(file);
        moved.writeRow(kRow);
    }
    EXPECT_EQ(readAll(target), std::string(kHeaderLine) + std::string(kRowLine) + std::string(kRowLine));
}

// A program killed between two rows.
TEST_F(TrajectoryDataFileTest, KillBetweenRowsLeavesTheRowsWrittenAndNoOtherFile) {
    const auto target = folder / "tors.dat";
    ASSERT_TRUE(tessmoor::testing::KilledAfter([&] {
        TrajectoryDataFile file;
        if (file.open(target, header, false)) return false;
        for (int i = 0; i < 3; ++i) file.writeRow(kRow);
        return true;
    }));
    EXPECT_EQ(readAll(target), std::string(kHeaderLine) + std::string(kRowLine) + std::string(kRowLine) +
                                   std::string(kRowLine));
    EXPECT_EQ(folderEntries(folder), std::vector<std::string>{"tors.dat"});
}

TEST_F(TrajectoryDataFileTest, FullDiskIsToldAtTheRowItStopsAndOnlyOnce) {
    const auto target = folder / "tors.dat";
    TrajectoryDataFile file;
    ASSERT_FALSE(file.open(target, header, false));
    ASSERT_FALSE(file.writeRow(kRow));
    std::optional<FileError> failure;
    {
        const FileSizeLimit limit(kHeaderLine.size() + 2 * kRowLine.size());
        failure = file.writeRow(kRow);
        ASSERT_FALSE(failure);
        failure = file.writeRow(kRow);
    }
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->description, "Disk full");
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(file.writeRow(kRow));  // told once
    EXPECT_EQ(file.rowsWritten(), 2u);
    EXPECT_EQ(readAll(target), std::string(kHeaderLine) + std::string(kRowLine) + std::string(kRowLine));
}

// A disk already full when the file opens: a file made for it goes again, so that nothing is
// left behind that the next try would ask to overwrite; a file the user agreed to replace keeps
// nothing of the failed start.
TEST_F(TrajectoryDataFileTest, DiskFullAtTheHeaderLeavesNoFileItMade) {
    const auto fresh = folder / "tors.dat";
    const auto replaced = folder / "old.dat";
    std::ofstream(replaced) << "an old file";
    for (const auto& target : {fresh, replaced}) {
        TrajectoryDataFile file;
        std::optional<FileError> error;
        {
            const FileSizeLimit full(0);
            error = file.open(target, header, false);
        }
        ASSERT_TRUE(error) << target;
        EXPECT_EQ(error->description, "Disk full");
        EXPECT_FALSE(file.isOpen());
    }
    EXPECT_EQ(folderEntries(folder), std::vector<std::string>{"old.dat"});
    EXPECT_EQ(readAll(replaced), "");
}

// Nothing is written into what is not a file, and what is there is told.
TEST_F(TrajectoryDataFileTest, AFoldersNameIsToldAsAFolder) {
    std::filesystem::create_directory(folder / "runs");
    ASSERT_TRUE(DataFileTargetUnusable(folder / "runs"));
    EXPECT_FALSE(DataFileTargetUnusable(folder / "tors.dat"));
    TrajectoryDataFile file;
    EXPECT_EQ(file.open(folder / "runs", header, false), DataFileTargetUnusable(folder / "runs"));
}

// Discarding deletes the file, and only the file it has open.
TEST_F(TrajectoryDataFileTest, DiscardDeletesTheOpenFileButNotANewFileOfItsName) {
    const auto target = folder / "planet.dat";
    TrajectoryDataFile file;
    ASSERT_FALSE(file.open(target, header, false));
    file.discard();
    EXPECT_FALSE(file.isOpen());
    EXPECT_TRUE(folderEntries(folder).empty());
    ASSERT_FALSE(file.open(target, header, false));
    std::filesystem::remove(target);
    std::ofstream(target) << "another program's";
    file.discard();
    EXPECT_EQ(readAll(target), "another program's");
}

// A disk that fills in the middle of a line: what the failed write left of it is cut away, so the
// file ends at its last whole CR LF line whatever the byte the disk filled at.
struct TornLineCase {
    const char* name;
    std::size_t limit;  // bytes the disk takes
    std::size_t rowsKept;
};

class TornLineTest : public TrajectoryDataFileTest, public ::testing::WithParamInterface<TornLineCase> {};

TEST_P(TornLineTest, WriteFailingPartWayLeavesOnlyWholeLines) {
    const auto target = folder / "tors.dat";
    TrajectoryDataFile file;
    std::vector<std::optional<FileError>> told;
    {
        const FileSizeLimit limit(GetParam().limit);
        if (const std::optional<FileError> error = file.open(target, header, false)) {
            told.push_back(error);
        } else {
            for (int i = 0; i < 4; ++i) {
                if (std::optional<FileError> error = file.writeRow(kRow)) told.push_back(error);
            }
        }
    }
    ASSERT_EQ(told.size(), 1u);  // told once, at the line the disk filled in
    EXPECT_EQ(told[0]->description, "Disk full");
    EXPECT_FALSE(file.isOpen());
    std::string whole;
    if (GetParam().limit >= kHeaderLine.size()) whole = kHeaderLine;
    for (std::size_t i = 0; i < GetParam().rowsKept; ++i) whole += kRowLine;
    EXPECT_EQ(readAll(target), whole);
    EXPECT_EQ(file.rowsWritten(), GetParam().rowsKept);
}

INSTANTIATE_TEST_SUITE_P(
    FullDisk, TornLineTest,
    ::testing::Values(TornLineCase{"InTheHeader", kHeaderLine.size() - 5, 0},
                      TornLineCase{"AfterTheFirstValueOfARow", kHeaderLine.size() + kRowLine.size() + 14, 1},
                      TornLineCase{"BetweenCarriageReturnAndLineFeed",
                                   kHeaderLine.size() + 2 * kRowLine.size() - 1, 1},
                      TornLineCase{"AfterAWholeRow", kHeaderLine.size() + 3 * kRowLine.size(), 3}),
    [](const ::testing::TestParamInfo<TornLineCase>& info) { return std::string(info.param.name); });

// Two writers of one file, the first in another process (the launcher starts the programs from
// one folder, so their default names meet): the second is refused and the file left alone while
// the first holds it, and gets it once the first has finished.
TEST_F(TrajectoryDataFileTest, SecondWriterIsRefusedWhileTheFirstHoldsTheFileAndGetsItAfter) {
    const auto target = folder / "tors.dat";
    WriterInAnotherProcess first(target);
    ASSERT_TRUE(first.holding());
    const std::string firstRow = DataRowLine(WriterInAnotherProcess::kRow, false) + "\r\n";
    const std::string firstWriters = DataHeaderLine(WriterInAnotherProcess::kHeader) + "\r\n" + firstRow;
    ASSERT_EQ(readAll(target), firstWriters);

    EXPECT_TRUE(DataFileHeldByAnotherWriter(target));
    TrajectoryDataFile second;
    EXPECT_EQ(second.open(target, header, false), std::optional<FileError>(dataFileInUse()));
    EXPECT_FALSE(second.isOpen());
    EXPECT_EQ(readAll(target), firstWriters);  // not emptied under the first writer

    ASSERT_TRUE(first.finish());
    EXPECT_EQ(readAll(target), firstWriters + firstRow);  // the first went on writing whole rows
    EXPECT_FALSE(DataFileHeldByAnotherWriter(target));
    ASSERT_FALSE(second.open(target, header, false));
    EXPECT_EQ(readAll(target), kHeaderLine);

    // Held now by a writer of this process: another one here is refused as well.
    TrajectoryDataFile third;
    EXPECT_EQ(third.open(target, header, false), std::optional<FileError>(dataFileInUse()));
    EXPECT_EQ(readAll(target), kHeaderLine);
}

TEST_F(TrajectoryDataFileTest, FolderAtTheNameIsAnErrorAndNothingOpens) {
    std::filesystem::create_directory(folder / "tors.dat");
    TrajectoryDataFile file;
    const std::optional<FileError> error = file.open(folder / "tors.dat", header, false);
    ASSERT_TRUE(error);
    EXPECT_FALSE(file.isOpen());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "tors.dat"));
}

TEST(DataRowLine, ValueFillingItsZoneLeavesTheNextInItsOwnColumn) {
    const std::string line = DataRowLine(std::array<double, 4>{-7.619675e-05, 1.5, -7.619675e-05, 2.5}, false);
    EXPECT_EQ(line, "-7.619675E-05  1.5          -7.619675E-05  2.5 ");
    EXPECT_EQ(line.find("1.5"), 15u);  // column 15 holds its sign position
    EXPECT_EQ(line.find("-7.6", 1), 28u);
    EXPECT_EQ(line.find("2.5"), 43u);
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
