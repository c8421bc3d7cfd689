// The backend as a public server meets it: oversized and trickled requests, full houses,
// forged framing and log lines, signed-out sessions, far offsets and other machines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <thread>
#include <tuple>
#include <vector>

#include "RawSocket.h"
#include "TestBackend.h"
#include "tools/backend/Database.h"

namespace Zorvik::Backend::Test {
namespace {

using namespace std::chrono_literals;

// The first line of a raw answer, without its line end. With no line end in the text, find gives
// npos and the whole text comes back, so an empty answer gives an empty status.
std::string StatusOf(const std::string& answer) { return answer.substr(0, answer.find("\r\n")); }

TEST(Hardening, HeadersBeyondTheirBoundsAreRefusedWith431AndServingGoesOn) {
    TestBackend backend;
    std::string many = "GET /track/getAllTracks HTTP/1.1\r\nHost: x\r\n";
    // About 5 kB in all, far less than the single 40,000-byte header below, so this head tests the
    // number of headers and the other one their size.
    for (int i = 0; i < 300; ++i) many += "X-Filler-" + std::to_string(i) + ": a\r\n";
    std::string large = "GET /track/getAllTracks HTTP/1.1\r\nHost: x\r\nX-Big: " + std::string(40'000, 'a') + "\r\n";
    // Far more than any bound: the server answers and closes long before all of it is sent.
    std::string endless = "GET / HTTP/1.1\r\nHost: x\r\n";
    const std::vector<std::pair<std::string, bool>> heads = {
        {many + "\r\n", false}, {large + "\r\n", false}, {endless, true}};
    // The first two heads are complete. The third never gets its blank line, so the refusal has to
    // come while the head is still being read.
    for (const auto& [head, endlessly] : heads) {
        RawSocket socket(backend.Port());
        ASSERT_TRUE(socket.Connected());
        socket.Send(head);
        if (endlessly) {
            // At most 2000 lines of 1010 bytes, about 2 MB. The loop stops early once a send
            // fails, which is how the client notices that the server has closed the connection.
            for (int i = 0; i < 2000 && socket.Send("X-More: " + std::string(1000, 'b') + "\r\n"); ++i) {
            }
        }
        const std::string answer = socket.Receive();
        EXPECT_EQ(StatusOf(answer), "HTTP/1.1 431 Request Header Fields Too Large") << answer.substr(0, 200);
        EXPECT_TRUE(socket.Closed());
    }
    // A normal request after the three refusals shows that they did not stop the server.
    EXPECT_EQ(backend.Get("/track/getAllTracks", backend.SignInAndRegister("rina")).status, 200);
}

TEST(Hardening, ARequestNotCompleteWithinTheDeadlineIsDroppedWhileOthersAreServed) {
    // The deadline is shortened to 600 ms so that the drops fall well within the 4 s the loop
    // allows.
    TestBackend backend(true, [](BackendOptions& options) { options.requestDeadlineMs = 600; });
    const std::string token = backend.SignInAndRegister("rina");
    std::vector<std::unique_ptr<RawSocket>> trickling;
    for (int i = 0; i < 20; ++i) {
        trickling.push_back(std::make_unique<RawSocket>(backend.Port()));
        // The request line alone, with no blank line after it, so the server has to keep waiting
        // for the rest of the head.
        trickling.back()->Send("GET /track/getAllTracks HTTP/1.1\r\n");
    }
    // Each keeps sending a header line now and then, never the end of the head.
    bool allDropped = false;
    for (int round = 0; round < 40 && !allDropped; ++round) {
        allDropped = true;
        // The send stands to the left of the && so that it runs for every socket in each round.
        // The other way round, the first open connection would short-circuit the sends of those
        // after it, and they would go silent instead of trickling.
        for (auto& socket : trickling) allDropped = !socket->Send("X-Slow: 1\r\n") && allDropped;
        // Checked in every round, so a server whose workers were held up by the 20 waiting
        // connections would fail here.
        EXPECT_EQ(backend.Get("/track/getAllTracks", token).status, 200);
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(allDropped) << "trickling connections were still open after 4 s";
}

// The limit counts open connections, not running requests: the four held ones have been answered
// and are idle, yet they still fill the house.
TEST(Hardening, AFullHouseRefusesNewConnectionsAtOnceWith503) {
    TestBackend backend(true, [](BackendOptions& options) { options.maxConnections = 4; });
    std::vector<std::unique_ptr<RawSocket>> held;
    for (int i = 0; i < 4; ++i) {
        held.push_back(std::make_unique<RawSocket>(backend.Port()));
        // A served request shows the connection was counted before the next one comes.
        held.back()->Send("GET /nothing HTTP/1.1\r\nHost: x\r\n\r\n");
        EXPECT_EQ(StatusOf(held.back()->ReceiveAnswer()), "HTTP/1.1 404 Not Found");
    }
    // Sends nothing: the refusal has to come on connecting, without waiting for a request.
    RawSocket extra(backend.Port());
    const std::string answer = extra.Receive();
    EXPECT_EQ(StatusOf(answer), "HTTP/1.1 503 Service Unavailable");
    EXPECT_NE(answer.find("SERVER BUSY"), std::string::npos);
    EXPECT_TRUE(extra.Closed());

    held.pop_back();  // a place frees up once the server has seen that connection close
    std::string later;
    // The server learns of the close at some later moment, so the client tries again for up to 50
    // times 20 ms, about a second. Each try that is still refused leaves another status in later,
    // and the loop goes on.
    for (int attempt = 0; attempt < 50 && StatusOf(later) != "HTTP/1.1 404 Not Found"; ++attempt) {
        std::this_thread::sleep_for(20ms);
        RawSocket again(backend.Port());
        again.Send("GET /nothing HTTP/1.1\r\nHost: x\r\n\r\n");
        later = again.ReceiveAnswer();
    }
    EXPECT_EQ(StatusOf(later), "HTTP/1.1 404 Not Found");
}

// Neither an idle gap nor a count of up to 200 requests may end the connection. The assertion
// stops at the first failure, so the message names the request at which it broke.
TEST(Hardening, KeptAliveConnectionCarriesManyRequests) {
    TestBackend backend;
    const std::string token = backend.SignInAndRegister("rina");
    RawSocket socket(backend.Port());
    for (int i = 0; i < 200; ++i) {
        socket.Send("GET /track/getAllTracks HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + token + "\r\n\r\n");
        ASSERT_EQ(StatusOf(socket.ReceiveAnswer()), "HTTP/1.1 200 OK") << "request " << i;
    }
    EXPECT_FALSE(socket.Closed());
}

// When two headers disagree on where the body ends, the bytes after the shorter length could be
// read as the start of another request. The server has to refuse and close rather than choose one.
TEST(Hardening, ConflictingOrMissingFramingIsRefusedAndNothingStored) {
    TestBackend backend;
    const std::string token = backend.SignInAndRegister("rina");
    const std::string form =
        "track_id=101&time=00:01:00.000&zorvik_points=1&car_id=0&penalty=0&final_points=00:01:00.000";
    const std::string head = "POST /race/addRecord HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + token +
                             "\r\nContent-Type: application/x-www-form-urlencoded\r\n";
    // Two different lengths in both orders, so that neither taking the first nor taking the last
    // would pass, then a length together with chunked encoding, then a body with no length at all.
    const std::vector<std::string> requests = {
        head + "Content-Length: " + std::to_string(form.size()) + "\r\nContent-Length: 5\r\n\r\n" + form,
        head + "Content-Length: 5\r\nContent-Length: " + std::to_string(form.size()) + "\r\n\r\n" + form,
        head + "Content-Length: " + std::to_string(form.size()) + "\r\nTransfer-Encoding: chunked\r\n\r\n" + form,
        head + "\r\n" + form,
    };
    for (const auto& request : requests) {
        RawSocket socket(backend.Port());
        socket.Send(request);
        const std::string answer = socket.Receive();
        EXPECT_EQ(StatusOf(answer), "HTTP/1.1 400 Bad Request") << request;
        EXPECT_TRUE(socket.Closed());
    }
    // The form and token are those of a real record, so an empty history shows that none of the
    // four requests was carried out.
    EXPECT_EQ(backend.Get("/history/getHistoryPersonal?offset=0", token).json, nlohmann::json::array());
}

// The path decodes to a line feed, a carriage return and an escape character. Written as they are,
// the line feed would start a second log line reading "GET /forged 200", and the escape sequence
// would reach the terminal.
TEST(Hardening, ControlCharactersInALoggedPathAreEscaped) {
    TestBackend backend;
    RawSocket socket(backend.Port());
    socket.Send("GET /x%0AGET%20/forged%20200%0D%1B[2J HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(StatusOf(socket.ReceiveAnswer()), "HTTP/1.1 404 Not Found");
    const auto lines = backend.Lines();
    ASSERT_FALSE(lines.empty());
    // A raw string, so \x0A here is four visible characters and not a line feed. The decoded
    // spaces stay as they are; only the control characters are escaped.
    EXPECT_EQ(lines.back(), R"(GET /x\x0AGET /forged 200\x0D\x1B[2J 404)");
    for (const auto& line : lines) EXPECT_EQ(line.find_first_of("\r\n\x1b"), std::string::npos) << line;
}

// Revocation goes by session: the token given at sign-in and the one from a refresh end together,
// while another sign-in of the same player goes on.
TEST(Hardening, LogoutEndsThatSessionsIdTokensButNotALaterSignIn) {
    TestBackend backend;
    const auto first = backend.SignIn("rina");
    const auto other = backend.SignIn("rina");  // the same player on a second device
    ASSERT_EQ(backend.Get("/profile/getProfile", first.idToken).status, 200);
    // Refreshed before the logout, so that a second id token of the same session exists when the
    // session ends.
    const auto refreshed = backend.PostForm("/auth/refresh", {{"refresh_token", first.refreshToken}});
    const std::string sameSession = refreshed.json.value("id_token", "");
    ASSERT_EQ(backend.PostForm("/api/account/Logout", {}, first.idToken).status, 200);

    for (const auto& token : {first.idToken, sameSession}) {
        const auto reply = backend.Get("/profile/getProfile", token);
        EXPECT_EQ(reply.status, 401);
        EXPECT_EQ(reply.json.value("errorMessage", ""), "MALFORMED TOKEN");
    }
    EXPECT_EQ(backend.Get("/profile/getProfile", other.idToken).status, 200);
    EXPECT_EQ(backend.Get("/profile/getProfile", backend.SignIn("rina").idToken).status, 200);
    // The revocation lasts as long as the tokens would, across a restart.
    backend.Restart();
    // Still refused after the restart, so the revocation cannot live in the server's memory alone.
    EXPECT_EQ(backend.Get("/profile/getProfile", first.idToken).status, 401);
}

// A worker that remembers tokens it has checked must still notice a logout handled by another
// worker, and must not accept a token past its lifetime.
TEST(Hardening, AWorkerThatCheckedATokenBeforeLogoutRefusesItAfterAndFromItsExpiry) {
    constexpr int kWorkers = 4;
    TestBackend backend(true, [](BackendOptions& options) { options.workers = kWorkers; });
    const auto signedOut = backend.SignIn("rina");
    const auto stays = backend.SignIn("adi");
    auto ask = [](RawSocket& socket, const std::string& token) {
        socket.Send("GET /profile/getProfile HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + token + "\r\n\r\n");
        return socket.ReceiveAnswer();
    };
    // Connections go to the workers in turn: one kept-alive connection on each, and each worker
    // has checked both tokens once.
    std::vector<std::unique_ptr<RawSocket>> sockets;
    // Four connections in a row reach all four workers whichever one the turn starts with. They
    // stay open to the end, so each later request meets the same worker that checked the tokens
    // here.
    for (int i = 0; i < kWorkers; ++i) {
        sockets.push_back(std::make_unique<RawSocket>(backend.Port()));
        for (const auto& token : {signedOut.idToken, stays.idToken})
            ASSERT_EQ(StatusOf(ask(*sockets.back(), token)), "HTTP/1.1 200 OK") << "worker " << i;
    }
    // Sent outside the four held sockets, so at most one worker handles the logout and the others
    // have to learn of it.
    ASSERT_EQ(backend.PostForm("/api/account/Logout", {}, signedOut.idToken).status, 200);
    for (std::size_t i = 0; i < sockets.size(); ++i) {
        const std::string answer = ask(*sockets[i], signedOut.idToken);
        EXPECT_EQ(StatusOf(answer), "HTTP/1.1 401 Unauthorized") << "worker " << i;
        EXPECT_NE(answer.find("MALFORMED TOKEN"), std::string::npos) << answer;
        // The other player's token must still pass on the same worker, so refusing every
        // remembered token would not do.
        EXPECT_EQ(StatusOf(ask(*sockets[i], stays.idToken)), "HTTP/1.1 200 OK") << "worker " << i;
    }
    // Moves the backend's clock on by exactly one default lifetime, so the token is tested at its
    // first expired second. The different message tells expiry apart from the logout above.
    backend.now += BackendOptions{}.tokenLifetimeSeconds;
    for (std::size_t i = 0; i < sockets.size(); ++i) {
        const std::string answer = ask(*sockets[i], stays.idToken);
        EXPECT_EQ(StatusOf(answer), "HTTP/1.1 401 Unauthorized") << "worker " << i;
        EXPECT_NE(answer.find("ID TOKEN HAS EXPIRED"), std::string::npos) << answer;
    }
}

// One record exists, so offset 0 gives one row and offset 1 is the first beyond the end. An offset
// too far is an empty array with status 200, not an error.
TEST(Hardening, AnOffsetBeyondTheRowsGivesAnEmptyPage) {
    TestBackend backend;
    const std::string token = backend.SignInAndRegister("rina");
    ASSERT_EQ(
        backend.PostMultipart("/race/addRecord", RaceForm("101", "00:01:00.000", "5", "0", "0", "00:01:00.000"), token)
            .status,
        200);
    for (const std::string path : {"/race/getAllUserRecordOnTrack?track=101&offset=",
                                   "/race/getRecordOnTrack?track=101&offset=", "/history/getHistoryPersonal?offset="}) {
        EXPECT_EQ(backend.Get(path + "0", token).json.size(), 1u) << path;
        for (const std::string offset : {"1", "999999", "1000000"}) {
            const auto page = backend.Get(path + offset, token);
            EXPECT_EQ(page.status, 200) << path << offset;
            EXPECT_EQ(page.json, nlohmann::json::array()) << path << offset;
        }
    }
}

// Milliseconds as the server writes a time: 61295 gives 1 minute, 61 % 60 = 1 second and 295 ms,
// so "00:01:01.295". The hour is fixed at 00, so this is meant for times below one hour.
std::string Clock(int ms) {
    char text[32];
    std::snprintf(text, sizeof text, "00:%02d:%02d.%03d", ms / 60000, ms / 1000 % 60, ms % 1000);
    return text;
}

TEST(Hardening, DeepLeaderboardPagesMatchTheRankingAndFollowNewRecords) {
    TestBackend backend;
    constexpr int kPlayers = 130;
    std::vector<std::string> tokens;
    std::vector<int> finals;
    for (int i = 0; i < kPlayers; ++i) {
        tokens.push_back(backend.SignInAndRegister("pemain" + std::to_string(i)));
        // 37 and 130 share no factor, so i * 37 % 130 takes each value from 0 to 129 once: the
        // times are all different, from 60000 to 61290. They are also out of order, 60000 for
        // player 0 and 60370 for player 1, so ranking by insertion would fail.
        finals.push_back(60000 + (i * 37 % kPlayers) * 10);
        ASSERT_EQ(backend.PostMultipart("/race/addRecord", RunForm("101", Clock(finals[i]), 0, 0, 0), tokens[i]).status,
                  200);
    }
    // Takes the list by value, because sorting finals itself would break the link between a
    // player's index and their time.
    auto check = [&](std::vector<int> expected) {
        std::sort(expected.begin(), expected.end());
        // Chosen around the page size of 50 and the 130 rows: 100 gives a short page of 30, 129
        // the last row alone, and 130 the first empty page.
        for (const int offset : {0, 49, 50, 75, 100, 129, 130, 500}) {
            const auto page =
                backend.Get("/race/getAllUserRecordOnTrack?track=101&offset=" + std::to_string(offset), tokens.front())
                    .json;
            const std::size_t rows = offset >= kPlayers ? 0 : std::min<std::size_t>(50, kPlayers - offset);
            ASSERT_EQ(page.size(), rows) << offset;
            for (std::size_t k = 0; k < rows; ++k) {
                EXPECT_EQ(page[k]["rank"], offset + static_cast<int>(k) + 1);
                // The final points come without the hour, so the leading "00:" is cut from the
                // expected text.
                EXPECT_EQ(page[k]["final_points"], Clock(expected[offset + k]).substr(3)) << offset << " row " << k;
            }
        }
    };
    check(finals);
    // The slowest player's new best moves every deep page on by one.
    const auto slowest = std::max_element(finals.begin(), finals.end()) - finals.begin();
    // The local list changes along with the posted record, since check takes its expected ranking
    // from it. The player goes from rank 130 to rank 1 and the others each move down by one.
    finals[slowest] = 1000;
    ASSERT_EQ(backend.PostMultipart("/race/addRecord", RunForm("101", Clock(1000), 0, 0, 0), tokens[slowest]).status,
              200);
    check(finals);

    // The slowest player's own records, one of them behind everyone: each placed among the other
    // players' bests, however deep.
    const auto last = std::max_element(finals.begin(), finals.end()) - finals.begin();
    // The slowest best is now 61280. 61295 is behind every player and 60655 falls in the middle;
    // both end in 5 while the other times end in 0, so there are no ties.
    std::vector<int> own = {finals[last], 61295, 60655};  // times no one else has
    // Starts at 1 because the first time is already stored as this player's best.
    for (std::size_t k = 1; k < own.size(); ++k) {
        ASSERT_EQ(backend.PostMultipart("/race/addRecord", RunForm("101", Clock(own[k]), 0, 0, 0), tokens[last]).status,
                  200);
    }
    std::sort(own.begin(), own.end());
    const auto page = backend.Get("/race/getRecordOnTrack?track=101&offset=0", tokens[last]).json;
    ASSERT_EQ(page.size(), own.size());
    for (std::size_t k = 0; k < own.size(); ++k) {
        int before = 0;
        // Only other players' bests count, never the player's own records. For 60655 that is 66
        // times from 60000 to 60650 and the new 1000, so 67 are ahead and the rank is 68. Leaving
        // out q == last also means it does not matter that finals[last] still holds the old best.
        for (int q = 0; q < kPlayers; ++q) before += q != last && finals[q] < own[k];
        EXPECT_EQ(page[k]["rank"], before + 1) << own[k];
        EXPECT_EQ(page[k]["final_points"], Clock(own[k]).substr(3));
    }
    // 61280 and 61295 are both behind all 129 others, so both have rank 130: the player's own
    // faster records do not push the slower one to 131.
    EXPECT_EQ(page.back()["rank"], kPlayers);
}

TEST(Hardening, DeepCompetitionRankingPagesMatchTheRankingAndFollowNewRecords) {
    TestBackend backend;
    const std::string token = backend.SignInAndRegister("rina");
    const int compId = backend.Get("/event/getActiveCompetition", token).json["id"];
    struct Best {
        std::int64_t player;
        int track;
        int finalMs;
        std::int64_t record;
    };
    constexpr int kPlayers = 130;  // half on each competition track
    std::vector<Best> bests;
    // Opens its own connection for each call and commits the three rows together, so a reader
    // never sees a best without its record. It may be called again for the same player: the player
    // row is then ignored and the best replaced, but the record needs an id not used before.
    auto write = [&](const Best& best) {
        auto db = Database::Open(backend.DatabasePath().string());
        ASSERT_TRUE(db.Ok()) << db.ErrorMessage();
        Database::Transaction transaction(**db);
        (*db)
            ->Prepare("INSERT OR IGNORE INTO players(id, firebase_uid, username, created_at) VALUES (?, ?, ?, 0)")
            .Bind(best.player, "seed-" + std::to_string(best.player), "pemain" + std::to_string(best.player))
            .Run();
        (*db)
            ->Prepare(
                "INSERT INTO competition_records(id, player_id, comp_id, track_id, time_ms, zorvik_points, car_id, "
                "penalty, final_ms, created_at) VALUES (?, ?, ?, ?, ?, 0, 0, 0, ?, 0)")
            .Bind(best.record, best.player, compId, best.track, best.finalMs, best.finalMs)
            .Run();
        (*db)
            ->Prepare(
                "INSERT OR REPLACE INTO competition_best(comp_id, track_id, player_id, record_id, final_ms, time_ms) "
                "VALUES (?, ?, ?, ?, ?, ?)")
            .Bind(compId, best.track, best.player, best.record, best.finalMs, best.finalMs)
            .Run();
        transaction.Commit();
    };
    // Written straight into the file: each a player's best, the times all different.
    backend.Stop();
    for (int i = 0; i < kPlayers; ++i) {
        // Even players go on track 901 and odd ones on 902, 65 on each. The times are shuffled as
        // in the test above, from 50000 to 51290.
        bests.push_back({1000 + i, i % 2 == 0 ? 901 : 902, 50000 + (i * 37 % kPlayers) * 10, 5000 + i});
        write(bests.back());
    }
    backend.Start();

    // Works out the expected ranking from bests on each call, so a change there is picked up by
    // the next check. Track 0 stands for the whole competition. The path must already hold a
    // query, since the offset is joined to it with &.
    auto check = [&](const std::string& path, int track) {
        std::vector<Best> expected;
        for (const auto& best : bests)
            if (track == 0 || best.track == track) expected.push_back(best);
        std::sort(expected.begin(), expected.end(), [](const Best& a, const Best& b) {
            // Equal times would go by the lower record id, which gives the expected list one
            // definite order.
            return std::tie(a.finalMs, a.record) < std::tie(b.finalMs, b.record);
        });
        const int count = static_cast<int>(expected.size());
        // 64 and 65 are the last row and the first empty page of a single track, as 129 and 130
        // are for the whole competition.
        for (const int offset : {0, 49, 50, 64, 65, 99, 100, 129, 130, 500, 1000000}) {
            const auto page = backend.Get(path + "&offset=" + std::to_string(offset), token);
            ASSERT_EQ(page.status, 200) << path << offset;
            const int rows = offset >= count ? 0 : std::min(50, count - offset);
            ASSERT_EQ(page.json.size(), static_cast<std::size_t>(rows)) << path << " offset " << offset;
            for (int k = 0; k < rows; ++k) {
                const auto& want = expected[static_cast<std::size_t>(offset) + static_cast<std::size_t>(k)];
                EXPECT_EQ(page.json[k]["rank"], offset + k + 1) << path;
                EXPECT_EQ(page.json[k]["username"], "pemain" + std::to_string(want.player)) << path << offset;
                EXPECT_EQ(page.json[k]["final_points"], Clock(want.finalMs).substr(3)) << path << offset;
                EXPECT_EQ(page.json[k]["time"], Clock(want.finalMs)) << path << offset;
            }
        }
    };
    const std::string all = "/competition/getAllRankByCompId?comp=" + std::to_string(compId);
    check("/competition/getAllRankByTrackId?track=901", 901);
    check("/competition/getAllRankByTrackId?track=902", 902);
    check(all, 0);
    // A new best written by another connection while the server runs moves the deep pages on.
    auto slowest = bests.begin();
    // Player 0 is on track 901, so the search starts from a valid candidate and moves only to
    // slower ones on the same track.
    for (auto it = bests.begin(); it != bests.end(); ++it)
        if (it->track == 901 && (slowest->track != 901 || it->finalMs > slowest->finalMs)) slowest = it;
    // The iterator points into bests, so this changes the expected ranking as well as the row
    // about to be written. The new record id keeps the insert from meeting the old record.
    slowest->finalMs = 1000;
    slowest->record = 9000;
    write(*slowest);
    // The earlier checks have already read these pages, so a server that kept its page positions
    // from then would now return rows shifted by one.
    check("/competition/getAllRankByTrackId?track=901", 901);
    check(all, 0);
}

// The machine's own address that is not loopback, when it has one.
std::string OwnOtherAddress() {
    // Prints the machine's addresses separated by spaces. Error output is dropped, so a system
    // without this option gives no text and the function returns an empty string.
    FILE* pipe = ::popen("hostname -I 2>/dev/null", "r");
    if (pipe == nullptr) return {};
    char text[256] = {};
    const bool read = std::fgets(text, sizeof text, pipe) != nullptr;
    ::pclose(pipe);
    if (!read) return {};
    std::string first(text);
    first = first.substr(0, first.find_first_of(" \n"));
    // An address with a colon is IPv6 and counts as none. Only the first address is looked at, so
    // a usable one after it is not found and the caller skips.
    return first.find(':') == std::string::npos ? first : std::string();
}

// Listening beyond loopback and handing out sign-in codes to other machines are two separate
// permissions: the first alone lets a remote client connect but answers its code request with 403.
TEST(Hardening, OtherMachinesNeedExplicitOptionsToListenAndToGetSignInCodes) {
    {
        BackendOptions options;
        options.host = "0.0.0.0";
        options.port = 0;
        options.gameCenterPort = 0;
        options.databasePath = (std::filesystem::temp_directory_path() / "zorvik-unused.sqlite").string();
        std::vector<std::string> warnings;
        const auto refused = BackendServer::Start(options, warnings);
        ASSERT_FALSE(refused.Ok());
        EXPECT_NE(refused.ErrorMessage().find("--allow-remote"), std::string::npos) << refused.ErrorMessage();
        // The refusal comes before the database is opened, so a refused start leaves no file
        // behind.
        EXPECT_FALSE(std::filesystem::exists(options.databasePath));
    }
    const std::string address = OwnOtherAddress();
    // Only the remote part is skipped; the refused start above has been checked by then.
    if (address.empty()) GTEST_SKIP() << "this machine has no address other than loopback";
    for (const bool allowSignIn : {false, true}) {
        TestBackend backend(true, [&](BackendOptions& options) {
            options.host = "0.0.0.0";
            options.allowRemoteListen = true;
            options.allowRemoteSignIn = allowSignIn;
        });
        ASSERT_EQ(backend.warnings.size(), 2u);  // the broken stage file, and the open address
        EXPECT_NE(backend.warnings.front().find("0.0.0.0"), std::string::npos);
        // Connecting through the machine's own outside address makes the server see a peer that is
        // not loopback, which stands in for another machine.
        RawSocket remote(backend.Port(), address.c_str());
        ASSERT_TRUE(remote.Connected());
        remote.Send(
            "POST /auth/code HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            "Content-Length: 11\r\n\r\nplayer=rina");
        const std::string answer = remote.ReceiveAnswer();
        EXPECT_EQ(StatusOf(answer), allowSignIn ? "HTTP/1.1 200 OK" : "HTTP/1.1 403 Forbidden") << answer;
        EXPECT_EQ(answer.find("\"code\""), allowSignIn ? answer.find("\"code\"") : std::string::npos);
        // This machine's own players still sign in.
        EXPECT_EQ(backend.PostForm("/auth/code", {{"player", "rina"}}).status, 200);
    }
}

}  // namespace
}  // namespace Zorvik::Backend::Test
