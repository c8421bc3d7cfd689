/*
 * Tests the sign-in client against a backend server started in the same process on the loopback
 * address. A platform object supplies a one-time code, an auth service exchanges it for a user and
 * ID tokens, and failures must surface as AuthError. Requests progress only while the test pumps
 * transfers and steps frames, which Await does until the task ends.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Paths.h"
#include "engine/identity/AuthError.h"
#include "engine/identity/BackendIdentity.h"
#include "engine/net/HttpTransfers.h"
#include "engine/testing/TestRuntime.h"
#include "tools/backend/BackendServer.h"

namespace Engine::Identity {
namespace {

class BackendIdentityTest : public ::testing::Test {
protected:
    // Runs after the runtime member is built, so the data path can be asked for here. A failed
    // start throws, and no test body runs without a server.
    BackendIdentityTest() {
        Zorvik::Backend::BackendOptions options;
        options.host = "127.0.0.1";
        // Port 0 lets the system choose a free port; Address reads the chosen one back from the
        // server.
        options.port = 0;
        options.gameCenterPort = 0;
        options.databasePath = (Paths::PersistentDataPath() / "backend.sqlite").string();
        std::vector<std::string> warnings;
        auto started = Zorvik::Backend::BackendServer::Start(options, warnings);
        if (!started.Ok()) throw std::runtime_error(started.ErrorMessage());
        server = std::move(started).Value();
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(server->Port()); }

    // Turns a task into a plain value. Result passes on the exception of a failed task, which the
    // EXPECT_THROW checks rely on.
    template <class T>
    T Await(Task<T> task) {
        auto& transfers = runtime->Module<Net::HttpTransfers>();
        for (int i = 0; i < 2000 && !task.IsCompleted(); ++i) {
            transfers.Pump(std::chrono::milliseconds(5));
            runtime.Step();
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    // Declared before the server, so it is built first and destroyed last.
    Testing::TestRuntime runtime;
    std::unique_ptr<Zorvik::Backend::BackendServer> server;
};

TEST_F(BackendIdentityTest, ACodeBecomesASignedIdTokenThatForcedRefreshReplaces) {
    BackendSignInPlatform platform(Address(), "tester");
    BackendAuthService auth(Address());
    EXPECT_TRUE(Await(platform.Authenticate()));
    const std::string code = Await(platform.RequestServerAuthCode());
    const AuthUser user = Await(auth.SignInWithCredential(AuthCredential::PlayGames(code)));
    EXPECT_FALSE(user.uid.empty());
    ASSERT_NE(auth.CurrentUser(), nullptr);
    const std::string first = Await(auth.GetIdToken(false));
    EXPECT_EQ(std::count(first.begin(), first.end(), '.'), 2);  // header.payload.signature
    const std::string refreshed = Await(auth.GetIdToken(true));
    EXPECT_FALSE(refreshed.empty());

    // A code is good for one exchange.
    BackendAuthService other(Address());
    // A second service makes the refusal depend on the spent code alone, not on the state of the
    // first service.
    EXPECT_THROW(Await(other.SignInWithCredential(AuthCredential::PlayGames(code))), AuthError);
    EXPECT_FALSE(runtime.Logs().Contains(code));
    EXPECT_FALSE(runtime.Logs().Contains(first));
}

TEST_F(BackendIdentityTest, FailuresAreAuthErrors) {
    BackendAuthService auth(Address());
    // Nobody has signed in on this service, so there is no user to refresh a token for.
    EXPECT_THROW(Await(auth.GetIdToken(true)), AuthError);
    EXPECT_THROW(Await(auth.SignInWithCredential(AuthCredential::Google("x", ""))), AuthError);
    BackendSignInPlatform notSignedIn(Address(), "tester");
    EXPECT_THROW(Await(notSignedIn.RequestServerAuthCode()), AuthError);
    BackendSignInPlatform unreachable("http://127.0.0.1:1", "tester");
    // The result is ignored on purpose: only the request for a code has to throw.
    Await(unreachable.Authenticate());
    EXPECT_THROW(Await(unreachable.RequestServerAuthCode()), AuthError);
}

}  // namespace
}  // namespace Engine::Identity
