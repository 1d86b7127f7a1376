/*
 * Checks saveAtomically and AtomicSave against real files in a temporary folder of their own. Each
 * test writes an old set file of known bytes, then saves over it, or fails to. It then checks that
 * the target holds exactly the new bytes or the old ones, and that no temporary file is left in
 * the folder. The cases cover symbolic links and link loops, names near the file system's length
 * limit, and a temporary file cut short. They also cover kept permissions, saves that are dropped
 * or moved, writes made to fail through the file size limit, and targets that cannot be replaced.
 */
#include "common/core/atomic_save.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <vector>

namespace tessmoor {
namespace {

namespace fs = std::filesystem;

class AtomicSaveTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep apart the folders of concurrent runs and of
        // separate tests. remove_all clears anything an earlier interrupted run left behind.
        folder_ = fs::temp_directory_path() /
                  ("tessmoor-atomic-save-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        target_ = folder_ / "quessa3.dat";
    }
    void TearDown() override { fs::remove_all(folder_); }

    void writeOldFile() {
        std::ofstream(target_, std::ios::binary) << oldBytes_;
    }

    std::string targetBytes() const {
        std::ifstream in(target_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
        return names;
    }

    // The old file is there byte for byte and nothing else is left in its folder.
    void expectOldFileUntouched() const {
        EXPECT_EQ(targetBytes(), oldBytes_);
        // A listing with only the target's name shows that no temporary file was left beside it.
        EXPECT_EQ(folderEntries(), std::vector<std::string>{"quessa3.dat"});
    }

    fs::path folder_;
    fs::path target_;
    const std::string oldBytes_ = "\"$22\"\r\n\"old set\"\r\n-1 \r\n";
};

// The set file is a symbolic link into another folder (a teacher's sets kept elsewhere): the
// save replaces the file the link points to, in that folder, and the link stays a link.
TEST_F(AtomicSaveTest, SavesThroughASymbolicLinkIntoTheFileItPointsTo) {
    const fs::path elsewhere = folder_ / "sets";
    fs::create_directory(elsewhere);
    const fs::path real = elsewhere / "mine.dat";
    std::ofstream(real, std::ios::binary) << oldBytes_;
    // This link is relative, so it is resolved against folder_, where sets/mine.dat exists. The
    // target therefore reaches mine.dat through two links.
    fs::create_symlink("sets/mine.dat", folder_ / "hop.dat");   // relative, through a second link
    fs::create_symlink(folder_ / "hop.dat", target_);            // absolute
    // This link points at a file that does not exist yet, so the save through it must create
    // new.dat in the other folder.
    fs::create_symlink(elsewhere / "new.dat", folder_ / "dangling.dat");

    ASSERT_EQ(saveAtomically(target_, "new set\r\n"), std::nullopt);
    ASSERT_EQ(saveAtomically(folder_ / "dangling.dat", "made\r\n"), std::nullopt);

    EXPECT_TRUE(fs::is_symlink(target_));
    EXPECT_TRUE(fs::is_symlink(folder_ / "hop.dat"));
    EXPECT_EQ(targetBytes(), "new set\r\n");
    std::ifstream made(elsewhere / "new.dat", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(made), {}), "made\r\n");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(elsewhere)) names.push_back(entry.path().filename().string());
    // Sorted because directory_iterator lists entries in no set order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"mine.dat", "new.dat"}));  // no temporary left
}

TEST_F(AtomicSaveTest, LinksInALoopAreRefusedAndChangeNothing) {
    fs::create_symlink(folder_ / "b.dat", target_);
    fs::create_symlink(target_, folder_ / "b.dat");
    // The two links point at each other, so no file can be reached; the save must fail and leave
    // both links in place.
    EXPECT_TRUE(saveAtomically(target_, "new set\r\n").has_value());
    EXPECT_TRUE(fs::is_symlink(target_));
    EXPECT_EQ(folderEntries().size(), 2u);
}

TEST_F(AtomicSaveTest, CreatesANewFileAndReplacesAnOldOneLeavingNoTemporaryFile) {
    ASSERT_EQ(saveAtomically(target_, "first\r\n"), std::nullopt);
    EXPECT_EQ(targetBytes(), "first\r\n");
    ASSERT_EQ(saveAtomically(target_, "second, longer\r\n"), std::nullopt);
    EXPECT_EQ(targetBytes(), "second, longer\r\n");
    // Even empty contents replace the file, leaving a file of zero bytes.
    ASSERT_EQ(saveAtomically(target_, ""), std::nullopt);
    EXPECT_EQ(targetBytes(), "");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"quessa3.dat"});
}

TEST_F(AtomicSaveTest, WritesInPiecesAndShowsNothingUnderTheTargetNameBeforeTheCommit) {
    writeOldFile();
    auto save = AtomicSave::begin(target_);
    ASSERT_TRUE(save.ok());
    ASSERT_EQ(save.value().write("new "), std::nullopt);
    ASSERT_EQ(save.value().write("set"), std::nullopt);
    // Before commit the target still holds the old bytes, so the pieces written so far are in
    // another file.
    EXPECT_EQ(targetBytes(), oldBytes_);
    ASSERT_EQ(save.value().commit(), std::nullopt);
    EXPECT_EQ(targetBytes(), "new set");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"quessa3.dat"});
}

// A name as long as the file system takes (255 bytes), or nearly, in Latin or Cyrillic letters: it
// is saved, replaced and read back, and nothing is left beside it.
TEST_F(AtomicSaveTest, ANameUpToTheFileSystemsLimitIsSavedAndReplaced) {
    std::string cyrillic;
    // 123 two-byte letters plus ".dat" make a 250-byte name; the Latin names are 255 and 250
    // bytes.
    for (int i = 0; i < 123; ++i) cyrillic += "\xD0\xB6";  // "ж", two bytes each
    for (const std::string& name : {std::string(251, 'a') + ".dat", std::string(246, 'b') + ".dat",
                                    cyrillic + ".dat"}) {
        SCOPED_TRACE(name.size());
        const fs::path target = folder_ / name;
        ASSERT_EQ(saveAtomically(target, "first\r\n"), std::nullopt);
        ASSERT_EQ(saveAtomically(target, "second\r\n"), std::nullopt);
        std::ifstream in(target, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "second\r\n");
        EXPECT_EQ(folderEntries(), std::vector<std::string>{name});
        fs::remove(target);
    }
}

// A temporary file cut short before the commit (by another process, or a file system that dropped
// bytes) holds less than was written: it is not put in place.
TEST_F(AtomicSaveTest, ATemporaryFileShorterThanWhatWasWrittenIsNotPutInPlace) {
    writeOldFile();
    auto save = AtomicSave::begin(target_);
    ASSERT_TRUE(save.ok());
    ASSERT_EQ(save.value().write("a whole new set"), std::nullopt);
    const std::vector<std::string> names = folderEntries();
    // The temporary is whichever entry is not the target's name.
    const auto temporary = std::find_if(names.begin(), names.end(), [](const std::string& n) { return n != "quessa3.dat"; });
    ASSERT_NE(temporary, names.end());
    // The file is cut to 5 of the 15 bytes written, so commit must notice the shortfall and refuse
    // with pathFileAccess.
    fs::resize_file(folder_ / *temporary, 5);
    const std::optional<FileError> error = save.value().commit();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, errors::pathFileAccess);
    expectOldFileUntouched();
}

TEST_F(AtomicSaveTest, KeepsThePermissionsOfTheFileItReplaces) {
    writeOldFile();
    // These permissions are unlikely to match what a new file gets by default, so the check shows
    // that they were copied.
    fs::permissions(target_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(saveAtomically(target_, "new"), std::nullopt);
    EXPECT_EQ(fs::status(target_).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(AtomicSaveTest, ASaveDroppedMidwayLeavesTheOldFile) {
    writeOldFile();
    {
        auto save = AtomicSave::begin(target_);
        ASSERT_TRUE(save.ok());
        ASSERT_EQ(save.value().write("half of a new s"), std::nullopt);
    }
    expectOldFileUntouched();
}

TEST_F(AtomicSaveTest, AMovedSaveCommitsOnceAndItsSourceLeavesNothingBehind) {
    writeOldFile();
    auto begun = AtomicSave::begin(target_);
    ASSERT_TRUE(begun.ok());
    // The rvalue value() moves the AtomicSave out of the Result, so begun's moved-from copy is
    // destroyed at the end of the test. That must not remove the committed file or leave anything
    // behind.
    AtomicSave save = std::move(begun).value();
    ASSERT_EQ(save.write("moved"), std::nullopt);
    ASSERT_EQ(save.commit(), std::nullopt);
    EXPECT_EQ(targetBytes(), "moved");
    EXPECT_NE(save.commit(), std::nullopt) << "a second commit has no file to rename";
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"quessa3.dat"});
}

TEST_F(AtomicSaveTest, AWriteThatFailsMidwayLeavesTheOldFileAndReportsDiskFull) {
    writeOldFile();
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // With SIGXFSZ ignored, a write beyond the size limit fails with an error instead of ending
    // the process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // A 1000-byte limit against 5000 bytes makes the write stop partway, which must be reported as
    // diskFull.
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto error = saveAtomically(target_, std::string(5000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, errors::diskFull);
    EXPECT_EQ(error->withNumber(), "Disk full (Error  61)");
    expectOldFileUntouched();
}

TEST_F(AtomicSaveTest, AFailedWriteRefusesFurtherWritesAndTheCommit) {
    writeOldFile();
    auto save = AtomicSave::begin(target_);
    ASSERT_TRUE(save.ok());
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // A 10-byte limit against a 19-byte piece makes the first write fail.
    small.rlim_cur = 10;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto first = save.value().write("more than ten bytes");
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    ASSERT_TRUE(first.has_value());
    // The first failure sticks: a later write and the commit return the same error without
    // touching the files.
    EXPECT_EQ(save.value().write("x"), first);
    EXPECT_EQ(save.value().commit(), first);
    expectOldFileUntouched();
}

struct UnwritableTarget {
    const char* name;
    // A plain function pointer, so the cases can be captureless lambdas turned into it.
    fs::path (*target)(const fs::path& folder);
    int number;
};

TEST_F(AtomicSaveTest, RefusesATargetItCannotReplaceAndChangesNothing) {
    writeOldFile();
    // The second case treats the existing file as a folder, which gives pathNotFound. The third
    // names the folder itself, and the fourth ends in a separator with no file name; both give
    // pathFileAccess.
    const UnwritableTarget cases[] = {
        {"folder that does not exist", [](const fs::path& f) { return f / "missing" / "set.dat"; },
         errors::pathNotFound},
        {"folder in place of the file", [](const fs::path& f) { return f / "quessa3.dat" / "set.dat"; },
         errors::pathNotFound},
        {"target that is a folder", [](const fs::path& f) { return f; }, errors::pathFileAccess},
        {"empty file name", [](const fs::path& f) { return f / ""; }, errors::pathFileAccess},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto error = saveAtomically(c.target(folder_), "new bytes");
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->number, c.number);
        // The old file is checked after each case, so one refused target cannot hide damage done
        // by another.
        expectOldFileUntouched();
    }
}

}  // namespace
}  // namespace tessmoor
