// The pipeline's variants: raw answers of the device report, push-token binding and account
// operations, the profile update's user-name store, the environment table and the game-center
// signature stub.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/core/Files.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "services/ServiceConnections.h"
#include "services/account/AccountService.h"
#include "services/localdata/ServicePersistentLocalData.h"
#include "services/login/GameCenterSignature.h"
#include "services/login/LoginService.h"
#include "services/profile/ProfileService.h"
#include "tests/services/ScriptedServer.h"
#include "tests/services/ServiceTestSupport.h"

namespace Zorvik::Services {
namespace {

using ::Service::LocalData::ServicePersistentLocalData;

// A loopback address where nothing listens any more.
std::string ClosedAddress() {
    // The address string is built before the local server is destroyed, so it keeps the port of a
    // server that is gone once the caller uses it.
    Testing::ScriptedServer gone;
    return "http://127.0.0.1:" + std::to_string(gone.Port());
}

// Each test talks to its own scripted server but shares the static sign-in store with everything
// else in the process. The store is therefore cleared before and after each test, both times while
// the runtime member is alive: members are built before the constructor body and destroyed after
// the destructor body.
class ServiceVariantsTest : public ::testing::Test {
protected:
    ServiceVariantsTest() { ServicePersistentLocalData::ClearData(); }
    ~ServiceVariantsTest() override { ServicePersistentLocalData::ClearData(); }
    template <class T>
    T Await(Engine::Task<T> task) {
        return Testing::Await(runtime, std::move(task));
    }
    // Only the Info entries, in the order they were logged, so a test can compare the whole
    // sequence and notice an extra or missing line.
    std::vector<std::string> InfoLines() const {
        std::vector<std::string> lines;
        for (const auto& e : runtime.Logs().Entries()) {
            if (e.level == Engine::LogLevel::Info) lines.push_back(e.text);
        }
        return lines;
    }

    // Declared before the runtime so that it is destroyed after it: whatever the runtime still
    // holds at its end finds the server in place.
    Testing::ScriptedServer server;
    Engine::Testing::TestRuntime runtime;
};

// The login calls put the body into the record's message behind a user and operation prefix, while
// the account calls leave their record empty. In both, the HTTP status passes through unchanged,
// and the body appears in the Info log.
TEST_F(ServiceVariantsTest, RawAnswersCarryTheStatusWhateverTheBodySays) {
    Login::LoginService login(server.Base());
    Account::AccountService account(server.Base());
    server.Script("/register/bind/fcm", {500, "Internal Server Error"});
    const auto bound = Await(login.SendFirebaseFcmToken("push"));
    EXPECT_EQ(bound.status, 500);
    // No user_id preference has been set yet, so the prefix carries 0.
    EXPECT_EQ(bound.record->message, "UserID:0 LoginService.FirebaseFcmToken Internal Server Error");
    EXPECT_EQ(bound.record->response_code, 0);

    // No empty-body or marker test here.
    server.Script("/register/Device", {200, ""});
    const auto reported = Await(login.Device());
    EXPECT_EQ(reported.status, 200);
    EXPECT_EQ(reported.record->message, "UserID:0 LoginService.Device ");
    server.Script("/register/Device", {200, "MALFORMED TOKEN"});
    EXPECT_EQ(Await(login.Device()).status, 200);

    // From here the user id is 9, which the account lines in the expected log begin with.
    ASSERT_TRUE(runtime->Prefs().SetInt("user_id", 9).Ok());
    server.Script("/api/account/42", {404, R"({"Message":"x","public_info":{"user_id":42}})"});
    const auto info = Await(account.GetAccountInfo(42));
    EXPECT_EQ(info.status, 404);
    ASSERT_TRUE(info.record);
    // The 404 body holds both a Message and a public_info, yet the record exists with none of its
    // fields set: the body is not read into it.
    EXPECT_FALSE(info.record->public_info || info.record->Message || info.record->message);
    server.Script("/api/account/Logout", {200, "ID TOKEN HAS EXPIRED"});
    const auto logout = Await(account.Logout());
    EXPECT_EQ(logout.status, 200);
    ASSERT_TRUE(logout.record);
    EXPECT_EQ(logout.record->response_code, 0);
    // One line for each of the five calls, in call order. The login lines are the bare body, so
    // the empty answer logs an empty line, and the account lines add the user id and operation
    // name.
    const std::vector<std::string> expected = {
        "Internal Server Error", "", "MALFORMED TOKEN",
        R"(9, AccountService.GetAccountInfo : {"Message":"x","public_info":{"user_id":42}})",
        "9, AccountService.Logout : ID TOKEN HAS EXPIRED"};
    EXPECT_EQ(InfoLines(), expected);
}

// With no answer at all, the status is 410 for the device, logout and account calls. The login
// records say why in their message, and the account records are present, so callers can
// dereference them without a null test.
TEST_F(ServiceVariantsTest, UnreachableServerGivesNetworkUnavailableOrAnEmptyRecord) {
    const std::string closed = ClosedAddress();
    Login::LoginService login(closed);
    Account::AccountService account(closed);
    const auto device = Await(login.Device());
    EXPECT_EQ(device.status, 410);
    EXPECT_EQ(device.record->message, "Network Unavailable");
    EXPECT_EQ(Await(login.SendFirebaseFcmToken("push")).record->message, "Network Unavailable");
    const auto logout = Await(account.Logout());
    EXPECT_EQ(logout.status, 410);
    ASSERT_TRUE(logout.record);
    const auto info = Await(account.GetAccountInfo(1));
    EXPECT_EQ(info.status, 410);
    ASSERT_TRUE(info.record);
    // One error for each of the four calls above: device, push token, logout and account info.
    EXPECT_EQ(runtime.Logs().Count(Engine::LogLevel::Error), 4u);
}

// What decides whether the name is stored is that an answer arrived, not that it reported success.
// The three cases are a refusal, an empty body and no connection, followed by a store that cannot
// be written.
TEST_F(ServiceVariantsTest, TheProfileUpdateStoresTheUserNameForEveryAnswerThatArrives) {
    Profile::ProfileService profile(server.Base());
    const Profile::UpdateProfileFormData form("Rina", "rina", "rina@example.com", 25, "Female", 1);

    server.Script("/profile/update", {500, "oops"});
    const auto refused = Await(profile.UpdateProfile(form));
    EXPECT_EQ(refused.status, 500);
    EXPECT_FALSE(refused.record->isSuccess);
    EXPECT_EQ(ServicePersistentLocalData::GetUserName().Value(), "rina");

    // Puts a different name in the store first; otherwise the "rina" left by the previous call
    // would satisfy the check below even if nothing were stored.
    ASSERT_TRUE(ServicePersistentLocalData::SetUserName("before").Ok());
    server.Script("/profile/update", {200, ""});
    const auto empty = Await(profile.UpdateProfile(form));
    EXPECT_EQ(empty.record->errorMessage, "Null Response");
    EXPECT_EQ(ServicePersistentLocalData::GetUserName().Value(), "rina");

    ASSERT_TRUE(ServicePersistentLocalData::SetUserName("before").Ok());
    // No answer arrives here, so the name set just before must survive.
    Profile::ProfileService unreachable(ClosedAddress());
    const auto lost = Await(unreachable.UpdateProfile(form));
    EXPECT_EQ(lost.status, 410);
    EXPECT_EQ(lost.record->errorMessage, "Network Unavailable");
    EXPECT_EQ(ServicePersistentLocalData::GetUserName().Value(), "before");

    // A store that fails is the operation's failure.
    ServicePersistentLocalData::ClearData();
    // The clear above makes the store forget what it holds in memory, so its next use has to load
    // this file. The load fails on the damaged bytes and the name cannot be set.
    ASSERT_TRUE(Engine::Files::WriteAtomic(
                    Engine::Paths::PersistentDataPath() / ServicePersistentLocalData::CredentialFile, "damaged")
                    .Ok());
    server.Script("/profile/update", {200, "SUCCESS"});
    const auto unstored = Await(profile.UpdateProfile(form));
    // The server answered 200 with SUCCESS, but the failed store turns the result into 410 with
    // isSuccess false.
    EXPECT_EQ(unstored.status, 410);
    EXPECT_FALSE(unstored.record->isSuccess);
    EXPECT_NE(unstored.record->errorMessage.value_or("").find("cannot store the user name"), std::string::npos);
}

// Environment variables, the configured address and the target are shared by the whole process, so
// this test puts each of them back before it ends.
TEST(ServiceConnections, EnvironmentTableAndItsSettings) {
    const auto defaults = ServiceConnections::AddressFromEnvironment();
    EXPECT_EQ(defaults.host, "127.0.0.1");
    EXPECT_EQ(defaults.port, 5000);
    EXPECT_EQ(defaults.gameCenterPort, 50000);
    ::setenv("ZORVIK_BACKEND_HOST", "10.0.0.2", 1);
    ::setenv("ZORVIK_BACKEND_PORT", "6000", 1);
    ::setenv("ZORVIK_GAMECENTER_PORT", "not a port", 1);
    // Read once while all three variables are set; they are removed before any check, so later
    // code sees the defaults again.
    const auto set = ServiceConnections::AddressFromEnvironment();
    ::unsetenv("ZORVIK_BACKEND_HOST");
    ::unsetenv("ZORVIK_BACKEND_PORT");
    ::unsetenv("ZORVIK_GAMECENTER_PORT");
    EXPECT_EQ(set.host, "10.0.0.2");
    EXPECT_EQ(set.port, 6000);
    // Text that is not a number falls back to the default port instead of failing or giving 0.
    EXPECT_EQ(set.gameCenterPort, 50000);

    ServiceConnections::Configure(defaults);
    const Connection& c = ServiceConnections::Current();
    EXPECT_EQ(c.LoginServiceUrl, "http://127.0.0.1:5000");
    // The game-center address has its own port and, unlike the others, ends with a slash.
    EXPECT_EQ(c.GameCenterServiceUrl, "http://127.0.0.1:50000/");
    for (const std::string* url :
         {&c.ProfileServiceUrl, &c.LevelSelectorServiceUrl, &c.AccountServiceUrl, &c.LeaderboardServiceUrl,
          &c.ChanceServiceUrl, &c.HistoryServiceUrl, &c.CompetitionServiceUrl, &c.CompLeaderboardServiceUrl,
          &c.CompLevelSelectorServiceUrl, &c.CompTrackPeriodServiceUrl}) {
        EXPECT_EQ(*url, "http://127.0.0.1:5000");
    }
    EXPECT_EQ(ServiceConnections::CurrentTargetShortName(), "prod");
    ServiceConnections::SetTarget(Server::Stage);
    EXPECT_EQ(ServiceConnections::CurrentTargetShortName(), "stage");
    // Changing the target changes the short name but not the address, which stays as configured.
    EXPECT_EQ(ServiceConnections::Current().LoginServiceUrl, "http://127.0.0.1:5000");
    // A value outside the enumeration has no short name, and the lookup returns an empty optional
    // for it.
    ServiceConnections::SetTarget(static_cast<Server>(7));
    EXPECT_FALSE(ServiceConnections::CurrentTargetShortName().has_value());
    ServiceConnections::SetTarget(Server::Production);

    // Points the connections at the shared local backend again, for tests that run later in this
    // process.
    auto& backend = Testing::LocalBackend::Get();
    ServiceConnections::Configure({"127.0.0.1", backend.Port(), backend.GameCenterPort()});
}

TEST(GameCenterSignature, IsUnavailableOnThisPlatform) {
    // Asked twice, to show that the answer does not depend on an earlier call. The task is
    // complete on return, so its result is read without awaiting.
    for (int i = 0; i < 2; ++i) {
        const auto task = GameCenterAuthentication::GameCenterSignature::Get();
        ASSERT_TRUE(task.IsCompleted());
        const auto& result = task.Result();
        EXPECT_FALSE(result.success);
        EXPECT_FALSE(result.auth.has_value());
        EXPECT_EQ(result.reason, "GameCenter authentication is only available for iOS");
    }
}

}  // namespace
}  // namespace Zorvik::Services
