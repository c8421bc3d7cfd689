// Secrets never reach the log: the masking of e-mail addresses, ID tokens and secret JSON values,
// and the profile's answer as the client logs it.
#include <gtest/gtest.h>

#include "services/LogMask.h"
#include "services/localdata/ServicePersistentLocalData.h"
#include "services/profile/ProfileService.h"
#include "tests/services/ScriptedServer.h"
#include "tests/services/ServiceTestSupport.h"

namespace Zorvik::Services {
namespace {

TEST(LogMask, MasksSecretsAndLeavesTheRest) {
    struct Case {
        const char* text;
        const char* masked;
    };
    // Secret JSON values are found by their key, whatever its case and the spaces around the
    // colon, so even "not-an-address" is masked under "Email". In free text the shape decides: an
    // address with a dotted domain is masked while a@b stays, and a three-part token is masked
    // while dotted times stay.
    const Case cases[] = {
        {R"({"user_id":1,"email":"rina@example.com","name":"Rina"})", R"({"user_id":1,"email":"***","name":"Rina"})"},
        {R"({"Email" : "not-an-address"})", R"({"Email" : "***"})"},
        {R"({"id_token":"x","refresh_token":"y","code":"z","message":"SUCCESS"})",
         R"({"id_token":"***","refresh_token":"***","code":"***","message":"SUCCESS"})"},
        {"write to rina.s+z@mail.example.co.id now", "write to *** now"},
        {"no address @ here, a@b either", "no address @ here, a@b either"},
        {"Bearer eyJhbGciOi.eyJpc3MiOiJ6b3J2aWsi.c2lnbmF0dXJlXw", "Bearer ***"},
        {"00:01:07.250 and 2025-03-05 10:05:00", "00:01:07.250 and 2025-03-05 10:05:00"},
        {R"({"message":"token \"quoted\" text"})", R"({"message":"token \"quoted\" text"})"},
        {R"({"token":"cut off)", R"({"token":"***")"},  // a cut-off secret is masked to the end
    };
    // The input is printed on failure, since all cases share this one line.
    for (const Case& c : cases) EXPECT_EQ(LogMask::Text(c.text), c.masked) << c.text;
}

TEST(LogMask, TheProfileAnswerAndTheUpdateFormAreLoggedWithoutTheAddress) {
    Testing::ScriptedServer server;
    Engine::Testing::TestRuntime runtime;
    Profile::ProfileService profile(server.Base());
    server.Script("/profile/getProfile", {200, R"({"user_id":1,"username":"rina","email":"rina@example.com"})"});
    const auto read = Testing::Await(runtime, profile.GetProfile());
    // The caller must get the real address, so masking may touch the logged text but not the
    // parsed record.
    EXPECT_EQ(read.record->email, "rina@example.com");  // only the log is masked
    server.Script("/profile/update", {200, R"({"message":"SUCCESS","email":"rina@example.com"})"});
    // The address travels both in the form sent and in the scripted answer, so this call could
    // leak it twice.
    EXPECT_TRUE(Testing::Await(runtime, profile.UpdateProfile({"Rina", "rina", "rina@example.com", 25, "f", 1}))
                    .record->isSuccess);
    // These two checks prove that the answer was logged at all. Without them, an empty log would
    // satisfy the last check.
    EXPECT_TRUE(runtime.Logs().Contains("GetProfile message : \n"));
    EXPECT_TRUE(runtime.Logs().Contains("\"username\":\"rina\""));
    EXPECT_FALSE(runtime.Logs().Contains("example.com")) << runtime.Logs().Text();
    ::Service::LocalData::ServicePersistentLocalData::ClearData();
}

}  // namespace
}  // namespace Zorvik::Services
