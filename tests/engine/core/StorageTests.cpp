/*
 * Exercises the storage layer on real files: atomic writes, the preferences store and the resource
 * registry. The fixture's runtime supplies the folders and captures the log, and the tests compare
 * file contents, directory listings and log lines. One test forks a process that dies in the
 * middle of a write, to see what is left on disk and what the next write cleans up.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/testing/TestRuntime.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

class StorageTest : public ::testing::Test {
protected:
    fs::path Data() { return Paths::PersistentDataPath(); }
    Testing::TestRuntime runtime;
};

TEST_F(StorageTest, AtomicWriteReplacesContentAndLeavesNoTemporaryFiles) {
    const fs::path file = Data() / "record.dat";
    ASSERT_TRUE(Files::WriteAtomic(file, "old").Ok());
    ASSERT_TRUE(Files::WriteAtomic(file, "new content").Ok());
    EXPECT_EQ(Files::Read(file).Value(), "new content");
    // The count covers the whole folder, so it also relies on the data folder starting empty.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(Data())) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(StorageTest, WriterKilledBeforeTheRenameLeavesTheOldContentAndTheNextWriteClearsItsLeftovers) {
    const fs::path file = Data() / "record.dat";
    ASSERT_TRUE(Files::WriteAtomic(file, "old").Ok());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The hook is set after the fork, so it exists only in the child's copy of memory and the
        // parent's later writes run normally. SIGKILL cannot be caught, so no cleanup code runs in
        // the child. The _exit below is reached only if the hook did not fire; it skips the
        // destructors of the copied fixture, and the WIFSIGNALED check then fails.
        Files::SetBeforeRenameHook([](const fs::path&) { ::raise(SIGKILL); });
        (void)Files::WriteAtomic(file, "new content that never lands");
        ::_exit(0);
    }
    // Waiting also reaps the child, so its process id no longer names a process when the next
    // write looks at the leftovers.
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Files::Read(file).Value(), "old");

    // The killed writer's temporary file is gone after the next write; another file's stays, and so
    // does one of a writer that still runs (our parent process stands in for it).
    auto names = [&] {
        // A set makes the comparison independent of the order in which the directory is listed.
        std::set<std::string> found;
        for (const auto& e : fs::directory_iterator(Data())) found.insert(e.path().filename().string());
        return found;
    };
    ASSERT_EQ(names().size(), 2u) << "the killed writer left no temporary file";
    // These names follow the writer's own pattern: a dot, the target's name, ".tmp", a process id
    // and ".0". The first has the dead child's id but another target; the second has the right
    // target but the id of a running process. Each differs from the removable leftover in one
    // point only.
    const std::string otherLeftover = ".other.dat.tmp" + std::to_string(child) + ".0";
    const std::string liveWriter = ".record.dat.tmp" + std::to_string(::getppid()) + ".0";
    std::ofstream(Data() / otherLeftover) << "x";
    std::ofstream(Data() / liveWriter) << "x";
    ASSERT_TRUE(Files::WriteAtomic(file, "newer").Ok());
    EXPECT_EQ(Files::Read(file).Value(), "newer");
    EXPECT_EQ(names(), (std::set<std::string>{"record.dat", otherLeftover, liveWriter}));
}

TEST_F(StorageTest, FailedWriteKeepsTheOldFileAndReportsTheFailure) {
    // A folder whose "parent" is a regular file cannot be created, even by root.
    const fs::path blocker = Data() / "blocker";
    ASSERT_TRUE(Files::WriteAtomic(blocker, "x").Ok());
    Status s = Files::WriteAtomic(blocker / "inner.dat", "data");
    EXPECT_FALSE(s.Ok());
    EXPECT_EQ(Files::Read(blocker).Value(), "x");

    const fs::path file = Data() / "kept.dat";
    ASSERT_TRUE(Files::WriteAtomic(file, "old").Ok());
    // Replace the target with a non-empty folder so the rename fails.
    fs::remove(file);
    // The old file had to be removed first, because a directory cannot be created over a regular
    // file. Renaming a file onto a directory fails, so this write gets as far as its last step.
    fs::create_directories(file / "occupied");
    Status failed = Files::WriteAtomic(file, "new");
    EXPECT_FALSE(failed.Ok());
    EXPECT_TRUE(fs::is_directory(file));
}

TEST_F(StorageTest, PreferencesPersistAcrossReloads) {
    const fs::path file = Data() / "prefs.json";
    {
        // The inner scope destroys this store before the next one opens the file, so the values
        // read below must come from disk.
        Preferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("LevelNow"));
        ASSERT_TRUE(prefs.SetInt("LevelNow", 101).Ok());
        ASSERT_TRUE(prefs.SetString("LoginType", "Guest").Ok());
        ASSERT_TRUE(prefs.SetFloat("Volume", 0.5f).Ok());
    }
    Preferences again(file);
    EXPECT_EQ(again.GetInt("LevelNow"), 101);
    EXPECT_EQ(again.GetString("LoginType"), "Guest");
    EXPECT_FLOAT_EQ(again.GetFloat("Volume"), 0.5f);
    EXPECT_EQ(again.GetInt("Missing", 7), 7);
    ASSERT_TRUE(again.DeleteKey("LevelNow").Ok());
    // A third store reads the file again, which shows that DeleteKey reached the disk and not just
    // the memory of the store it was called on.
    EXPECT_FALSE(Preferences(file).HasKey("LevelNow"));
}

TEST_F(StorageTest, DamagedPreferencesAreMovedAsideAndTheStoreStartsEmpty) {
    const fs::path file = Data() / "prefs.json";
    // The closing brace is left out to make the JSON invalid. The temporary stream is closed at
    // the end of this statement, so the text is on file before Preferences opens it.
    std::ofstream(file) << "{\"LevelNow\": 1";
    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("LevelNow"));
    EXPECT_TRUE(fs::exists(Data() / "prefs.json.damaged"));
    EXPECT_TRUE(runtime.Logs().Contains("damaged", LogLevel::Warning));
}

struct Thing {
    int value = 0;
};

TEST_F(StorageTest, ResourcesComeFromRegistrationsAndFilesAndMissingOnesAreEmpty) {
    const fs::path assets = runtime.DataFolder() / "assets";
    fs::create_directories(assets / "data/SkidMark");
    std::ofstream(assets / "data/SkidMark/STG101_a.json") << "[1]";
    std::ofstream(assets / "data/SkidMark/STG101_b.json") << "[2]";
    std::ofstream(assets / "data/SkidMark/STG102_a.json") << "[3]";
    ResourceRegistry registry(assets);
    registry.Register<Thing>("menu/stage/stageCanvas", std::make_shared<Thing>(Thing{4}));
    int built = 0;
    registry.RegisterFactory<Thing>("menu/other", [&] {
        ++built;
        return std::make_shared<Thing>(Thing{5});
    });

    // The object was registered under one full path; Load joins folder and name with a slash to
    // reach the same key.
    EXPECT_EQ(registry.Load<Thing>("menu/stage", "stageCanvas")->value, 4);
    EXPECT_EQ(registry.Load<Thing>("menu/other")->value, 5);
    EXPECT_EQ(registry.Load<Thing>("menu/other")->value, 5);
    // Both loaded results were dropped at the end of their own lines, so a single build means that
    // the registry itself holds on to what the factory made.
    EXPECT_EQ(built, 1);
    EXPECT_EQ(registry.Load<Thing>("menu/Stage", "stageCanvas"), nullptr);  // names are case-sensitive
    EXPECT_TRUE(runtime.Logs().Contains("menu/Stage/stageCanvas", LogLevel::Warning));

    auto text = registry.Load<TextAsset>("data/SkidMark", "STG101_b");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "[2]");
    EXPECT_EQ(text->name, "STG101_b");
    auto all = registry.LoadAll<TextAsset>("data/SkidMark");
    ASSERT_EQ(all.size(), 3u);
    // Names come without the extension. Directory listings have no set order, so these positions
    // hold only if LoadAll sorts its results.
    EXPECT_EQ(all[0].first, "STG101_a");
    EXPECT_EQ(all[2].first, "STG102_a");
    EXPECT_EQ(registry.Load<TextAsset>("data/../../etc", "passwd"), nullptr);
}

}  // namespace
}  // namespace Engine
