// Rankings against a model of the rule (each player's best record, by final time and then the
// earlier record), page by page, and on a database file written before best records were kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <tuple>

#include "TestBackend.h"
#include "tools/backend/Database.h"

namespace Zorvik::Backend::Test {
namespace {

using nlohmann::json;

// One record the backend accepted, as the test remembers it. Final time and then order decide
// every comparison in this file, and no two records share an order, so the model never leaves a
// tie open.
struct Posted {
    std::string player;
    int track = 0;
    int finalMs = 0;  // final time (ms)
    int order = 0;    // posting order, which is also the record ids' order
};

// For example 60250 ms gives 1 minute, 60 % 60 = 0 seconds and 250 ms, so "01:00.250".
std::string FinalText(int ms) {  // as the backend writes a final time: MM:SS.mmm
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d.%03d", ms / 60000, ms / 1000 % 60, ms % 1000);
    return text;
}

// Rows of (user name, final time) the rule gives; perTrack ranks one track's bests, otherwise each
// player's best per track is ranked together.
std::vector<std::pair<std::string, std::string>> Expected(const std::vector<Posted>& runs, int track) {
    // Keyed by player and track together, so with track 0 a player who drove both 901 and 902
    // keeps two entries and gets two rows.
    std::map<std::pair<std::string, int>, Posted> best;
    for (const auto& run : runs) {
        // Track 0 stands for no filter; any other value keeps that track's runs alone.
        if (track != 0 && run.track != track) continue;
        // try_emplace leaves an existing entry untouched and reports added as false, so the next
        // line has the earlier pick to compare with.
        auto [it, added] = best.try_emplace({run.player, run.track}, run);
        if (!added && std::tie(run.finalMs, run.order) < std::tie(it->second.finalMs, it->second.order))
            it->second = run;
    }
    std::vector<Posted> picks;
    for (const auto& [key, run] : best) picks.push_back(run);
    // The map yields its entries by name, where "pemain10" comes before "pemain2", so the picks
    // still have to be put in ranking order.
    std::sort(picks.begin(), picks.end(), [](const Posted& a, const Posted& b) {
        return std::tie(a.finalMs, a.order) < std::tie(b.finalMs, b.order);
    });
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& pick : picks) rows.emplace_back(pick.player, FinalText(pick.finalMs));
    return rows;
}

// Posts the same runs to a live backend and to the model vectors, so that each test can compare
// what Read fetches with what Expected works out.
class RankingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Twelve players, four runs each on a quick track and on the competition's tracks, with
        // few distinct times so that ties are common.
        unsigned seed = 12345;
        // A generator with a fixed seed, so each run of the test posts the same times. It returns
        // the upper bits because the lowest bit of the seed simply flips on each step, which would
        // make the choice by next() % 2 below follow a pattern.
        auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
        for (int p = 0; p < 12; ++p) {
            const std::string name = "pemain" + std::to_string(p);
            tokens[name] = backend.SignInAndRegister(name);
            // The rankings show the username, and Read compares it with Posted::player, so both
            // have to be the same text.
            backend.PutMultipart("/profile/update",
                                 {{"name", name, "", ""},
                                  {"username", name, "", ""},
                                  {"email", name + "@example.com", "", ""},
                                  {"age", "20", "", ""},
                                  {"gender", "MALE", "", ""},
                                  {"user_policy_accept", "1", "", ""}},
                                 tokens[name]);
        }
        // Must be known before the rounds start, since each competition form carries it.
        compId = backend.Get("/event/getActiveCompetition", tokens.begin()->second).json["id"];
        int order = 0;
        for (int round = 0; round < 4; ++round) {
            for (const auto& [name, token] : tokens) {
                // One of five times from 60000 to 61000 ms. With 48 runs on them, equal times are
                // certain and the order of posting has to decide.
                const int quick = 60000 + static_cast<int>(next() % 5) * 250;
                // The assertion comes before the push_back, so the model holds only records that
                // the backend accepted.
                ASSERT_EQ(
                    backend.PostMultipart("/race/addRecord", RunForm("101", FinalText(quick), 0, 0, 0), token).status,
                    200);
                // Both vectors draw on one counter: quick runs get 0, 2, 4 and so on, competition
                // runs 1, 3, 5. The gaps do no harm, because only the relative order is compared.
                races.push_back({name, 101, quick, order++});
                const int track = next() % 2 == 0 ? 901 : 902;
                const int comp = 50000 + static_cast<int>(next() % 4) * 500;
                auto form = RunForm(std::to_string(track), FinalText(comp), 0, 0, 0);
                form.push_back({"comp_id", std::to_string(compId), "", ""});
                ASSERT_EQ(backend.PostMultipart("/competition/addRecord", form, token).status, 200);
                competitionRuns.push_back({name, track, comp, order++});
            }
        }
    }

    // Fetches one page and checks its places as it goes: the first row must have rank firstPlace
    // and each later row one more. The path must already hold a query, since the offset is
    // appended with "&".
    std::vector<std::pair<std::string, std::string>> Read(const std::string& path, int offset, int firstPlace) {
        const Reply reply = backend.Get(path + "&offset=" + std::to_string(offset), tokens.begin()->second);
        EXPECT_EQ(reply.status, 200) << reply.body;
        std::vector<std::pair<std::string, std::string>> rows;
        for (const auto& row : reply.json) {
            EXPECT_EQ(row["rank"], firstPlace + static_cast<int>(rows.size())) << path << " offset " << offset;
            rows.emplace_back(row["username"], row["final_points"]);
        }
        return rows;
    }

    // The position in this list is the key that ExpectedFor switches on, so a path added or moved
    // here needs the same change there.
    std::vector<std::string> Paths() const {
        const std::string comp = std::to_string(compId);
        return {"/race/getAllUserRecordOnTrack?track=101", "/competition/getAllRankByTrackId?track=901",
                "/competition/getAllRankByTrackId?track=902", "/competition/getAllRankByCompId?comp=" + comp};
    }

    std::vector<std::pair<std::string, std::string>> ExpectedFor(std::size_t path) const {
        switch (path) {
            case 0:
                return Expected(races, 101);
            case 1:
                return Expected(competitionRuns, 901);
            case 2:
                return Expected(competitionRuns, 902);
            default:
                return Expected(competitionRuns, 0);
        }
    }

    TestBackend backend;
    std::map<std::string, std::string> tokens;  // player name -> ID token
    int compId = 0;
    std::vector<Posted> races, competitionRuns;
};

// Read is compared with the full list, so the page at offset 0 has to hold every row, which can be
// up to 24 for the whole competition (12 players on two tracks).
TEST_F(RankingTest, EveryRankingFollowsTheRuleAndItsPagesCountPlacesOnFromTheOffset) {
    const auto paths = Paths();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const auto expected = ExpectedFor(i);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(Read(paths[i], 0, 1), expected) << paths[i];
        const int offset = 3;
        const std::vector<std::pair<std::string, std::string>> rest(expected.begin() + offset, expected.end());
        // Skipping three rows must leave the fourth with rank 4, not start again at 1.
        EXPECT_EQ(Read(paths[i], offset, offset + 1), rest) << paths[i];
        // An offset just past the last row gives an empty page rather than an error. The first
        // place of 0 is never compared, as there is no row.
        EXPECT_TRUE(Read(paths[i], static_cast<int>(expected.size()), 0).empty()) << paths[i];
    }

    // A player's own records, best first: each placed after the other players' bests that rank
    // before it.
    const auto& [name, token] = *tokens.begin();
    std::vector<Posted> mine;
    // The player name is enough as a key here, because races holds track 101 alone.
    std::map<std::string, Posted> othersBest;
    for (const auto& r : races) {
        if (r.player == name) {
            mine.push_back(r);
            continue;
        }
        auto [it, added] = othersBest.try_emplace(r.player, r);
        if (!added && std::tie(r.finalMs, r.order) < std::tie(it->second.finalMs, it->second.order)) it->second = r;
    }
    std::sort(mine.begin(), mine.end(), [](const Posted& a, const Posted& b) {
        return std::tie(a.finalMs, a.order) < std::tie(b.finalMs, b.order);
    });
    const json own = backend.Get("/race/getRecordOnTrack?track=101&offset=0", token).json;
    ASSERT_EQ(own.size(), mine.size());
    for (std::size_t i = 0; i < mine.size(); ++i) {
        EXPECT_EQ(own[i]["final_points"], FinalText(mine[i].finalMs));
        // The player's own better runs are not counted, so two own runs can share a place. If the
        // others' bests are 60000 and 60250, own runs of 60500 and 60750 both get place 3.
        const auto before = std::count_if(othersBest.begin(), othersBest.end(), [&](const auto& entry) {
            return std::tie(entry.second.finalMs, entry.second.order) < std::tie(mine[i].finalMs, mine[i].order);
        });
        EXPECT_EQ(own[i]["rank"], before + 1) << own[i].dump();
    }
}

TEST_F(RankingTest, AFileWrittenBeforeBestRecordsWereKeptIsRankedAfterOpening) {
    const auto paths = Paths();
    // The server has to let go of the database before it is edited, and the inner block closes the
    // test's own connection before the server starts again.
    backend.Stop();
    {
        // What such a file holds: the records, no best records, the first schema version.
        auto db = Database::Open(backend.DatabasePath().string());
        ASSERT_TRUE(db.Ok()) << db.ErrorMessage();
        // With the best records deleted, the rankings checked after Start can match only if they
        // are derived again from the stored records.
        db.Value()->Execute("DELETE FROM race_best; DELETE FROM competition_best; PRAGMA user_version = 0");
    }
    backend.Start();
    for (std::size_t i = 0; i < paths.size(); ++i) EXPECT_EQ(Read(paths[i], 0, 1), ExpectedFor(i)) << paths[i];

    // Kept from then on: a new best moves its player up.
    const auto& [name, token] = *tokens.begin();
    // Half the quickest time SetUp can post on this track (60000 ms), so it must take first place.
    ASSERT_EQ(backend.PostMultipart("/race/addRecord", RunForm("101", "00:00:30.000", 0, 0, 0), token).status, 200);
    // Each earlier record took one order number, so the two sizes added together give the next
    // free one.
    races.push_back({name, 101, 30000, static_cast<int>(races.size() + competitionRuns.size())});
    EXPECT_EQ(Read(paths[0], 0, 1), Expected(races, 101));
}

TEST_F(RankingTest, AFileWhoseBestRecordsLackTheirShownValuesGetsThemOnOpening) {
    const auto paths = Paths();
    std::vector<json> before;
    before.reserve(paths.size());
    // Whole answers are kept, not just the name and time that Read returns, so that a change in
    // any other shown value is noticed too.
    for (const auto& path : paths) before.push_back(backend.Get(path + "&offset=0", tokens.begin()->second).json);
    backend.Stop();
    {
        // What such a file holds: best records of the picks alone, under their first indexes.
        auto db = Database::Open(backend.DatabasePath().string());
        ASSERT_TRUE(db.Ok()) << db.ErrorMessage();
        // The indexes go first because SQLite refuses to drop a column that an index uses. The
        // version is set last, to 1 here against 0 in the test above, so the two tests open files
        // of different schema versions.
        db.Value()->Execute(R"sql(
DROP INDEX race_best_page; DROP INDEX competition_best_track_page; DROP INDEX competition_best_page;
ALTER TABLE race_best DROP COLUMN time_ms; ALTER TABLE race_best DROP COLUMN penalty;
ALTER TABLE race_best DROP COLUMN zorvik_points;
ALTER TABLE competition_best DROP COLUMN time_ms; ALTER TABLE competition_best DROP COLUMN penalty;
ALTER TABLE competition_best DROP COLUMN zorvik_points;
CREATE INDEX race_best_rank ON race_best(track_id, final_ms, record_id);
CREATE INDEX competition_best_track_rank ON competition_best(comp_id, track_id, final_ms, record_id);
CREATE INDEX competition_best_rank ON competition_best(comp_id, final_ms, record_id);
PRAGMA user_version = 1;)sql");
    }
    backend.Start();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(backend.Get(paths[i] + "&offset=0", tokens.begin()->second).json, before[i]) << paths[i];
    }
}

}  // namespace
}  // namespace Zorvik::Backend::Test
