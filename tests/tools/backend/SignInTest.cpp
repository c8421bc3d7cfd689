// The stand-in sign-in service and the token checks of every guarded operation.
#include <gtest/gtest.h>

#include "TestBackend.h"

namespace Zorvik::Backend::Test {
namespace {

constexpr std::int64_t kLifetime = 3600;  // default ID token life (s)

// Only the body is turned to upper case, so the marker must be given in upper case. The cast to
// unsigned char is needed because toupper is undefined for negative char values.
bool HasMarker(const Reply& reply, const std::string& marker) {
    std::string upper = reply.body;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper.find(marker) != std::string::npos;
}

TEST(SignIn, TokensAreCheckedOnEveryGuardedOperation) {
    TestBackend backend;
    TestBackend other;  // its own database, so its own signing key
    const std::string token = backend.SignInAndRegister("rina");
    std::string tampered = token;
    // Picks a letter that differs from the present one whatever it is, and keeps the token's
    // length.
    tampered.back() = tampered.back() == 'A' ? 'B' : 'A';
    // The same player name on the other backend, so that the signer is what sets this token apart.
    const std::string foreign = other.SignIn("rina").idToken;

    struct Case {
        const char* what;
        std::string token;
        int status;
        // Null for the accepted token, whose answer must then contain neither of the two markers.
        const char* marker;
    };
    const Case cases[] = {
        {"valid", token, 200, nullptr},
        {"missing", "", 401, "MALFORMED TOKEN"},
        {"garbage", "not.a.token", 401, "MALFORMED TOKEN"},
        {"tampered signature", tampered, 401, "MALFORMED TOKEN"},
        {"signed by another backend", foreign, 401, "MALFORMED TOKEN"},
    };
    for (const auto& c : cases) {
        const Reply reply = backend.Get("/profile/getProfile", c.token);
        EXPECT_EQ(reply.status, c.status) << c.what << ": " << reply.body;
        if (c.marker) {
            EXPECT_TRUE(HasMarker(reply, c.marker)) << c.what << ": " << reply.body;
        }
        if (!c.marker) {
            EXPECT_FALSE(HasMarker(reply, "MALFORMED TOKEN") || HasMarker(reply, "ID TOKEN HAS EXPIRED")) << c.what;
        }
    }
}

TEST(SignIn, TokenExpiresAndRefreshGivesAWorkingOne) {
    TestBackend backend;
    const auto tokens = backend.SignIn("rina");
    const Reply login = backend.PostForm("/register?token=" + tokens.idToken, {});
    ASSERT_EQ(login.status, 200) << login.body;
    const auto userId = login.json["user_id"];

    // The backend reads its time from this field, so no real waiting is needed. The two steps test
    // both sides of the limit: a token aged 3599 s still works, and at 3600 s it is refused.
    backend.now += kLifetime - 1;
    EXPECT_EQ(backend.Get("/profile/getProfile", tokens.idToken).status, 200);
    backend.now += 1;
    for (const char* path : {"/profile/getProfile", "/track/getAllTracks", "/chance/useChance"}) {
        const Reply expired = backend.Get(path, tokens.idToken);
        EXPECT_EQ(expired.status, 401) << path;
        EXPECT_TRUE(HasMarker(expired, "ID TOKEN HAS EXPIRED")) << path << ": " << expired.body;
    }
    // Registering takes the token from the query instead of the Authorization header, so its
    // expiry is checked separately.
    const Reply expiredLogin = backend.PostForm("/register?token=" + tokens.idToken, {});
    EXPECT_EQ(expiredLogin.status, 401);
    EXPECT_TRUE(HasMarker(expiredLogin, "ID TOKEN HAS EXPIRED"));

    const Reply refreshed = backend.PostForm("/auth/refresh", {{"refresh_token", tokens.refreshToken}});
    ASSERT_EQ(refreshed.status, 200) << refreshed.body;
    EXPECT_EQ(refreshed.json["expires_in"], kLifetime);
    const std::string fresh = refreshed.json["id_token"];
    EXPECT_NE(fresh, tokens.idToken);
    // Registering again with the new token must find the existing player, not create a second one.
    const Reply again = backend.PostForm("/register?token=" + fresh, {});
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.json["user_id"], userId);  // the same player
}

// A code can fail by being spent, by age or by never having been issued; each is tried by itself
// and answered with 400.
TEST(SignIn, CodesAreOneTimeAndShortLived) {
    TestBackend backend;
    const Reply code = backend.PostForm("/auth/code", {{"player", "rina"}});
    ASSERT_EQ(code.status, 200);
    const std::string first = code.json["code"];
    EXPECT_EQ(backend.PostForm("/auth/token", {{"code", first}}).status, 200);
    const Reply reused = backend.PostForm("/auth/token", {{"code", first}});
    EXPECT_EQ(reused.status, 400);
    EXPECT_FALSE(reused.json.value("errorMessage", "").empty());

    // A second code that has not been spent, so that its age is the reason for the refusal. The
    // clock moves by exactly the announced lifetime, which means the last second is already too
    // late.
    const std::string late = backend.PostForm("/auth/code", {{"player", "rina"}}).json["code"];
    backend.now += code.json["expires_in"].get<std::int64_t>();
    EXPECT_EQ(backend.PostForm("/auth/token", {{"code", late}}).status, 400);
    EXPECT_EQ(backend.PostForm("/auth/token", {{"code", "made-up"}}).status, 400);
    EXPECT_EQ(backend.PostForm("/auth/refresh", {{"refresh_token", "made-up"}}).status, 400);
    EXPECT_EQ(backend.PostForm("/auth/code", {}).status, 400);
}

TEST(SignIn, SamePlayerKeepsOneIdentityAndLogoutEndsRefresh) {
    TestBackend backend;
    const auto first = backend.SignIn("rina");
    const auto second = backend.SignIn("rina");
    const auto stranger = backend.SignIn("sari");
    // An answer without the field gives an empty string. Two empty strings would pass the equality
    // check, but the comparison with the stranger would then fail.
    const auto uid = [&](const std::string& token) {
        return backend.Get("/profile/getProfile", token).json.value("firebase_uid", "");
    };
    EXPECT_EQ(uid(first.idToken), uid(second.idToken));
    EXPECT_NE(uid(first.idToken), uid(stranger.idToken));

    // Logging out ends the refresh token of the player who asked, while another player's goes on
    // working.
    EXPECT_EQ(backend.PostForm("/api/account/Logout", {}, first.idToken).status, 200);
    EXPECT_EQ(backend.PostForm("/auth/refresh", {{"refresh_token", first.refreshToken}}).status, 400);
    EXPECT_EQ(backend.PostForm("/auth/refresh", {{"refresh_token", stranger.refreshToken}}).status, 200);
}

// Tokens signed with another key are refused, so an ID token from before the restart works
// afterwards only if the key was kept. The refresh token shows the same for the stored sign-in.
TEST(SignIn, SigningKeySurvivesARestart) {
    TestBackend backend;
    const auto tokens = backend.SignIn("rina");
    backend.Restart();
    EXPECT_EQ(backend.Get("/profile/getProfile", tokens.idToken).status, 200);
    EXPECT_EQ(backend.PostForm("/auth/refresh", {{"refresh_token", tokens.refreshToken}}).status, 200);
}

TEST(SignIn, GameCenterSignInIsRefusedNotTrusted) {
    TestBackend backend;
    const Reply refused = backend.PostGameCenter(
        R"({"PlayerId":"p","BundleId":"b","Name":"n","PublicKeyUrl":"u","Signature":"s","Salt":"t","Timestamp":1e12})");
    // The refusal is a normal 200 answer with a message and no token. Only a body that is not
    // valid JSON, like the cut-off array below, gets a 400.
    EXPECT_EQ(refused.status, 200);
    EXPECT_FALSE(refused.json.value("message", "").empty());
    EXPECT_FALSE(refused.json.contains("token"));
    EXPECT_EQ(backend.PostGameCenter("[1,2").status, 400);
}

}  // namespace
}  // namespace Zorvik::Backend::Test
