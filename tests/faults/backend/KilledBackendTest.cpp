// The real backend killed outright while several clients post race records: started again on its
// database, it still has every record it acknowledged, each once. Several rounds of kill and
// restart on the same database.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "BackendChild.h"

namespace Zorvik::Faults {
namespace {

// Five kills need six starts: the loop below runs from 0 to kRounds, and the last start has no
// writers.
constexpr int kRounds = 5;
constexpr int kPosters = 4;           // clients posting at once
constexpr int kMaxKillDelayMs = 400;  // the kill lands 0..400 ms after the first acknowledgement of a round
// Must equal the server's page size. With smaller server pages StoredRecords would stop after the
// first one; with larger ones its offsets would overlap and count rows twice.
constexpr int kPageRows = 50;         // rows per page of the record lists
constexpr const char* kTrack = "101";

// Formats hours, minutes, seconds and milliseconds, so 3'661'001 becomes 01:01:01.001.
std::string TimeText(long milliseconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld.%03ld", milliseconds / 3'600'000, milliseconds / 60'000 % 60,
                  milliseconds / 1000 % 60, milliseconds % 1000);
    return text;
}

// Record number id: its points are id, its final time unique too, so the list order is total.
httplib::MultipartFormDataItems RaceForm(int id) {
    // The bonus is 2.5 ms per point, rounded up to a whole millisecond. Record 3 has 7.5 ms,
    // rounded to 8, so its time is 00:01:00.011 and its final time 00:01:00.003.
    return {{"track_id", kTrack, "", ""},
            {"time", TimeText(60'000 + id + (id * 5 + 1) / 2), "", ""},  // the final plus id / 400 s of bonus
            {"zorvik_points", std::to_string(id), "", ""},
            {"car_id", "1", "", ""},
            {"penalty", "0", "", ""},
            {"final_points", TimeText(60'000 + id), "", ""}};
}

// The timeouts bound how long a poster can hang on a server that was killed in mid-request. Each
// poster makes its own client.
httplib::Client ClientOf(int port, const std::string& token = {}) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(2, 0);
    client.set_read_timeout(5, 0);
    client.set_write_timeout(5, 0);
    if (!token.empty()) client.set_bearer_token_auth(token);
    return client;
}

// A failed request, a status other than 200 and a malformed body all end up as something that is
// neither object nor array, so callers need just one type check.
nlohmann::json Json(const httplib::Result& result) {
    if (!result || result->status != 200) return nullptr;
    return nlohmann::json::parse(result->body, nullptr, false);
}

// Runs the sign-in in its required order: a code, the token bought with it, then the registration
// that uses the token. An empty result means that one of the steps failed.
std::string SignIn(int port) {
    auto client = ClientOf(port);
    const auto code = Json(client.Post("/auth/code", httplib::Params{{"player", "rina"}}));
    if (!code.is_object()) return {};
    const auto tokens = Json(client.Post("/auth/token", httplib::Params{{"code", code.value("code", "")}}));
    if (!tokens.is_object()) return {};
    const std::string token = tokens.value("id_token", "");
    client.set_bearer_token_auth(token);
    if (!Json(client.Post(("/register?token=" + token).c_str())).is_object()) return {};
    return token;
}

// How often each record number is in the player's own list of the track.
std::map<int, int> StoredRecords(int port, const std::string& token) {
    std::map<int, int> stored;
    auto client = ClientOf(port, token);
    // A short page ends the list. With 120 records the offsets are 0, 50 and 100, and the last
    // page has 20 rows; with exactly 100 the third page is empty.
    for (int offset = 0;; offset += kPageRows) {
        const auto page = Json(
            client.Get("/race/getRecordOnTrack?track=" + std::string(kTrack) + "&offset=" + std::to_string(offset)));
        EXPECT_TRUE(page.is_array()) << "offset " << offset;
        if (!page.is_array()) break;
        for (const auto& row : page) ++stored[row.value("zorvik_points", -1)];
        if (page.size() < static_cast<std::size_t>(kPageRows)) break;
    }
    return stored;
}

TEST(KilledBackend, EveryAcknowledgedRecordSurvivesKillsDuringWrites) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("zorvik-faults-backend-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left, so the first start finds no
    // old records.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto database = folder / "backend.sqlite";

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killDelayMs(0, kMaxKillDelayMs);

    std::string token;
    std::mutex mutex;
    std::set<int> acknowledged;  // guarded by mutex
    // Runs on across rounds, so a number is never posted twice and a second row with it can only
    // come from the server.
    std::atomic<int> nextId{1};
    for (int round = 0; round <= kRounds; ++round) {
        SCOPED_TRACE("start " + std::to_string(round));
        BackendChild child(database);
        ASSERT_GT(child.Port(), 0) << child.FirstLine();
        if (round == 0) {
            // Signed in once only: the same token has to be accepted after every restart too.
            token = SignIn(child.Port());
            ASSERT_FALSE(token.empty());
        } else {
            const auto stored = StoredRecords(child.Port(), token);
            // Read without the lock, because the posters of the previous round have been joined. A
            // lost record counts as 0.
            for (int id : acknowledged) EXPECT_EQ(stored.count(id) ? stored.at(id) : 0, 1) << "record " << id;
            // Covers unacknowledged records as well: one that was cut off by the kill may be
            // stored or not, but not twice.
            for (const auto& [id, count] : stored) EXPECT_EQ(count, 1) << "record " << id << " stored twice";
            if (::testing::Test::HasFailure()) break;
        }
        if (round == kRounds) break;  // the last start only checks

        std::atomic<int> roundAcks{0};
        std::vector<std::thread> posters;
        for (int p = 0; p < kPosters; ++p) {
            // The thread uses child, token and the counters by reference, so it must be joined
            // before this round's scope ends.
            posters.emplace_back([&] {
                auto client = ClientOf(child.Port(), token);
                for (;;) {
                    const int id = nextId++;
                    const auto result = client.Post("/race/addRecord", RaceForm(id));
                    // Without an answer the fate of the record is unknown, so it is not added to
                    // the acknowledged ones.
                    if (!result) return;  // the server is gone
                    if (result->status == 200 && result->body.find("SUCCESS") != std::string::npos) {
                        std::lock_guard lock(mutex);
                        acknowledged.insert(id);
                        ++roundAcks;
                    } else {
                        ADD_FAILURE() << "record " << id << " refused: " << result->status << " " << result->body;
                        return;
                    }
                }
            });
        }
        // Waits for a first success so that the kill lands among running writes. A refused record
        // ends the wait too.
        while (roundAcks == 0 && !::testing::Test::HasFailure())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(killDelayMs(random)));
        // The kill has to come before the joins, since posters keep posting until their requests
        // fail.
        const int ended = child.Kill(SIGKILL);
        for (auto& poster : posters) poster.join();
        EXPECT_TRUE(WIFSIGNALED(ended) && WTERMSIG(ended) == SIGKILL);
    }
    // nextId holds the next unused number, so one less is the count handed out.
    std::printf("acknowledged records %zu of %d posted\n", acknowledged.size(), nextId.load() - 1);
    EXPECT_GT(acknowledged.size(), 0u);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Zorvik::Faults
