/*
 * Small JSON texts are written into a temporary assets folder and read back through the static
 * readers StageData and HistoryData, and the tests compare the values and the logged messages. The
 * readers keep what they have parsed between calls, so the fixture clears them around each test,
 * and an asset has to be written before the first request that needs it. Requests for absent or
 * broken data come back as empty values, with the captured log as the sign that something was
 * missing. Failed results appear only for the history dates and time spans.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "localdata/history/HistoryData.h"
#include "localdata/stage/StageData.h"
#include "localdata/stage/StageIdUtil.h"
#include "localdata/stage/StageParameterUtil.h"

namespace Zorvik::Stage {
namespace {

namespace fs = std::filesystem;
using Engine::Vector3;

// A runtime over a small assets folder of its own.
class StageDataTest : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time apart. Tests within one process
    // share the path, and GoogleTest builds a new fixture for each of them, so the folder is
    // emptied here and rebuilt by the Asset calls of the test itself.
    StageDataTest() : root_(fs::temp_directory_path() / ("zorvik-stagedata-" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        Engine::RuntimeOptions options;
        options.dataDirectory = root_ / "data";
        options.cacheDirectory = root_ / "cache";
        options.assetsDirectory = root_ / "assets";
        runtime_ = std::make_unique<Engine::Runtime>(options);
        StageData::ClearData();
        History::HistoryData::ClearData();
    }
    // The runtime is dropped before its folder is deleted, so it never outlives the directories it
    // was given. Clearing the readers keeps texts of this test from answering requests in a later
    // one.
    ~StageDataTest() override {
        StageData::ClearData();
        History::HistoryData::ClearData();
        runtime_.reset();
        fs::remove_all(root_);
    }
    // The path is relative to the assets folder. A failed write ends only this helper, because
    // ASSERT_TRUE returns from the function it stands in; the calling test is marked as failed but
    // runs on.
    void Asset(const std::string& path, const std::string& text) {
        ASSERT_TRUE(Engine::Files::WriteAtomic(root_ / "assets" / path, text).Ok());
    }

    fs::path root_;
    std::unique_ptr<Engine::Runtime> runtime_;
    // As a member it is constructed before the constructor body creates the runtime and destroyed
    // after the destructor body has reset it, so it spans the whole life of the runtime.
    Engine::LogCapture logs_;
};

// The three cones differ in completeness: the first has all members, the second leaves out single
// coordinates, and the third has neither a rotation nor a direction.
constexpr const char* kStage = R"({
  "Id": 101, "Name": "Bandung Easy", "Description": "test", "Minute": 1, "Second": 30,
  "ConesData": [
    {"position": {"x": 1.5, "y": 0, "z": 12}, "rotation": {"x": 0, "y": 90, "z": 0}, "isclockwise": true},
    {"position": {"x": -2, "z": 30.25}, "rotation": {"y": 270}, "isclockwise": false},
    {"position": {"x": 4, "y": 0, "z": 50}}
  ],
  "StartPosition": {"position": {"x": 0, "y": 0.5, "z": -5}, "rotation": {"x": 0, "y": 10, "z": 0}},
  "FinishPosition": {"position": {"x": 3, "y": 0, "z": 70}, "rotation": {"x": 0, "y": 180, "z": 0}}
})";

TEST_F(StageDataTest, ReadsEveryKindOfValueOfADefinition) {
    Asset("data/Stage/STG101.json", kStage);
    EXPECT_EQ(StageData::GetString(StageId::STG101, StageParameter::Name), "Bandung Easy");
    // Minute 1 and Second 30 give 1 * 60 + 30 = 90 seconds.
    const int required = StageData::GetInt(StageId::STG101, StageParameter::Minute) * 60 +
                         StageData::GetInt(StageId::STG101, StageParameter::Second);
    EXPECT_EQ(required, 90);
    // The same JSON number can be asked for as an int or as a float.
    EXPECT_EQ(StageData::GetFloat(StageId::STG101, StageParameter::Second), 30.0f);
    EXPECT_EQ(StageData::GetEnum<StageId>(StageId::STG101, StageParameter::Id), StageId::STG101);
    // A number other than zero reads as true; here it is 101.
    EXPECT_TRUE(StageData::GetBool(StageId::STG101, StageParameter::Id));

    const auto cones = StageData::GetConeData(StageId::STG101, StageParameter::ConesData);
    ASSERT_EQ(cones.size(), 3u);
    EXPECT_EQ(cones[0].position(), Vector3(1.5f, 0, 12));
    EXPECT_EQ(cones[0].rotation(), Vector3(0, 90, 0));
    EXPECT_TRUE(cones[0].IsClockwise());
    EXPECT_EQ(cones[1].position(), Vector3(-2, 0, 30.25f));  // a missing member reads as 0
    EXPECT_EQ(cones[1].rotation(), Vector3(0, 270, 0));
    EXPECT_FALSE(cones[1].IsClockwise());
    // Without an "isclockwise" member the direction reads as false.
    EXPECT_FALSE(cones[2].IsClockwise());
    // Reading through the interface has to give the same position as reading the ConeData itself.
    const IConeData& asInterface = cones[2];
    EXPECT_EQ(asInterface.position(), Vector3(4, 0, 50));

    // The pair holds the position first and the rotation second.
    const auto [startPosition, startRotation] =
        StageData::GetPositionRotation(StageId::STG101, StageParameter::StartPosition);
    EXPECT_EQ(startPosition, Vector3(0, 0.5f, -5));
    EXPECT_EQ(startRotation, Vector3(0, 10, 0));
    const auto finish = StageData::GetPositionRotation(StageId::STG101, StageParameter::FinishPosition);
    EXPECT_EQ(finish.first, Vector3(3, 0, 70));
    // The gaps inside the cones leave no error behind. A key missing at the top level of a
    // definition does log one, as the test of missing keys shows.
    EXPECT_EQ(logs_.Count(Engine::LogLevel::Error), 0u) << logs_.Text();
}

TEST_F(StageDataTest, EachTextIsParsedOnce) {
    Asset("data/Stage/STG102.json", R"({"Name": "First", "Minute": 0, "Second": 40})");
    EXPECT_EQ(StageData::GetString(StageId::STG102, StageParameter::Name), "First");
    // The file on disk now differs, yet the next request still answers "First": the parsed text
    // stays in use until ClearData, so changing a file during a test has no effect on a stage
    // already read.
    Asset("data/Stage/STG102.json", R"({"Name": "Second"})");
    EXPECT_EQ(StageData::GetString(StageId::STG102, StageParameter::Name), "First");
    // Equal addresses prove that both calls return the same stored object and not two equal
    // copies.
    EXPECT_EQ(&StageData::GetStageData(StageId::STG102), &StageData::GetStageData(StageId::STG102));
}

TEST_F(StageDataTest, MissingKeysAndMissingDefinitionsReadAsEmptyAndAreLogged) {
    // Minute is a text here, and GetInt still turns it into 2. ConesData, Second and Id are
    // absent.
    Asset("data/Stage/STG201.json", R"({"Name": "Surabaya Easy", "Minute": "2"})");
    EXPECT_TRUE(StageData::GetConeData(StageId::STG201, StageParameter::ConesData).empty());
    EXPECT_TRUE(logs_.Contains("JSON Key ConesData is not found.", Engine::LogLevel::Error));
    EXPECT_EQ(StageData::GetInt(StageId::STG201, StageParameter::Second), 0);
    EXPECT_TRUE(logs_.Contains("JSON Key Second is not found."));
    EXPECT_EQ(StageData::GetInt(StageId::STG201, StageParameter::Minute), 2);
    // Get takes the key as plain text, so it can be asked for a name that no StageParameter has.
    EXPECT_TRUE(StageData::Get(StageId::STG201, "Nothing").is_null());
    EXPECT_TRUE(logs_.Contains("JSON Key Nothing is not found."));
    // An absent enum value reads as NONE, which a caller can't tell from a stored NONE without
    // looking at the log.
    EXPECT_EQ(StageData::GetEnum<StageId>(StageId::STG201, StageParameter::Id), StageId::NONE);

    // No definition at all, or one that is not JSON: every request reads as a missing key.
    Asset("data/Stage/STG202.json", "{ not json");
    // STG203 has no file and STG202 has a broken one.
    for (StageId id : {StageId::STG203, StageId::STG202}) {
        // Without this the messages logged for the first stage would satisfy the log check for the
        // second.
        logs_.Clear();
        EXPECT_EQ(StageData::GetString(id, StageParameter::Name), "");
        EXPECT_TRUE(StageData::GetListVector3(id, StageParameter::ConesData).empty());
        EXPECT_EQ(StageData::GetPositionRotation(id, StageParameter::StartPosition).first, Vector3());
        EXPECT_TRUE(logs_.Contains("JSON Key StartPosition is not found."));
    }
}

TEST_F(StageDataTest, SkidMarksAreTheTextsWhoseNamesContainTheStageId) {
    Asset("data/SkidMark/STG101_SkidMark_1.json",
          R"({"position": [{"x": 1, "y": 0.1, "z": 2}, {"x": 3, "y": 0.1, "z": 4}]})");
    Asset("data/SkidMark/STG101_SkidMark_2.json", R"({"position": [{"x": 5, "y": 0.1, "z": 6}]})");
    Asset("data/SkidMark/STG102_SkidMark_1.json", R"({"position": [{"x": 7, "y": 0, "z": 8}]})");
    // An empty point list, to be told apart from having no skid mark at all.
    Asset("data/SkidMark/STG001_SkidMark_1.json", R"({"position": []})");
    // "STG1001" contains neither "STG101" nor "STG001", so a search by name must not hand this
    // text to either stage.
    Asset("data/SkidMark/STG1001_SkidMark_1.json", R"({"position": [{"x": 1, "y": 1, "z": 1}]})");

    // This id has a small s where the file names have a capital one, so it is not an exact prefix
    // of them.
    EXPECT_EQ(StageData::SkidMarkId(StageId::STG101), "STG101_skidMark_");
    const auto marks = StageData::GetSkidMarkData(StageId::STG101);
    ASSERT_EQ(marks.size(), 2u);
    // The keys count the marks found, starting at 0; they are not the numbers 1 and 2 from the
    // file names.
    EXPECT_EQ(marks[0].first, "0");
    EXPECT_EQ(marks[1].first, "1");
    EXPECT_EQ(marks[0].second, (std::vector<Vector3>{{1, 0.1f, 2}, {3, 0.1f, 4}}));
    EXPECT_EQ(marks[1].second, (std::vector<Vector3>{{5, 0.1f, 6}}));
    EXPECT_EQ(StageData::GetStageSkidMark(StageId::STG101).size(), 2u);

    ASSERT_EQ(StageData::GetSkidMarkData(StageId::STG001).size(), 1u);  // not STG1001's
    // The mark with the empty list still counts as one entry, while a stage without such a file
    // gives an empty result.
    EXPECT_TRUE(StageData::GetSkidMarkData(StageId::STG001)[0].second.empty());
    EXPECT_TRUE(StageData::GetSkidMarkData(StageId::STG303).empty());
}

TEST_F(StageDataTest, EnumValuesAreReadByNameWithCaseIgnoredOrByNumber) {
    struct Case {
        StageId stage;       // definition holding the value
        const char* idJson;  // its "Id" member as written
        StageId expected;
    };
    // Each case uses a stage of its own, because a definition is parsed once and a second case on
    // the same stage would get the value of the first. The texts cover exact, lower and mixed
    // case, a bare number, a number in quotes with spaces around it, and a name that no stage has,
    // which gives NONE.
    const std::vector<Case> cases{
        {StageId::STG001, R"("STG101")", StageId::STG101},   {StageId::STG002, R"("stg101")", StageId::STG101},
        {StageId::STG003, R"("Stg1001")", StageId::STG1001}, {StageId::STG101, "101", StageId::STG101},
        {StageId::STG102, R"(" 603 ")", StageId::STG603},    {StageId::STG103, R"("STG999")", StageId::NONE},
    };
    for (const Case& c : cases) {
        // The value is inserted as written, so the quotes in idJson decide whether "Id" becomes a
        // JSON text or a number.
        Asset("data/Stage/" + StageIdUtil::AsString(c.stage) + ".json", std::string("{\"Id\": ") + c.idJson + "}");
        EXPECT_EQ(StageData::GetEnum<StageId>(c.stage, StageParameter::Id), c.expected) << c.idJson;
    }
    Asset("data/History/Rani.json", R"([{"StageId": "stg302"}])");
    // History records are addressed by the file's stem and a position in its array, and their enum
    // values ignore case in the same way.
    EXPECT_EQ(History::HistoryData::GetEnum<StageId>("Rani", History::HistoryParameter::StageId, 0), StageId::STG302);
    EXPECT_EQ(StageParameterUtil::Convert("conesdata"), StageParameter::ConesData);
    EXPECT_EQ(StageIdUtil::Parse("stg101"), std::nullopt);  // the stored records keep the exact names
}

TEST_F(StageDataTest, EnumerationNamesBothWays) {
    EXPECT_EQ(StageIdUtil::AsString(StageId::STG001), "STG001");
    EXPECT_EQ(StageIdUtil::AsString(StageId::STG1001), "STG1001");
    // A value without a name is written as its number.
    EXPECT_EQ(StageIdUtil::AsString(static_cast<StageId>(5)), "5");
    // The names are stored and returned by reference, so repeated calls give the same object.
    EXPECT_EQ(&StageIdUtil::AsString(StageId::STG907), &StageIdUtil::AsString(StageId::STG907));
    EXPECT_EQ(StageIdUtil::Parse("STG603"), StageId::STG603);
    // Parse takes the number as well as the exact name; a different case or an empty text gives
    // nullopt.
    EXPECT_EQ(StageIdUtil::Parse("603"), StageId::STG603);
    EXPECT_EQ(StageIdUtil::Parse("stg603"), std::nullopt);
    EXPECT_EQ(StageIdUtil::Parse(""), std::nullopt);
    // Adding a stage to Values() changes this count.
    EXPECT_EQ(StageIdUtil::Values().size(), 30u);
    EXPECT_EQ(StageParameterUtil::AsString(StageParameter::FinishPosition), "FinishPosition");
    EXPECT_EQ(History::HistoryParameterUtil::AsString(History::HistoryParameter::TimeScore), "TimeScore");
}

TEST_F(StageDataTest, ReadOnlyHistoryLookup) {
    Asset("data/Stage/STG301.json", R"({"Name": "Yogyakarta Easy"})");
    // The second record has no RaceDate and a Time that can't be parsed, which gives one example
    // for each way of failing.
    Asset("data/History/Dovrel.json", R"([
      {"StageId": 301, "RaceDate": "2024-03-05 00:00:00.0000000", "Time": "00:00:45.2500000", "TimeScore": "00:00:03"},
      {"StageId": 302, "Time": "bad"}
    ])");
    using History::HistoryData;
    using History::HistoryParameter;
    EXPECT_EQ(HistoryData::DataCount("Dovrel"), 2);
    // A name without a history file counts as zero records.
    EXPECT_EQ(HistoryData::DataCount("Nobody"), 0);
    // The record itself has no TrackName. Its StageId 301 leads to the definition of STG301, whose
    // Name is returned, so this lookup needs the stage asset too.
    EXPECT_EQ(HistoryData::GetString("Dovrel", HistoryParameter::TrackName, 0), "Yogyakarta Easy");
    EXPECT_EQ(HistoryData::Date("Dovrel", HistoryParameter::RaceDate, 0).Value(), Engine::DateTime(2024, 3, 5));
    // The fraction has seven digits, so .2500000 is a quarter of a second and the span is 45250
    // ms.
    EXPECT_EQ(HistoryData::Timespan("Dovrel", HistoryParameter::Time, 0).Value(),
              Engine::TimeSpan::FromMilliseconds(45250));
    EXPECT_EQ(HistoryData::GetEnum<StageId>("Dovrel", HistoryParameter::StageId, 1), StageId::STG302);
    // Unreadable text gives a failed result and not a zero span, so callers must check Ok() before
    // taking the value.
    EXPECT_FALSE(HistoryData::Timespan("Dovrel", HistoryParameter::Time, 1).Ok());
    EXPECT_FALSE(HistoryData::Date("Dovrel", HistoryParameter::RaceDate, 1).Ok());
    EXPECT_TRUE(logs_.Contains("JSON Key RaceDate is not found."));
    // Position 5 lies beyond the two records and reads as null.
    EXPECT_TRUE(HistoryData::Get("Dovrel", "Time", 5).is_null());
}

}  // namespace
}  // namespace Zorvik::Stage
