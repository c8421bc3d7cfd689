/*
 * Holds the settings and modification files to exact bytes and checks how the store loads, changes
 * and saves them. Files are compressed protobuf messages, so the tests inflate them and compare
 * with an encoding or parse them again. Fresh defaults depend on two overrides, device memory and
 * touch screen, which must be set before the reload that creates the file. Once a file exists its
 * contents win over the device. Tests that go through several cases in one data folder remove or
 * overwrite the settings file first, so that no case inherits the last one's choice.
 */
#include <gtest/gtest.h>

#include "LocalDataFixture.h"
#include "localdata/ModificationData.h"
#include "localdata/SettingsData.h"

namespace Zorvik::LocalData::Testing {
namespace {

using P = PersistentLocalData;

// Fresh default settings for a device with 2500 MB or more.
const std::string kHighTierSettings =
    Bytes({0x08, 0x02, 0x18, 0x01, 0x20, 0x01, 0x30, 0x01, 0x50, 0x02, 0x5D, 0x00, 0x00, 0x8C, 0x42, 0x90, 0x01,
           0x01, 0x98, 0x01, 0x01, 0xD5, 0x01, 0x00, 0x00, 0xC8, 0x42, 0xDD, 0x01, 0x00, 0x00, 0xC8, 0x42});
// 1250 up to 2499 MB: graphic 1 and no high frame rate.
const std::string kMiddleTierSettings =
    Bytes({0x08, 0x01, 0x18, 0x01, 0x20, 0x01, 0x50, 0x02, 0x5D, 0x00, 0x00, 0x8C, 0x42, 0x90, 0x01, 0x01,
           0x98, 0x01, 0x01, 0xD5, 0x01, 0x00, 0x00, 0xC8, 0x42, 0xDD, 0x01, 0x00, 0x00, 0xC8, 0x42});
// Below 1250 MB: graphic 0 and shadow false are not written.
const std::string kLowTierSettings =
    Bytes({0x18, 0x01, 0x50, 0x02, 0x5D, 0x00, 0x00, 0x8C, 0x42, 0x90, 0x01, 0x01, 0x98, 0x01,
           0x01, 0xD5, 0x01, 0x00, 0x00, 0xC8, 0x42, 0xDD, 0x01, 0x00, 0x00, 0xC8, 0x42});
// Only the pattern "Decals1" and the wheel "Wheel1" appear; the other fields hold empty defaults,
// which protobuf leaves out.
const std::string kDefaultModification =
    Bytes({0x1A, 0x07, 'D', 'e', 'c', 'a', 'l', 's', '1', 0x2A, 0x06, 'W', 'h', 'e', 'e', 'l', '1'});

struct TierCase {
    int memory;                  // device memory (MB)
    const std::string* encoded;  // expected message bytes
};

// Joins the local data set-up to a parameter, so each tier runs with a data folder and cache of
// its own.
class SettingsTierTest : public LocalDataTest, public ::testing::WithParamInterface<TierCase> {};

// The same bytes are asked for twice: from the defaults encoded directly, and from the file the
// store writes when it finds none. A difference in only the second points at the store and not at
// the defaults.
TEST_P(SettingsTierTest, FreshDefaultsEncodeAndAreWrittenByTheStoreByteForByte) {
    const TierCase& c = GetParam();
    std::string encoded;
    ASSERT_TRUE(SettingsData::ForMemory(c.memory).ToProto().SerializeToString(&encoded));
    EXPECT_EQ(Hex(encoded), Hex(*c.encoded));

    DeviceMemory::SetOverride(c.memory);
    ASSERT_TRUE(Reload().Ok());
    EXPECT_EQ(Hex(Inflated(P::SettingsFile)), Hex(*c.encoded));
}

// The values sit on both sides of each limit: 1249 and 1250 MB, 2499 and 2500 MB.
INSTANTIATE_TEST_SUITE_P(MemoryTiers, SettingsTierTest,
                         ::testing::Values(TierCase{1249, &kLowTierSettings}, TierCase{1250, &kMiddleTierSettings},
                                           TierCase{2499, &kMiddleTierSettings}, TierCase{2500, &kHighTierSettings}),
                         [](const ::testing::TestParamInfo<TierCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // size is joined to its unit: "1250MB".
                             return std::to_string(info.param.memory) + "MB";
                         });

TEST_F(SettingsTierTest, MemorySizeIsReadFromMemInfo) {
    // The kernel reports kB: 2560000 / 1024 = 2500 MB.
    EXPECT_EQ(DeviceMemory::ParseMemInfo("MemTotal:        2560000 kB\nMemFree: 1 kB\n"), 2500);
    EXPECT_EQ(DeviceMemory::ParseMemInfo("MemFree: 1 kB\n"), std::nullopt);
    // Without the override the real machine is measured, so no more than a positive size can be
    // expected.
    DeviceMemory::SetOverride(std::nullopt);
    EXPECT_GT(DeviceMemory::SystemMemorySize(), 0);
}

TEST_F(LocalDataTest, DefaultModificationFileHoldsOnlyPatternAndWheel) {
    std::string encoded;
    ASSERT_TRUE(ModificationData().ToProto().SerializeToString(&encoded));
    EXPECT_EQ(Hex(encoded), Hex(kDefaultModification));
    ASSERT_TRUE(P::EnsureLoaded().Ok());
    EXPECT_EQ(Hex(Inflated(P::ModificationFile)), Hex(kDefaultModification));
}

TEST_F(LocalDataTest, KeyboardControlTypeIsStoredAs5004) {
    // The expected bytes are built from the high-tier defaults, so the device has to be in that
    // tier.
    DeviceMemory::SetOverride(2500);
    ASSERT_TRUE(P::SetControlType(static_cast<int>(ControllerType::Keyboard)).Ok());
    std::string expected = kHighTierSettings;
    // Index 8 holds the tag 0x50 and index 9 its value, which goes from 2 to 4; everything else
    // stays the same.
    expected[9] = 0x04;  // the value after tag 50
    EXPECT_EQ(Hex(Inflated(P::SettingsFile)), Hex(expected));
    ASSERT_TRUE(Reload().Ok());
    EXPECT_EQ(P::Settings().controlType, 4);
}

// A new player on a machine without a touch screen starts with the keyboard scheme stored; with
// one, with the table's d-pad.
TEST_F(LocalDataTest, FreshDefaultsChooseTheKeyboardWithoutATouchScreen) {
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch screen" : "no touch screen");
        DeviceTouch::SetOverride(touch);
        // The pass before stored a joystick choice, which would be kept; without the file the
        // defaults are chosen afresh.
        std::filesystem::remove(FilePath(P::SettingsFile));
        ASSERT_TRUE(Reload().Ok());
        const int expected = static_cast<int>(touch ? ControllerType::DPad : ControllerType::Keyboard);
        EXPECT_EQ(P::Settings().controlType, expected);
        ProtoSettingsData stored;
        // The file is parsed as well, since a default chosen only in memory would change with the
        // device at the next start.
        ASSERT_TRUE(stored.ParseFromString(Inflated(P::SettingsFile)));
        EXPECT_EQ(stored.controltype(), expected);
        // A stored choice is kept whatever the device.
        ASSERT_TRUE(P::SetControlType(static_cast<int>(ControllerType::JoyStick)).Ok());
        // The device is switched to the opposite kind, so a default applied over the stored choice
        // would show.
        DeviceTouch::SetOverride(!touch);
        ASSERT_TRUE(Reload().Ok());
        EXPECT_EQ(P::Settings().controlType, static_cast<int>(ControllerType::JoyStick));
    }
}

TEST(DeviceTouch, ATouchScreenIsADeviceOfDirectAbsoluteInput) {
    const std::string mouse = "I: Bus=0003\nN: Name=\"Mouse\"\nB: PROP=0\nB: EV=17\nB: REL=903\n\n";
    const std::string touchpad = "N: Name=\"Touchpad\"\nB: PROP=5\nB: ABS=2e0800000000003\n\n";
    const std::string screen = "N: Name=\"Touchscreen\"\nB: PROP=2\nB: ABS=2608000 3\n";
    EXPECT_FALSE(DeviceTouch::ParseInputDevices(""));
    // The touchpad has absolute axes but other properties than the screen. The last case below has
    // the screen's properties but no axes. Neither alone makes a touch screen.
    EXPECT_FALSE(DeviceTouch::ParseInputDevices(mouse + touchpad));
    EXPECT_TRUE(DeviceTouch::ParseInputDevices(mouse + screen));
    EXPECT_FALSE(DeviceTouch::ParseInputDevices("N: Name=\"Keys\"\nB: PROP=2\nB: EV=3\n"));
}

TEST_F(LocalDataTest, ZeroFloatsOfEitherSignAreLeftOutOfTheFile) {
    struct Case {
        const char* name;
        Engine::Status (*set)(float);
        float value;
        // Sensitivity takes one tag byte and four value bytes, 10 to 14. Each volume has a
        // two-byte tag, so music takes 21 to 26 and effects 27 to 32, the end of the message.
        std::size_t at, length;  // the field's bytes in the high-tier defaults
    };
    const std::vector<Case> cases{
        {"sensitivity -0", &P::SetControlSensitivity, -0.0f, 10, 5},
        {"music volume -0", &P::SetBgmVolume, -0.0f, 21, 6},
        {"effects volume -0", &P::SetSfxVolume, -0.0f, 27, 6},
        {"effects volume 0", &P::SetSfxVolume, 0.0f, 27, 6},
    };
    DeviceMemory::SetOverride(2500);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs the full defaults again; the zero saved by the case before would leave
        // its own gap in the bytes.
        std::filesystem::remove(FilePath(P::SettingsFile));
        ASSERT_TRUE(Reload().Ok());
        ASSERT_TRUE(c.set(c.value).Ok());
        std::string expected = kHighTierSettings;
        expected.erase(c.at, c.length);
        EXPECT_EQ(Hex(Inflated(P::SettingsFile)), Hex(expected));
    }
}

TEST_F(LocalDataTest, FirstStartWritesEveryFileButTheHistoryAndReadsThemBack) {
    ASSERT_TRUE(P::EnsureLoaded().Ok());
    EXPECT_TRUE(Exists(P::SettingsFile));
    EXPECT_TRUE(Exists(P::ProfileFile));
    EXPECT_TRUE(Exists("PlayerStage_Dovrel.json"));
    EXPECT_TRUE(Exists(P::ModificationFile));
    int files = 0;
    // Counting the files also catches what the names above cannot, such as a history file or a
    // leftover temporary one.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(Data())) ++files;
    EXPECT_EQ(files, 4);
    EXPECT_EQ(P::CachedData().playerStageDatas.size(), 21u);
    EXPECT_EQ(P::Modification().wheelColor, "Wheel1");
}

TEST_F(LocalDataTest, GameVolumeOfOlderFilesSetsBothVolumesAndIsNotWrittenAgain) {
    struct Case {
        float gameVolume, bgmVolume, sfxVolume;
        float expectedBgm, expectedSfx;
    };
    // A game volume of 75 replaces both 20 and 30. Zero cannot be told from a field that was never
    // stored, so there the two volumes keep their own values.
    for (const Case& c : {Case{75, 20, 30, 75, 75}, Case{0, 20, 30, 20, 30}}) {
        ProtoSettingsData proto;
        proto.set_gamevolume(c.gameVolume);
        proto.set_bgmvolume(c.bgmVolume);
        proto.set_sfxvolume(c.sfxVolume);
        proto.set_version(3);
        std::string bytes;
        ASSERT_TRUE(proto.SerializeToString(&bytes));
        WriteCompressed(P::SettingsFile, bytes);
        ASSERT_TRUE(Reload().Ok());
        EXPECT_EQ(P::Settings().bgmVolume, c.expectedBgm);
        EXPECT_EQ(P::Settings().sfxVolume, c.expectedSfx);
        // Changing an unrelated setting rewrites the whole file, which is when the old volume and
        // the version drop out. The taken-over volumes must be in it by then, or the next load
        // would lose them.
        ASSERT_TRUE(P::SetGraphic(2).Ok());
        ProtoSettingsData saved;
        ASSERT_TRUE(saved.ParseFromString(Inflated(P::SettingsFile)));
        EXPECT_EQ(saved.gamevolume(), 0.0f);
        EXPECT_EQ(saved.version(), 0);
        EXPECT_EQ(saved.bgmvolume(), c.expectedBgm);
        EXPECT_EQ(saved.sfxvolume(), c.expectedSfx);
    }
}

TEST_F(LocalDataTest, LoadedSettingsTakeNoMemoryTierAndUnstoredFieldsReturnToDefaults) {
    DeviceMemory::SetOverride(4096);
    // A message with only the music switch set stands for a stored file on a large device: the
    // tier's shadow, graphic and frame rate must not fill the gaps.
    ProtoSettingsData proto;  // shadow false, graphic 0
    proto.set_bgm(true);
    std::string bytes;
    ASSERT_TRUE(proto.SerializeToString(&bytes));
    WriteCompressed(P::SettingsFile, bytes);
    ASSERT_TRUE(Reload().Ok());
    EXPECT_FALSE(P::Settings().shadow);
    EXPECT_EQ(P::Settings().graphic, 0);
    EXPECT_FALSE(P::Settings().highFrameRate);

    // These two values live in memory only. The setters succeed and the cache changes, but the
    // file has no place for them, so a reload brings back true and 0.
    ASSERT_TRUE(P::SetDamageText(false).Ok());
    ASSERT_TRUE(P::SetMicVolume(40).Ok());
    EXPECT_FALSE(P::Settings().damageText);
    ASSERT_TRUE(Reload().Ok());
    EXPECT_TRUE(P::Settings().damageText);
    EXPECT_EQ(P::Settings().micVolume, 0.0f);
}

TEST_F(LocalDataTest, EmptyPatternIsStoredWithoutItsFieldAndLoadsEmpty) {
    ASSERT_TRUE(P::SetPattern("").Ok());
    EXPECT_EQ(Hex(Inflated(P::ModificationFile)), Hex(Bytes({0x2A, 0x06, 'W', 'h', 'e', 'e', 'l', '1'})));
    ASSERT_TRUE(Reload().Ok());
    // The absent field has to load as empty text and not as the fresh record's "Decals1", or a
    // player could never keep a car without a pattern.
    EXPECT_EQ(P::Modification().pattern, "");
}

TEST_F(LocalDataTest, ModificationSettersSaveEveryFieldAndSurviveAReload) {
    ASSERT_TRUE(P::SetModel(CarId::QuenTovanel).Ok());
    ASSERT_TRUE(P::SetBodyColor("Red").Ok());
    ASSERT_TRUE(P::SetPattern("Decals3").Ok());
    ASSERT_TRUE(P::SetNumber("B 1234 ZV").Ok());
    ASSERT_TRUE(P::SetWheel("Wheel4").Ok());
    ASSERT_TRUE(Reload().Ok());
    const ModificationData& m = P::Modification();
    EXPECT_EQ(m.model, CarId::QuenTovanel);
    EXPECT_EQ(m.bodyColor, "Red");
    EXPECT_EQ(m.pattern, "Decals3");
    EXPECT_EQ(m.plateNumber, "B 1234 ZV");
    EXPECT_EQ(m.wheelColor, "Wheel4");
}

TEST_F(LocalDataTest, TextThatIsNotUtf8IsRefusedBeforeItReachesTheFile) {
    ASSERT_TRUE(P::SetNumber("AB 12").Ok());
    const std::string before = Read(P::ModificationFile);
    // The byte C3 opens a two-byte character and needs a second byte from 80 to BF; 28 is none.
    // The text is checked before the cache or the file changes, so both still hold the old plate.
    EXPECT_FALSE(P::SetNumber("\xC3\x28").Ok());
    EXPECT_EQ(P::Modification().plateNumber, "AB 12");
    EXPECT_EQ(Read(P::ModificationFile), before);
    ASSERT_TRUE(Reload().Ok());
    EXPECT_EQ(P::Modification().plateNumber, "AB 12");
}

TEST_F(LocalDataTest, SoundSettersRaiseTheirEventsAfterSaving) {
    int sound = 0, bgmVolume = 0, sfxVolume = 0, game = 0;
    bool savedBeforeEvent = false;
    auto c1 = P::Sound::SoundSettingChanged.Subscribe([&] {
        ++sound;
        ProtoSettingsData saved;
        // The handler itself reads the file, so the flag becomes true only if the new value was on
        // disk when the event was raised.
        savedBeforeEvent = saved.ParseFromString(Inflated(P::SettingsFile)) && !saved.bgm();
    });
    auto c2 = P::Sound::BGMVolumeSettingChanged.Subscribe([&] { ++bgmVolume; });
    auto c3 = P::Sound::SFXVolumeSettingChanged.Subscribe([&] { ++sfxVolume; });
    auto c4 = P::Game::GameSettingChanged.Subscribe([&] { ++game; });

    ASSERT_TRUE(P::SetBgm(false).Ok());
    EXPECT_TRUE(savedBeforeEvent);
    ASSERT_TRUE(P::SetSfx(false).Ok());
    ASSERT_TRUE(P::SetBgmVolume(40).Ok());
    ASSERT_TRUE(P::SetSfxVolume(30).Ok());
    ASSERT_TRUE(P::SetControlType(3).Ok());
    ASSERT_TRUE(P::SetControlSensitivity(50).Ok());
    // The music and effects switches share one event, which makes two; each volume has its own.
    EXPECT_EQ(sound, 2);
    EXPECT_EQ(bgmVolume, 1);
    EXPECT_EQ(sfxVolume, 1);
    // Neither control setter raises the game event; it comes only from the explicit trigger below.
    EXPECT_EQ(game, 0);
    P::Game::TriggerGameSettingChanged();
    EXPECT_EQ(game, 1);
    // The handlers hold references to this test's counters, so they are cut off from the shared
    // events before those counters go away.
    for (Engine::Connection* c : {&c1, &c2, &c3, &c4}) c->Disconnect();

    ASSERT_TRUE(Reload().Ok());
    const SettingsData& s = P::Settings();
    EXPECT_FALSE(s.bgm);
    EXPECT_FALSE(s.sfx);
    EXPECT_EQ(s.bgmVolume, 40.0f);
    EXPECT_EQ(s.sfxVolume, 30.0f);
    EXPECT_EQ(s.controlType, 3);
    EXPECT_EQ(s.controlSensitivity, 50.0f);
}

TEST_F(LocalDataTest, TheCacheIsReadOnceAndClearDataReadsEveryFileAgain) {
    ASSERT_TRUE(P::SetSfxVolume(12).Ok());
    // With the file gone, a value that still reads as 12 can come only from the cache.
    std::filesystem::remove(FilePath(P::SettingsFile));
    EXPECT_EQ(P::Settings().sfxVolume, 12.0f);  // no file read: the cached record
    EXPECT_FALSE(Exists(P::SettingsFile));
    // A setter writes the whole record, so the deleted file is back and holds 13.
    ASSERT_TRUE(P::SetSfxVolume(13).Ok());
    PersistentLocalData::ClearData();
    // No explicit load is needed after ClearData: asking for the settings reads the files again.
    EXPECT_EQ(P::Settings().sfxVolume, 13.0f);
}

}  // namespace
}  // namespace Zorvik::LocalData::Testing
