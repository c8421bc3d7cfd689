/*
 * Sends SessionData calls to a scripted HTTP server and checks when a failure is shown, repeated
 * or given up. A test scripts the server's answers and, where a handler is present, the player's,
 * starts a call and steps network and frames until its task completes. It then compares the result
 * with the requests received, the texts shown and the credential left behind. The server lives as
 * long as the process, so requests are counted as differences. The auth service, credential and
 * local data are global too and are reset after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "engine/identity/ScriptedIdentity.h"
#include "engine/net/HttpTransfers.h"
#include "engine/testing/TestRuntime.h"
#include "facade/SessionData.h"
#include "services/Credential.h"
#include "services/ServiceConnections.h"
#include "services/localdata/ServicePersistentLocalData.h"
#include "tests/facade/ScriptedErrorHandler.h"
#include "tests/services/ScriptedServer.h"

namespace Zorvik {
namespace {

using Services::Testing::Answer;
using Services::Testing::ScriptedServer;

// One scripted server for the whole process: the service clients keep the address they were
// created with.
ScriptedServer& Server() {
    // Built on first use and never deleted, so it outlives the tests and static destruction.
    // Configure runs in the same initialiser, which means the address is set once, before any test
    // can make a call.
    static ScriptedServer* server = [] {
        auto* s = new ScriptedServer();
        Services::ServiceConnections::Configure({"127.0.0.1", s->Port(), s->Port()});
        return s;
    }();
    return *server;
}

constexpr const char* kProfile = R"({"user_id":7,"username":"budi"})";

class GuardedCallTest : public ::testing::Test {
protected:
    GuardedCallTest() : server(Server()) {
        // The server keeps its scripts from one test to the next, so the good profile is put back
        // here. A test that needs a failure overrides it afterwards.
        server.Script("/profile/getProfile", {200, kProfile});
        auth = std::make_shared<Engine::Identity::ScriptedAuthService>();
        SessionData::SetAuthService(auth);
    }
    ~GuardedCallTest() override {
        SessionData::SetAuthService(nullptr);
        Services::Credential::Clear();
        ::Service::LocalData::ServicePersistentLocalData::ClearData();
    }

    Testing::ScriptedErrorHandler& AddHandler() {
        return Engine::GameObject::Create("handler").AddComponent<Testing::ScriptedErrorHandler>();
    }

    // Steps frames (and the network) until done holds, for at most 30 s of wall time: a loaded
    // machine answers slowly.
    void StepUntil(const std::function<bool()>& done) {
        auto& transfers = runtime->Module<Engine::Net::HttpTransfers>();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            // Each round gives the network a moment of wall time and moves the runtime by 0.05 s.
            // Pauses between repeats therefore pass on the runtime's clock, without being waited
            // out in full.
            transfers.Pump(std::chrono::milliseconds(1));
            runtime.Step(0.05f);
        }
    }

    template <class T>
    T Await(Engine::Task<T> task) {
        StepUntil([&] { return task.IsCompleted(); });
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    // Counts over the server's whole life and compares the complete target, so a request with a
    // query string would not match. Callers subtract a count taken beforehand.
    std::size_t RequestsTo(const std::string& path) {
        std::size_t n = 0;
        for (const auto& r : server.Requests()) n += r.target == path;
        return n;
    }

    ScriptedServer& server;
    Engine::Testing::TestRuntime runtime;
    std::shared_ptr<Engine::Identity::ScriptedAuthService> auth;
};

TEST_F(GuardedCallTest, DecisionTable) {
    auto& handler = AddHandler();
    struct Case {
        Answer answer;
        std::vector<int> handlerAnswers;
        bool yields;
        std::vector<std::string> shown;
    };
    // A 201 fails even with a valid profile as its body, and a status without a name is shown by
    // its number. The banned row answers 1 and still expects a single request, since an error
    // reported by the service is not repeated.
    const Case cases[] = {
        {{200, kProfile}, {}, true, {}},
        {{200, R"({"errorMessage":"Player banned"})"}, {1}, false, {"Service Error\nPlayer banned"}},
        {{200, ""}, {}, false, {}},  // empty body: "Null Response" shows nothing
        {{201, kProfile}, {-1}, false, {"Network Error 201 : Created"}},
        {{404, "{}"}, {0}, false, {"Network Error 404 : NotFound"}},
        {{499, "{}"}, {-1}, false, {"Network Error 499 : 499"}},
        {{410, "{}"}, {-1}, false, {"error_networkunstable"}},
    };
    for (const Case& c : cases) {
        server.Script("/profile/getProfile", c.answer);
        handler.shown.clear();
        // Answers left over from the previous row would otherwise be given to this one.
        handler.answers.assign(c.handlerAnswers.begin(), c.handlerAnswers.end());
        const std::size_t before = RequestsTo("/profile/getProfile");
        auto record = Await(SessionData::GetProfile());
        EXPECT_EQ(record.has_value(), c.yields) << c.answer.status << " " << c.answer.body;
        EXPECT_EQ(handler.shown, c.shown) << c.answer.status << " " << c.answer.body;
        EXPECT_EQ(RequestsTo("/profile/getProfile") - before, 1u) << "never repeated without a yes";
    }
    EXPECT_TRUE(runtime.Logs().Contains("ShowError \nNotFound"));
}

TEST_F(GuardedCallTest, ConfirmedRepeatHandsTheRepeatedRecordToTheCaller) {
    auto& handler = AddHandler();
    server.Script("/profile/getProfile", {410, "{}"});
    // One confirmation is enough: onShow swaps the script before the answer is returned, so the
    // repeat already gets the good profile. The caller's first task yields that record, with only
    // one text shown.
    handler.answers = {1};
    // While the "popup" is up, the server recovers.
    handler.onShow = [&] { server.Script("/profile/getProfile", {200, kProfile}); };
    auto task = SessionData::GetProfile();
    auto record = Await(std::move(task));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->user_id, 7);
    EXPECT_EQ(handler.shown, (std::vector<std::string>{"error_networkunstable"}));
}

TEST_F(GuardedCallTest, RepeatsWithoutThePlayerAreBounded) {
    // No handler in the scene: every failure answers 1 at once.
    server.Script("/profile/getProfile", {500, "{}"});
    const std::size_t before = RequestsTo("/profile/getProfile");
    const double start = runtime->Time().realtimeSinceStartup;
    auto record = Await(SessionData::GetProfile());
    EXPECT_FALSE(record);
    // The first request plus the permitted automatic repeats.
    EXPECT_EQ(RequestsTo("/profile/getProfile") - before, 1u + SessionData::kAutomaticRepeatLimit);
    // The pauses before the repeats double, 0.5, 1 and 2 s, which makes at least 3.5 s on the
    // runtime's clock.
    EXPECT_GE(runtime->Time().realtimeSinceStartup - start, 0.5 + 1.0 + 2.0);

    auto& handler = AddHandler();
    handler.answerAtOnce = true;  // a handler that answers a repeated text without a popup
    // The handler says 1 every time, yet the same limit holds: an answer that comes without a
    // frame passing does not count as the player's consent.
    handler.answers = {1, 1, 1, 1, 1, 1};
    const std::size_t again = RequestsTo("/profile/getProfile");
    EXPECT_FALSE(Await(SessionData::GetProfile()));
    EXPECT_EQ(RequestsTo("/profile/getProfile") - again, 1u + SessionData::kAutomaticRepeatLimit);
}

TEST_F(GuardedCallTest, ALostRecordPostIsRepeatedOnlyWhenThePlayerConfirms) {
    server.Script("/chance/useChance", {410, "{}"});
    const std::size_t before = RequestsTo("/chance/useChance");
    EXPECT_FALSE(Await(SessionData::UseChance()));  // no handler: answered at once, not repeated
    EXPECT_EQ(RequestsTo("/chance/useChance") - before, 1u);

    auto& handler = AddHandler();
    // The 1 allows one repeat and the -1 ends it. With the single request sent before the handler
    // existed, that makes 1 + 2 = 3 since the count was taken, and two texts shown.
    handler.answers = {1, -1};
    EXPECT_FALSE(Await(SessionData::UseChance()));
    EXPECT_EQ(RequestsTo("/chance/useChance") - before, 3u);
    EXPECT_EQ(handler.shown.size(), 2u);
}

TEST_F(GuardedCallTest, RefreshWithAnEmptyTokenFailsWithoutALoginAndASecond401GivesUp) {
    ASSERT_TRUE(Services::Credential::New("old-token", "").Ok());
    server.Script("/profile/getProfile", {401, "MALFORMED TOKEN"});
    auth->signIns = {std::string("")};
    auto registerRequests = [&] {
        std::size_t n = 0;
        // Finding the text at position 0 is a prefix test, so a login is counted whatever follows
        // in its target.
        for (const auto& r : server.Requests()) n += r.target.rfind("/register", 0) == 0;
        return n;
    };
    const std::size_t before = registerRequests();
    const std::size_t profileBefore = RequestsTo("/profile/getProfile");
    EXPECT_FALSE(Await(SessionData::GetProfile()));
    EXPECT_TRUE(runtime.Logs().Contains("isSuccessRefreshToken : False"));
    // A failed refresh must leave no trace: no login is sent, the profile is not asked for again
    // and the old credential stays in place.
    EXPECT_EQ(registerRequests(), before);
    EXPECT_EQ(RequestsTo("/profile/getProfile") - profileBefore, 1u);
    EXPECT_EQ(Services::Credential::Current()->UserId(), "old-token");
}

TEST_F(GuardedCallTest, EveryRejectedCredentialRefreshesAgainAfterAnEarlierRefresh) {
    ASSERT_TRUE(Services::Credential::New("old-token", "").Ok());
    auto registerRequests = [&] {
        std::size_t n = 0;
        // The question mark limits the count to the login itself and leaves out paths below
        // /register.
        for (const auto& r : server.Requests()) n += r.target.rfind("/register?", 0) == 0;
        return n;
    };
    // A first refresh succeeds (the profile keeps refusing, so that call gives up).
    server.Script("/profile/getProfile", {401, "ID TOKEN HAS EXPIRED"});
    auth->signIns = {std::string("token-1")};
    EXPECT_FALSE(Await(SessionData::GetProfile()));
    ASSERT_EQ(Services::Credential::Current()->UserId(), "token-1");

    // Later the game-center login meets a 401 with the credential current at its send: it must
    // refresh again, not take the earlier refresh for its own.
    server.Script("/api/gamecenter", {401, "ID TOKEN HAS EXPIRED"});
    // The first refresh went through a sign-in, which left a user signed in. The second one
    // therefore asks that user for a new ID token, and its script is a different queue.
    auth->idTokens = {std::string("token-2")};
    const int idTokensBefore = auth->idTokenRequests;
    const std::size_t loginsBefore = registerRequests();
    Services::Login::LoginService::GameCenterAuth signature("p", "b", "n", "u", "s", "salt", 1);
    EXPECT_FALSE(Await(SessionData::GetTokenGameCenter(std::move(signature))));
    // One new ID token and one login show that a second refresh really ran, although the call
    // itself still fails because the server keeps refusing it.
    EXPECT_EQ(auth->idTokenRequests - idTokensBefore, 1);
    EXPECT_EQ(registerRequests() - loginsBefore, 1u);
    EXPECT_EQ(Services::Credential::Current()->UserId(), "token-2");
}

}  // namespace
}  // namespace Zorvik
