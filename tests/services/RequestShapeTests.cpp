// Every operation's request (method, path and query, content type, form parts in order, bearer
// header) and its log lines, against a scripted server.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "services/Credential.h"
#include "services/ServiceConnections.h"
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
#include "services/login/DeviceInfo.h"
#include "services/login/LoginService.h"
#include "services/profile/ProfileService.h"
#include "tests/services/ScriptedServer.h"
#include "tests/services/ServiceTestSupport.h"

namespace Zorvik::Services {
namespace {

using Parts = std::vector<std::pair<std::string, std::string>>;

// The names of a URL-encoded form, in order.
std::vector<std::string> FormNames(const std::string& body) {
    // Splitting on '&' and cutting at the first '=' keeps the names as sent, without
    // percent-decoding. For example "uid=1&os=x" gives uid, os. A piece with no '=' comes back
    // whole, because find then yields npos, and an empty body gives an empty list.
    std::vector<std::string> names;
    std::stringstream in(body);
    std::string pair;
    while (std::getline(in, pair, '&')) names.push_back(pair.substr(0, pair.find('=')));
    return names;
}

// One row of the table: the call to make, then what the server and the log must show for it. Rows
// are filled by position, so a new member changes the meaning of the values after it; only a last
// member with a default can be left out of a row.
struct Shape {
    const char* operation;
    // The lambdas capture the test's services by reference, so a row may only run while those
    // locals are alive.
    std::function<void()> run;
    const char* method;
    // Path and query exactly as sent, with the leading slash and the percent escapes. The log
    // lines show the same path without the slash.
    std::string target;
    std::string contentType;  // start of the Content-Type header; empty: no body
    Parts parts;              // multipart parts in order
    // Compared only when the row lists no multipart parts; for a request without a body it must be
    // empty.
    std::string body;         // the whole body of the other forms
    // Checked both ways: true demands the header with the fixture's token, false demands that no
    // Authorization header is there.
    bool bearer;
    // The name in a line can differ from the operation: GetAllUserRecordOnTrack first logs as
    // GetRecord, and GetHistoryCompetition as GetHistoryComp. GetRecordOnTrack has an empty list,
    // so it must log nothing.
    std::vector<std::string> logs;  // the info lines, in order
    // Set for the one row whose request must reach the second server. The default lets the other
    // rows leave it out.
    bool onGameCenter = false;
};

// Two scripted servers stand in for the normal backend and the game-center backend, so a request
// sent to the wrong address shows up. The address table, credential and local data are reached
// through static calls, not held here, so the fixture has to set them up and put them back.
class RequestShapeTest : public ::testing::Test {
protected:
    // The servers are members and so already constructed when this body runs, which is why their
    // ports can go into the table.
    RequestShapeTest() {
        // Call-scoped clients read the table at each call: the game-center login goes to its own server.
        ServiceConnections::Configure({"127.0.0.1", server.Port(), gameCenter.Port()});
        // Has to happen before a test body creates its services, since the table test expects
        // clients made afterwards to send this token as "Bearer shape-token".
        Credential::Make("shape-token", "");
    }
    // Puts the shared settings back for the tests that follow. This body runs before the members
    // are destroyed, so the table points at the common local backend again before the two scripted
    // servers go away.
    ~RequestShapeTest() override {
        ServiceConnections::Configure(
            {"127.0.0.1", Testing::LocalBackend::Get().Port(), Testing::LocalBackend::Get().GameCenterPort()});
        // Without this, a token made by a test, such as "later-token", would still be set when the
        // next suite creates its services.
        Credential::Clear();
        ::Service::LocalData::ServicePersistentLocalData::ClearData();
    }
    // Waits until the task is done and drops its result, since these tests look only at the
    // request and the log. The task is moved in, so each call needs a fresh one.
    template <class T>
    void Run(Engine::Task<T> task) {
        Testing::Await(runtime, std::move(task));
    }

    // Members are destroyed in reverse order, so the runtime goes first and the servers it talked
    // to are still there while it shuts down.
    Testing::ScriptedServer server;
    Testing::ScriptedServer gameCenter;
    Engine::Testing::TestRuntime runtime;
};

// Runs each row once against the same servers and runtime and compares the single request and the
// new log lines. A new operation needs a row here and, if its service is new, a local that
// outlives the loop.
TEST_F(RequestShapeTest, EveryOperation) {
    // Created after the credential: the clients with the flag carry it, login and account do not.
    Login::LoginService login(server.Base());
    Profile::ProfileService profile(server.Base());
    Account::AccountService account(server.Base());
    LevelSelector::LevelSelectorService tracks(server.Base());
    Leaderboard::LeaderboardService race(server.Base());
    History::HistoryService history(server.Base());
    Chance::ChanceService chance(server.Base());
    Competition::CompetitionService competitions(server.Base());
    Competition::Leaderboard::CompLeaderboardService ranks(server.Base());
    Competition::LevelSelector::CompLevelSelectorService compTracks(server.Base());
    Competition::TrackPeriod::TrackPeriodService periods(server.Base());

    // Used as a prefix only, because a multipart header goes on with its boundary parameter after
    // the media type.
    const std::string multipart = "multipart/form-data";
    const std::string form = "application/x-www-form-urlencoded";
    // The two token rows show the escaping: '-', '_', '~' and '.' pass unchanged, while "a+b/c=d&e
    // f" becomes "a%2Bb%2Fc%3Dd%26e%20f", with the space as %20 and not '+'. No reply is scripted
    // for these paths, and the logged reply bodies are expected to be "{}".
    const Shape shapes[] = {
        {"Login",
         [&] { Run(login.Login("eyJh.eyJz-_~.c2ln")); },
         "POST",
         "/register?token=eyJh.eyJz-_~.c2ln",
         "",
         {},
         "",
         false,
         {}},
        {"Login(reserved characters)",
         [&] { Run(login.Login("a+b/c=d&e f")); },
         "POST",
         "/register?token=a%2Bb%2Fc%3Dd%26e%20f",
         "",
         {},
         "",
         false,
         {}},
        {"Login(game center)",
         [&] { Run(login.Login(Login::LoginService::GameCenterAuth("p", "b", "n", "u", "s", "x", 1000000000000ull))); },
         "POST",
         "/api/gamecenter",
         "application/json",
         {},
         R"({"PlayerId":"p","BundleId":"b","Name":"n","PublicKeyUrl":"u","Signature":"s","Salt":"x","Timestamp":1000000000000})",
         false,
         {},
         true},
        {"SendFirebaseFcmToken",
         [&] { Run(login.SendFirebaseFcmToken("push+token/1")); },
         "POST",
         "/register/bind/fcm",
         form,
         {},
         "token=push%2Btoken%2F1",
         false,
         {"{}"}},
        {"GetProfile",
         [&] { Run(profile.GetProfile()); },
         "GET",
         "/profile/getProfile",
         "",
         {},
         "",
         true,
         {"GetProfile : \nprofile/getProfile", "GetProfile message : \n{}"}},
        {"UpdateProfile",
         [&] {
             // The gender goes in as "female" and must come out as "FEMALE" in both the form and
             // the log. The email is sent in full, but its log line shows only "***", so this row
             // also guards the masking.
             Run(profile.UpdateProfile({"Rina", "rina", "rina@example.com", 25, "female", 1}));
         },
         "PUT",
         "/profile/update",
         multipart,
         {{"name", "Rina"},
          {"username", "rina"},
          {"email", "rina@example.com"},
          {"age", "25"},
          {"gender", "FEMALE"},
          {"user_policy_accept", "1"}},
         "",
         true,
         {"UpdateProfile : \nprofile/update\nRina\nrina\n***\n25\nFEMALE\n1", "UpdateProfile message : \n{}"}},
        {"CheckProfile",
         [&] { Run(profile.CheckProfile()); },
         "GET",
         "/profile/checkProfile",
         "",
         {},
         "",
         true,
         {"CheckProfile : \nprofile/checkProfile", "CheckProfile message : \n{}"}},
        {"GetPlayTime",
         [&] { Run(profile.GetPlayTime()); },
         "GET",
         "/playtime/getPlaytime",
         "",
         {},
         "",
         true,
         {"GetPlayTime : \nplaytime/getPlaytime", "GetPlayTime message : \n{}"}},
        {"UpdatePlaytime",
         [&] { Run(profile.UpdatePlaytime("00:01:07.250", "2025-03-05 10:05:00")); },
         "PUT",
         "/playtime/updatePlaytime",
         multipart,
         {{"total_playtime", "00:01:07.250"}, {"last_play", "2025-03-05 10:05:00"}},
         "",
         true,
         {"UpdatePlaytime : \nplaytime/updatePlaytime\n00:01:07.250\n2025-03-05 10:05:00",
          "UpdatePlaytime message : \n{}"}},
        {"Logout",
         [&] { Run(account.Logout()); },
         "POST",
         "/api/account/Logout",
         "",
         {},
         "",
         false,
         {"0, AccountService.Logout : {}"}},
        {"GetAccountInfo",
         [&] { Run(account.GetAccountInfo(42)); },
         "GET",
         "/api/account/42",
         "",
         {},
         "",
         false,
         {"0, AccountService.GetAccountInfo : {}"}},
        {"GetAllTracks",
         [&] { Run(tracks.GetAllTracks()); },
         "GET",
         "/track/getAllTracks",
         "",
         {},
         "",
         true,
         {"GetAllTracks : \ntrack/getAllTracks", "GetAllTracks message : \n{}"}},
        {"AddRecord",
         [&] {
             // The first value, 77, must appear in the log but not among the form parts, which
             // begin with track_id 101. Seven values are logged and six are sent.
             Run(race.AddRecord({77, 101, "00:01:07.250", 182, 2, 5, "00:01:02.345"}));
         },
         "POST",
         "/race/addRecord",
         multipart,
         {{"track_id", "101"},
          {"time", "00:01:07.250"},
          {"zorvik_points", "182"},
          {"car_id", "2"},
          {"penalty", "5"},
          {"final_points", "00:01:02.345"}},
         "",
         true,
         {"AddRecord : \nrace/addRecord\n77\n101\n00:01:07.250\n182\n2\n5\n00:01:02.345", "AddRecord message : \n{}"}},
        {"GetRecordOnTrack",
         [&] { Run(race.GetRecordOnTrack(101, 0)); },
         "GET",
         "/race/getRecordOnTrack?track=101&offset=0",
         "",
         {},
         "",
         true,
         {}},
        {"GetAllUserRecordOnTrack",
         [&] { Run(race.GetAllUserRecordOnTrack(101, 0)); },
         "GET",
         "/race/getAllUserRecordOnTrack?track=101&offset=0",
         "",
         {},
         "",
         true,
         {"GetRecord : \nrace/getAllUserRecordOnTrack?track=101&offset=0", "GetAllUserRecordOnTrack message : \n{}"}},
        {"GetFavoriteCar",
         [&] { Run(race.GetFavoriteCar()); },
         "GET",
         "/race/getFavoriteCar",
         "",
         {},
         "",
         true,
         {"GetFavoriteCar : \nrace/getFavoriteCar", "GetFavoriteCar message : \n{}"}},
        {"GetHistoryPersonal",
         [&] { Run(history.GetHistoryPersonal(0)); },
         "GET",
         "/history/getHistoryPersonal?offset=0",
         "",
         {},
         "",
         true,
         {"GetHistoryPersonal : \nhistory/getHistoryPersonal?offset=0", "GetHistoryPersonal message : \n{}"}},
        {"GetHistoryCompetition",
         [&] { Run(history.GetHistoryCompetition(0)); },
         "GET",
         "/history/getHistoryComp?offset=0",
         "",
         {},
         "",
         true,
         {"GetHistoryComp : \nhistory/getHistoryComp?offset=0", "GetHistoryCompetition message : \n{}"}},
        {"GetChance",
         [&] { Run(chance.GetChance()); },
         "GET",
         "/chance/getChance",
         "",
         {},
         "",
         true,
         {"GetChance : \nchance/getChance", "GetChance message : \n{}"}},
        {"IsEligible",
         [&] { Run(chance.IsEligible()); },
         "GET",
         "/chance/isEligible",
         "",
         {},
         "",
         true,
         {"IsEligible : \nchance/isEligible", "IsEligible message : \n{}"}},
        {"UseChance",
         [&] { Run(chance.UseChance()); },
         "GET",
         "/chance/useChance",
         "",
         {},
         "",
         true,
         {"UseChance : \nchance/useChance", "UseChance message : \n{}"}},
        {"GetAllCompetitions",
         [&] { Run(competitions.GetAllCompetitions()); },
         "GET",
         "/event/getAllCompetitions",
         "",
         {},
         "",
         true,
         {"GetAllCompetitions : \nevent/getAllCompetitions", "GetAllCompetitions message : \n{}"}},
        {"GetCompetitionById",
         [&] { Run(competitions.GetCompetitionById(12)); },
         "GET",
         "/event/getCompetitionById?id=12",
         "",
         {},
         "",
         true,
         {"GetCompetitionById : \nevent/getCompetitionById?id=12", "GetCompetitionById message : \n{}"}},
        {"GetActiveCompetition",
         [&] { Run(competitions.GetActiveCompetition()); },
         "GET",
         "/event/getActiveCompetition",
         "",
         {},
         "",
         true,
         {"GetActiveCompetition : \nevent/getActiveCompetition", "GetActiveCompetition message : \n{}"}},
        {"AddRecord(competition)",
         [&] {
             // Two values are treated unevenly here: 77 is logged but not sent, while 7 is sent as
             // comp_id but does not appear in the log line. The other six appear in both, in the
             // same order.
             Run(ranks.AddRecord({77, 903, 7, "00:01:02.345", 120, 2, 5, "00:00:57.345"}));
         },
         "POST",
         "/competition/addRecord",
         multipart,
         {{"track_id", "903"},
          {"comp_id", "7"},
          {"time", "00:01:02.345"},
          {"zorvik_points", "120"},
          {"car_id", "2"},
          {"penalty", "5"},
          {"final_points", "00:00:57.345"}},
         "",
         true,
         {"AddRecord : \ncompetition/addRecord\n77\n903\n00:01:02.345\n120\n2\n5\n00:00:57.345",
          "AddRecord message : \n{}"}},
        {"GetAllRankByCompId",
         [&] { Run(ranks.GetAllRankByCompId(7, 0)); },
         "GET",
         "/competition/getAllRankByCompId?comp=7&offset=0",
         "",
         {},
         "",
         true,
         {"GetAllRankByCompId : \ncompetition/getAllRankByCompId?comp=7&offset=0",
          "GetAllRankByCompId message : \n{}"}},
        {"GetAllRankByTrackId",
         [&] { Run(ranks.GetAllRankByTrackId(-1, 20)); },
         "GET",
         "/competition/getAllRankByTrackId?track=-1&offset=20",
         "",
         {},
         "",
         true,
         {"GetAllRankByTrackId : \ncompetition/getAllRankByTrackId?track=-1&offset=20",
          "GetAllRankByTrackId message : \n{}"}},
        {"GetCompAllTracks",
         [&] { Run(compTracks.GetCompAllTracks()); },
         "GET",
         "/track/competition/getCompAllTracks",
         "",
         {},
         "",
         true,
         {"GetCompAllTracks : \ntrack/competition/getCompAllTracks", "GetCompAllTracks message : \n{}"}},
        {"GetCompTrack",
         [&] { Run(compTracks.GetCompTrack(904)); },
         "GET",
         "/track/competition/getCompTrack?id=904",
         "",
         {},
         "",
         true,
         {"GetCompTrack : \ntrack/competition/getCompTrack?id=904", "GetCompTrack message : \n{}"}},
        {"GetTrackPeriod",
         [&] { Run(periods.GetTrackPeriod(0)); },
         "GET",
         "/event/period/getTrackPeriod?event=0",
         "",
         {},
         "",
         true,
         {"GetTrackPeriod : \nevent/period/getTrackPeriod?event=0", "GetTrackPeriod message : \n{}"}},
        {"GetActiveTrackPeriod",
         [&] { Run(periods.GetActiveTrackPeriod()); },
         "GET",
         "/event/period/getActiveTrack",
         "",
         {},
         "",
         true,
         {"GetActiveTrackPeriod : \nevent/period/getActiveTrack", "GetActiveTrackPeriod message : \n{}"}},
    };
    // Rows share both servers and the log, so each pass has to separate its own traffic from that
    // of the rows before it.
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.operation);
        server.ClearRequests();
        gameCenter.ClearRequests();
        // The log is not cleared between rows; its length marks where this row begins. With 9
        // entries before and 11 after, entries 9 and 10 belong to the row.
        const std::size_t logsBefore = runtime.Logs().Entries().size();
        // Returns only after the operation has finished, so the request lists and the log can be
        // read straight away.
        s.run();
        // Held by value, so the reference to its first element below does not depend on the
        // server's own list.
        const auto requests = (s.onGameCenter ? gameCenter : server).Requests();
        // The server that was not meant must have seen nothing, which catches an operation sent to
        // both or to the wrong one.
        EXPECT_TRUE((s.onGameCenter ? server : gameCenter).Requests().empty());
        // Fatal because element 0 is read next; a failure ends the whole test, so later rows do
        // not run. Two requests fail as well, so an unexpected repeat is noticed.
        ASSERT_EQ(requests.size(), 1u);
        const auto& r = requests[0];
        EXPECT_EQ(r.method, s.method);
        EXPECT_EQ(r.target, s.target);
        // Without a body no type is set (the HTTP client labels an empty POST body as a form).
        EXPECT_EQ(r.contentType.substr(0, s.contentType.size()), s.contentType);
        // An empty POST such as Logout is left out here because of that label. The conversion to
        // std::string matters: two plain char pointers would be compared by address, not by text.
        if (s.contentType.empty() && std::string(s.method) == "GET") {
            EXPECT_EQ(r.contentType, "");
        }
        // Names and values are collected in order of arrival, so a swapped, missing or doubled
        // part makes the comparison fail.
        Parts parts;
        for (const auto& p : r.parts) {
            parts.emplace_back(p.name, p.value);
            // Numbers are sent as text parts too, so this one type holds for "age" as well as for
            // "name".
            EXPECT_EQ(p.contentType, "text/plain; charset=utf-8") << p.name;
        }
        EXPECT_EQ(parts, s.parts);
        // A raw multipart body also holds boundary lines and part headers, so its parts are
        // compared instead. In the other rows the whole body must match, character for character.
        if (s.parts.empty()) {
            EXPECT_EQ(r.body, s.body);
        }
        EXPECT_EQ(r.hasAuthorization, s.bearer);
        if (s.bearer) {
            EXPECT_EQ(r.authorization, "Bearer shape-token");
        }
        std::vector<std::string> logs;
        const auto& entries = runtime.Logs().Entries();
        // Entries are taken without filtering, so a line that the row does not list fails it.
        for (std::size_t i = logsBefore; i < entries.size(); ++i) logs.push_back(entries[i].text);
        EXPECT_EQ(logs, s.logs);
    }

    // The device report: eleven fields in order, the values as the platform reports them.
    server.ClearRequests();
    // Kept out of the table because the values depend on the machine running the test. Only the
    // names, their order and one value can be checked.
    Run(login.Device());
    const auto device = server.Requests();
    ASSERT_EQ(device.size(), 1u);
    EXPECT_EQ(device[0].method, "POST");
    EXPECT_EQ(device[0].target, "/register/Device");
    EXPECT_EQ(device[0].contentType.substr(0, form.size()), form);
    EXPECT_FALSE(device[0].hasAuthorization);
    EXPECT_EQ(FormNames(device[0].body),
              (std::vector<std::string>{"uid", "device_model", "os", "processor_type", "processor_count",
                                        "processor_freq", "ram", "gpu_vendor", "gpu_type", "gpu_name", "gpu_memory"}));
    // The closing '&' makes the number match as a whole: a count of 8 would otherwise also be
    // found in "processor_count=80". It works because processor_freq follows this field.
    EXPECT_NE(
        device[0].body.find("processor_count=" + std::to_string(Login::DeviceInfo::Current().processorCount) + "&"),
        std::string::npos);
}

// The order is the reverse of the table test: the service exists first and the credential is made
// again afterwards. The ordinary login then does carry the header, while the game-center login
// still must not.
TEST_F(RequestShapeTest, TheGameCenterLoginNeverCarriesTheBearerHeader) {
    Login::LoginService login(server.Base());
    Credential::Make("later-token", "");  // the shared client now has it
    // Both logins go through the same service object, so the difference in headers comes from the
    // kind of login and not from how the service was built.
    Run(login.Login("t"));
    Run(login.Login(Login::LoginService::GameCenterAuth("p", "b", "n", "u", "s", "x", 1)));
    // The counts are asserted before element 0 is read, and they also show that each login reached
    // its own server.
    ASSERT_EQ(server.Requests().size(), 1u);
    // The fixture's "shape-token" must be gone: the token made last is the one that is sent.
    EXPECT_EQ(server.Requests()[0].authorization, "Bearer later-token");
    ASSERT_EQ(gameCenter.Requests().size(), 1u);
    EXPECT_FALSE(gameCenter.Requests()[0].hasAuthorization);
}

}  // namespace
}  // namespace Zorvik::Services
