/*
 * Exercises the store's file functions directly, then the calls that delete single records. Names
 * are resolved inside the data folder, and a name that is not a plain file name is refused before
 * anything is written. Deleting a record touches the disk but not the cache, so the two differ
 * until the next reload.
 */
#include <gtest/gtest.h>

#include "LocalDataFixture.h"

namespace Zorvik::LocalData::Testing {
namespace {

using P = PersistentLocalData;

TEST_F(LocalDataTest, FileOperationsWorkOnBareNamesInTheDataFolder) {
    EXPECT_FALSE(P::CheckPersistentDataExist("Some.dat"));
    ASSERT_TRUE(P::SavePersistentDataFile("Some.dat", "payload bytes").Ok());
    EXPECT_TRUE(P::CheckPersistentDataExist("Some.dat"));
    EXPECT_NE(Read("Some.dat"), "payload bytes");  // compressed on disk
    EXPECT_EQ(P::LoadPersistentDataFile("Some.dat").Value(), "payload bytes");
    ASSERT_TRUE(P::DeletePersistentDataFile("Some.dat").Ok());
    EXPECT_FALSE(P::CheckPersistentDataExist("Some.dat"));
    EXPECT_TRUE(P::DeletePersistentDataFile("Some.dat").Ok());  // missing: nothing to do

    // Loading JSON has three outcomes: a missing file is a success without a value, a readable one
    // a success with a value, and broken text an error.
    auto missing = P::LoadFileJson("Nothing.json");
    ASSERT_TRUE(missing.Ok());
    EXPECT_FALSE(missing.Value().has_value());
    EXPECT_TRUE(runtime.Logs().Contains("There is No Save File"));
    ASSERT_TRUE(P::SaveFileToJson("Some.json", R"({"a":"1"})").Ok());
    // The second save replaces the whole file; nothing of the first object stays behind the
    // shorter text.
    ASSERT_TRUE(P::SaveFileToJson("Some.json", "[]").Ok());
    EXPECT_EQ(Read("Some.json"), "[]");
    EXPECT_TRUE(P::LoadFileJson("Some.json").Value()->is_array());
    Write("Broken.json", "[1,");
    EXPECT_FALSE(P::LoadFileJson("Broken.json").Ok());

    for (const char* name : {"", ".", "..", "../Escape.dat", "sub/File.dat"}) {
        EXPECT_FALSE(P::SavePersistentDataFile(name, "x").Ok()) << name;
        EXPECT_FALSE(P::SaveFileToJson(name, "x").Ok()) << name;
        EXPECT_FALSE(P::CheckPersistentDataExist(name)) << name;
    }
    // A refusal in the result is not enough: "../Escape.dat" would land beside the data folder, so
    // that place is checked too.
    EXPECT_FALSE(std::filesystem::exists(Data().parent_path() / "Escape.dat"));
}

TEST_F(LocalDataTest, ClearingARecordDeletesOnlyItsFile) {
    ASSERT_TRUE(P::SetUserName("tono").Ok());
    // The reload writes the history file under the new name, which gives the clearing below
    // something to delete.
    ASSERT_TRUE(Reload().Ok());
    ASSERT_TRUE(P::SetBgmVolume(44).Ok());
    ASSERT_TRUE(P::ClearSettingsData().Ok());
    ASSERT_TRUE(P::ClearModificationData().Ok());
    ASSERT_TRUE(P::ClearHistoryDataData().Ok());
    EXPECT_FALSE(Exists(P::SettingsFile));
    EXPECT_FALSE(Exists(P::ModificationFile));
    EXPECT_FALSE(Exists("PlayerHistory_tono.json"));
    EXPECT_TRUE(Exists(P::ProfileFile));
    EXPECT_EQ(P::Settings().bgmVolume, 44.0f);  // the cache is not changed
    ASSERT_TRUE(P::ClearProfileDataData().Ok());
    EXPECT_FALSE(Exists(P::ProfileFile));
    ASSERT_TRUE(Reload().Ok());  // rewritten with defaults
    EXPECT_EQ(P::Settings().bgmVolume, 100.0f);
    // The name went with the profile file, so the reload finds no user.
    EXPECT_EQ(P::GetProfileUserName(), "");
}

}  // namespace
}  // namespace Zorvik::LocalData::Testing
