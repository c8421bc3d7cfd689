// One game per data folder: the second taker of a folder's lock is refused with the holder's
// process id, and the lock ends with its holder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "localdata/DataFolderLock.h"

namespace {

using Zorvik::LocalData::DataFolderLock;

// The process id in the folder's name keeps test processes running at the same time apart. The
// folder is removed before the test as well as after it, because an ended run may have left one
// under a reused id.
class DataFolder : public ::testing::Test {
protected:
    DataFolder() {
        folder = std::filesystem::temp_directory_path() / ("zorvik-lock-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
    }
    ~DataFolder() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(DataFolder, TheSecondGameIsRefusedWithTheHoldersProcessUntilTheFirstEnds) {
    {
        auto first = DataFolderLock::Acquire(folder / "data");
        ASSERT_TRUE(first.Ok()) << first.ErrorMessage();
        // Both takers live in one process, so the lock has to refuse by holder and not merely by
        // process; the id in the message is this test's own.
        auto second = DataFolderLock::Acquire(folder / "data");
        ASSERT_FALSE(second.Ok());
        EXPECT_NE(second.ErrorMessage().find("is in use by process " + std::to_string(::getpid())), std::string::npos)
            << second.ErrorMessage();
        EXPECT_NE(second.ErrorMessage().find((folder / "data").string()), std::string::npos);
        // Moving the lock keeps it held.
        DataFolderLock moved = std::move(first).Value();
        EXPECT_FALSE(DataFolderLock::Acquire(folder / "data").Ok());
    }
    // The block's end destroyed the moved lock, which frees the folder for a new taker.
    EXPECT_TRUE(DataFolderLock::Acquire(folder / "data").Ok()) << "the lock ended with its holder";
}

TEST_F(DataFolder, AFolderThatCannotBeWrittenIsSaidToBeSo) {
    std::filesystem::create_directories(folder);
    // A regular file cannot have a folder beneath it, so this fails whatever rights the user
    // running the tests has.
    std::ofstream(folder / "a-file") << "x";
    auto lock = DataFolderLock::Acquire(folder / "a-file" / "data");
    ASSERT_FALSE(lock.Ok());
    EXPECT_NE(lock.ErrorMessage().find("the data folder " + (folder / "a-file" / "data").string() + " cannot be"),
              std::string::npos)
        << lock.ErrorMessage();
}

}  // namespace
