// One player's whole road through the game's operations, then a restart on the same database.
#include <gtest/gtest.h>

#include <map>

#include "TestBackend.h"

namespace Zorvik::Backend::Test {
namespace {

using nlohmann::json;

httplib::MultipartFormDataItems ProfileForm(const std::string& name, const std::string& username,
                                            const std::string& email, const std::string& age, const std::string& gender,
                                            const std::string& accept) {
    return {{"name", name, "", ""}, {"username", username, "", ""}, {"email", email, "", ""},
            {"age", age, "", ""},   {"gender", gender, "", ""},     {"user_policy_accept", accept, "", ""}};
}

json Body(const Reply& reply) {
    EXPECT_EQ(reply.status, 200) << reply.body;
    return reply.json;
}

TEST(PlayerJourney, EveryOperationAnswersWhatTheGameReadsAndSurvivesARestart) {
    TestBackend backend;
    const std::string rina = backend.SignInAndRegister("rina");
    const std::string sari = backend.SignInAndRegister("sari");

    // Profile: incomplete until the form is sent.
    EXPECT_EQ(Body(backend.Get("/profile/checkProfile", rina)), json({{"message", "PROFILE NOT COMPLETE"}}));
    EXPECT_EQ(Body(backend.PutMultipart(
                  "/profile/update", ProfileForm("Rina Putri", "rina", "rina@example.com", "25", "female", "1"), rina)),
              json({{"message", "SUCCESS"}}));
    EXPECT_EQ(Body(backend.Get("/profile/checkProfile", rina)), json({{"message", "PROFILE COMPLETE"}}));
    ASSERT_EQ(Body(backend.PutMultipart("/profile/update",
                                        ProfileForm("Sari", "sari", "sari@example.com", "30", "MALE", "1"), sari))
                  .value("message", ""),
              "SUCCESS");
    const json profile = Body(backend.Get("/profile/getProfile", rina));
    EXPECT_EQ(profile["name"], "Rina Putri");
    EXPECT_EQ(profile["username"], "rina");
    EXPECT_EQ(profile["email"], "rina@example.com");
    EXPECT_EQ(profile["age"], 25);
    EXPECT_EQ(profile["gender"], "FEMALE");
    EXPECT_EQ(profile["user_policy_accept"], true);
    EXPECT_EQ(profile["total_playtime"], "00:00:00.000");
    EXPECT_FALSE(profile["firebase_uid"].get<std::string>().empty());

    // Play time: the result screen sends the standard span text and reads "hh:mm:ss.fff".
    EXPECT_EQ(
        Body(backend.PutMultipart(
                 "/playtime/updatePlaytime",
                 {{"total_playtime", "00:01:07.2500000", "", ""}, {"last_play", "2025-03-05 10:05:00", "", ""}}, rina))
            .value("message", ""),
        "SUCCESS");
    const json playTime = Body(backend.Get("/playtime/getPlaytime", rina));
    EXPECT_EQ(playTime["userId"], profile["user_id"]);
    EXPECT_EQ(playTime["total_playtime"], "00:01:07.250");
    EXPECT_EQ(playTime["last_play"], "2025-03-05 10:05:00");
    EXPECT_EQ(Body(backend.Get("/profile/getProfile", rina))["total_playtime"], "00:01:07.250");

    // Tracks from the fixture's stage files: quick stages only, by id.
    const json tracks = Body(backend.Get("/track/getAllTracks", rina));
    ASSERT_EQ(tracks.size(), 3u);
    EXPECT_EQ(tracks[0], json({{"id", 101},
                               {"city", "Lembah"},
                               {"location", "Jalan Lembah"},
                               {"difficulty_level", 1},
                               {"time_unlocked_requirement", "00:01:30"}}));
    EXPECT_EQ(tracks[2]["id"], 103);
    EXPECT_EQ(tracks[2]["difficulty_level"], 3);

    // A race record and its place: sari is faster, so rina is second.
    EXPECT_EQ(Body(backend.PostMultipart("/race/addRecord",
                                         RaceForm("101", "00:01:07.250", "182", "2", "5", "00:01:11.795"), rina))
                  .value("message", ""),
              "SUCCESS");
    Body(backend.PostMultipart("/race/addRecord", RunForm("101", "00:57.800", 90, 0, 0), sari));
    const json board = Body(backend.Get("/race/getAllUserRecordOnTrack?track=101&offset=0", rina));
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[0]["username"], "sari");
    EXPECT_EQ(board[1], json({{"rank", 2},
                              {"track_name", "Lembah Easy"},
                              {"username", "rina"},
                              {"time", "00:01:07.250"},
                              {"penalty", 5},
                              {"zorvik_points", 182},
                              {"final_points", "01:11.795"}}));
    const json own = Body(backend.Get("/race/getRecordOnTrack?track=101&offset=0", rina));
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0], json({{"rank", 2},
                            {"track", "Lembah Easy"},
                            {"time", "00:01:07.250"},
                            {"penalty", 5},
                            {"zorvik_points", 182},
                            {"final_points", "01:11.795"}}));
    EXPECT_EQ(Body(backend.Get("/race/getFavoriteCar", rina)), json({{"carId", 2}, {"useCount", 1}}));
    EXPECT_EQ(Body(backend.Get("/history/getHistoryPersonal?offset=0", rina)),
              json::array({{{"race_date", "2025-03-05 10:00:00"},
                            {"track_name", "Lembah Easy"},
                            {"time", "00:01:07.250"},
                            {"final_points", "01:11.795"}}}));

    // Chances: three a day, spent to zero.
    EXPECT_EQ(Body(backend.Get("/chance/getChance", rina))["chance"], 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Body(backend.Get("/chance/useChance", rina))["message"], "SUCCESS");
    const Reply spent = backend.Get("/chance/useChance", rina);
    EXPECT_EQ(spent.status, 200);
    EXPECT_EQ(spent.body.find("SUCCESS"), std::string::npos) << spent.body;
    const json chance = Body(backend.Get("/chance/getChance", rina));
    EXPECT_EQ(chance["chance"], 0);
    EXPECT_EQ(chance["last_play"], "2025-03-05 10:00:00");
    const Reply eligible = backend.Get("/chance/isEligible", rina);
    EXPECT_EQ(eligible.body.find("true"), std::string::npos) << eligible.body;
    EXPECT_NE(backend.Get("/chance/isEligible", sari).body.find("true"), std::string::npos);

    // The seeded competition and its periods: the week split over the two competition tracks.
    const json active = Body(backend.Get("/event/getActiveCompetition", rina));
    const int compId = active["id"];
    EXPECT_EQ(active["date_start"], "2025-03-05 00:00:00");
    EXPECT_EQ(active["date_end"], "2025-03-12 00:00:00");
    EXPECT_EQ(Body(backend.Get("/event/getCompetitionById?id=" + std::to_string(compId), rina)), active);
    EXPECT_EQ(Body(backend.Get("/event/getAllCompetitions", rina)), json::array({active}));
    const json periods = Body(backend.Get("/event/period/getTrackPeriod?event=" + std::to_string(compId), rina));
    ASSERT_EQ(periods.size(), 2u);
    EXPECT_EQ(periods[0], json({{"event_id", compId},
                                {"event_name", active["event_name"]},
                                {"track_id", 901},
                                {"track_name", "Arena Satu"},
                                {"start_date", "2025-03-05 00:00:00"},
                                {"end_date", "2025-03-08 12:00:00"}}));
    EXPECT_EQ(periods[1]["track_id"], 902);
    EXPECT_EQ(periods[1]["start_date"], periods[0]["end_date"]);
    EXPECT_EQ(periods[1]["end_date"], active["date_end"]);
    EXPECT_EQ(Body(backend.Get("/event/period/getActiveTrack", rina)), json::array({periods[0]}));
    EXPECT_EQ(Body(backend.Get("/track/competition/getCompAllTracks", rina)),
              json::array({{{"id", 901}, {"city", "Arena Satu"}, {"location", "Sirkuit Satu"}},
                           {{"id", 902}, {"city", "Arena Dua"}, {"location", "Sirkuit Dua"}}}));
    EXPECT_EQ(Body(backend.Get("/track/competition/getCompTrack?id=902", rina))["location"], "Sirkuit Dua");

    // A competition record, its ranking and the competition history.
    auto compForm = RaceForm("901", "00:00:52.645", "120", "1", "5", "00:00:57.345");
    compForm.push_back({"comp_id", std::to_string(compId), "", ""});
    EXPECT_EQ(Body(backend.PostMultipart("/competition/addRecord", compForm, rina)).value("message", ""), "SUCCESS");
    const json compRow = {
        {"rank", 1},    {"track_name", "Arena Satu"}, {"username", "rina"},         {"time", "00:00:52.645"},
        {"penalty", 5}, {"zorvik_points", 120},       {"final_points", "00:57.345"}};
    EXPECT_EQ(Body(backend.Get("/competition/getAllRankByTrackId?track=901&offset=0", rina)), json::array({compRow}));
    EXPECT_EQ(Body(backend.Get("/competition/getAllRankByCompId?comp=" + std::to_string(compId) + "&offset=0", rina)),
              json::array({compRow}));
    const json compHistory = Body(backend.Get("/history/getHistoryComp?offset=0", rina));
    ASSERT_EQ(compHistory.size(), 1u);
    EXPECT_EQ(compHistory[0]["track_name"], "Arena Satu");
    EXPECT_EQ(compHistory[0]["final_points"], "00:57.345");
    EXPECT_EQ(Body(backend.Get("/race/getFavoriteCar", rina))["useCount"], 1);  // one run with each car

    // Everything read above is still there after a restart on the same database.
    const std::vector<std::string> reads = {"/profile/getProfile",
                                            "/profile/checkProfile",
                                            "/playtime/getPlaytime",
                                            "/track/getAllTracks",
                                            "/race/getAllUserRecordOnTrack?track=101&offset=0",
                                            "/race/getRecordOnTrack?track=101&offset=0",
                                            "/race/getFavoriteCar",
                                            "/history/getHistoryPersonal?offset=0",
                                            "/history/getHistoryComp?offset=0",
                                            "/chance/getChance",
                                            "/chance/isEligible",
                                            "/event/getAllCompetitions",
                                            "/event/getActiveCompetition",
                                            "/event/period/getActiveTrack",
                                            "/competition/getAllRankByTrackId?track=901&offset=0"};
    std::vector<std::string> before;
    before.reserve(reads.size());
    for (const auto& path : reads) before.push_back(Body(backend.Get(path, rina)).dump());
    backend.Restart();
    for (std::size_t i = 0; i < reads.size(); ++i) {
        EXPECT_EQ(Body(backend.Get(reads[i], rina)).dump(), before[i]) << reads[i];
    }
}

TEST(PlayerJourney, ChancesComeBackEachDayAndAnEndedCompetitionMakesWayForANewOne) {
    // Tokens that outlive the days this test moves through.
    TestBackend backend(true, [](BackendOptions& options) { options.tokenLifetimeSeconds = std::int64_t{30} * 86400; });
    const std::string token = backend.SignInAndRegister("rina");
    for (int i = 0; i < 3; ++i) backend.Get("/chance/useChance", token);
    EXPECT_EQ(backend.Get("/chance/getChance", token).json["chance"], 0);
    backend.now += 86400;
    EXPECT_EQ(backend.Get("/chance/getChance", token).json["chance"], 3);

    const int first = backend.Get("/event/getActiveCompetition", token).json["id"];
    backend.now += std::int64_t{7} * 86400;
    const json next = backend.Get("/event/getActiveCompetition", token).json;
    EXPECT_NE(next["id"], first);
    EXPECT_EQ(next["date_start"], "2025-03-13 00:00:00");
    EXPECT_EQ(backend.Get("/event/getAllCompetitions", token).json.size(), 2u);
    // The old competition's periods are still listed; only the new one is active.
    const json active = backend.Get("/event/period/getActiveTrack", token).json;
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0]["event_id"], next["id"]);
}

TEST(PlayerJourney, LeaderboardKeepsEachPlayersBestRankedByFinalTime) {
    TestBackend backend;
    struct Run {
        const char* player;
        const char* finalTime;
    };
    // Ties go to the earlier record; a player's slower runs do not appear.
    const Run runs[] = {{"adi", "00:01:10.000"}, {"budi", "00:01:05.000"}, {"citra", "00:01:10.000"},
                        {"adi", "00:01:04.000"}, {"budi", "00:01:20.000"}, {"dewi", "00:00:59.999"},
                        {"eko", "00:01:10.000"}};
    std::map<std::string, std::string> tokens;
    for (const auto& run : runs) {
        auto& token = tokens[run.player];
        if (token.empty()) {
            token = backend.SignInAndRegister(run.player);
            backend.PutMultipart(
                "/profile/update",
                ProfileForm(run.player, run.player, std::string(run.player) + "@example.com", "20", "MALE", "1"),
                token);
        }
        ASSERT_EQ(backend.PostMultipart("/race/addRecord", RunForm("102", run.finalTime, 0, 0, 0), token).status, 200);
    }
    const json board = backend.Get("/race/getAllUserRecordOnTrack?track=102&offset=0", tokens["adi"]).json;
    std::vector<std::pair<std::string, std::string>> order;
    for (const auto& row : board) order.emplace_back(row["username"], row["final_points"]);
    const std::vector<std::pair<std::string, std::string>> expected = {{"dewi", "00:59.999"},
                                                                       {"adi", "01:04.000"},
                                                                       {"budi", "01:05.000"},
                                                                       {"citra", "01:10.000"},
                                                                       {"eko", "01:10.000"}};
    EXPECT_EQ(order, expected);
    for (std::size_t i = 0; i < board.size(); ++i) EXPECT_EQ(board[i]["rank"], i + 1);
    EXPECT_TRUE(backend.Get("/race/getAllUserRecordOnTrack?track=102&offset=5", tokens["adi"]).json.empty());
    EXPECT_TRUE(backend.Get("/race/getAllUserRecordOnTrack?track=101&offset=0", tokens["adi"]).json.empty());

    // Own records: best first, each placed among the other players' bests.
    const json own = backend.Get("/race/getRecordOnTrack?track=102&offset=0", tokens["budi"]).json;
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0]["final_points"], "01:05.000");
    EXPECT_EQ(own[0]["rank"], 3);
    EXPECT_EQ(own[1]["final_points"], "01:20.000");
    EXPECT_EQ(own[1]["rank"], 5);
}

}  // namespace
}  // namespace Zorvik::Backend::Test
