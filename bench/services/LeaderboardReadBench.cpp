// Requests per second of the local backend for the leaderboard read of a track that holds 10,000
// race records (1,000 players with 10 runs each): through the game's own client with one request
// in flight and with eight at once, and on a new connection per request.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/net/HttpTransfers.h"
#include "engine/testing/TestRuntime.h"
#include "services/Credential.h"
#include "services/leaderboard/LeaderboardService.h"
#include "tests/services/BackendProcess.h"

namespace {

using Zorvik::Services::Leaderboard::LeaderboardService;

constexpr int kPlayers = 1000;
constexpr int kRunsPerPlayer = 10;
constexpr int kTrack = 101;

// The backend with its records, made once for every benchmark of the program.
struct SeededBackend {
    std::filesystem::path folder;
    std::unique_ptr<Zorvik::Services::Testing::BackendProcess> process;
    std::string token;  // the last player's ID token

    SeededBackend() {
        // The process ID in the name keeps two runs going at the same time in separate folders.
        // The system reuses process IDs, so a folder left under the same name is deleted first and
        // the records start from an empty place.
        folder = std::filesystem::temp_directory_path() / ("zorvik-services-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        process = std::make_unique<Zorvik::Services::Testing::BackendProcess>(
            ZORVIK_BACKEND_EXE, folder / "backend.sqlite",
            std::filesystem::path(ZORVIK_SOURCE_DIR) / "assets/data/Stage");
        if (!process->Running()) throw std::runtime_error("backend did not start: " + process->FirstLine());
        httplib::Client client("127.0.0.1", process->Port());
        // A connection per request: the seeding should not wait on the delayed acknowledgements
        // of a kept-alive connection.
        client.set_keep_alive(false);
        for (int p = 0; p < kPlayers; ++p) {
            // Each player signs in by trading a code for an ID token, and that token then
            // authorises the registration, the profile and the ten records. The steps run in
            // sequence because each later request carries the token read here. The member is
            // overwritten for each player, which leaves the last one's for the benchmarks.
            const std::string name = "player" + std::to_string(p);
            auto code = client.Post("/auth/code", httplib::Params{{"player", name}});
            auto tokens = client.Post("/auth/token",
                                      httplib::Params{{"code", nlohmann::json::parse(code->body).value("code", "")}});
            token = nlohmann::json::parse(tokens->body).value("id_token", "");
            const httplib::Headers bearer{{"Authorization", "Bearer " + token}};
            client.Post(("/register?token=" + token).c_str(), bearer, "", "text/plain");
            client.Put("/profile/update", bearer,
                       httplib::MultipartFormDataItems{{"name", name, "", ""},
                                                       {"username", name, "", ""},
                                                       {"email", name + "@example.com", "", ""},
                                                       {"age", "20", "", ""},
                                                       {"gender", "MALE", "", ""},
                                                       {"user_policy_accept", "1", "", ""}});
            for (int r = 0; r < kRunsPerPlayer; ++r) {
                // Spreads the times over 55.000 s to 1 min 54.999 s without a random source, so
                // each run of the program seeds the same records. For p = 1 and r = 2 the sum is
                // 7919 + 209458 = 217377, the remainder 37377 and ms 92377, which prints as
                // "00:01:32.377". The largest sum, about 8.9 million, fits an int.
                const int ms = 55000 + (p * 7919 + r * 104729) % 60000;
                char time[16];
                std::snprintf(time, sizeof time, "00:%02d:%02d.%03d", ms / 60000, ms / 1000 % 60, ms % 1000);
                // With a penalty of 0 the final result equals the driven time, so both fields send
                // the same string. The car IDs cycle through 0, 1 and 2.
                auto posted = client.Post("/race/addRecord", bearer,
                                          httplib::MultipartFormDataItems{{"track_id", std::to_string(kTrack), "", ""},
                                                                          {"time", time, "", ""},
                                                                          {"zorvik_points", "0", "", ""},
                                                                          {"car_id", std::to_string(r % 3), "", ""},
                                                                          {"penalty", "0", "", ""},
                                                                          {"final_points", time, "", ""}});
                if (!posted || posted->status != 200) throw std::runtime_error("cannot seed a record");
            }
        }
    }
    ~SeededBackend() {
        // Members are destroyed only after this body has run, so without the reset the folder
        // would be deleted while the process object, whose database lies in it, still existed.
        process.reset();
        std::filesystem::remove_all(folder);
    }

    static SeededBackend& Get() {
        // Built on the first call and kept until the program exits. The benchmark library may call
        // a benchmark function several times to settle on an iteration count, and a static keeps
        // those calls from seeding again. Both benchmarks call Get() before their timed loop, so
        // the seeding is not measured.
        static SeededBackend backend;
        return backend;
    }
};

void LeaderboardRead(benchmark::State& state) {
    auto& backend = SeededBackend::Get();
    Engine::Testing::TestRuntime runtime;
    Zorvik::Services::Credential::Make(backend.token, "");
    LeaderboardService race("http://127.0.0.1:" + std::to_string(backend.process->Port()));
    auto& transfers = runtime->Module<Engine::Net::HttpTransfers>();
    const int inFlight = static_cast<int>(state.range(0));
    std::size_t rows = 0;
    // One iteration is a whole batch of inFlight reads, timed until the last of them has been
    // checked.
    for (auto _ : state) {
        std::vector<Engine::Task<
            Zorvik::Services::ServiceResult<Zorvik::Services::Leaderboard::GetAllUserRecordOnTrackResponse>>>
            tasks;
        // The whole batch is created before the first Pump, so that the requests can overlap;
        // waiting for each one here would turn the case of eight into eight single reads.
        for (int i = 0; i < inFlight; ++i) tasks.push_back(race.GetAllUserRecordOnTrack(kTrack, 0));
        for (auto& task : tasks) {
            // Completion is driven from this thread: Pump works on the transfers and Step advances
            // the runtime. Tasks are awaited in order, but one that finished during an earlier
            // wait skips this loop.
            while (!task.IsCompleted()) {
                transfers.Pump(std::chrono::milliseconds(1));
                runtime.Step();
            }
            const auto& result = task.Result();
            // The record and its list are both tested before the row count below dereferences
            // them.
            if (result.status != 200 || !result.record || !result.record->userRecordOnTrackItems) {
                state.SkipWithError("the leaderboard read failed");
                return;
            }
            rows = result.record->userRecordOnTrackItems->size();
        }
    }
    // Counts requests, not batches: 100 iterations with eight in flight give 800 items, so the
    // reported items per second are requests per second.
    state.SetItemsProcessed(state.iterations() * inFlight);
    state.counters["rows"] = static_cast<double>(rows);
    Zorvik::Services::Credential::Clear();
}
// Wall-clock time is used because the server works in another process, and waiting for it costs
// this thread little CPU time.
BENCHMARK(LeaderboardRead)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same read on a new connection each time (no game client, no kept-alive connection): what
// the server itself answers per second, one request at a time.
void LeaderboardReadNewConnection(benchmark::State& state) {
    auto& backend = SeededBackend::Get();
    const httplib::Headers bearer{{"Authorization", "Bearer " + backend.token}};
    const std::string path = "/race/getAllUserRecordOnTrack?track=" + std::to_string(kTrack) + "&offset=0";
    for (auto _ : state) {
        // Created inside the loop so that opening the connection is part of each measured request.
        httplib::Client client("127.0.0.1", backend.process->Port());
        auto result = client.Get(path.c_str(), bearer);
        // The result is empty when no response arrived, so it is tested before its status is read.
        if (!result || result->status != 200) {
            state.SkipWithError("the leaderboard read failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(LeaderboardReadNewConnection)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
