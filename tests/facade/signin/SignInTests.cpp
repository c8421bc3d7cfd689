/*
 * Signs in against the real local backend and checks how expired or stale tokens are renewed
 * during later calls. SignIn takes a platform code through an ID token and a credential to the
 * server login. A test then moves the backend's clock or plants a stale credential, makes a call
 * and reads the request log from that point on, where the order of the lines shows the refresh at
 * work. The backend is shared by the whole process, while session, credential and local data are
 * reset around each test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>

#include "engine/core/Paths.h"
#include "engine/identity/BackendIdentity.h"
#include "engine/net/HttpTransfers.h"
#include "engine/testing/TestRuntime.h"
#include "facade/SessionData.h"
#include "services/Credential.h"
#include "services/ServiceConnections.h"
#include "services/localdata/ServicePersistentLocalData.h"
#include "tests/tools/backend/LoggedBackend.h"

namespace Zorvik {
namespace {

using ::Service::LocalData::ServicePersistentLocalData;

// The real local backend, one per process (the service clients keep their address), with a
// clock the test moves to expire tokens.
struct Backend {
    // Declared before the backend because the clock lambda reads it, and members are built in
    // order. It is atomic so that a test can move the time while the server reads it.
    std::atomic<std::int64_t> now{1'800'000'000};
    Zorvik::Backend::Test::LoggedBackend logged{"facade", [this](Zorvik::Backend::BackendOptions& options) {
                                                    // Tokens live 60 s, so the 120 s the tests add puts
                                                    // any token issued before well past its end.
                                                    options.tokenLifetimeSeconds = 60;
                                                    options.clock = [this] { return now.load(); };
                                                }};

    Backend() {
        // The ports are known only once the backend has been built, which has happened by the time
        // this body runs.
        Services::ServiceConnections::Configure(
            {"127.0.0.1", logged.Server().Port(), logged.Server().GameCenterPort()});
    }
    std::vector<std::string> Log() { return logged.Log(); }
};

Backend& TheBackend() {
    static Backend backend;
    return backend;
}

class SignInTest : public ::testing::Test {
protected:
    // TheBackend() comes first because its construction configures the connections, and the
    // address read below is taken from them.
    SignInTest() : backend(TheBackend()) {
        ServicePersistentLocalData::ClearData();
        address = Services::ServiceConnections::Current().LoginServiceUrl;
        auth = std::make_shared<Engine::Identity::BackendAuthService>(address);
        SessionData::SetAuthService(auth);
    }
    ~SignInTest() override {
        SessionData::SetAuthService(nullptr);
        Services::Credential::Clear();
        ServicePersistentLocalData::ClearData();
    }

    template <class T>
    T Await(Engine::Task<T> task) {
        auto& transfers = runtime->Module<Engine::Net::HttpTransfers>();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Pumps the network and steps frames by turns, for at most 30 s. All transfers of the
        // runtime move on together, so other calls already under way progress as well.
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            transfers.Pump(std::chrono::milliseconds(1));
            runtime.Step(0.05f);
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    // The login scene's road: platform code, ID token, credential, server login.
    std::string SignIn() {
        Engine::Identity::BackendSignInPlatform platform(address, "budi");
        EXPECT_TRUE(Await(platform.Authenticate()));
        const std::string code = Await(platform.RequestServerAuthCode());
        EXPECT_TRUE(ServicePersistentLocalData::SetUserAuth(code).Ok());
        const std::string token =
            Await(SessionData::AuthenticateAccount(Services::Login::AccountType::GooglePlay, code));
        // The credential is stored before the server login, as it is in the refresh and login
        // order that the tests expect of a session. The calls made afterwards rely on it.
        EXPECT_TRUE(Services::Credential::New(token, "").Ok());
        EXPECT_TRUE(Await(SessionData::Login(token)).has_value());
        // Kept so that a test can check that the code never reached the log.
        codeSeen = code;
        return token;
    }

    Backend& backend;
    Engine::Testing::TestRuntime runtime;
    std::string address;
    std::shared_ptr<Engine::Identity::BackendAuthService> auth;
    std::string codeSeen;
};

TEST_F(SignInTest, PlayGamesSignInRegistersTheIdTokenWithoutLoggingSecrets) {
    const std::string token = SignIn();
    EXPECT_FALSE(token.empty());
    EXPECT_EQ(Services::Credential::Current()->UserId(), token);
    EXPECT_FALSE(runtime.Logs().Contains(token));
    EXPECT_FALSE(runtime.Logs().Contains(codeSeen));
    // An Apple account gets an empty token here rather than an error.
    EXPECT_TRUE(Await(SessionData::AuthenticateAccount(Services::Login::AccountType::Apple, "x")).empty());
}

TEST_F(SignInTest, AnExpiredTokenIsRefreshedAndTheOperationRepeatedWithTheNewBearer) {
    const std::string first = SignIn();
    backend.now += 120;  // past the token's life
    // Marks the end of the log so far, so that the lines written by SignIn are left out of the
    // comparison.
    const std::size_t logStart = backend.Log().size();
    auto profile = Await(SessionData::GetProfile());
    ASSERT_TRUE(profile.has_value());
    EXPECT_NE(Services::Credential::Current()->UserId(), first);
    EXPECT_TRUE(runtime.Logs().Contains("isSuccessRefreshToken : True"));

    const auto log = backend.Log();
    std::vector<std::string> sequence(log.begin() + static_cast<std::ptrdiff_t>(logStart), log.end());
    // Stops the test before the indexing below if lines are missing. The four expected are the
    // refused call, the token refresh, the login with the new token and the repeated call.
    ASSERT_EQ(sequence.size(), 4u) << ::testing::PrintToString(sequence);
    EXPECT_NE(sequence[0].find("/profile/getProfile 401"), std::string::npos);
    EXPECT_NE(sequence[1].find("/auth/refresh 200"), std::string::npos);
    EXPECT_NE(sequence[2].find("/register 200"), std::string::npos);
    EXPECT_NE(sequence[3].find("/profile/getProfile 200"), std::string::npos);
}

// A later process that skips the sign-in screen (a run started on its stage) has nobody signed in
// and a stored code that was already exchanged: the refresh signs in again with a fresh code from
// the platform, as the sign-in screen does; without a game-platform account it has nothing to ask.
TEST_F(SignInTest, ARefreshWithNobodySignedInAsksThePlatformForAFreshCode) {
    SignIn();
    ASSERT_TRUE(ServicePersistentLocalData::SetUserAccountType(Services::Login::AccountType::GooglePlay).Ok());
    // A new service object has nobody signed in, as after a restart, while the stored code has
    // already been used by SignIn.
    SessionData::SetAuthService(std::make_shared<Engine::Identity::BackendAuthService>(address));
    SessionData::SetSignInPlatform(std::make_shared<Engine::Identity::BackendSignInPlatform>(address, "budi"));
    // The backend never issued this token, so the next call is refused and has to go through the
    // refresh.
    ASSERT_TRUE(Services::Credential::New("stale", "").Ok());
    const std::size_t logStart = backend.Log().size();

    auto playTime = Await(SessionData::GetPlayTime());
    ASSERT_TRUE(playTime.has_value());
    const auto log = backend.Log();
    std::vector<std::string> sequence(log.begin() + static_cast<std::ptrdiff_t>(logStart), log.end());
    // Only the first three lines and the last are fixed. Looking at the back of the list leaves
    // room for the login in between.
    ASSERT_GE(sequence.size(), 4u) << ::testing::PrintToString(sequence);
    EXPECT_NE(sequence[0].find("/playtime/getPlaytime 401"), std::string::npos);
    EXPECT_NE(sequence[1].find("/auth/code 200"), std::string::npos);
    EXPECT_NE(sequence[2].find("/auth/token 200"), std::string::npos);
    EXPECT_NE(sequence.back().find("/playtime/getPlaytime 200"), std::string::npos);

    // An account of another kind is not signed in behind the player's back.
    ASSERT_TRUE(ServicePersistentLocalData::SetUserAccountType(Services::Login::AccountType::Google).Ok());
    // The service used above has a user signed in by now, so a new one is needed to start again
    // from nobody.
    SessionData::SetAuthService(std::make_shared<Engine::Identity::BackendAuthService>(address));
    ASSERT_TRUE(Services::Credential::New("stale", "").Ok());
    const std::size_t secondStart = backend.Log().size();
    EXPECT_FALSE(Await(SessionData::GetPlayTime()).has_value());
    // Looks at all lines since the call: no fresh code may have been requested from the platform.
    for (std::size_t i = secondStart; i < backend.Log().size(); ++i) {
        EXPECT_EQ(backend.Log()[i].find("/auth/code"), std::string::npos) << backend.Log()[i];
    }
    // The fixture's destructor does not reset the platform, so it is taken out here before the
    // next test.
    SessionData::SetSignInPlatform(nullptr);
}

TEST_F(SignInTest, ConcurrentExpiredCallsShareOneRefresh) {
    SignIn();
    backend.now += 120;
    const std::size_t logStart = backend.Log().size();
    // Both calls are started before either is awaited, so both go out with the expired token.
    // Awaiting the first also moves the second along, and the two refusals must lead to one
    // refresh and one login.
    auto a = SessionData::GetProfile();
    auto b = SessionData::GetPlayTime();
    EXPECT_TRUE(Await(std::move(a)).has_value());
    EXPECT_TRUE(Await(std::move(b)).has_value());
    const auto log = backend.Log();
    int refreshes = 0;
    int logins = 0;
    for (std::size_t i = logStart; i < log.size(); ++i) {
        refreshes += log[i].find("/auth/refresh") != std::string::npos;
        logins += log[i].find("/register") != std::string::npos;
    }
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(logins, 1);
}

TEST_F(SignInTest, APushTokenBindingMeetingAnExpiredTokenRefreshesItWithoutRepeating) {
    SignIn();
    backend.now += 120;
    ASSERT_TRUE(Await(SessionData::GetProfile()).has_value());  // an earlier refresh of this run
    const std::string second = Services::Credential::Current()->UserId();
    // The token from the earlier refresh is now expired as well, so that refresh cannot serve for
    // the next call.
    backend.now += 120;
    const std::size_t logStart = backend.Log().size();
    // The call yields nothing although the refresh succeeds: the new credential is there for later
    // calls, but the binding is not sent again.
    EXPECT_FALSE(Await(SessionData::BindFirebaseFcmToken("push-token")).has_value());
    EXPECT_NE(Services::Credential::Current()->UserId(), second);

    const auto log = backend.Log();
    std::vector<std::string> sequence(log.begin() + static_cast<std::ptrdiff_t>(logStart), log.end());
    ASSERT_EQ(sequence.size(), 3u) << ::testing::PrintToString(sequence);
    EXPECT_NE(sequence[0].find("/register/bind/fcm 401"), std::string::npos);
    EXPECT_NE(sequence[1].find("/auth/refresh 200"), std::string::npos);
    // The space before the status tells the login apart from /register/bind/fcm, so a repeated
    // binding could not pass for it.
    EXPECT_NE(sequence[2].find("/register 200"), std::string::npos);
}

}  // namespace
}  // namespace Zorvik
