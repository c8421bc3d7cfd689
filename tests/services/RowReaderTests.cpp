// Lenient reading of server rows: numbers as text, fractions cut toward zero, null and missing
// keys, bare elements (fatal in some lists, empty rows in others), and the server's order kept.
#include <gtest/gtest.h>

#include <climits>

#include "services/JsonFields.h"
#include "services/competition/CompetitionService.h"
#include "services/competition/leaderboard/CompLeaderboardService.h"
#include "services/competition/levelselector/CompLevelSelectorService.h"
#include "services/competition/trackperiod/TrackPeriodService.h"
#include "services/history/HistoryService.h"
#include "services/leaderboard/LeaderboardService.h"
#include "services/levelselector/LevelSelectorService.h"
#include "tests/services/ScriptedServer.h"
#include "tests/services/ServiceTestSupport.h"

namespace Zorvik::Services {
namespace {

using nlohmann::json;

// Reads the same value as a number and as text, then shows where the two integer readers part:
// they agree on objects and arrays and differ on bare elements.
TEST(JsonFields, IntegerAndTextReadings) {
    struct Case {
        const char* row;
        // A value that is no number, null or missing reads as 0, so 0 alone does not tell whether
        // the key was there.
        int integer;
        // Absent for null, a missing key and a nested object. An empty string stays present and
        // empty.
        std::optional<std::string> text;
    };
    // Fractions drop toward zero, so -2.9 gives -2 where rounding down would give -3. Text is read
    // as a decimal number: "1e3" gives 1000, but "0x10" gives 0 and not 16. Surrounding spaces do
    // not hurt the number, yet the text form keeps them. Values beyond int stop at its ends:
    // 3000000000 gives INT_MAX instead of wrapping. A boolean has the text "true" but the number
    // 0.
    const Case cases[] = {
        {R"({"v":3})", 3, "3"},
        {R"({"v":"3"})", 3, "3"},
        {R"({"v":" 3 "})", 3, " 3 "},
        {R"({"v":2.9})", 2, "2.9"},
        {R"({"v":-2.9})", -2, "-2.9"},
        {R"({"v":"2.9"})", 2, "2.9"},
        {R"({"v":"1e3"})", 1000, "1e3"},
        {R"({"v":"+7"})", 7, "+7"},
        {R"({"v":"0x10"})", 0, "0x10"},
        {R"({"v":"NaN"})", 0, "NaN"},
        {R"({"v":"abc"})", 0, "abc"},
        {R"({"v":""})", 0, ""},
        {R"({"v":true})", 0, "true"},
        {R"({"v":null})", 0, std::nullopt},
        {R"({"w":1})", 0, std::nullopt},
        {R"({"v":{"x":1}})", 0, std::nullopt},
        {R"({"v":3000000000})", INT_MAX, "3000000000"},
        {R"({"v":-3000000000.5})", INT_MIN, "-3000000000.5"},
        {R"([1,2])", 0, std::nullopt},  // an array element reads like an object without keys
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const json row = json::parse(c.row);
        EXPECT_EQ(JsonFields::ReadInt(row, "v"), c.integer);
        EXPECT_EQ(JsonFields::ReadRowInt(row, "v"), c.integer);
        // Comparing optionals keeps "" and absent apart, which comparing plain strings would not.
        EXPECT_EQ(JsonFields::ReadText(row, "v"), c.text);
    }
    // These elements have no keys at all. ReadRowInt refuses them with an exception, while ReadInt
    // and ReadText fall back to 0 and absent; the list tests below show the same split between
    // whole lists.
    for (const char* bare : {"7", "\"x\"", "null", "true", "false"}) {
        SCOPED_TRACE(bare);
        const json element = json::parse(bare);
        EXPECT_THROW(JsonFields::ReadRowInt(element, "id"), std::invalid_argument);
        EXPECT_EQ(JsonFields::ReadInt(element, "id"), 0);
        EXPECT_EQ(JsonFields::ReadText(element, "id"), std::nullopt);
    }
    // The boolean true and the number 1 count as true. The text "no" and a missing key give false
    // without an exception.
    EXPECT_TRUE(JsonFields::ReadBool(json::parse(R"({"b":true})"), "b"));
    EXPECT_TRUE(JsonFields::ReadBool(json::parse(R"({"b":1})"), "b"));
    EXPECT_FALSE(JsonFields::ReadBool(json::parse(R"({"b":"no"})"), "b"));
    EXPECT_FALSE(JsonFields::ReadBool(json::parse(R"({})"), "b"));
}

// The services get their address from the scripted server directly, so no address table or
// credential has to be set up or put back.
class ListReadingTest : public ::testing::Test {
protected:
    // Hands the result back, because these tests look at the records and not at the requests.
    template <class T>
    T Await(Engine::Task<T> task) {
        return Testing::Await(runtime, std::move(task));
    }
    Testing::ScriptedServer server;
    Engine::Testing::TestRuntime runtime;
};

// Sends the same kind of broken list to eight operations. Six must give up the whole list; the
// other two must keep the good row and add an empty one.
TEST_F(ListReadingTest, BareElementsFailSomeListsAndAreEmptyRowsInOthers) {
    LevelSelector::LevelSelectorService tracks(server.Base());
    Leaderboard::LeaderboardService race(server.Base());
    Competition::CompetitionService competitions(server.Base());
    Competition::Leaderboard::CompLeaderboardService ranks(server.Base());
    Competition::TrackPeriod::TrackPeriodService periods(server.Base());
    Competition::LevelSelector::CompLevelSelectorService compTracks(server.Base());
    History::HistoryService history(server.Base());

    for (const char* bare : {"7", "\"x\"", "null", "true"}) {
        SCOPED_TRACE(bare);
        // For "7" the body is [{"id":1,"rank":1,"event_id":1},7]. The first element is a proper
        // row, so a failure can come only from the second.
        const std::string body = std::string(R"([{"id":1,"rank":1,"event_id":1},)") + bare + "]";
        for (const char* path :
             {"/track/getAllTracks", "/race/getRecordOnTrack", "/race/getAllUserRecordOnTrack",
              "/event/getAllCompetitions", "/competition/getAllRankByTrackId", "/event/period/getActiveTrack",
              "/track/competition/getCompAllTracks", "/history/getHistoryPersonal"}) {
            // Scripted by path alone, although some of these requests carry a query such as
            // "?track=1&offset=0". The reply stays in place for repeated calls, and the next pass
            // of the outer loop replaces it.
            server.Script(path, {200, body});
        }
        // No partial list: the whole operation fails.
        const auto failed = {Await(tracks.GetAllTracks()).record->errorMessage,
                             Await(race.GetRecordOnTrack(1, 0)).record->errorMessage,
                             Await(race.GetAllUserRecordOnTrack(1, 0)).record->errorMessage,
                             Await(competitions.GetAllCompetitions()).record->errorMessage,
                             Await(ranks.GetAllRankByTrackId(1, 0)).record->errorMessage,
                             Await(periods.GetActiveTrackPeriod()).record->errorMessage};
        // The messages were copied into the list, so they are still valid although the results
        // they came from are gone.
        for (const auto& error : failed) {
            ASSERT_TRUE(error.has_value());
            // Only a part of the message is compared, so its other wording may change. The full
            // text is printed on failure.
            EXPECT_NE(error->find("bare value"), std::string::npos) << *error;
        }
        // The server answered 200, so 410 is the service's own status for a reply it could not
        // read.
        EXPECT_EQ(Await(tracks.GetAllTracks()).status, 410);
        // Absent, not an empty list: even the good first row must not come through.
        EXPECT_FALSE(Await(periods.GetActiveTrackPeriod()).record->trackPeriodItems.has_value());

        const auto compAll = Await(compTracks.GetCompAllTracks());
        ASSERT_TRUE(compAll.record && compAll.record->competitionTrackItems);
        // Asserted before element 1 is read. Two rows mean that the bare element was neither
        // dropped nor fatal.
        ASSERT_EQ(compAll.record->competitionTrackItems->size(), 2u);
        // The row made from the bare element holds defaults: 0 for numbers and absent for texts. A
        // caller can meet id 0 in a list that succeeded.
        EXPECT_EQ((*compAll.record->competitionTrackItems)[1].id, 0);
        EXPECT_FALSE((*compAll.record->competitionTrackItems)[1].city.has_value());
        EXPECT_EQ(compAll.status, 200);

        const auto personal = Await(history.GetHistoryPersonal(0));
        ASSERT_TRUE(personal.record && personal.record->historyItems);
        ASSERT_EQ(personal.record->historyItems->size(), 2u);
        EXPECT_FALSE((*personal.record->historyItems)[1].race_date.has_value());
        EXPECT_FALSE((*personal.record->historyItems)[1].final_points.has_value());
    }
}

// Goes through several lists whose rows mix text and numbers, leave out keys or add unknown ones,
// and checks that nothing is sorted, merged or rejected.
TEST_F(ListReadingTest, RowsKeepTheServersOrderAndReadKeysLeniently) {
    Leaderboard::LeaderboardService race(server.Base());
    // Rank 3 comes before rank 1 on purpose, so a list sorted by rank would fail. The first row
    // has only two keys, and the second also has an unknown one, "extra".
    server.Script("/race/getAllUserRecordOnTrack", {200, R"([{"rank":"3","track_name":"Bandung"},
        {"rank":1,"track_name":"Jakarta","username":"rina","time":"00:01:07.250","penalty":5,"zorvik_points":182,
         "final_points":"01:02.345","extra":1}])"});
    const auto board = Await(race.GetAllUserRecordOnTrack(101, 0));
    ASSERT_TRUE(board.record && board.record->userRecordOnTrackItems);
    const auto& rows = *board.record->userRecordOnTrackItems;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].rank, 3);
    EXPECT_EQ(rows[0].track, "Bandung");
    // Missing texts are absent, whereas the missing numbers below read as 0, so a penalty of 0 may
    // also mean that none was sent.
    EXPECT_FALSE(rows[0].username || rows[0].time || rows[0].final_points);
    EXPECT_EQ(rows[0].penalty, 0);
    EXPECT_EQ(rows[0].driftScore, 0);
    EXPECT_EQ(rows[1].rank, 1);
    EXPECT_EQ(rows[1].username, "rina");
    // Filled from the key zorvik_points; the field and the key have different names, just as track
    // is filled from track_name.
    EXPECT_EQ(rows[1].driftScore, 182);
    // Times stay text as the server wrote them: "01:02.345" is not padded with an hour part.
    EXPECT_EQ(rows[1].final_points, "01:02.345");
    EXPECT_FALSE(board.record->errorMessage.has_value());

    Competition::Leaderboard::CompLeaderboardService ranks(server.Base());
    // Each value has a type other than the one its field wants: a fraction for the rank, null for
    // a text, text for a number and a number for a text.
    server.Script("/competition/getAllRankByCompId",
                  {200, R"([{"rank":2.9,"username":null,"zorvik_points":"120","track_name":906}])"});
    const auto comp = Await(ranks.GetAllRankByCompId(7, 0));
    ASSERT_TRUE(comp.record && comp.record->userRecordOnCompetitionItems);
    // Refers into comp, which must stay alive while the row is used. On an empty list at(0)
    // throws, so the test fails instead of reading out of range.
    const auto& row = comp.record->userRecordOnCompetitionItems->at(0);
    EXPECT_EQ(row.rank, 2);
    EXPECT_FALSE(row.username.has_value());
    EXPECT_EQ(row.driftScore, 120);
    EXPECT_EQ(row.track_name, "906");  // a number's text form

    Competition::TrackPeriod::TrackPeriodService periods(server.Base());
    // One row gives the track as text and the other as a number. Both read as 905, and rows with
    // equal ids must not be merged.
    server.Script("/event/period/getTrackPeriod", {200, R"([{"event_id":1,"track_id":"905","start_date":"a"},
        {"event_id":1,"track_id":905,"end_date":"b"}])"});
    const auto period = Await(periods.GetTrackPeriod(1));
    ASSERT_TRUE(period.record && period.record->trackPeriodItems);
    ASSERT_EQ(period.record->trackPeriodItems->size(), 2u);  // the same track twice, both kept
    EXPECT_EQ(period.record->trackPeriodItems->at(0).track_id, 905);
    EXPECT_FALSE(period.record->trackPeriodItems->at(0).end_date.has_value());
    EXPECT_EQ(period.record->trackPeriodItems->at(1).end_date, "b");

    History::HistoryService history(server.Base());
    // Here final_points is a JSON number, while the leaderboard reply above sent it as text. It is
    // read as text in both.
    server.Script("/history/getHistoryComp", {200, R"([{"race_date":"2025-03-05 10:00:00","final_points":62.345}])"});
    const auto played = Await(history.GetHistoryCompetition(0));
    ASSERT_TRUE(played.record && played.record->historyItems);
    EXPECT_EQ(played.record->historyItems->at(0).final_points, "62.345");

    LevelSelector::LevelSelectorService tracks(server.Base());
    // The level arrives as "3" and must read as the number 3. The location is left out, so that
    // field has to stay absent.
    server.Script("/track/getAllTracks", {200, R"([{"id":101,"city":"Jakarta","difficulty_level":"3",
        "time_unlocked_requirement":"00:01:30"}])"});
    const auto list = Await(tracks.GetAllTracks());
    ASSERT_TRUE(list.record && list.record->trackItems);
    const auto& track = list.record->trackItems->at(0);
    EXPECT_EQ(track.id, 101);
    EXPECT_EQ(track.difficulty_level, 3);
    EXPECT_EQ(track.time_unlocked_requirement, "00:01:30");
    EXPECT_FALSE(track.location.has_value());
}

// Covers replies that are one object instead of a list: unknown keys are skipped, missing ones
// take defaults, and a reply of the wrong shape is an error.
TEST_F(ListReadingTest, RecordMappingTakesTheFieldsItKnows) {
    Competition::CompetitionService competitions(server.Base());
    // The unknown key holds an array, so skipping it must work for nested values as well as plain
    // ones.
    server.Script("/event/getActiveCompetition",
                  {200, R"({"id":5,"event_name":"Kompetisi","date_start":"s","date_end":"e","other":[1]})"});
    const auto active = Await(competitions.GetActiveCompetition());
    ASSERT_TRUE(active.record);
    EXPECT_EQ(active.record->id, 5);
    EXPECT_EQ(active.record->event_name, "Kompetisi");
    EXPECT_EQ(active.record->date_end, "e");
    EXPECT_FALSE(active.record->errorMessage.has_value());

    // Replaces the earlier reply for this path. The server reports an error inside a 200 reply, so
    // the status alone does not show it.
    server.Script("/event/getActiveCompetition", {200, R"({"errorMessage":"no competition"})"});
    const auto none = Await(competitions.GetActiveCompetition());
    ASSERT_TRUE(none.record);
    // The record is still there with its defaults, so callers have to look at errorMessage to tell
    // this from a real competition.
    EXPECT_EQ(none.record->id, 0);
    EXPECT_FALSE(none.record->event_name.has_value());
    EXPECT_EQ(none.record->errorMessage, "no competition");

    Competition::LevelSelector::CompLevelSelectorService compTracks(server.Base());
    // An array is refused where one object is expected, even though its only element would fit;
    // the service reports 410 in place of the server's 200.
    server.Script("/track/competition/getCompTrack", {200, R"([{"id":904}])"});
    EXPECT_EQ(Await(compTracks.GetCompTrack(904)).status, 410);

    Leaderboard::LeaderboardService race(server.Base());
    server.Script("/race/getFavoriteCar", {200, R"({"carId":2,"useCount":14})"});
    const auto car = Await(race.GetFavoriteCar());
    EXPECT_EQ(car.record->carId, 2);
    EXPECT_EQ(car.record->useCount, 14);
    // An empty object still gives a record, with carId 0, and not a missing one.
    server.Script("/race/getFavoriteCar", {200, "{}"});
    EXPECT_EQ(Await(race.GetFavoriteCar()).record->carId, 0);
}

}  // namespace
}  // namespace Zorvik::Services
