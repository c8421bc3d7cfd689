/*
 * Damages, truncates or blocks the files behind PersistentLocalData and checks what a load
 * reports, what stays on disk and what a later change writes. The store's players' files are made
 * through its own setters, captured by Snapshot, altered, put back by Restore and then read again
 * with Reload, so a test compares folder contents rather than internals. The store is reached
 * through static calls and keeps its cache between them, which is why ClearData stands between
 * steps that exchange files. The rename hook and the data folder variable outlive a single call as
 * well, so the tests that set them also reset them.
 */
#include <gtest/gtest.h>

#include <map>

#include "LocalDataFixture.h"

namespace Zorvik::LocalData::Testing {
namespace {

namespace fs = std::filesystem;
using P = PersistentLocalData;
using Engine::TimeSpan;
using Stage::StageId;

constexpr const char* kStageFile = "PlayerStage_Dovrel.json";

// Every file of the data folder by name.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    // A map orders the files by name, so two snapshots compare equal whatever order the directory
    // iterator returned them in.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // A failed read becomes a marker text, so the file still takes part in a comparison
        // instead of dropping out of it.
        files[entry.path().filename().string()] = Engine::Files::Read(entry.path()).ValueOr("<unreadable>");
    }
    return files;
}

// Empties the folder before writing, so files created since the snapshot, such as a ".damaged"
// copy, do not leak into the next case. The ASSERT leaves only this helper: the test is marked as
// failed, but its caller goes on.
void Restore(const fs::path& folder, const std::map<std::string, std::string>& files) {
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    for (const auto& [name, bytes] : files) ASSERT_TRUE(Engine::Files::WriteAtomic(folder / name, bytes).Ok());
}

// Gives the tests one fixed set of files and one fixed sequence of changes. PlayCycle has to write
// the same bytes from the same starting files, because its results are compared as whole files.
class StoreFaultTest : public LocalDataTest {
protected:
    // A player's files: progress on two stages, a modified car, a named profile and one race.
    void MakePlayerFiles() {
        // The name becomes part of the history file's name, PlayerHistory_dewi.json, which later
        // cases damage by that name.
        ASSERT_TRUE(P::SetUserName("dewi").Ok());
        ASSERT_TRUE(P::MarkStageCompleted(StageId::STG001).Ok());
        // Slower than the 31 s that PlayCycle sets for the same stage, so the cycle has a better
        // time to record.
        ASSERT_TRUE(P::SetBestTime(TimeSpan::FromSeconds(33), StageId::STG001).Ok());
        ASSERT_TRUE(P::SetModel(CarId::QuenLumo).Ok());
        ASSERT_TRUE(P::SetBodyColor("Blue").Ok());
        // Differs from the default of 100, so a test can tell a volume read from the file from one
        // that fell back to defaults.
        ASSERT_TRUE(P::SetBgmVolume(55).Ok());
        PersistentLocalData::ClearData();
    }
    // What a run and a visit to the garage do: load, finish a stage, change the car.
    void PlayCycle(Engine::Status* loadStatus) {
        *loadStatus = Reload();
        (void)P::MarkStageCompleted(StageId::STG101);
        (void)P::SetBestTime(TimeSpan::FromMilliseconds(29500), StageId::STG101);
        (void)P::SetBestTime(TimeSpan::FromSeconds(31), StageId::STG001);
        (void)P::AddHistory(StageId::STG101, TimeSpan::FromMilliseconds(29500), TimeSpan::MaxValue());
        (void)P::SetModel(CarId::QuenTovanel);
        // Without this the next case would start with this cycle's values in memory.
        PersistentLocalData::ClearData();
    }
};

// Runs PlayCycle once over intact files and once for each kind of damage, then compares the two
// folders. Only the settings file differs at the start, so any other difference at the end means
// that the damage spread to another record.
TEST_F(StoreFaultTest, DamagedSettingsFileLeavesEveryOtherRecordAsAnIntactOneWould) {
    const std::vector<std::pair<const char*, std::string>> damages{
        {"empty file", ""},
        {"truncated stream", ""},  // filled below from the real file
        {"not a deflate stream", Bytes({0xFF, 0xFE, 0xFD, 0x00, 0x13})},
        {"inflates to a broken message", ""},
    };
    MakePlayerFiles();
    const auto before = Snapshot(Data());
    const std::string goodSettings = before.at(std::string(P::SettingsFile));

    // The same cycle over intact files gives the expected results.
    Engine::Status status;
    PlayCycle(&status);
    ASSERT_TRUE(status.Ok()) << status.ErrorMessage();
    const auto expected = Snapshot(Data());
    // Guards the comparison below: a cycle that changed nothing would make it pass without proving
    // anything.
    EXPECT_NE(expected.at(kStageFile), before.at(kStageFile));

    // Taken by value because two entries get their bytes inside the loop.
    for (auto [name, damage] : damages) {
        SCOPED_TRACE(name);
        // The name is wrapped in a string because comparing two char pointers would compare
        // addresses, not text.
        if (std::string(name) == "truncated stream") damage = goodSettings.substr(0, goodSettings.size() / 2);
        if (std::string(name) == "inflates to a broken message") {
            // The compression is valid here, so the failure has to come from parsing the message:
            // 0x96 has its top bit set and so announces another byte, but the data ends.
            damage = RawDeflate::Compress(Bytes({0x08, 0x96})).Value();  // varint cut off
        }
        auto damaged = before;
        damaged[std::string(P::SettingsFile)] = damage;
        Restore(Data(), damaged);

        PlayCycle(&status);
        ASSERT_FALSE(status.Ok());
        EXPECT_NE(status.ErrorMessage().find("PlayerSettingsFile.dat"), std::string::npos) << status.ErrorMessage();
        auto after = Snapshot(Data());
        EXPECT_EQ(after.at(std::string(P::SettingsFile)), damage);  // kept for repair, not replaced by defaults
        // The settings file is the one difference allowed. With the expected bytes put in its
        // place, one map comparison covers all the rest, including files missing or added.
        after[std::string(P::SettingsFile)] = expected.at(std::string(P::SettingsFile));
        EXPECT_EQ(after, expected);
    }
}

// While a record's file is damaged, memory holds defaults in its place. A plain save must not
// write those over the file; a setter called for that record may.
TEST_F(StoreFaultTest, OnlyAChangeOfTheDamagedRecordReplacesItsFile) {
    MakePlayerFiles();
    Write(P::SettingsFile, "");
    Engine::Status load = Reload();
    ASSERT_FALSE(load.Ok());
    // The failure stays available here after the load, while EnsureLoaded below reports success
    // because nothing is left to load.
    EXPECT_FALSE(P::LastLoadStatus().Ok());
    EXPECT_TRUE(runtime.Logs().Contains("PlayerSettingsFile.dat", Engine::LogLevel::Error));
    EXPECT_EQ(P::Modification().model, CarId::QuenLumo);  // the others loaded all the same
    EXPECT_EQ(P::GetProfileUserName(), "dewi");
    EXPECT_EQ(P::Settings().bgmVolume, 100.0f);  // defaults in memory

    // Saving now would replace the damaged bytes with defaults, so the call fails and the file
    // remains empty.
    EXPECT_FALSE(P::SaveSettingsData().Ok());
    EXPECT_EQ(Read(P::SettingsFile), "");
    ASSERT_TRUE(P::EnsureLoaded().Ok());  // already loaded: nothing new to report

    ASSERT_TRUE(P::SetSfxVolume(20).Ok());  // the player's own change
    ProtoSettingsData saved;
    ASSERT_TRUE(saved.ParseFromString(Inflated(P::SettingsFile)));
    EXPECT_EQ(saved.sfxvolume(), 20.0f);
    // Only the effects volume was set, so the 100 shows that the whole record was written, with
    // defaults for the rest.
    EXPECT_EQ(saved.bgmvolume(), 100.0f);
    ASSERT_TRUE(Reload().Ok());
}

TEST_F(StoreFaultTest, DamagedJsonRecordsFailTheirLoadAndAreKept) {
    struct Case {
        const char* file;
        std::string damage;
        bool (*changeIt)();  // a change of that record by the player
    };
    // Both files get a wrong shape, an array for an object or the reverse. The profile also gets
    // text that breaks off, and the history an entry of the right shape whose date cannot be read.
    const std::vector<Case> cases{
        {"PlayerProfile.json", "{\"FullName\":", [] { return P::SetAge(3).Ok(); }},
        {"PlayerProfile.json", "[]", [] { return P::SetAge(3).Ok(); }},
        {"PlayerHistory_dewi.json",
         "[{\"RaceDate\":\"yesterday\",\"StageId\":\"STG001\",\"Time\":\"0\",\"TimeScore\":\"0\"}]",
         [] { return P::AddHistory(StageId::STG001, TimeSpan::FromSeconds(9), TimeSpan::MaxValue()).Ok(); }},
        {"PlayerHistory_dewi.json", "{}",
         [] { return P::AddHistory(StageId::STG001, TimeSpan::FromSeconds(9), TimeSpan::MaxValue()).Ok(); }},
    };
    MakePlayerFiles();
    (void)Reload();
    // Puts a real entry into the loaded player's history, so the cases replace a file with
    // content.
    ASSERT_TRUE(P::AddHistory(StageId::STG002, TimeSpan::FromSeconds(40), TimeSpan::MaxValue()).Ok());
    PersistentLocalData::ClearData();
    const auto before = Snapshot(Data());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        auto damaged = before;
        damaged[c.file] = c.damage;
        Restore(Data(), damaged);
        Engine::Status load = Reload();
        ASSERT_FALSE(load.Ok());
        EXPECT_NE(load.ErrorMessage().find(c.file), std::string::npos) << load.ErrorMessage();
        EXPECT_EQ(P::Modification().model, CarId::QuenLumo);
        // 55 comes from the settings file, not from the defaults, so one failed record did not
        // stop the others from loading.
        EXPECT_EQ(P::Settings().bgmVolume, 55.0f);

        // Runs, unlocks and saves that change nothing of the damaged record leave it alone.
        (void)P::MarkStageCompleted(StageId::STG001);
        (void)P::SetBestTime(TimeSpan::FromSeconds(5), StageId::STG001);
        (void)P::SavePlayerStageData();
        (void)P::SaveProfileData();
        (void)P::SaveHistoryData();
        (void)P::SetModel(CarId::QuenXR);
        EXPECT_EQ(Read(c.file), c.damage);

        // A change to the damaged record itself overwrites the file, after which a reload succeeds
        // again.
        ASSERT_TRUE(c.changeIt());
        EXPECT_NE(Read(c.file), c.damage);
        EXPECT_TRUE(Reload().Ok());
    }
}

// A damaged stage progress file is set aside and the record starts from its defaults, so the
// next finish is recorded; every other file stays as it was.
TEST_F(StoreFaultTest, ADamagedStageFileIsSetAsideAndTheProgressStartsAgain) {
    // The second text has a readable first entry and a bad flag in the next one: a single bad
    // entry sets the whole file aside. The third has an unknown stage and a time that cannot be
    // read.
    const std::vector<std::string> damages{
        "[{\"StageId\":",
        "["
        "{\"StageId\":\"STG001\",\"Unlocked\":\"True\",\"Completed\":\"False\",\"BestTime\":\"00:00:10\"},"
        "{\"StageId\":\"STG002\",\"Unlocked\":\"Yes\",\"Completed\":\"False\",\"BestTime\":\"00:00:10\"}]",
        "[{\"StageId\":\"STG777X\",\"Unlocked\":\"True\",\"Completed\":\"False\",\"BestTime\":\"x\"}]",
    };
    MakePlayerFiles();
    (void)Reload();
    PersistentLocalData::ClearData();
    const auto before = Snapshot(Data());
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage);
        auto damaged = before;
        damaged[kStageFile] = damage;
        // Also removes the ".damaged" file of the previous case, so each case finds that name
        // free.
        Restore(Data(), damaged);
        // Unlike the other records, damaged progress does not fail the load; it only logs a
        // warning.
        EXPECT_TRUE(Reload().Ok());
        EXPECT_TRUE(runtime.Logs().Contains("is damaged", Engine::LogLevel::Warning));
        EXPECT_EQ(Read(std::string(kStageFile) + ".damaged"), damage) << "the damaged file is kept aside";
        // None of the damaged texts mentions this stage, so finding it shows that the default list
        // was used.
        ASSERT_NE(P::FindStageData(StageId::STG603), nullptr) << "the default list";
        ASSERT_NE(P::FindStageData(StageId::STG001), nullptr);
        EXPECT_TRUE(P::FindStageData(StageId::STG001)->IsStageUnlocked);
        // The player files had this stage completed, so false here means that progress really
        // began again.
        EXPECT_FALSE(P::FindStageData(StageId::STG001)->IsStageCompleted);

        // The next finish is recorded and survives a reload.
        ASSERT_TRUE(P::MarkStageCompleted(StageId::STG001).Ok());
        ASSERT_TRUE(P::SetBestTime(TimeSpan::FromSeconds(5), StageId::STG001).Ok());
        ASSERT_TRUE(Reload().Ok());
        EXPECT_TRUE(P::FindStageData(StageId::STG001)->IsStageCompleted);
        EXPECT_EQ(P::FindStageData(StageId::STG001)->BestTime, TimeSpan::FromSeconds(5));

        // No other file was touched.
        auto now = Snapshot(Data());
        // Walks the old snapshot instead of comparing the maps, since the folder now also holds
        // the ".damaged" copy.
        for (const auto& [name, content] : before) {
            if (name == kStageFile) continue;
            EXPECT_EQ(now.at(name), content) << name;
        }
    }
    // A second damaged file does not replace the first one set aside.
    Write(kStageFile, "[{");
    // No Restore ran since the last case, so its ".damaged" file is still there and this one gets
    // the suffix ".1".
    EXPECT_TRUE(Reload().Ok());
    EXPECT_EQ(Read(std::string(kStageFile) + ".damaged.1"), "[{");
}

TEST_F(StoreFaultTest, EmptyOrTruncatedCompressedFilesAreDecodeFailures) {
    const std::string stream = RawDeflate::Compress(std::string(300, 'a') + "settings").Value();
    EXPECT_FALSE(RawDeflate::Inflate("").Ok());
    // Covers each length from one byte to one short of the full stream; even a missing last byte
    // has to be noticed.
    for (std::size_t cut = 1; cut < stream.size(); ++cut) {
        EXPECT_FALSE(RawDeflate::Inflate(stream.substr(0, cut)).Ok()) << cut;
    }
    EXPECT_EQ(RawDeflate::Inflate(stream).Value(), std::string(300, 'a') + "settings");
    // Empty content is valid and packs into a stream that is not empty, unlike a file of zero
    // bytes.
    EXPECT_EQ(RawDeflate::Inflate(RawDeflate::Compress("").Value()).Value(), "");
    // A small file that inflates to far more than any record is refused, not held in memory.
    const std::string bomb = RawDeflate::Compress(std::string(20u << 20, '\0')).Value();
    // 20u << 20 is 20,971,520 bytes, packed here into fewer than 65,536. The size of the file
    // therefore gives no hint, and the limit has to apply to the inflated output.
    EXPECT_LT(bomb.size(), 64u * 1024u);
    EXPECT_FALSE(RawDeflate::Inflate(bomb).Ok());

    for (const std::string_view file : {P::SettingsFile, P::ModificationFile}) {
        SCOPED_TRACE(std::string(file));
        PersistentLocalData::ClearData();
        Write(file, "");
        EXPECT_FALSE(PersistentLocalData::LoadPersistentDataFile(file).Ok());
        Engine::Status load = Reload();
        EXPECT_FALSE(load.Ok());
        EXPECT_EQ(Read(file), "");
        // Leaves the next round with only its own damaged file, so that its failed load can be put
        // down to that file.
        fs::remove(FilePath(file));
    }
}

// A setter changes memory first and saves second. When the save fails it returns the error, but
// the new value and its event stand until the next load.
TEST_F(StoreFaultTest, FailedWriteKeepsTheOldFileAndFailsTheSetter) {
    ASSERT_TRUE(P::SetBgmVolume(60).Ok());
    ASSERT_TRUE(P::SetModel(CarId::QuenLumo).Ok());
    ASSERT_TRUE(P::SetUserName("adi").Ok());
    const auto before = Snapshot(Data());

    // The disk gives out just before the new file would replace the old one.
    Engine::Files::SetBeforeRenameHook([](const fs::path& temporary) { fs::remove(temporary); });
    int raised = 0;
    auto connection = P::Sound::BGMVolumeSettingChanged.Subscribe([&] { ++raised; });
    EXPECT_FALSE(P::SetBgmVolume(10).Ok());
    EXPECT_EQ(P::Settings().bgmVolume, 10.0f);  // the cached value has changed
    EXPECT_EQ(raised, 1);
    // The handler refers to a local counter, so it must not stay subscribed after the test.
    connection.Disconnect();
    EXPECT_FALSE(P::SetModel(CarId::QuenTovanel).Ok());
    EXPECT_FALSE(P::SetFullName("Adi").Ok());
    EXPECT_FALSE(P::MarkStageCompleted(StageId::STG001).Ok());
    EXPECT_FALSE(P::AddHistory(StageId::STG001, TimeSpan::FromSeconds(9), TimeSpan::MaxValue()).Ok());
    EXPECT_EQ(Snapshot(Data()), before);
    // The hook would make later writes fail too. Only EXPECTs stand between setting and clearing
    // it, so a failed check cannot skip this line.
    Engine::Files::SetBeforeRenameHook(nullptr);

    ASSERT_TRUE(Reload().Ok());
    // The 10 lived only in memory; the reload brings back the 60 that reached the disk.
    EXPECT_EQ(P::Settings().bgmVolume, 60.0f);
    EXPECT_EQ(P::Modification().model, CarId::QuenLumo);
}

TEST_F(StoreFaultTest, UnwritableFolderFailsTheFirstLoadWithoutCrashing) {
    // A data folder whose path runs through a regular file cannot be created, even by root.
    const fs::path blocker = Data() / "blocker";
    Write("blocker", "x");
    const fs::path saved = Data();
    ::setenv("ZORVIK_DATA_DIR", (blocker / "data").c_str(), 1);
    Engine::RuntimeOptions options;
    options.assetsDirectory = Engine::Testing::TestRuntime::SourceAssets();
    {
        Engine::Runtime inner(options);
        PersistentLocalData::ClearData();
        Engine::Status load = P::EnsureLoaded();
        EXPECT_FALSE(load.Ok());
        // The defaults are complete, with all 21 stages, although nothing could be read or
        // written.
        EXPECT_EQ(P::CachedData().playerStageDatas.size(), 21u);  // usable defaults
        EXPECT_FALSE(P::SetBgm(false).Ok());
        // Drops the defaults of the failed load while the inner runtime still exists, so that they
        // do not carry over to the outer one.
        PersistentLocalData::ClearData();
    }
    ::unsetenv("ZORVIK_DATA_DIR");
    EXPECT_EQ(Read("blocker"), "x");
    EXPECT_EQ(Data(), saved);
}

}  // namespace
}  // namespace Zorvik::LocalData::Testing
