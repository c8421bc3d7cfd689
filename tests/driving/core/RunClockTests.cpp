// The run controller's clock, penalties and bonuses, stage music and what a finish stores.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "driving/core/IStageMusic.h"
#include "localdata/stage/StageData.h"
#include "localdata/stage/StageIdUtil.h"
#include "tests/driving/core/RunScene.h"

namespace Zorvik::Testing {
namespace {

using Core::GameManager;
using Engine::TimeSpan;
using LocalData::PersistentLocalData;

// Stands in for the audio player, which is not part of these tests: it keeps the requests.
class MusicLog : public Core::IStageMusic {
public:
    // Requests are kept as short texts in call order, such as "stop BGM.Stage_02"; volume changes
    // go to a list of their own so that a fade does not crowd out that order.
    void SetCurrentBGMName(std::string name) override { calls.push_back("name " + name); }
    void StopBGM(std::string_view name) override { calls.push_back("stop " + std::string(name)); }
    void PlayStageBGM() override { calls.push_back("play"); }
    void SetBGMVolume(std::string_view name, float multiplier) override {
        volumes.emplace_back(std::string(name), multiplier);
    }
    std::vector<std::string> calls;
    std::vector<std::pair<std::string, float>> volumes;
};

class RunClock : public RunScene {
protected:
    void SetUp() override {
        RunScene::SetUp();
        Load();
        run().TimeUpdate.Subscribe([this](TimeSpan t) { updates.push_back(t); });
        run().PenaltyHit.Subscribe([this](float s) { penalties.push_back(s); });
        run().TimeChange.Subscribe([this](float s) { changes.push_back(s); });
    }
    void ClearEvents() {
        updates.clear();
        penalties.clear();
        changes.clear();
    }

    std::vector<TimeSpan> updates;
    std::vector<float> penalties;
    std::vector<float> changes;
};

TEST_F(RunClock, RunsOnScaledTimeOnlyWhileMoving) {
    // The glide has not been ended yet, so the opening stays put and the clock has to stand still
    // through these eight frames.
    Seconds(2.0f, 0.25f);
    EXPECT_EQ(run().TimeSystem(), 0.0f) << "no clock before the lights have run";
    OpenRun();
    // Later checks use the difference from this value, so they hold whatever the clock shows once
    // the run is open. Steps of 0.25 s are exact in binary: 8 x 0.25 adds 2.0 without rounding.
    const float atStart = run().TimeSystem();
    Frames(8, 0.25f);
    EXPECT_FLOAT_EQ(run().TimeSystem() - atStart, 2.0f);
    EXPECT_FLOAT_EQ(run().FinalTime(), run().TimeSystem());
    Engine::Time::SetTimeScale(0.0f);
    Frames(8, 0.25f);
    EXPECT_FLOAT_EQ(run().TimeSystem() - atStart, 2.0f);
    Engine::Time::SetTimeScale(1.0f);
    // The time scale is back at 1, so it is the stopped clock alone that holds the time here.
    run().DisableTimeMove();
    Frames(8, 0.25f);
    EXPECT_FLOAT_EQ(run().TimeSystem() - atStart, 2.0f);
}

TEST_F(RunClock, PenaltiesAndBonusesChangeTheFinalTimeOnlyWhileTheClockRuns) {
    run().AddTime(5.0f);
    EXPECT_TRUE(penalties.empty() && changes.empty() && updates.empty()) << "before the start";
    OpenRun();
    ClearEvents();
    const TimeSpan shown = run().FinalTimeSpan();
    run().AddTime(5.0f);
    run().AddTime(-0.5f);
    // A positive amount raises both PenaltyHit and TimeChange, a negative one TimeChange alone.
    // Together they move the final time away from the driven time by 5 - 0.5 = 4.5 s.
    EXPECT_EQ(penalties, std::vector<float>{5.0f});
    EXPECT_EQ(changes, (std::vector<float>{5.0f, -0.5f}));
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[0], shown) << "listeners see the change with the next clock step";
    EXPECT_FLOAT_EQ(run().FinalTime() - run().TimeSystem(), 4.5f);
    Step();
    EXPECT_NEAR(updates.back().TotalSeconds(), run().TimeSystem() + 4.5, 1e-4);

    run().DisableTimeMove();  // paused
    ClearEvents();
    run().AddTime(5.0f);
    EXPECT_TRUE(penalties.empty() && changes.empty() && updates.empty());
}

TEST_F(RunClock, ResetPutsTheClockBackAndStopsIt) {
    OpenRun();
    Seconds(1.0f);
    run().AddTime(5.0f);
    // Time is frozen as in a pause, and the reset has to bring the scale back to 1. Clearing the
    // lists next makes updates.front() the first event of the reset itself.
    Engine::Time::SetTimeScale(0.0f);
    ClearEvents();
    hub().ResetGame();
    EXPECT_EQ(run().TimeSystem(), 0.0f);
    EXPECT_EQ(run().FinalTime(), 0.0f);
    EXPECT_EQ(run().FinalTimeSpan(), TimeSpan::Zero());
    ASSERT_FALSE(updates.empty());
    EXPECT_EQ(updates.front(), TimeSpan::Zero());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(run().IsTimeMoving());
    EXPECT_FALSE(car()->IsMovable());
}

struct StageNumberCase {
    int mode;  // "GameModeNow"
    int stage;
    const char* music;
};

class StageMusicName : public RunScene, public ::testing::WithParamInterface<StageNumberCase> {};

TEST_P(StageMusicName, FollowsTheStageNumberOfTheMode) {
    (void)runtime->Prefs().SetInt(PersistentLocalData::GameModeSelector::GameModeNow, GetParam().mode);
    EXPECT_EQ(GameManager::StageBGMName(GetParam().stage), GetParam().music);
}

// In mode 0 the hundreds count from 1, so 302 gives 3 + 1 = 4; in mode 1 the last digits count, so
// 905 gives 5. 1001 maps to 1 in both modes, where the hundreds rule would give 11.
INSTANTIATE_TEST_SUITE_P(
    Stages, StageMusicName,
    ::testing::Values(StageNumberCase{0, 1, "BGM.Stage_01"}, StageNumberCase{0, 3, "BGM.Stage_01"},
                      StageNumberCase{0, 101, "BGM.Stage_02"}, StageNumberCase{0, 302, "BGM.Stage_04"},
                      StageNumberCase{0, 603, "BGM.Stage_07"}, StageNumberCase{1, 901, "BGM.Stage_01"},
                      StageNumberCase{1, 905, "BGM.Stage_05"}, StageNumberCase{1, 907, "BGM.Stage_07"},
                      StageNumberCase{0, 1001, "BGM.Stage_01"}, StageNumberCase{1, 1001, "BGM.Stage_01"}));

// Every stage id, in either mode, names one of the seven stage tracks (and welcome signs).
TEST_F(RunClock, EveryStageIdHasItsMusicInBothModes) {
    for (const int mode : {0, 1}) {
        (void)runtime->Prefs().SetInt(PersistentLocalData::GameModeSelector::GameModeNow, mode);
        for (const Stage::StageId id : Stage::StageIdUtil::Values()) {
            if (id == Stage::StageId::NONE) continue;
            const int number = GameManager::StageNumber(static_cast<int>(id));
            EXPECT_GE(number, 1) << Stage::StageIdUtil::AsString(id) << " in mode " << mode;
            EXPECT_LE(number, 7) << Stage::StageIdUtil::AsString(id) << " in mode " << mode;
        }
    }
}

class StageMusic : public RunScene {
protected:
    void SetUp() override {
        RunScene::SetUp();
        // Has to come before Load: the scene builder registered in SetUp copies this pointer into
        // the game manager while the scene loads.
        music = &log;
        Load();
    }
    MusicLog log;
};

TEST_F(StageMusic, StartsWithTheClockAndFadesInOverSevenSeconds) {
    // Loading stage 101 makes just these two requests; its track is Stage_02 because 101 gives 1 +
    // 1.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"name none", "stop BGM.Stage_02"}));
    EndGlide();
    // Sixteen frames of 0.25 s leave the lights unfinished; the two after them reach the start,
    // where the play request comes.
    Seconds(4.0f, 0.25f);
    EXPECT_EQ(log.calls.size(), 2u) << "nothing plays during the lights";
    Frames(2, 0.25f);
    ASSERT_EQ(log.calls.back(), "play");
    EXPECT_EQ(log.calls.size(), 3u);
    Seconds(7.5f, 0.05f);
    // One starting value of 0.3 and 70 rises of 0.01, one for each 0.1 s, make 71 entries. Entry
    // 35 is halfway: 0.3 + 35 x 0.01 = 0.65. The 7.5 s driven outlast the fade, so the count also
    // shows that no volume follows after 1.0.
    ASSERT_EQ(log.volumes.size(), 71u);
    EXPECT_EQ(log.volumes.front(), (std::pair<std::string, float>{"BGM.Stage_02", 0.3f}));
    EXPECT_FLOAT_EQ(log.volumes[35].second, 0.65f);
    EXPECT_FLOAT_EQ(log.volumes.back().second, 1.0f);

    hub().ResetGame();
    EXPECT_EQ(log.calls[3], "name none");
    EXPECT_EQ(log.calls[4], "stop BGM.Stage_02");
}

// The final time against the stage's required time (STG101's "Minute" and "Second"): only a
// strictly shorter time completes the stage; the best time is kept either way.
struct FinishCase {
    const char* name;
    float adjust;  // added to exactly the required time of driving (s)
    bool completed;
};

class FinishRecord : public RunScene, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(FinishRecord, StoresCompletionBestTimeAndHistory) {
    // With a user name set the history goes to the store's files, which the end of the test reads
    // back.
    ASSERT_TRUE(PersistentLocalData::SetUserName("rider"));
    Load();
    std::vector<std::pair<TimeSpan, TimeSpan>> finishes;
    int before = 0;
    run().BeforeFinish.Subscribe([&] { ++before; });
    run().Finish.Subscribe([&](TimeSpan final, TimeSpan raw) {
        EXPECT_EQ(before, 1) << "BeforeFinish comes first";
        finishes.emplace_back(final, raw);
        run().DisableTimeMove();  // the in-game manager stops the clock
    });
    const int required = Stage::StageData::GetInt(Stage::StageId::STG101, Stage::StageParameter::Minute) * 60 +
                         Stage::StageData::GetInt(Stage::StageId::STG101, Stage::StageParameter::Second);
    ASSERT_GT(required, 0);
    // Exactly the required time of driving from a standing clock.
    EndGlide();
    // Seventeen frames carry the run just past the lights: the clock is moving but has not added a
    // frame yet. Both are asserted, because one frame more would put the total 0.25 s over the
    // required time.
    Seconds(4.25f, 0.25f);
    ASSERT_TRUE(run().IsTimeMoving());
    ASSERT_EQ(run().TimeSystem(), 0.0f);
    // Four frames of 0.25 s make each required second, and their sum is exact in float, so the
    // comparison can be for equality.
    Frames(required * 4, 0.25f);
    ASSERT_EQ(run().TimeSystem(), static_cast<float>(required));
    if (GetParam().adjust != 0.0f) run().AddTime(GetParam().adjust);
    track().Finish.Invoke();  // the car crossed the gate

    ASSERT_EQ(finishes.size(), 1u);
    const TimeSpan final = TimeSpan::FromSeconds(static_cast<float>(required) + GetParam().adjust);
    EXPECT_EQ(finishes[0].first, final);
    EXPECT_EQ(finishes[0].second, TimeSpan::FromSeconds(required));
    const LocalData::PlayerStageData* stage = PersistentLocalData::FindStageData(Stage::StageId::STG101);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->IsStageCompleted, GetParam().completed);
    EXPECT_EQ(stage->BestTime, final);
    ASSERT_EQ(PersistentLocalData::HistoryCount(), 1);
    EXPECT_EQ(PersistentLocalData::GetHistoryTime(0), final);
    EXPECT_EQ(PersistentLocalData::GetHistoryRaceTimeScore(0), TimeSpan::MaxValue());
    EXPECT_TRUE(drift().IsFinish());

    // The store's files hold it too.
    PersistentLocalData::ClearData();
    // The clear drops what is held in memory, so this lookup has to load the record from disk.
    ASSERT_NE(PersistentLocalData::FindStageData(Stage::StageId::STG101), nullptr);
    EXPECT_EQ(PersistentLocalData::FindStageData(Stage::StageId::STG101)->IsStageCompleted, GetParam().completed);
    EXPECT_EQ(PersistentLocalData::HistoryCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Times, FinishRecord,
                         ::testing::Values(FinishCase{"ExactlyTheRequiredTime", 0.0f, false},
                                           FinishCase{"OneMillisecondLess", -0.001f, true},
                                           FinishCase{"WithAPenalty", 5.0f, false}),
                         [](const ::testing::TestParamInfo<FinishCase>& info) { return std::string(info.param.name); });

TEST_F(RunClock, AnUnfinishedStageStillKeepsTheBetterBestTime) {
    OpenRun();
    run().Finish.Subscribe([this](TimeSpan, TimeSpan) { run().DisableTimeMove(); });
    Seconds(40.0f, 0.25f);
    track().Finish.Invoke();
    const TimeSpan first = PersistentLocalData::FindStageData(Stage::StageId::STG101)->BestTime;
    EXPECT_FALSE(PersistentLocalData::FindStageData(Stage::StageId::STG101)->IsStageCompleted);
    // The tolerance is just over one 0.25 s frame, as the clock need not stand at exactly zero
    // when the 40 s begin.
    EXPECT_NEAR(first.TotalSeconds(), 40.0, 0.3);
    EXPECT_EQ(PersistentLocalData::HistoryCount(), 1) << "kept in memory without a user name";

    hub().ResetGame();
    OpenRun();
    // Ten seconds slower than the first run, so the stored best time must stay as it was.
    Seconds(50.0f, 0.25f);
    track().Finish.Invoke();
    EXPECT_EQ(PersistentLocalData::FindStageData(Stage::StageId::STG101)->BestTime, first);
}

// A bonus larger than the time driven so far: the final time stops at zero, on the clock and in
// what the finish stores.
TEST_F(RunClock, AFinalTimeIsNeverNegative) {
    OpenRun();
    std::vector<TimeSpan> finals;
    run().Finish.Subscribe([&](TimeSpan final, TimeSpan) {
        finals.push_back(final);
        run().DisableTimeMove();
    });
    Seconds(1.0f);
    // About one second has been driven, so an unbounded sum would be near -3.7 s. The value is
    // checked straight after the call, after a clock step and in what the finish stores, since
    // each of these could let a negative time through.
    run().AddTime(-4.7f);
    EXPECT_GE(run().FinalTime(), 0.0f);
    Step();
    EXPECT_GE(run().FinalTimeSpan().TotalSeconds(), 0.0);
    track().Finish.Invoke();
    ASSERT_EQ(finals.size(), 1u);
    EXPECT_GE(finals[0].TotalSeconds(), 0.0);
    EXPECT_GE(PersistentLocalData::FindStageData(Stage::StageId::STG101)->BestTime.TotalSeconds(), 0.0);
}

}  // namespace
}  // namespace Zorvik::Testing
