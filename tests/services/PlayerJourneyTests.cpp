// A whole player journey through the process-wide clients against the real local backend, which
// is then restarted on the same database and still has everything.
#include <gtest/gtest.h>

#include <algorithm>

#include "services/Credential.h"
#include "services/account/AccountService.h"
#include "services/chance/ChanceService.h"
#include "services/competition/CompetitionService.h"
#include "services/competition/leaderboard/CompLeaderboardService.h"
#include "services/competition/levelselector/CompLevelSelectorService.h"
#include "services/competition/trackperiod/TrackPeriodService.h"
#include "services/history/HistoryService.h"
#include "services/leaderboard/LeaderboardService.h"
#include "services/levelselector/LevelSelectorService.h"
#include "services/localdata/ServicePersistentLocalData.h"
#include "services/login/LoginService.h"
#include "services/profile/ProfileService.h"
#include "tests/services/RunRecordForms.h"
#include "tests/services/ServiceTestSupport.h"

namespace Zorvik::Services {
namespace {

using Competition::CompetitionService;
using Competition::Leaderboard::CompLeaderboardService;
using Competition::LevelSelector::CompLevelSelectorService;
using Competition::TrackPeriod::TrackPeriodService;
using Leaderboard::LeaderboardService;
using ::Service::LocalData::ServicePersistentLocalData;
using Testing::CompetitionRun;
using Testing::QuickRun;

// The credential and the saved player data are process-wide, so the destructor clears them and the
// next test starts signed out. The backend is shared by the whole program and keeps its data
// between tests, while the runtime and its logs are new for each test.
class PlayerJourneyTest : public ::testing::Test {
protected:
    ~PlayerJourneyTest() override {
        Credential::Clear();
        ServicePersistentLocalData::ClearData();
    }
    template <class T>
    T Await(Engine::Task<T> task) {
        return Testing::Await(runtime, std::move(task));
    }
    // Signs the player in as the login screen does: a fresh ID token made current, then the
    // server login. Gives the server's user id.
    int SignIn(const std::string& player, std::string& token) {
        // The token is handed back through the parameter because the journey later searches the
        // logs for it.
        token = backend.SignIn(runtime, player);
        EXPECT_FALSE(token.empty());
        EXPECT_TRUE(Credential::New(token, "").Ok());
        // The checks in this helper are EXPECT because gtest's ASSERT macros cannot be used in a
        // function that returns a value. A login without a record therefore falls through to the
        // user id 0 below.
        const auto login = Await(Login::LoginService::Instance().Login(token));
        EXPECT_EQ(login.status, 200);
        EXPECT_TRUE(login.record && !login.record->errorMessage);
        return login.record ? login.record->user_id : 0;
    }
    // Status 200 alone does not mean success: an incomplete profile and a spent chance are also
    // answered with 200, and only isSuccess tells them apart.
    static bool Succeeded(const ServiceResult<BaseResponse>& r) {
        return r.status == 200 && r.record && r.record->isSuccess && !r.record->errorMessage;
    }

    Testing::LocalBackend& backend = Testing::LocalBackend::Get();
    Engine::Testing::TestRuntime runtime;
};

// The steps build on each other and their order matters: the rival's run must exist before the
// board is read, and the user, track and competition ids found on the way feed later calls. The
// clients are process-wide, so the credential made current last decides which player a call acts
// for.
TEST_F(PlayerJourneyTest, RegisterPlayRaceCompeteAndKeepItAllOverARestart) {
    // The account client is created without the header: made before the first sign-in, it takes
    // each new credential over.
    auto& account = Account::AccountService::Instance();

    // A rival posts a faster run first.
    std::string rivalToken;
    SignIn("budi", rivalToken);
    ASSERT_TRUE(Succeeded(
        Await(Profile::ProfileService::Instance().UpdateProfile({"Budi", "budi", "budi@example.com", 30, "male", 1}))));
    // The form carries user id 0, yet the board below lists this run under budi. Its 58.000 s
    // beats the 62.345 s posted later, which fixes the ranks.
    ASSERT_TRUE(Succeeded(Await(LeaderboardService::Instance().AddRecord(QuickRun(0, 101, "00:00:58.000", 90, 0, 0)))));

    std::string token;
    // From here on the same client instances act for rina, because SignIn replaces the rival's
    // credential.
    const int userId = SignIn("rina", token);
    EXPECT_GT(userId, 0);
    auto& profile = Profile::ProfileService::Instance();

    // Registration form.
    const auto incomplete = Await(profile.CheckProfile());
    // The request itself is fine, so the status is 200. That the profile still lacks its data
    // shows only in the record.
    EXPECT_EQ(incomplete.status, 200);
    EXPECT_FALSE(incomplete.record->isSuccess);
    ASSERT_TRUE(Succeeded(Await(profile.UpdateProfile({"Rina", "rina", "rina@example.com", 25, "female", 1}))));
    // A successful update also saves the user name locally, with no separate call here.
    EXPECT_EQ(ServicePersistentLocalData::GetUserName().Value(), "rina");
    EXPECT_TRUE(Succeeded(Await(profile.CheckProfile())));
    const auto me = Await(profile.GetProfile());
    ASSERT_EQ(me.status, 200);
    ASSERT_TRUE(me.record);
    EXPECT_EQ(me.record->user_id, userId);
    EXPECT_EQ(me.record->name, "Rina");
    EXPECT_EQ(me.record->username, "rina");
    EXPECT_EQ(me.record->email, "rina@example.com");
    EXPECT_EQ(me.record->age, 25);
    // The form sent "female", and the backend answers in capitals.
    EXPECT_EQ(me.record->gender, "FEMALE");
    EXPECT_TRUE(me.record->user_policy_accept);
    EXPECT_TRUE(me.record->firebase_uid && !me.record->firebase_uid->empty());
    EXPECT_FALSE(me.record->errorMessage.has_value());

    // Play time: read, add the run, read again.
    const auto before = Await(profile.GetPlayTime());
    ASSERT_EQ(before.status, 200);
    EXPECT_EQ(before.record->userId, userId);
    // A new player starts at zero, so the total after the update must equal the one run added,
    // 00:01:07.250.
    EXPECT_EQ(before.record->total_playtime, "00:00:00.000");
    ASSERT_TRUE(Succeeded(Await(profile.UpdatePlaytime("00:01:07.250", "2025-03-05 10:05:00"))));
    const auto after = Await(profile.GetPlayTime());
    EXPECT_EQ(after.record->total_playtime, "00:01:07.250");
    EXPECT_EQ(after.record->last_play, "2025-03-05 10:05:00");

    // The track list is the game's quick-mode stages.
    const auto tracks = Await(LevelSelector::LevelSelectorService::Instance().GetAllTracks());
    ASSERT_EQ(tracks.status, 200);
    ASSERT_TRUE(tracks.record && tracks.record->trackItems);
    const auto& trackItems = *tracks.record->trackItems;
    // Stage 101 is looked up by id because its place in the list is not fixed. Its city is used
    // again below to build the expected track label.
    const auto stage101 = std::find_if(trackItems.begin(), trackItems.end(), [](const auto& t) { return t.id == 101; });
    ASSERT_NE(stage101, trackItems.end());
    EXPECT_EQ(stage101->difficulty_level, 1);
    EXPECT_TRUE(stage101->city && !stage101->city->empty());
    ASSERT_TRUE(stage101->time_unlocked_requirement);
    EXPECT_EQ(stage101->time_unlocked_requirement->size(), 8u);  // hh:mm:ss
    // Ids 901 to 907, both ends included, must not show up among the quick-mode stages.
    EXPECT_TRUE(
        std::none_of(trackItems.begin(), trackItems.end(), [](const auto& t) { return t.id >= 901 && t.id <= 907; }));

    // A race record and its place behind the rival.
    auto& race = LeaderboardService::Instance();
    // The values come back one by one in later checks: 182 as drift score, 2 as the favourite car
    // and 5 as the penalty.
    ASSERT_TRUE(Succeeded(Await(race.AddRecord(QuickRun(userId, 101, "00:01:02.345", 182, 2, 5)))));
    const auto board = Await(race.GetAllUserRecordOnTrack(101, 0));
    ASSERT_EQ(board.status, 200);
    ASSERT_TRUE(board.record && board.record->userRecordOnTrackItems);
    const auto& rows = *board.record->userRecordOnTrackItems;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].rank, 1);
    EXPECT_EQ(rows[0].username, "budi");
    EXPECT_EQ(rows[1].rank, 2);
    EXPECT_EQ(rows[1].username, "rina");
    // The final time is answered without its hours, so the posted 00:01:02.345 comes back as
    // 01:02.345.
    EXPECT_EQ(rows[1].final_points, "01:02.345");
    // In numbers: 62.345 - 5 = 57.345, and 182 / 400 = 0.455, which together give 57.800.
    EXPECT_EQ(rows[1].time, "00:00:57.800");  // 62.345 s less 5 s of hits, plus 182 / 400 s
    EXPECT_EQ(rows[1].penalty, 5);
    EXPECT_EQ(rows[1].driftScore, 182);
    // The label is the city followed by the difficulty name, and level 1 reads as Easy.
    EXPECT_EQ(rows[1].track, stage101->city.value_or("") + " Easy");
    const auto own = Await(race.GetRecordOnTrack(101, 0));
    ASSERT_TRUE(own.record && own.record->recordOnTrackItems);
    ASSERT_EQ(own.record->recordOnTrackItems->size(), 1u);
    // The list holds only the player's own run, but its rank still counts the rival: 2, not 1.
    EXPECT_EQ(own.record->recordOnTrackItems->at(0).rank, 2);
    EXPECT_EQ(own.record->recordOnTrackItems->at(0).final_points, "01:02.345");
    EXPECT_EQ(own.record->recordOnTrackItems->at(0).driftScore, 182);
    const auto car = Await(race.GetFavoriteCar());
    EXPECT_EQ(car.record->carId, 2);
    EXPECT_EQ(car.record->useCount, 1);

    // The rival's run is on the same track, so a single entry shows that the history is limited to
    // the signed-in player.
    const auto personal = Await(History::HistoryService::Instance().GetHistoryPersonal(0));
    ASSERT_TRUE(personal.record && personal.record->historyItems);
    ASSERT_EQ(personal.record->historyItems->size(), 1u);
    EXPECT_EQ(personal.record->historyItems->at(0).final_points, "01:02.345");
    EXPECT_EQ(personal.record->historyItems->at(0).track_name, rows[1].track);
    EXPECT_TRUE(personal.record->historyItems->at(0).race_date.has_value());

    // Chances spent to zero.
    auto& chance = Chance::ChanceService::Instance();
    const auto granted = Await(chance.GetChance());
    ASSERT_EQ(granted.status, 200);
    // The number of chances is read from the backend instead of being assumed, so the loop below
    // spends exactly what was granted.
    const int chances = granted.record->chance;
    EXPECT_GT(chances, 0);
    EXPECT_TRUE(Succeeded(Await(chance.IsEligible())));
    for (int i = 0; i < chances; ++i) EXPECT_TRUE(Succeeded(Await(chance.UseChance()))) << i;
    // One use more than granted is refused in the record, still with status 200, and the count
    // stays at 0 rather than going below it.
    const auto refused = Await(chance.UseChance());
    EXPECT_EQ(refused.status, 200);
    EXPECT_FALSE(refused.record->isSuccess);
    EXPECT_EQ(Await(chance.GetChance()).record->chance, 0);
    EXPECT_FALSE(Await(chance.IsEligible()).record->isSuccess);

    // The active competition, its periods and tracks, and a competition record.
    const auto active = Await(CompetitionService::Instance().GetActiveCompetition());
    ASSERT_EQ(active.status, 200);
    ASSERT_TRUE(active.record && !active.record->errorMessage);
    // The id of the active competition is whatever the backend reports, and all competition steps
    // below use it.
    const int compId = active.record->id;
    EXPECT_GT(compId, 0);
    const auto byId = Await(CompetitionService::Instance().GetCompetitionById(compId));
    EXPECT_EQ(byId.record->event_name, active.record->event_name);
    const auto all = Await(CompetitionService::Instance().GetAllCompetitions());
    ASSERT_TRUE(all.record && all.record->competitionItems);
    EXPECT_TRUE(std::any_of(all.record->competitionItems->begin(), all.record->competitionItems->end(),
                            [&](const auto& c) { return c.id == compId; }));

    const auto periods = Await(TrackPeriodService::Instance().GetTrackPeriod(compId));
    ASSERT_TRUE(periods.record && periods.record->trackPeriodItems);
    const auto compTracks = Await(CompLevelSelectorService::Instance().GetCompAllTracks());
    ASSERT_TRUE(compTracks.record && compTracks.record->competitionTrackItems);
    // Both lists are walked with one index, so they must be equally long before the loop starts.
    ASSERT_EQ(periods.record->trackPeriodItems->size(), compTracks.record->competitionTrackItems->size());
    for (std::size_t i = 0; i < periods.record->trackPeriodItems->size(); ++i) {
        const auto& period = periods.record->trackPeriodItems->at(i);
        EXPECT_EQ(period.event_id, compId);
        EXPECT_EQ(period.track_id, compTracks.record->competitionTrackItems->at(i).id);
        if (i > 0) {
            // Each period starts exactly when the one before ends. Together with the two checks
            // after the loop, this proves that the periods cover the whole competition without gap
            // or overlap: with three periods, the first opens on date_start, the two joins match,
            // and the third closes on date_end.
            EXPECT_EQ(period.start_date, periods.record->trackPeriodItems->at(i - 1).end_date);
        }
    }
    EXPECT_EQ(periods.record->trackPeriodItems->front().start_date, active.record->date_start);
    EXPECT_EQ(periods.record->trackPeriodItems->back().end_date, active.record->date_end);
    const auto running = Await(TrackPeriodService::Instance().GetActiveTrackPeriod());
    ASSERT_TRUE(running.record && running.record->trackPeriodItems);
    // The answer is searched by event id, so a running period of another competition would not be
    // taken by mistake.
    const auto current =
        std::find_if(running.record->trackPeriodItems->begin(), running.record->trackPeriodItems->end(),
                     [&](const auto& p) { return p.event_id == compId; });
    ASSERT_NE(current, running.record->trackPeriodItems->end());
    // The track comes from the period that is running now, since which one that is depends on the
    // day the test runs.
    const int compTrack = current->track_id;
    const auto compTrackRead = Await(CompLevelSelectorService::Instance().GetCompTrack(compTrack));
    EXPECT_EQ(compTrackRead.record->id, compTrack);

    auto& ranks = CompLeaderboardService::Instance();
    ASSERT_TRUE(
        Succeeded(Await(ranks.AddRecord(CompetitionRun(userId, compTrack, compId, "00:00:57.345", 120, 1, 5)))));
    const auto trackRanks = Await(ranks.GetAllRankByTrackId(compTrack, 0));
    ASSERT_TRUE(trackRanks.record && trackRanks.record->userRecordOnCompetitionItems);
    // The rival posted no competition run, so rina stands alone here and has rank 1.
    ASSERT_EQ(trackRanks.record->userRecordOnCompetitionItems->size(), 1u);
    const auto compRow = trackRanks.record->userRecordOnCompetitionItems->at(0);
    EXPECT_EQ(compRow.rank, 1);
    EXPECT_EQ(compRow.username, "rina");
    EXPECT_EQ(compRow.final_points, "00:57.345");
    EXPECT_EQ(compRow.driftScore, 120);
    const auto compRanks = Await(ranks.GetAllRankByCompId(compId, 0));
    ASSERT_TRUE(compRanks.record && compRanks.record->userRecordOnCompetitionItems);
    EXPECT_EQ(compRanks.record->userRecordOnCompetitionItems->size(), 1u);
    const auto compHistory = Await(History::HistoryService::Instance().GetHistoryCompetition(0));
    ASSERT_TRUE(compHistory.record && compHistory.record->historyItems);
    // The competition history holds just the competition run. The quick run on stage 101 is not
    // mixed into it.
    ASSERT_EQ(compHistory.record->historyItems->size(), 1u);
    EXPECT_EQ(compHistory.record->historyItems->at(0).final_points, "00:57.345");

    // The other login-area and account operations are answered.
    const auto device = Await(Login::LoginService::Instance().Device());
    EXPECT_EQ(device.status, 200) << device.record->message.value_or("");
    EXPECT_EQ(device.record->message, "UserID:0 LoginService.Device {\"message\":\"SUCCESS\",\"response_code\":1}");
    const auto push = Await(Login::LoginService::Instance().SendFirebaseFcmToken("push-token"));
    EXPECT_EQ(push.status, 200);
    EXPECT_EQ(push.record->message,
              "UserID:0 LoginService.FirebaseFcmToken {\"message\":\"SUCCESS\",\"response_code\":1}");
    // The arguments are made-up values, so the test asks only for an answer with a message and
    // does not check whether the login was accepted.
    const auto gameCenter = Await(
        Login::LoginService::Instance().Login(Login::LoginService::GameCenterAuth("p", "b", "n", "u", "s", "x", 1)));
    EXPECT_EQ(gameCenter.status, 200);
    EXPECT_TRUE(gameCenter.record && gameCenter.record->message);
    // This client was fetched before anyone signed in, so a 200 here shows that it picked up the
    // credential made current afterwards.
    EXPECT_EQ(Await(account.GetAccountInfo(userId)).status, 200);

    // The same database after a restart.
    backend.Restart();
    EXPECT_EQ(Await(profile.GetProfile()).record->username, "rina");
    EXPECT_EQ(Await(profile.GetPlayTime()).record->total_playtime, "00:01:07.250");
    const auto boardAgain = Await(race.GetAllUserRecordOnTrack(101, 0));
    ASSERT_TRUE(boardAgain.record && boardAgain.record->userRecordOnTrackItems);
    ASSERT_EQ(boardAgain.record->userRecordOnTrackItems->size(), 2u);
    EXPECT_EQ(boardAgain.record->userRecordOnTrackItems->at(1).username, "rina");
    EXPECT_EQ(boardAgain.record->userRecordOnTrackItems->at(1).final_points, "01:02.345");
    EXPECT_EQ(Await(History::HistoryService::Instance().GetHistoryPersonal(0)).record->historyItems->size(), 1u);
    // The spent chances are stored too: a restart must not hand out new ones.
    EXPECT_EQ(Await(chance.GetChance()).record->chance, 0);
    EXPECT_EQ(Await(CompetitionService::Instance().GetActiveCompetition()).record->id, compId);
    const auto ranksAgain = Await(ranks.GetAllRankByTrackId(compTrack, 0));
    ASSERT_TRUE(ranksAgain.record && ranksAgain.record->userRecordOnCompetitionItems);
    ASSERT_EQ(ranksAgain.record->userRecordOnCompetitionItems->size(), 1u);
    EXPECT_EQ(ranksAgain.record->userRecordOnCompetitionItems->at(0).final_points, "00:57.345");
    EXPECT_EQ(Await(History::HistoryService::Instance().GetHistoryCompetition(0)).record->historyItems->size(), 1u);

    // Neither the client's log nor the server's lines hold a token or the e-mail address.
    EXPECT_FALSE(runtime.Logs().Contains(token));
    EXPECT_FALSE(runtime.Logs().Contains(rivalToken));
    EXPECT_FALSE(runtime.Logs().Contains("@example.com")) << runtime.Logs().Text();
    // Process() is now the one started by the restart, so these are its lines for the requests
    // made since then. Lines() gives a copy, which the reader thread cannot change during the
    // loop.
    for (const std::string& line : backend.Process().Lines()) EXPECT_EQ(line.find(token), std::string::npos) << line;
}

// The clients here are built for this test alone, and no one signs in. The first request relies on
// the credential being empty, which the fixture's destructor ensures after each test.
TEST_F(PlayerJourneyTest, RequestsWithoutAGoodTokenAre401WithNoRecord) {
    // No credential at all: the backend answers its malformed-token marker.
    Chance::ChanceService fresh(backend.Base());
    const auto noToken = Await(fresh.GetChance());
    EXPECT_EQ(noToken.status, 401);
    // A 401 leaves the record empty, so a caller must look at the status or the optional before
    // reading any field.
    EXPECT_FALSE(noToken.record.has_value());
    Credential::Make("not-a-token", "");
    const auto badToken = Await(fresh.UseChance());
    EXPECT_EQ(badToken.status, 401);
    EXPECT_FALSE(badToken.record.has_value());
    Login::LoginService login(backend.Base());
    // Login is given the bad token directly as its argument, so this checks the login request
    // itself and not just a call made under a bad credential.
    const auto badLogin = Await(login.Login("not-a-token"));
    EXPECT_EQ(badLogin.status, 401);
    EXPECT_FALSE(badLogin.record.has_value());
}

}  // namespace
}  // namespace Zorvik::Services
