/*
 * Checks the profile and race history as text on disk and as records in the cache. Setters write
 * their file at once, and Reload drops the cache so that the values which follow come from disk.
 * The history file takes its name from the profile's user name, which ties the two together: no
 * name means no file, and a name that leads elsewhere makes the history fail to load and save. The
 * expected texts are spelled out in full, so a change of key order or number format shows up here.
 */
#include <gtest/gtest.h>

#include "LocalDataFixture.h"

namespace Zorvik::LocalData::Testing {
namespace {

using P = PersistentLocalData;
using Engine::DateTime;
using Engine::TimeSpan;
using Stage::StageId;

// Age and Sex are written as quoted text, although the record holds them as numbers.
TEST_F(LocalDataTest, DefaultProfileFileIsTheSpelledOutText) {
    ASSERT_TRUE(P::EnsureLoaded().Ok());
    EXPECT_EQ(Read(P::ProfileFile), R"({"FullName":"","UserName":"","VerifiedEmail":"","Age":"0","Sex":"0"})");
}

TEST_F(LocalDataTest, ProfileSettersSaveAndReload) {
    ASSERT_TRUE(P::SetFullName("Budi Santoso").Ok());
    ASSERT_TRUE(P::SetUserName("budi").Ok());
    ASSERT_TRUE(P::SetEmail("budi@example.com").Ok());
    ASSERT_TRUE(P::SetAge(27).Ok());
    ASSERT_TRUE(P::SetSex(1).Ok());
    EXPECT_EQ(
        Read(P::ProfileFile),
        R"({"FullName":"Budi Santoso","UserName":"budi","VerifiedEmail":"budi@example.com","Age":"27","Sex":"1"})");
    ASSERT_TRUE(Reload().Ok());
    EXPECT_EQ(P::GetProfileUserName(), "budi");
    EXPECT_EQ(P::playerID(), "budi");
    EXPECT_EQ(P::CachedData().profileData.Age, 27);

    // The whole record is replaced, not merged: the user name, e-mail, age and sex set above fall
    // back to their defaults. Quotes in a name are escaped in the file.
    ProfileData replaced;
    replaced.FullName = "Sari \"Ayu\"";
    ASSERT_TRUE(P::SetProfileData(replaced).Ok());
    EXPECT_EQ(Read(P::ProfileFile),
              R"({"FullName":"Sari \"Ayu\"","UserName":"","VerifiedEmail":"","Age":"0","Sex":"0"})");
}

TEST_F(LocalDataTest, ProfileNumbersAreReadLeniently) {
    struct Case {
        const char* ageJson;  // the "Age" member as written in the file; empty: no member
        int age;
    };
    // Fractions are cut toward zero ("12.9" gives 12) and exponents count ("-2.5e1" gives -25).
    // Text with anything left over after the number, or a number too large for an int, gives 0
    // instead of an error.
    const std::vector<Case> cases{
        {R"("42")", 42},  {R"("abc")", 0},     {R"("")", 0},         {"", 0},         {R"("-3")", -3},
        {R"(" 7 ")", 7},  {R"("12.9")", 12},   {R"("1e3")", 1000},   {R"(19)", 19},   {R"("99999999999")", 0},
        {"null", 0},      {R"("+5")", 5},      {R"("-2.5e1")", -25}, {R"("inf")", 0}, {R"("+-5")", 0},
        {R"("0x10")", 0}, {R"("7 years")", 0},
    };
    for (const Case& c : cases) {
        std::string file = R"({"FullName":"A","UserName":"","VerifiedEmail":"",)";
        // Leaving out the whole member tests a missing key apart from a key with empty text.
        if (*c.ageJson) file += std::string(R"("Age":)") + c.ageJson + ",";
        file += R"("Sex":"2"})";
        Write(P::ProfileFile, file);
        ASSERT_TRUE(Reload().Ok()) << file;
        EXPECT_EQ(P::CachedData().profileData.Age, c.age) << file;
        // The neighbouring fields must survive an unreadable age, since the load goes on past it.
        EXPECT_EQ(P::CachedData().profileData.Sex, 2);
        EXPECT_EQ(P::CachedData().profileData.FullName, "A");
    }
    Write(P::ProfileFile, R"({"Age":"5"})");
    ASSERT_TRUE(Reload().Ok());
    EXPECT_EQ(P::CachedData().profileData.UserName, "");  // missing keys read as empty text
}

TEST_F(LocalDataTest, WithoutAUserNameNoHistoryFileIsReadOrWritten) {
    ASSERT_TRUE(P::EnsureLoaded().Ok());
    EXPECT_EQ(P::HistoryFile(), "PlayerHistory_.json");
    ASSERT_TRUE(P::AddHistory(StageId::STG101, TimeSpan::FromSeconds(30), TimeSpan::MaxValue()).Ok());
    ASSERT_TRUE(P::AddHistory(StageId::STG102, TimeSpan::FromSeconds(40), TimeSpan::MaxValue()).Ok());
    EXPECT_EQ(P::HistoryCount(), 2);
    ASSERT_TRUE(P::historyTemp().has_value());
    EXPECT_EQ(P::historyTemp()->StageId, StageId::STG102);
    EXPECT_FALSE(Exists("PlayerHistory_.json"));
    for (const auto& entry : std::filesystem::directory_iterator(Data())) {
        // rfind from position 0 can match only at the start of the name, so npos means that the
        // file is no history file.
        EXPECT_EQ(entry.path().filename().string().rfind("PlayerHistory", 0), std::string::npos);
    }
    Write("PlayerHistory_.json", "not json");  // never read while the name is empty
    ASSERT_TRUE(Reload().Ok());
    EXPECT_EQ(P::HistoryCount(), 0);
    ASSERT_TRUE(P::historyTemp().has_value());  // the last race is not part of the cache
    EXPECT_EQ(P::historyTemp()->Time, TimeSpan::FromSeconds(40));
}

TEST_F(LocalDataTest, HistoryFileWithAUserName) {
    ASSERT_TRUE(P::SetUserName("rina").Ok());
    // History is tied to the name at load time here: the reload creates the file for "rina" with
    // an empty list.
    ASSERT_TRUE(Reload().Ok());
    EXPECT_EQ(Read("PlayerHistory_rina.json"), "[]");

    // 83456 ms are 1 min 23.456 s, written as "00:01:23.4560000" with seven decimals. The largest
    // time span also has to survive the trip through text, days included.
    ASSERT_TRUE(P::AddHistory(StageId::STG203, TimeSpan::FromMilliseconds(83456), TimeSpan::MaxValue()).Ok());
    const DateTime today = DateTime::Today();
    const std::string date = today.ToString("yyyy-MM-dd") + " 00:00:00.0000000";
    EXPECT_EQ(Read("PlayerHistory_rina.json"), "[{\"RaceDate\":\"" + date +
                                                   "\",\"StageId\":\"STG203\",\"Time\":\"00:01:23.4560000\","
                                                   "\"TimeScore\":\"10675199.02:48:05.4775807\"}]");
    ASSERT_TRUE(Reload().Ok());
    ASSERT_EQ(P::HistoryCount(), 1);
    EXPECT_EQ(P::GetHistoryRaceDate(0), today);
    EXPECT_EQ(P::GetHistoryTime(0), TimeSpan::FromMilliseconds(83456));
    EXPECT_EQ(P::GetHistoryRaceTimeScore(0), TimeSpan::MaxValue());
    // The file holds only the stage id; the track's name is looked up in the stage table.
    EXPECT_EQ(P::GetHistoryTrackName(0), Stage::StageData::GetString(StageId::STG203, Stage::StageParameter::Name));
    EXPECT_FALSE(P::GetHistoryTrackName(0).empty());
    EXPECT_THROW(P::GetHistoryTime(1), std::out_of_range);
}

TEST_F(LocalDataTest, RaceDateTextIsTheSameWhateverTheLocale) {
    HistoryData record(DateTime(2024, 1, 31), StageId::STG001, TimeSpan::FromSeconds(61), TimeSpan::FromSeconds(2));
    // Whole seconds are written without decimals: 61 s become "00:01:01".
    const std::string expected =
        R"({"RaceDate":"2024-01-31 00:00:00.0000000","StageId":"STG001","Time":"00:01:01","TimeScore":"00:00:02"})";
    EXPECT_EQ(record.ToJson(), expected);
    auto back = HistoryData::FromJsonNode(nlohmann::ordered_json::parse(expected));
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(back.Value().RaceDate, DateTime(2024, 1, 31));
    EXPECT_EQ(back.Value().Time, TimeSpan::FromSeconds(61));
    // A date in day-first order is refused as an error and not read as some other day.
    EXPECT_FALSE(
        HistoryData::FromJsonNode(
            nlohmann::ordered_json::parse(R"({"RaceDate":"31/01/2024","StageId":"STG001","Time":"0","TimeScore":"0"})"))
            .Ok());
}

// The name itself is accepted and saved; the refusal comes when the history path is formed.
// "PlayerHistory_../../../outside.json" would step into "PlayerHistory_..", back to the data
// folder, up to its parent, and end at "outside.json" there. Neither that file nor the odd folder
// may appear.
TEST_F(LocalDataTest, AUserNameCannotLeadTheHistoryFileOutOfTheDataFolder) {
    ASSERT_TRUE(P::SetUserName("../../../outside").Ok());
    const Engine::Status load = Reload();
    EXPECT_FALSE(load.Ok());
    EXPECT_FALSE(P::AddHistory(StageId::STG001, TimeSpan::FromSeconds(1), TimeSpan::FromSeconds(1)).Ok());
    EXPECT_FALSE(std::filesystem::exists(Data().parent_path() / "outside.json"));
    EXPECT_FALSE(std::filesystem::exists(Data() / "PlayerHistory_.."));
    EXPECT_EQ(P::HistoryCount(), 1);  // kept in memory
}

}  // namespace
}  // namespace Zorvik::LocalData::Testing
