// Leaderboard reads under load: our own keep-alive load generator over loopback against the real
// backend program, on a track of 10,000 best records (one per player). Reports reads per second
// and latency percentiles at 64 clients and at one, and a first page's latency while eight other
// clients read the last page. Set ZORVIK_BENCH_BACKEND to measure another build of the program.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>
#include <vector>

#include "tests/services/BackendProcess.h"
#include "tools/backend/Database.h"

namespace {

using Clock = std::chrono::steady_clock;
// The last-page offsets are derived from this too, so they follow when it changes.
constexpr int kRecords = 10'000;
constexpr auto kRun = std::chrono::milliseconds(2000);  // load per measurement

// Writes the records straight into a fresh database, as if 10,000 players had each posted one
// race record, and one competition record in a competition running now.
void Seed(const std::filesystem::path& file) {
    // The inserts share one transaction, so the board is stored whole or not at all. 7919 has no
    // factor in common with 10,000, so id * 7919 % 10000 differs for each id from 1 to 10,000: the
    // times are distinct, out of id order, and lie between 60,000 and 159,990 ms. Id 1 gets 60000
    // + 7919 * 10 = 139,190 ms.
    auto db = Zorvik::Backend::Database::Open(file.string());
    if (!db) throw std::runtime_error(db.ErrorMessage());
    (*db)->Execute("BEGIN");
    (*db)->Execute(R"sql(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < )sql" +
                   std::to_string(kRecords) + R"sql()
INSERT INTO players(id, firebase_uid, username, created_at) SELECT i, 'bench-' || i, 'pemain' || i, 0 FROM n;)sql");
    (*db)->Execute(R"sql(
INSERT INTO race_records(id, player_id, track_id, time_ms, zorvik_points, car_id, penalty, final_ms, created_at)
  SELECT id, id, 101, 60000 + (id * 7919 % 10000) * 10, 100, 0, 0, 60000 + (id * 7919 % 10000) * 10, 0 FROM players;
INSERT INTO race_best(track_id, player_id, record_id, final_ms, time_ms, penalty, zorvik_points)
  SELECT track_id, player_id, id, final_ms, time_ms, penalty, zorvik_points FROM race_records;
INSERT INTO competitions(id, event_name, start_at, end_at)
  VALUES (1, 'Kompetisi Zorvik 1', unixepoch() - 86400, unixepoch() + 6 * 86400);
INSERT INTO competition_records(id, player_id, comp_id, track_id, time_ms, zorvik_points, car_id, penalty, final_ms,
                                created_at)
  SELECT id, player_id, 1, 901, time_ms, 100, 0, 0, final_ms, 0 FROM race_records;
INSERT INTO competition_best(comp_id, track_id, player_id, record_id, final_ms, time_ms, penalty, zorvik_points)
  SELECT comp_id, track_id, player_id, id, final_ms, time_ms, penalty, zorvik_points FROM competition_records;)sql");
    (*db)->Execute("COMMIT");
}

// One backend process on a temporary database of its own, with the token the load clients send.
// The constructor's order matters: seed the file, start the program, sign the bench player in over
// HTTP, then add that player's records directly to the database.
struct Backend {
    std::filesystem::path folder;
    std::unique_ptr<Zorvik::Services::Testing::BackendProcess> process;
    std::string token;

    Backend() {
        // The process id keeps benches running side by side apart; the removal clears what an
        // earlier process with the same id may have left.
        folder = std::filesystem::temp_directory_path() / ("zorvik-backend-load-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Seed(folder / "backend.sqlite");
        const char* other = std::getenv("ZORVIK_BENCH_BACKEND");
        process = std::make_unique<Zorvik::Services::Testing::BackendProcess>(
            other ? other : ZORVIK_BACKEND_EXE, folder / "backend.sqlite",
            std::filesystem::path(ZORVIK_SOURCE_DIR) / "assets/data/Stage");
        if (!process->Running()) throw std::runtime_error("backend did not start: " + process->FirstLine());
        httplib::Client client("127.0.0.1", process->Port());
        const auto code = client.Post("/auth/code", httplib::Params{{"player", "bench"}});
        if (!code) throw std::runtime_error("no sign-in code");
        const auto tokens =
            client.Post("/auth/token", httplib::Params{{"code", nlohmann::json::parse(code->body).value("code", "")}});
        if (!tokens) throw std::runtime_error("no token");
        token = nlohmann::json::parse(tokens->body).value("id_token", "");
        // The bench player's own records: a page of the slowest times on the board, each placed
        // among the other players' 10,000 bests when read.
        const auto login = client.Post("/register?token=" + token, "", "application/x-www-form-urlencoded");
        if (!login || login->status != 200) throw std::runtime_error("no login");
        // The server assigns this id at registration, and the rows below need it as their owner,
        // so they cannot be part of Seed.
        const std::int64_t player = nlohmann::json::parse(login->body).value("user_id", std::int64_t{0});
        // A second connection to the file the running server uses; the transaction makes the 50
        // rows appear to it together.
        auto db = Zorvik::Backend::Database::Open((folder / "backend.sqlite").string());
        if (!db) throw std::runtime_error(db.ErrorMessage());
        Zorvik::Backend::Database::Transaction transaction(**db);
        for (int k = 0; k < 50; ++k) {
            // 170,000 to 170,490 ms, all above the slowest seeded time of 159,990 ms.
            const std::int64_t ms = 170'000 + k * 10;
            (*db)
                ->Prepare(
                    "INSERT INTO race_records(player_id, track_id, time_ms, zorvik_points, car_id, penalty, final_ms, "
                    "created_at) VALUES (?, 101, ?, 0, 0, 0, ?, 0)")
                .Bind(player, ms, ms)
                .Run();
            // The first row is the fastest of the 50, so it alone becomes the player's entry in
            // race_best. LastInsertId has to be read before anything else is inserted on this
            // connection, as it must still name the race_records row.
            if (k == 0) {
                (*db)
                    ->Prepare(
                        "INSERT INTO race_best(track_id, player_id, record_id, final_ms, time_ms) VALUES (101, ?, ?, "
                        "?, ?)")
                    .Bind(player, (*db)->LastInsertId(), ms, ms)
                    .Run();
            }
        }
        transaction.Commit();
    }
    ~Backend() {
        // The process goes first, so the folder is not deleted while a server still works on the
        // database in it.
        process.reset();
        std::filesystem::remove_all(folder);
    }
};

// Built on the first call and kept until the program exits, so the benchmarks share one server and
// one seeding. Run calls it before starting its clock, which keeps the set-up out of the measured
// time.
Backend& Shared() {
    static Backend backend;
    return backend;
}

// One kept-alive connection sending the same GET again and again.
class Client {
public:
    // The request text is built once and resent unchanged, so the generator spends little of its
    // own time per read. HTTP/1.1 keeps the connection open by default.
    Client(int port, const std::string& target, const std::string& token)
        : request_("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + token + "\r\n\r\n") {
        Connect(port);
        port_ = port;
    }
    ~Client() { ::close(fd_); }
    // One request and its whole answer; false when the server did not answer 200.
    bool Read() {
        // MSG_NOSIGNAL turns a connection closed by the server into an error return; without it
        // SIGPIPE would end the program. A partly sent request counts as failed too.
        if (::send(fd_, request_.data(), request_.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request_.size())) {
            return Reconnect();
        }
        // Only one request is in flight per connection, so after clearing, the buffer holds a
        // single answer from its first byte.
        buffer_.clear();
        char chunk[16384];
        while (true) {
            const auto head = buffer_.find("\r\n\r\n");
            if (head != std::string::npos) {
                const auto length = buffer_.find("Content-Length: ");
                // 16 is the length of "Content-Length: ", and stoul stops at the end of the
                // digits. The answer is whole at head + 4 + body bytes, the 4 being the blank
                // line: a head ending at 150 with a body of 2,000 needs 2,154. Without the header
                // the body counts as empty.
                const std::size_t body = length == std::string::npos ? 0 : std::stoul(buffer_.substr(length + 16));
                if (buffer_.size() >= head + 4 + body) {
                    // Kept before any reconnect, whose return value is dropped below: a 200 that
                    // also closes the connection still counts as answered.
                    const bool ok = buffer_.compare(0, 12, "HTTP/1.1 200") == 0;
                    // The server closes after an answer that says so; open a new connection then.
                    if (buffer_.find("Connection: close") != std::string::npos) Reconnect();
                    return ok;
                }
            }
            const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
            // Zero means the server closed the connection, a negative value an error; either way
            // the partial answer is given up.
            if (n <= 0) return Reconnect();
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

private:
    void Connect(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // Without TCP_NODELAY, Nagle's algorithm could hold back a small request, and the wait
        // would show up as server latency.
        int yes = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<std::uint16_t>(port));
        ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0)
            throw std::runtime_error("connect failed");
    }
    // Returns false in every case, so Read can use it directly as its failure result; the lost
    // request is not sent again.
    bool Reconnect() {
        ::close(fd_);
        Connect(port_);
        return false;
    }

    std::string request_;
    std::string buffer_;
    int fd_ = -1;
    int port_ = 0;
};

// Used both for one client's share and for the merged total; seconds is filled in only for the
// total.
struct Load {
    std::vector<double> latenciesMs;  // of every answered request
    std::size_t failed = 0;
    double seconds = 0;
};

// `clients` connections reading `target` for kRun; `background` more read `backgroundTarget`
// meanwhile (their requests are not counted).
Load Run(int clients, const std::string& target, int background = 0, const std::string& backgroundTarget = {}) {
    Backend& backend = Shared();
    std::atomic<bool> stop{false};
    // One slot per measured client, sized before the threads start: each thread writes only to its
    // own slot, so no lock is needed and no slot moves.
    std::vector<Load> each(static_cast<std::size_t>(clients));
    std::vector<std::thread> threads;
    for (int b = 0; b < background; ++b) {
        threads.emplace_back([&] {
            Client client(backend.process->Port(), backgroundTarget, backend.token);
            while (!stop) client.Read();
        });
    }
    std::vector<std::thread> measured;
    // The background threads are launched before this, while the measured clients connect after
    // it, so their connecting is part of the run's seconds but of no latency.
    const auto start = Clock::now();
    for (int c = 0; c < clients; ++c) {
        // The index is captured by value because the loop goes on changing it; what is captured by
        // reference outlives the threads, as they are joined before Run returns.
        measured.emplace_back([&, c] {
            Client client(backend.process->Port(), target, backend.token);
            auto& mine = each[static_cast<std::size_t>(c)];
            while (!stop) {
                const auto sent = Clock::now();
                // The latency spans sending to the complete answer, including a reconnect the
                // server asked for. A failed read adds to the count but leaves no latency.
                if (client.Read()) {
                    mine.latenciesMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                } else {
                    ++mine.failed;
                }
            }
        });
    }
    std::this_thread::sleep_for(kRun);
    // The flag is looked at between reads, so each client still finishes the request it has begun.
    stop = true;
    for (auto& thread : measured) thread.join();
    Load all;
    // Taken once the last counted read is over but before waiting for the background clients, so
    // the time, a little over two seconds, matches the reads it is divided into.
    all.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    for (auto& thread : threads) thread.join();
    for (auto& load : each) {
        all.latenciesMs.insert(all.latenciesMs.end(), load.latenciesMs.begin(), load.latenciesMs.end());
        all.failed += load.failed;
    }
    // Percentile indexes straight into this list and relies on the order.
    std::sort(all.latenciesMs.begin(), all.latenciesMs.end());
    return all;
}

// Picks an existing value without interpolating: five latencies at 0.50 give 2.5, cut to index 2,
// the middle one. The min keeps a fraction of 1.0 on the last element, and an empty list gives 0.
double Percentile(const std::vector<double>& sorted, double fraction) {
    if (sorted.empty()) return 0;
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(sorted.size())))];
}

// The benchmarks are registered with UseManualTime, so this time is what the item rate is based
// on: 40,000 answered reads in 2.0 s show as 20,000 per second. The values are set rather than
// added up, which fits their single iteration.
void Report(benchmark::State& state, const Load& load) {
    state.SetIterationTime(load.seconds);
    state.SetItemsProcessed(static_cast<std::int64_t>(load.latenciesMs.size()));
    state.counters["p50_ms"] = Percentile(load.latenciesMs, 0.50);
    state.counters["p99_ms"] = Percentile(load.latenciesMs, 0.99);
    state.counters["failed"] = static_cast<double>(load.failed);
}

const std::string kFirstPage = "/race/getAllUserRecordOnTrack?track=101&offset=0";
// Offset 10,000 - 50 = 9,950, fifty places before the end of the seeded board.
const std::string kLastPage = "/race/getAllUserRecordOnTrack?track=101&offset=" + std::to_string(kRecords - 50);

void BM_LeaderboardFirstPage(benchmark::State& state) {
    for (auto _ : state) Report(state, Run(static_cast<int>(state.range(0)), kFirstPage));
}
// One iteration is enough, as a single Run already gathers two seconds of reads.
BENCHMARK(BM_LeaderboardFirstPage)->ArgName("clients")->Arg(1)->Arg(64)->Iterations(1)->UseManualTime();

// Only the one first-page client is measured; set against BM_LeaderboardFirstPage with one client,
// the difference is what the eight readers cost it.
void BM_FirstPageWhileEightReadTheLastPage(benchmark::State& state) {
    for (auto _ : state) Report(state, Run(1, kFirstPage, 8, kLastPage));
}
BENCHMARK(BM_FirstPageWhileEightReadTheLastPage)->Iterations(1)->UseManualTime();

void BM_LeaderboardLastPage(benchmark::State& state) {
    for (auto _ : state) Report(state, Run(static_cast<int>(state.range(0)), kLastPage));
}
BENCHMARK(BM_LeaderboardLastPage)->ArgName("clients")->Arg(1)->Arg(8)->Iterations(1)->UseManualTime();

// The bench player's own records, all behind the whole board.
void BM_OwnRecordsBehindTheBoard(benchmark::State& state) {
    // The target names no player; the token sent with the request tells whose records are meant.
    for (auto _ : state) Report(state, Run(1, "/race/getRecordOnTrack?track=101&offset=0"));
}
BENCHMARK(BM_OwnRecordsBehindTheBoard)->Iterations(1)->UseManualTime();

// Competition 1 is the one Seed inserts, with a record on track 901 for each seeded player.
const std::string kCompetitionFirstPage = "/competition/getAllRankByCompId?comp=1&offset=0";
const std::string kCompetitionLastPage =
    "/competition/getAllRankByCompId?comp=1&offset=" + std::to_string(kRecords - 50);

// A competition's whole ranking, first and last page: the last costs what the first does.
void BM_CompetitionRanks(benchmark::State& state) {
    // The argument is a switch here, not a number of clients: 0 reads the first page, 1 the last,
    // with one client each time.
    for (auto _ : state) Report(state, Run(1, state.range(0) == 0 ? kCompetitionFirstPage : kCompetitionLastPage));
}
BENCHMARK(BM_CompetitionRanks)->ArgName("last_page")->Arg(0)->Arg(1)->Iterations(1)->UseManualTime();

// The active competition's ranking on one track, at 64 clients: each read finds the active
// competition first.
void BM_ActiveCompetitionTrackRanks(benchmark::State& state) {
    // The target names no competition, so this depends on the seeded one running now: it starts a
    // day before seeding and ends six days after.
    for (auto _ : state)
        Report(state, Run(static_cast<int>(state.range(0)), "/competition/getAllRankByTrackId?track=901&offset=0"));
}
BENCHMARK(BM_ActiveCompetitionTrackRanks)->ArgName("clients")->Arg(64)->Iterations(1)->UseManualTime();

}  // namespace
