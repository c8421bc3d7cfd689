// The request pipeline's outcomes over the three body readings, its failures and the bearer
// header that follows the credential.
#include <gtest/gtest.h>

#include "services/Credential.h"
#include "services/chance/ChanceService.h"
#include "services/levelselector/LevelSelectorService.h"
#include "services/localdata/ServicePersistentLocalData.h"
#include "services/login/LoginService.h"
#include "services/profile/ProfileService.h"
#include "tests/services/ScriptedServer.h"
#include "tests/services/ServiceTestSupport.h"

namespace Zorvik::Services {
namespace {

using Testing::Answer;

// The result as one comparable text: the status, then what the record says.
template <class R>
std::string Outcome(const ServiceResult<R>& r, const std::string& value) {
    const std::string status = std::to_string(r.status);
    // No record at all is a different outcome from a record carrying an error text, which the next
    // block handles.
    if (!r.record) return status + " none";
    if (const auto& e = r.record->errorMessage) {
        // These two texts are tested before the 410 branch because a refused connection also has
        // status 410 and would otherwise read as a plain failure.
        if (*e == "Null Response") return status + " null";
        if (*e == "Network Unavailable") return status + " unavailable";
        // For other 410 results the text itself is left out, only its being empty or not counts,
        // so the expected strings do not depend on the failure's wording.
        if (r.status == 410) return e->empty() ? status + " empty-failure" : status + " failure";
        return status + " error=" + *e;
    }
    return status + " " + value;
}

// The value is built before Outcome looks at the record, so the record has to be tested here as
// well.
std::string Describe(const ServiceResult<Profile::GetProfileResponse>& r) {
    return Outcome(r, r.record ? "user_id=" + std::to_string(r.record->user_id) : "");
}
// An empty list gives "list=0" and an absent one "no-list". No test expects "no-list", so a record
// with neither a list nor an error shows up as a mismatch.
std::string Describe(const ServiceResult<LevelSelector::GetAllTracksResponse>& r) {
    return Outcome(
        r, r.record && r.record->trackItems ? "list=" + std::to_string(r.record->trackItems->size()) : "no-list");
}
std::string Describe(const ServiceResult<BaseResponse>& r) {
    return Outcome(r, r.record ? std::string("success=") + (r.record->isSuccess ? "true" : "false") : "");
}

class ServicePipelineTest : public ::testing::Test {
protected:
    // The credential and the local data are static state that outlives the fixture. Without this a
    // token set by one test would reach the next, and the bearer test expects to start with none.
    ~ServicePipelineTest() override {
        Credential::Clear();
        ::Service::LocalData::ServicePersistentLocalData::ClearData();
    }
    template <class T>
    T Await(Engine::Task<T> task) {
        // Pumps transfers and steps frames on this fixture's runtime. A request that does not
        // complete within the loop's limit throws, which fails the test instead of hanging it.
        return Testing::Await(runtime, std::move(task));
    }

    Testing::ScriptedServer server;  // outlives the runtime, whose transfers close the connections
    Engine::Testing::TestRuntime runtime;
};

TEST_F(ServicePipelineTest, OutcomeTableOverRecordListAndSuccessReadings) {
    Profile::ProfileService profile(server.Base());             // record mapping
    LevelSelector::LevelSelectorService tracks(server.Base());  // list reading
    Chance::ChanceService chance(server.Base());                // success marker
    // The last three fields are the expected Describe() texts of the same answer under the three
    // readings.
    struct Case {
        const char* situation;
        Answer answer;
        const char* record;
        const char* list;
        const char* success;
    };
    // An expiry marker in the body turns a 200 into 401 with no record, whereas a 401 sent by the
    // server still has its body read: user_id=5 comes through. The success reading turns no row
    // into a 410: plain "hello" is 410 for the record and the list but 200 success=false there. An
    // error text inside an object reaches the caller only through the record reading; the list
    // reading reports null. A field the record does not know, such as message, leaves user_id at
    // 0.
    const Case cases[] = {
        {"empty body", {500, ""}, "500 null", "500 null", "500 null"},
        {"expired marker, any case, status 200",
         {200, R"({"errorMessage":"Id Token Has Expired"})"},
         "401 none",
         "401 none",
         "401 none"},
        {"malformed marker in plain text", {200, "oops: malformed token"}, "401 none", "401 none", "401 none"},
        {"markers beat the success word",
         {200, "SUCCESS but id token has expired"},
         "401 none",
         "401 none",
         "401 none"},
        {"401 with a record", {401, R"({"user_id":5})"}, "401 user_id=5", "401 null", "401 success=false"},
        {"JSON array", {200, "[]"}, "410 failure", "200 list=0", "200 success=false"},
        {"plain text", {200, "hello"}, "410 failure", "410 failure", "200 success=false"},
        {"server error text in an object",
         {200, R"({"errorMessage":"bad"})"},
         "200 error=bad",
         "200 null",
         "200 success=false"},
        {"404 page", {404, "Not Found"}, "410 failure", "410 failure", "404 success=false"},
        {"500 object", {500, R"({"message":"x"})"}, "500 user_id=0", "500 null", "500 success=false"},
        {"success word", {200, R"({"message":"SUCCESS"})"}, "200 user_id=0", "200 null", "200 success=true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        // Scripting a path again replaces its answer, so the same three services can run through
        // all the rows.
        server.Script("/profile/getProfile", c.answer);
        server.Script("/track/getAllTracks", c.answer);
        server.Script("/chance/useChance", c.answer);
        EXPECT_EQ(Describe(Await(profile.GetProfile())), c.record);
        EXPECT_EQ(Describe(Await(tracks.GetAllTracks())), c.list);
        EXPECT_EQ(Describe(Await(chance.UseChance())), c.success);
    }
}

TEST_F(ServicePipelineTest, SuccessWordsAreWholeWords) {
    Chance::ChanceService chance(server.Base());
    Profile::ProfileService profile(server.Base());
    struct Case {
        const char* path;
        const char* body;
        bool success;
    };
    // Each path has its own marker: success, true, or profile complete. Case is ignored and the
    // marker may stand inside JSON or a sentence, so "not a success." counts because the full stop
    // ends the word. Letters joined to it spoil the match, as in "untrue" or "SUCCESSFULLY", and
    // so does anything but one space inside the phrase, as in the row with two spaces.
    const Case cases[] = {
        {"/chance/useChance", "success", true},
        {"/chance/useChance", R"({"message":"Success"})", true},
        {"/chance/useChance", "not a success.", true},
        {"/chance/useChance", "UNSUCCESSFUL", false},
        {"/chance/useChance", "unsuccessful", false},
        {"/chance/useChance", "SUCCESSFULLY", false},
        {"/chance/useChance", "NO CHANCE LEFT", false},
        {"/chance/useChance", "OK", false},
        {"/chance/isEligible", R"({"eligible":true,"chance":3})", true},
        {"/chance/isEligible", "TRUE", true},
        {"/chance/isEligible", R"({"eligible":false,"chance":0})", false},
        {"/chance/isEligible", "untrue", false},
        {"/profile/checkProfile", R"({"message":"Profile Complete"})", true},
        {"/profile/checkProfile", R"({"message":"PROFILE NOT COMPLETE"})", false},
        {"/profile/checkProfile", "PROFILE COMPLETED", false},
        {"/profile/checkProfile", "profile  complete", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.body);
        server.Script(c.path, {200, c.body});
        const std::string path = c.path;
        // The last branch takes any path that is not one of the two chance paths, so a row for a
        // further path needs a branch of its own.
        const auto r = path == "/chance/useChance"    ? Await(chance.UseChance())
                       : path == "/chance/isEligible" ? Await(chance.IsEligible())
                                                      : Await(profile.CheckProfile());
        ASSERT_TRUE(r.record);
        EXPECT_EQ(r.record->isSuccess, c.success);
        // A negative answer is still a good reading: isSuccess is false, but there is no error
        // text and the status stays 200.
        EXPECT_FALSE(r.record->errorMessage.has_value());
        EXPECT_EQ(r.status, 200);
    }
}

TEST_F(ServicePipelineTest, RefusedConnectionAndTimeOutAre410WithOneRaiseErrorLineEach) {
    // A port of a server that has just gone: nothing listens there.
    int closedPort = 0;
    {
        // The inner scope ends the server, and its destructor stops listening, before the port is
        // used.
        Testing::ScriptedServer gone;
        closedPort = gone.Port();
    }
    const std::string closed = "http://127.0.0.1:" + std::to_string(closedPort);
    Profile::ProfileService profile(closed);
    LevelSelector::LevelSelectorService tracks(closed);
    Chance::ChanceService chance(closed);
    std::vector<std::exception_ptr> raised;
    // Subscribed to the chance service alone, so of the three refused calls below just one lands
    // in raised.
    auto keep = chance.Error.Subscribe([&](std::exception_ptr e) { raised.push_back(e); });

    EXPECT_EQ(Describe(Await(profile.GetProfile())), "410 unavailable");
    EXPECT_EQ(Describe(Await(tracks.GetAllTracks())), "410 unavailable");
    EXPECT_EQ(Describe(Await(chance.UseChance())), "410 unavailable");
    // One error line for each of the three refused calls.
    EXPECT_EQ(runtime.Logs().Count(Engine::LogLevel::Error), 3u) << runtime.Logs().Text();
    EXPECT_TRUE(runtime.Logs().Contains("RaiseError \n", Engine::LogLevel::Error));
    EXPECT_EQ(raised.size(), 1u);

    // The limit of 0.2 s is well under the scripted delay of 1000 ms, so the transfer ends before
    // the answer comes. The result is a plain failure, not "unavailable", although both have
    // status 410.
    runtime->Module<Engine::Net::HttpTransfers>().Settings().totalTimeoutSeconds = 0.2;
    server.Script("/profile/getProfile", {200, "{}", 1000});
    Profile::ProfileService slow(server.Base());
    EXPECT_EQ(Describe(Await(slow.GetProfile())), "410 failure");
    // The three refused calls plus this time-out.
    EXPECT_EQ(runtime.Logs().Count(Engine::LogLevel::Error), 4u);
}

TEST_F(ServicePipelineTest, TheServerLoginWritesNeitherTokenNorAnswerToTheLog) {
    Login::LoginService login(server.Base());
    server.Script("/register", {200, R"({"user_id":7})"});
    const auto answered = Await(login.Login("tok-secret-1"));
    ASSERT_TRUE(answered.record);
    EXPECT_EQ(answered.record->user_id, 7);
    EXPECT_FALSE(answered.record->errorMessage.has_value());
    EXPECT_EQ(answered.status, 200);
    // A successful login must leave no entry at any level, so this has to be checked before the
    // failures below add theirs.
    EXPECT_TRUE(runtime.Logs().Entries().empty()) << runtime.Logs().Text();

    // A failure's log line names the failure, never the address with its token.
    int closedPort = 0;
    {
        Testing::ScriptedServer gone;
        closedPort = gone.Port();
    }
    // Refused connection and time-out are both tried, since each is a separate way for the address
    // to reach an error line.
    Login::LoginService unreachable("http://127.0.0.1:" + std::to_string(closedPort));
    EXPECT_EQ(Await(unreachable.Login("tok-secret-2")).status, 410);
    runtime->Module<Engine::Net::HttpTransfers>().Settings().totalTimeoutSeconds = 0.2;
    server.Script("/register", {200, "{}", 1000});
    EXPECT_EQ(Await(login.Login("tok-secret-3")).status, 410);
    EXPECT_EQ(runtime.Logs().Count(Engine::LogLevel::Error), 2u) << runtime.Logs().Text();
    // All three tokens begin with this prefix, so one search covers the successful, the refused
    // and the late login.
    EXPECT_FALSE(runtime.Logs().Contains("tok-secret")) << runtime.Logs().Text();
}

TEST_F(ServicePipelineTest, BearerHeaderFollowsTheCredential) {
    Login::LoginService login(server.Base());      // created without the header
    Profile::ProfileService early(server.Base());  // with the flag, before any credential
    // Clears the record first, so the one request found is the one just sent. Any other count is
    // returned as text and shows in the failed comparison. The answers are unscripted and ignored,
    // as only the header matters here.
    auto header = [&](auto&& send) {
        server.ClearRequests();
        Await(send());
        const auto requests = server.Requests();
        if (requests.size() != 1) return std::string("requests: ") + std::to_string(requests.size());
        return requests[0].hasAuthorization ? requests[0].authorization : std::string("none");
    };
    // The login argument "t" plays no part in the expected header, whose value comes from the
    // credential.
    auto viaLogin = [&] { return header([&] { return login.Login("t"); }); };
    auto viaEarly = [&] { return header([&] { return early.GetProfile(); }); };

    EXPECT_EQ(viaLogin(), "none");
    EXPECT_EQ(viaEarly(), "none");
    ASSERT_TRUE(Credential::New("token-1", "").Ok());
    // Setting a credential reaches clients that already exist, including the login client that was
    // created without the header.
    EXPECT_EQ(viaLogin(), "Bearer token-1");
    EXPECT_EQ(viaEarly(), "Bearer token-1");
    Profile::ProfileService late(server.Base());
    EXPECT_EQ(header([&] { return late.GetProfile(); }), "Bearer token-1");
    Login::LoginService loginLate(server.Base());  // no flag: nothing until the next change
    EXPECT_EQ(header([&] { return loginLate.Login("t"); }), "none");

    Credential::Clear();  // the headers keep the last token
    EXPECT_EQ(viaLogin(), "Bearer token-1");
    EXPECT_EQ(header([&] { return late.GetProfile(); }), "Bearer token-1");
    // A client made after the clearing finds no credential and sends nothing, while the older ones
    // go on sending token-1.
    Profile::ProfileService afterClear(server.Base());
    EXPECT_EQ(header([&] { return afterClear.GetProfile(); }), "none");

    // The next change reaches all living clients, including loginLate and afterClear, which had
    // sent no header until now.
    Credential::Make("token-2", "");
    EXPECT_EQ(viaLogin(), "Bearer token-2");
    EXPECT_EQ(viaEarly(), "Bearer token-2");
    EXPECT_EQ(header([&] { return loginLate.Login("t"); }), "Bearer token-2");
    EXPECT_EQ(header([&] { return afterClear.GetProfile(); }), "Bearer token-2");
    EXPECT_EQ(login.HttpClient().Headers().size(), 1u);  // replaced, never added twice
}

}  // namespace
}  // namespace Zorvik::Services
