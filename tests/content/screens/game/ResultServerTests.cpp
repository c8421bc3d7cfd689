// The result screen's server traffic against the real local backend (in this process, with its
// request log): the play-time read, its update and the record post, in this order, for a quick
// run driven in the real scene and for a competition run.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/identity/BackendIdentity.h"
#include "engine/net/HttpTransfers.h"
#include "engine/ui/Text.h"
#include "facade/SessionData.h"
#include "screens/game/GameTexts.h"
#include "screens/game/PostResultUIManager.h"
#include "screens/game/ResultUIManager.h"
#include "services/Credential.h"
#include "services/localdata/ServicePersistentLocalData.h"
#include "tests/screens/game/GameSceneFixture.h"
#include "tests/tools/backend/LoggedBackend.h"

namespace Zorvik::ScreenTests {
namespace {

using Menu::ResultUIManager;
using ::Service::LocalData::ServicePersistentLocalData;

// The function-local static is built on the first call and lives until the process ends, so the
// tests here share one backend with one request log. That log already holds earlier requests when
// a test begins, which is why the tests remember its size and look only at what follows.
Zorvik::Backend::Test::LoggedBackend& TheBackend() {
    static Zorvik::Backend::Test::LoggedBackend backend("result", [](Zorvik::Backend::BackendOptions& options) {
        options.stagesFolder = (std::filesystem::path(ZORVIK_SOURCE_DIR) / "assets/data/Stage").string();
    });
    return backend;
}

// Signs a player in against the shared backend before each test body runs, so the tests can call
// SessionData directly. The scene itself is not loaded here: each test calls Load() when its own
// setup needs it.
class ResultServer : public GameSceneFixture {
protected:
    // The order matters: the addresses are configured first because the login URL is read from
    // them, then local data is cleared so that no earlier sign-in is left. The platform sign-in
    // yields an auth code, the code is exchanged for a token, and the token is stored as the
    // credential before Login uses it. The steps use EXPECT because a fatal ASSERT cannot return
    // from a constructor.
    ResultServer() : backend(TheBackend()) {
        // The service clients keep the first address of the process: this program only has this one.
        Services::ServiceConnections::Configure(
            {"127.0.0.1", backend.Server().Port(), backend.Server().GameCenterPort()});
        ServicePersistentLocalData::ClearData();
        const std::string address = Services::ServiceConnections::Current().LoginServiceUrl;
        SessionData::SetAuthService(std::make_shared<Engine::Identity::BackendAuthService>(address));
        Engine::Identity::BackendSignInPlatform platform(address, "budi");
        EXPECT_TRUE(Await(platform.Authenticate()));
        const std::string code = Await(platform.RequestServerAuthCode());
        EXPECT_TRUE(ServicePersistentLocalData::SetUserAuth(code).Ok());
        const std::string token =
            Await(SessionData::AuthenticateAccount(Services::Login::AccountType::GooglePlay, code));
        EXPECT_TRUE(Services::Credential::New(token, "").Ok());
        EXPECT_TRUE(Await(SessionData::Login(token)).has_value());
    }
    // Undoes the process-wide state set by the constructor: the auth service, the credential and
    // the local data outlive the fixture object, so the next test would otherwise inherit them.
    ~ResultServer() override {
        SessionData::SetAuthService(nullptr);
        Services::Credential::Clear();
        ServicePersistentLocalData::ClearData();
    }

    // One frame of a test that talks to the server: transfers are pumped by hand before the step,
    // so a reply that has arrived can be acted on in the same frame. Plain stepping would not pump
    // them here.
    void PumpFrame() {
        driver.rt->Module<Engine::Net::HttpTransfers>().Pump(std::chrono::milliseconds(1));
        driver.rt.Step(kFrame);
    }
    // Runs frames until the task completes, since its reply arrives through PumpFrame. The limit
    // of 3000 frames turns a request that never finishes into a failed expectation instead of a
    // hang.
    template <class T>
    T Await(Engine::Task<T> task) {
        for (int i = 0; i < 3000 && !task.IsCompleted(); ++i) PumpFrame();
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
    // The requests after start, without their status, e.g. "GET /playtime/getPlaytime 200".
    std::vector<std::string> Since(std::size_t start) {
        // Taken once into a local so that both iterators belong to the same vector. The start
        // index must be a size read earlier from this log, never one beyond its end.
        const auto log = backend.Log();
        return {log.begin() + static_cast<std::ptrdiff_t>(start), log.end()};
    }
    // Sends a request of its own, so it adds a line to the log: call it outside the stretch of
    // traffic being counted. A missing or unparsable total gives MinValue rather than a plausible
    // zero.
    Engine::TimeSpan PlayTime() {
        const auto response = Await(SessionData::GetPlayTime());
        EXPECT_TRUE(response && response->total_playtime);
        return Engine::TimeSpan::Parse(response && response->total_playtime ? *response->total_playtime : "")
            .value_or(Engine::TimeSpan::MinValue());
    }

    Zorvik::Backend::Test::LoggedBackend& backend;
};

TEST_F(ResultServer, AQuickRunReadsAndUpdatesThePlayTimeThenPostsItsRecordAndOnlyThenOffersNext) {
    Load();
    // A stray id in the preferences: the record still goes to the player of the bearer token.
    ASSERT_TRUE(driver.rt->Prefs().SetInt("user_id", 999).Ok());
    // Read before the start index is taken, so this request is not counted among the three of the
    // result screen.
    const Engine::TimeSpan before = PlayTime();
    PlayUntilRunning();
    // Longer than the course could be driven at top speed: the backend refuses shorter runs.
    for (int i = 0; i < 300; ++i) PumpFrame();
    // These five seconds come back as the penalty of 5 in the stored record, while the play time
    // is expected to grow only by the raw time.
    run->AddTime(5.0f);
    const std::size_t start = backend.Log().size();
    Finish();
    // Both spans are kept for comparison with what the server stored. Ticks are 100 ns, so the
    // later division by 10'000 gives whole milliseconds and drops the rest: 12,345,678 ticks
    // become 1234 ms.
    const Engine::TimeSpan raw = run->TimeSystemSpan();
    const Engine::TimeSpan final = run->FinalTimeSpan();
    for (int i = 0; i < 40; ++i) PumpFrame();
    ASSERT_EQ(Path(), "result");
    ResultUIManager* result = ResultUIManager::Instance();
    // Latches to true if the next button is active in a frame where the record post is not yet the
    // last logged request. Checking every frame catches a button that shows too early, which a
    // check after the loop would miss.
    bool nextBeforePost = false;
    for (int i = 0; i < 3000 && result->State() == ResultUIManager::PostState::Posting; ++i) {
        const auto log = Since(start);
        const bool posted = !log.empty() && log.back().find("/race/addRecord 200") != std::string::npos;
        nextBeforePost = nextBeforePost || (result->nextBtn->Active() && !posted);
        PumpFrame();
    }
    EXPECT_EQ(result->State(), ResultUIManager::PostState::Posted);
    EXPECT_FALSE(nextBeforePost);
    EXPECT_TRUE(result->nextBtn->Active());
    EXPECT_EQ(result->statusTxt->GetText(), "");
    const std::vector<std::string> traffic = Since(start);
    // Fatal, because the lines below index the three entries; the message prints the whole traffic
    // when the count is off.
    ASSERT_EQ(traffic.size(), 3u) << ::testing::PrintToString(traffic);
    EXPECT_EQ(traffic[0], "GET /playtime/getPlaytime 200");
    EXPECT_EQ(traffic[1], "PUT /playtime/updatePlaytime 200");
    EXPECT_EQ(traffic[2], "POST /race/addRecord 200");

    // The play time grew by the raw driving time (the server keeps milliseconds).
    EXPECT_EQ((PlayTime() - before).TotalMilliseconds(), static_cast<double>(raw.Ticks() / 10'000));
    const auto mine = Await(SessionData::GetRecordOnTrack(101));
    ASSERT_TRUE(mine && mine->recordOnTrackItems);
    ASSERT_EQ(mine->recordOnTrackItems->size(), 1u);
    const auto& record = mine->recordOnTrackItems->front();
    EXPECT_EQ(record.penalty, 5);
    EXPECT_EQ(record.driftScore, 0);
    EXPECT_EQ(record.final_points.value_or(""), final.ToString("mm\\:ss\\.fff"));

    // Next, then the post-result screen; nothing more goes to the server.
    const std::size_t checked = backend.Log().size();
    // The press only counts once the screen accepts input, so the test waits for that instead of
    // assuming a number of frames.
    for (int i = 0; i < 40 && !result->TakesInput(); ++i) PumpFrame();  // the fade in, on real time
    EXPECT_TRUE(result->TakesInput());
    Press(result->nextBtn.Get());
    for (int i = 0; i < 40; ++i) PumpFrame();
    EXPECT_EQ(Path(), "postresult");
    EXPECT_EQ(Since(checked).size(), 0u);
}

TEST_F(ResultServer, ACompetitionRunPostsTheCompetitionFormFromThePreferences) {
    const auto periods = Await(SessionData::GetActiveTrackPeriod());
    ASSERT_TRUE(periods && periods->trackPeriodItems && !periods->trackPeriodItems->empty());
    // A reference into the response, so periods has to stay alive to the end of the test.
    const auto& period = periods->trackPeriodItems->front();
    Load();
    auto& prefs = driver.rt->Prefs();
    // The mode value 1 makes the screen post to the competition route; the event, track and name
    // below have to be in the preferences before the screen is shown.
    ASSERT_TRUE(prefs.SetInt("GameModeNow", 1).Ok());
    ASSERT_TRUE(prefs.SetInt("CompetitionNow", period.event_id).Ok());
    ASSERT_TRUE(prefs.SetInt("CompetitionLevelNow", period.track_id).Ok());
    ASSERT_TRUE(prefs.SetString("LevelNameNow", period.track_name.value_or("")).Ok());
    // Taken before Show, because showing the screen is what starts the traffic.
    const std::size_t start = backend.Log().size();
    // The values are chosen for their formatting: 124.449 s is 2 min 4.449 s and shows as
    // "02:04:449", MaxValue stands for no best time, 219.5 rounds up to "220", and 65 s of penalty
    // shows as "1:05".
    Quillfen::Menu::MenuManager::Show("result", {Engine::TimeSpan::FromSeconds(124.449), Engine::TimeSpan::MaxValue(),
                                                 true, 219.5f, 65.0f, Engine::TimeSpan::FromSeconds(59.999)});
    ResultUIManager* result = ResultUIManager::Instance();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->headerText->GetText(), "Hasil Kompetisi");
    EXPECT_EQ(result->trackNameTxt->GetText(), period.track_name.value_or(""));
    EXPECT_EQ(result->yourTimeTxt->GetText(), "02:04:449");
    EXPECT_EQ(result->bestTimeTxt->GetText(), "No Best Time Yet");
    EXPECT_EQ(result->totalDriftTimeTxt->GetText(), "220");
    EXPECT_EQ(result->penaltyTimeTxt->GetText(), "1:05");
    for (int i = 0; i < 3000 && result->State() == ResultUIManager::PostState::Posting; ++i) PumpFrame();
    EXPECT_EQ(result->State(), ResultUIManager::PostState::Posted);
    const std::vector<std::string> traffic = Since(start);
    ASSERT_EQ(traffic.size(), 3u) << ::testing::PrintToString(traffic);
    EXPECT_EQ(traffic[2], "POST /competition/addRecord 200");
    const auto ranks = Await(SessionData::GetAllRankByTrackId(period.track_id));
    ASSERT_TRUE(ranks && ranks->userRecordOnCompetitionItems);
    ASSERT_EQ(ranks->userRecordOnCompetitionItems->size(), 1u);
    const auto& row = ranks->userRecordOnCompetitionItems->front();
    // The stored score is the rounded 220, the same number the label showed, not the 219.5 passed
    // in.
    EXPECT_EQ(row.driftScore, 220);
    EXPECT_EQ(row.penalty, 65);
    // The last span passed to Show arrives as the time, whereas final_points carries the first
    // one, 124.449 s.
    EXPECT_EQ(row.time.value_or(""), "00:00:59.999");
    EXPECT_EQ(row.final_points.value_or(""), "02:04.449");

    // The post-result screen of a competition offers neither another track nor a restart.
    for (int i = 0; i < 40 && !result->TakesInput(); ++i) PumpFrame();
    Press(result->nextBtn.Get());
    for (int i = 0; i < 40; ++i) PumpFrame();
    ASSERT_EQ(Path(), "postresult");
    auto* post = Find<Menu::PostResultUIManager>();
    EXPECT_EQ(post->gameModeText->GetText(), "KOMPETISI");
    EXPECT_FALSE(post->restartBtn->gameObject().ActiveSelf());
    EXPECT_FALSE(post->trackSelectionBtn->gameObject().ActiveSelf());
    EXPECT_TRUE(post->lobbyBtn->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace Zorvik::ScreenTests
