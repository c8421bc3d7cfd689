/*
 * These tests change stage progress through the static PersistentLocalData and check unlocking by
 * tiers, best times, accepted text forms and the stage file itself. Progress lives both in a cache
 * and in the file, so many checks are made after Reload(), which shows that a change was saved and
 * can be read back. Cases that need a fresh start first remove the file and then reload, since
 * loading without a file writes the default one.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "LocalDataFixture.h"
#include "localdata/stage/StageIdUtil.h"

namespace Zorvik::LocalData::Testing {
namespace {

using P = PersistentLocalData;
using Engine::TimeSpan;
using Stage::StageId;

constexpr const char* kStageFile = "PlayerStage_Dovrel.json";

// Builds one entry exactly as it is saved, with the flags as quoted "True" and "False". The time
// is the text of TimeSpan::MaxValue(), which stands for a stage not finished yet.
std::string Entry(const char* id, bool unlocked) {
    return std::string("{\"StageId\":\"") + id + "\",\"Unlocked\":\"" + (unlocked ? "True" : "False") +
           "\",\"Completed\":\"False\",\"BestTime\":\"10675199.02:48:05.4775807\"}";
}

// The default stage file, spelled out.
const std::string kDefaultStageFile =
    "[" + Entry("STG001", true) + "," + Entry("STG002", false) + "," + Entry("STG003", false) + "," +
    Entry("STG101", true) + "," + Entry("STG102", false) + "," + Entry("STG103", false) + "," + Entry("STG201", true) +
    "," + Entry("STG202", false) + "," + Entry("STG203", false) + "," + Entry("STG301", true) + "," +
    Entry("STG302", false) + "," + Entry("STG303", false) + "," + Entry("STG401", true) + "," + Entry("STG402", false) +
    "," + Entry("STG403", false) + "," + Entry("STG501", true) + "," + Entry("STG502", false) + "," +
    Entry("STG503", false) + "," + Entry("STG601", true) + "," + Entry("STG602", false) + "," + Entry("STG603", false) +
    "]";

// Each tier holds seven stages, one from each group of hundreds, which makes 21 in all. The order
// matters to tests that cut off the last element: without it the first tier lacks STG601.
const std::vector<StageId> kTier1{StageId::STG001, StageId::STG101, StageId::STG201, StageId::STG301,
                                  StageId::STG401, StageId::STG501, StageId::STG601};
const std::vector<StageId> kTier2{StageId::STG002, StageId::STG102, StageId::STG202, StageId::STG302,
                                  StageId::STG402, StageId::STG502, StageId::STG602};
const std::vector<StageId> kTier3{StageId::STG003, StageId::STG103, StageId::STG203, StageId::STG303,
                                  StageId::STG403, StageId::STG503, StageId::STG603};

// Reads the cache and not the file, so a test must reload first to learn what was saved. The order
// of the entries is lost in the set.
std::set<StageId> Unlocked() {
    std::set<StageId> out;
    for (const PlayerStageData& e : P::CachedData().playerStageDatas) {
        if (e.IsStageUnlocked) out.insert(e.StageId);
    }
    return out;
}

// Takes pointers because an initializer list can't hold references, and holding the vectors
// themselves would copy them.
std::set<StageId> Union(std::initializer_list<const std::vector<StageId>*> tiers) {
    std::set<StageId> out;
    for (const auto* tier : tiers) out.insert(tier->begin(), tier->end());
    return out;
}

TEST_F(LocalDataTest, DefaultStageFileIsTheSpelledOutText) {
    ASSERT_TRUE(P::EnsureLoaded().Ok());
    // The comparison is by exact text, so the order of entries and members, the spacing and the
    // spelling of the flags are all fixed by this test.
    EXPECT_EQ(Read(kStageFile), kDefaultStageFile);
    EXPECT_EQ(P::StageFile(), kStageFile);
}

struct TierCase {
    const char* name;
    std::vector<StageId> completed;  // marked completed in this order
    // This is the complete set of open stages, including those open from the start, and not just
    // the newly opened ones.
    std::set<StageId> unlocked;      // expected open stages afterwards
};

TEST_F(LocalDataTest, TierUnlocking) {
    // STG601 is left out, so one stage of the tier stays unfinished.
    std::vector<StageId> sixOfTier1(kTier1.begin(), kTier1.end() - 1);
    std::vector<StageId> tier1And2 = kTier1;
    tier1And2.insert(tier1And2.end(), kTier2.begin(), kTier2.end());
    // Completes two stages of the second tier while they are still locked. The calls succeed, but
    // the expected set keeps both closed: completing a stage doesn't unlock it.
    std::vector<StageId> tier2FirstThenSix = {StageId::STG002, StageId::STG102};
    tier2FirstThenSix.insert(tier2FirstThenSix.end(), sixOfTier1.begin(), sixOfTier1.end());
    // Finishes all of the first tier and then the second without STG602, one stage short of
    // opening the third.
    std::vector<StageId> tier1AndSixOfTier2 = kTier1;
    tier1AndSixOfTier2.insert(tier1AndSixOfTier2.end(), kTier2.begin(), kTier2.end() - 1);

    const std::vector<TierCase> cases{
        {"six of the first tier open nothing", sixOfTier1, Union({&kTier1})},
        {"the seventh opens the whole second tier", kTier1, Union({&kTier1, &kTier2})},
        {"second tier completed early opens no third", tier2FirstThenSix, Union({&kTier1})},
        {"six of the second tier open no third", tier1AndSixOfTier2, Union({&kTier1, &kTier2})},
        {"both tiers open the third", tier1And2, Union({&kTier1, &kTier2, &kTier3})},
        {"a competition stage changes nothing", {StageId::STG901}, Union({&kTier1})},
    };
    for (const TierCase& c : cases) {
        SCOPED_TRACE(c.name);
        // With the file gone, the reload brings back the default progress, so no case builds on
        // the one before it.
        std::filesystem::remove(FilePath(kStageFile));
        ASSERT_TRUE(Reload().Ok());
        for (StageId id : c.completed) {
            // Removing the file before each call proves that this very call wrote it. Nothing is
            // lost, since the cache holds the full progress and the file is written from there.
            std::filesystem::remove(FilePath(kStageFile));
            ASSERT_TRUE(P::MarkStageCompleted(id).Ok());
            EXPECT_TRUE(Exists(kStageFile));  // saved even when no entry matched
        }
        EXPECT_EQ(Unlocked(), c.unlocked);
        // The same set must come back from the file, not just from the cache that the calls
        // changed.
        ASSERT_TRUE(Reload().Ok());
        EXPECT_EQ(Unlocked(), c.unlocked);
    }
}

TEST_F(LocalDataTest, MissingTierEntryCountsAsNotCompleted) {
    std::string file = "[";
    for (StageId id : kTier1) {
        // Leaves STG601 out of the file altogether, while the other six stages are marked as
        // completed.
        if (id == StageId::STG601) continue;
        file += "{\"StageId\":\"" + Stage::StageIdUtil::AsString(id) +
                "\",\"Unlocked\":\"True\",\"Completed\":\"True\",\"BestTime\":\"00:00:30\"},";
    }
    // The loop ends each entry with a comma, so this last entry is needed to make the array valid
    // JSON.
    file += Entry("STG002", false) + "]";
    Write(kStageFile, file);
    ASSERT_TRUE(Reload().Ok());
    // The unlocking rule is run directly, without completing a stage first.
    ASSERT_TRUE(P::CheckStageStatus().Ok());
    EXPECT_FALSE(P::FindStageData(StageId::STG002)->IsStageUnlocked);
    // The check must not add the absent stage to the entries; a lookup for it gives a null
    // pointer.
    EXPECT_EQ(P::FindStageData(StageId::STG601), nullptr);
}

TEST_F(LocalDataTest, UnlockAllAndTextForms) {
    ASSERT_TRUE(P::EnsureLoaded().Ok());
    // Stages can be given by name or, as in the next call, by number; a text that matches no stage
    // gives a failed result.
    ASSERT_TRUE(P::UnlockStage("STG102").Ok());
    ASSERT_TRUE(P::UnlockStage("203").Ok());
    EXPECT_FALSE(P::UnlockStage("STG999").Ok());
    ASSERT_TRUE(P::MarkStageCompleted("STG001").Ok());
    EXPECT_TRUE(P::FindStageData(StageId::STG102)->IsStageUnlocked);
    EXPECT_TRUE(P::FindStageData(StageId::STG203)->IsStageUnlocked);
    EXPECT_TRUE(P::FindStageData(StageId::STG001)->IsStageCompleted);

    struct Case {
        const char* text;
        bool found;
        bool unlocked;
    };
    // "1" finds STG001, and "2" stays locked because finishing STG001 alone doesn't open the
    // second tier. Surrounding white space and a single plus sign are accepted, but "+-102" is not
    // a number. "901" is a number with no entry in the file, so it ends in the same error as
    // "abc".
    for (const Case& c : {Case{"1", true, true}, Case{"2", true, false}, Case{" 102 ", true, true},
                          Case{"+102", true, true}, Case{"\t203\n", true, true}, Case{"+-102", false, false},
                          Case{"abc", false, false}, Case{"901", false, false}}) {
        auto result = P::GetIsStageUnlocked(c.text);
        // Must stop the test on a mismatch, because the value is taken below only for a result
        // that is expected to be Ok.
        ASSERT_EQ(result.Ok(), c.found) << c.text;
        if (c.found) EXPECT_EQ(result.Value(), c.unlocked) << c.text;
        else EXPECT_EQ(result.ErrorMessage(), "no stage found");
    }

    ASSERT_TRUE(P::UnlockAllStage().Ok());
    EXPECT_EQ(Unlocked(), Union({&kTier1, &kTier2, &kTier3}));
    ASSERT_TRUE(Reload().Ok());
    // Three tiers of seven stages give 21, now read back from the file.
    EXPECT_EQ(Unlocked().size(), 21u);
}

TEST_F(LocalDataTest, BestTimes) {
    const TimeSpan max = TimeSpan::MaxValue();
    // 83456 ms is 1 minute and 23.456 seconds.
    const TimeSpan t83 = TimeSpan::FromMilliseconds(83456);
    struct Case {
        const char* name;
        std::vector<TimeSpan> times;  // set in order
        TimeSpan expected;
    };
    // The default entry holds the largest span, so any real finish is shorter and replaces it
    // without a special case. After 83.456 seconds, 80 is stored and 90 is ignored.
    const std::vector<Case> cases{
        {"the first finish replaces the largest span", {t83}, t83},
        {"a shorter time replaces", {t83, TimeSpan::FromSeconds(80)}, TimeSpan::FromSeconds(80)},
        {"a longer time is ignored", {t83, TimeSpan::FromSeconds(90)}, t83},
        {"an equal time keeps the stored", {t83, t83}, t83},
        {"no finish keeps the largest span", {}, max},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(FilePath(kStageFile));
        ASSERT_TRUE(Reload().Ok());
        for (TimeSpan t : c.times) ASSERT_TRUE(P::SetBestTime(t, StageId::STG101).Ok());
        // The best time is read only after this reload, so the value has gone through its text
        // form in the file.
        ASSERT_TRUE(Reload().Ok());
        EXPECT_EQ(P::GetBestTIme(StageId::STG101).Value(), c.expected);
    }
    // Reading fails for a stage without an entry, whereas setting a time for it succeeds and
    // leaves the entries as they are.
    EXPECT_FALSE(P::GetBestTIme(StageId::STG901).Ok());
    ASSERT_TRUE(P::SetBestTime(t83, StageId::STG901).Ok());  // no entry: saved unchanged
}

TEST_F(LocalDataTest, StageFileRebuildCases) {
    // The flags "true" and "TRUE" are not spelled as they would be when saved. If loading wrote
    // the file again, its text would change and the comparison with kept would fail.
    const std::string kept =
        "[{\"StageId\":\"STG101\",\"Unlocked\":\"True\",\"Completed\":\"true\",\"BestTime\":\"00:00:41.5000000\"},"
        "{\"StageId\":\"STG102\",\"Unlocked\":\"TRUE\",\"Completed\":\"False\",\"BestTime\":\"00:00:50\"}]";
    struct Case {
        const char* name;
        std::optional<std::string> file;  // nullopt: no file
        bool rebuilt;
    };
    // The incomplete first entry causes a rebuild even though the entry after it is complete, and
    // the open STG002 given there is lost. Text that is valid JSON but has the wrong shape is
    // rebuilt as well.
    const std::vector<Case> cases{
        {"missing file", std::nullopt, true},
        {"empty array", std::string("[]"), true},
        {"first entry without BestTime",
         std::string("[{\"StageId\":\"STG001\",\"Unlocked\":\"True\",\"Completed\":\"True\"},") +
             Entry("STG002", true) + "]",
         true},
        {"an object instead of an array", std::string("{\"StageId\":\"STG001\"}"), true},
        {"first element not an object", std::string("[1]"), true},
        {"complete first entry", kept, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed for the case without a file, which would otherwise find the one left by the
        // previous case.
        std::filesystem::remove(FilePath(kStageFile));
        if (c.file) Write(kStageFile, *c.file);
        ASSERT_TRUE(Reload().Ok());
        if (c.rebuilt) {
            EXPECT_EQ(Read(kStageFile), kDefaultStageFile);
            EXPECT_EQ(P::CachedData().playerStageDatas.size(), 21u);
        } else {
            EXPECT_EQ(Read(kStageFile), kept);
            // A file that is kept is not filled up to the 21 default entries; the two it has are
            // all that is loaded.
            ASSERT_EQ(P::CachedData().playerStageDatas.size(), 2u);
            const PlayerStageData& first = P::CachedData().playerStageDatas[0];
            EXPECT_TRUE(first.IsStageCompleted);
            // .5000000 is half a second, so 41.5 seconds make 41500 ms.
            EXPECT_EQ(first.BestTime, TimeSpan::FromMilliseconds(41500));
            EXPECT_EQ(P::CachedData().playerStageDatas[1].BestTime, TimeSpan::FromSeconds(50));
        }
    }
}

TEST_F(LocalDataTest, TimeSpanTextsOfTheStageFile) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // The fraction is left out when it is zero and otherwise has seven digits, one tick being the
    // last of them. Days come first, followed by a dot, and only when there are any: one day and
    // two hours give "1.02:00:00". A negative span has a single minus sign in front of the whole
    // text.
    const std::vector<Case> cases{
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan::FromMilliseconds(83456), "00:01:23.4560000"},
        {TimeSpan::FromTicks(1), "00:00:00.0000001"},
        {TimeSpan(1, 2, 0, 0), "1.02:00:00"},
        {-TimeSpan::FromMilliseconds(1500), "-00:00:01.5000000"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
    };
    for (const Case& c : cases) {
        // The two flags are unlocked and completed, in that order, as the expected text below
        // shows.
        PlayerStageData entry(StageId::STG303, true, false, c.span);
        const std::string json = entry.ToJson();
        EXPECT_EQ(json,
                  std::string("{\"StageId\":\"STG303\",\"Unlocked\":\"True\",\"Completed\":\"False\",\"BestTime\":\"") +
                      c.text + "\"}");
        // Reading the text back must give the same span to the tick, also for the negative and the
        // largest one.
        auto back = PlayerStageData::FromJsonNode(nlohmann::ordered_json::parse(json));
        ASSERT_TRUE(back.Ok()) << c.text;
        EXPECT_EQ(back.Value().BestTime, c.span) << c.text;
    }
}

}  // namespace
}  // namespace Zorvik::LocalData::Testing
