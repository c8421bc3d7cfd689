// Bad form and query values get a JSON errorMessage and change nothing; odd but valid texts are
// stored exactly as sent.
#include <gtest/gtest.h>

#include "TestBackend.h"

namespace Zorvik::Backend::Test {
namespace {

using nlohmann::json;
using Parts = httplib::MultipartFormDataItems;

// Starts from a form the server accepts and applies the changes in order, so a test row states
// just the field it breaks; Profile({}) is the plain valid form. A change to a known key replaces
// its value, the value "<drop>" leaves the field out, and an unknown key is added at the end.
Parts Profile(const std::vector<std::pair<std::string, std::string>>& changes) {
    std::vector<std::pair<std::string, std::string>> fields = {{"name", "Rina"},           {"username", "rina"},
                                                               {"email", "r@example.com"}, {"age", "25"},
                                                               {"gender", "FEMALE"},       {"user_policy_accept", "1"}};
    for (const auto& [key, value] : changes) {
        bool found = false;
        for (auto& field : fields) {
            if (field.first == key) {
                found = true;
                if (value == "<drop>") {
                    // An empty key marks the field as dropped, and the copy loop below skips it.
                    // The entry stays in place because erasing it would invalidate the loop that
                    // is walking the same vector.
                    field.first.clear();
                } else {
                    field.second = value;
                }
            }
        }
        if (!found) fields.emplace_back(key, value);
    }
    Parts parts;
    for (const auto& [key, value] : fields) {
        // The four members of a part are name, content, file name and content type. The last two
        // stay empty, so the part is sent as a plain form field and not as a file.
        if (!key.empty()) parts.push_back({key, value, "", ""});
    }
    return parts;
}

// Each row starts from the valid form and breaks one field, so the refusal has to come from that
// field and the error text has to name it.
TEST(Validation, BadProfileValuesAreRefusedWithAnErrorText) {
    TestBackend backend;
    const std::string token = backend.SignInAndRegister("rina");
    struct Case {
        const char* what;
        Parts form;
        const char* field;  // named in the error text
    };
    // Several rows sit just past a limit: age 151 against a maximum of 150, and a user name of 33
    // characters against 32. The two token marker rows are written in other letter case than the
    // server's constants, which covers the case-insensitive comparison.
    const Case cases[] = {
        {"age not a number", Profile({{"age", "abc"}}), "age"},
        {"age negative", Profile({{"age", "-1"}}), "age"},
        {"age too high", Profile({{"age", "151"}}), "age"},
        {"age with a space", Profile({{"age", " 25"}}), "age"},
        {"unknown gender", Profile({{"gender", "robot"}}), "gender"},
        {"no at sign", Profile({{"email", "rina.example.com"}}), "email"},
        {"two at signs", Profile({{"email", "a@b@c"}}), "email"},
        {"policy 2", Profile({{"user_policy_accept", "2"}}), "user_policy_accept"},
        {"empty user name", Profile({{"username", ""}}), "username"},
        {"user name too long", Profile({{"username", std::string(33, 'x')}}), "username"},
        {"name missing", Profile({{"name", "<drop>"}}), "name"},
        {"name not UTF-8", Profile({{"name", "Rina\xff"}}), "name"},
        {"name with a line break", Profile({{"name", "Ri\nna"}}), "name"},
        {"user name with a token marker", Profile({{"username", "Malformed Token"}}), "username"},
        {"name with a token marker", Profile({{"name", "id token has expired"}}), "name"},
    };
    for (const auto& c : cases) {
        const Reply reply = backend.PutMultipart("/profile/update", c.form, token);
        EXPECT_EQ(reply.status, 400) << c.what << ": " << reply.body;
        const std::string message = reply.json.value("errorMessage", "");
        // value() throws when the answer is not a JSON object, so an answer in another format
        // fails the test here as well.
        EXPECT_NE(message.find(c.field), std::string::npos) << c.what << ": " << reply.body;
        // The game's client takes this word in a body as success, so it must be absent even when
        // the status is an error.
        EXPECT_EQ(reply.body.find("SUCCESS"), std::string::npos) << c.what;
    }
    // Most of the refused forms carried the valid name "Rina". A form stored in part before its
    // bad field was noticed would show up in these two reads.
    EXPECT_EQ(backend.Get("/profile/checkProfile", token).json["message"], "PROFILE NOT COMPLETE");
    EXPECT_EQ(backend.Get("/profile/getProfile", token).json["name"], "");
}

TEST(Validation, BadRecordAndQueryValuesAreRefusedAndNothingIsStored) {
    TestBackend backend;
    const std::string token = backend.SignInAndRegister("rina");
    // The server picks the id of the active competition, so the test asks for it and does not
    // assume a number.
    const int compId = backend.Get("/event/getActiveCompetition", token).json["id"];
    // Adds comp_id to a race form, by default the active competition's. The parts are taken by
    // value, so the caller's form is not changed.
    auto compForm = [compId](Parts parts, const std::string& comp = "") {
        parts.push_back({"comp_id", comp.empty() ? std::to_string(compId) : comp, "", ""});
        return parts;
    };
    struct Case {
        const char* what;
        std::string path;
        Parts form;  // posted when not empty, else a GET
        int status;
    };
    const std::string ok = "00:01:00.000";
    // A malformed or unfitting value gives 400, and a well-formed id in a GET that names nothing
    // gives 404. An unknown comp_id in a posted form still gives 400, because the server rejects
    // it as a bad field. Car 3 is one past the last accepted car id, 2.
    const Case cases[] = {
        {"track not a number", "/race/addRecord", RaceForm("abc", ok, "1", "0", "0", ok), 400},
        {"track not a stage", "/race/addRecord", RaceForm("104", ok, "1", "0", "0", ok), 400},
        {"competition stage as a race", "/race/addRecord", RaceForm("901", ok, "1", "0", "0", ok), 400},
        {"car out of range", "/race/addRecord", RaceForm("101", ok, "1", "3", "0", ok), 400},
        {"negative penalty", "/race/addRecord", RaceForm("101", ok, "1", "0", "-5", ok), 400},
        {"negative points", "/race/addRecord", RaceForm("101", ok, "-1", "0", "0", ok), 400},
        {"bad time", "/race/addRecord", RaceForm("101", "00:61:00.000", "1", "0", "0", ok), 400},
        {"bad final time", "/race/addRecord", RaceForm("101", ok, "1", "0", "0", "soon"), 400},
        {"unknown competition", "/competition/addRecord", compForm(RaceForm("901", ok, "1", "0", "0", ok), "999"), 400},
        {"track outside the competition", "/competition/addRecord", compForm(RaceForm("101", ok, "1", "0", "0", ok)),
         400},
        {"missing comp_id", "/competition/addRecord", RaceForm("901", ok, "1", "0", "0", ok), 400},
        {"track query not a number", "/race/getAllUserRecordOnTrack?track=x&offset=0", {}, 400},
        {"negative offset", "/race/getRecordOnTrack?track=101&offset=-1", {}, 400},
        {"missing offset", "/history/getHistoryPersonal", {}, 400},
        {"competition id not a number", "/event/getCompetitionById?id=1;DROP", {}, 400},
        {"unknown competition id", "/event/getCompetitionById?id=999", {}, 404},
        {"unknown competition track", "/track/competition/getCompTrack?id=101", {}, 404},
        {"unknown account", "/api/account/999", {}, 404},
        {"unknown path", "/race/nothing", {}, 404},
    };
    for (const auto& c : cases) {
        const Reply reply = c.form.empty() ? backend.Get(c.path, token) : backend.PostMultipart(c.path, c.form, token);
        EXPECT_EQ(reply.status, c.status) << c.what << ": " << reply.body;
        EXPECT_FALSE(reply.json.value("errorMessage", "").empty()) << c.what << ": " << reply.body;
        EXPECT_EQ(reply.body.find("SUCCESS"), std::string::npos) << c.what;
    }
    // These lists cover both kinds of record: the track's leaderboard, the player's own races and
    // the player's competition runs. An empty array in each shows that no refused post left a row
    // behind.
    for (const char* path : {"/race/getAllUserRecordOnTrack?track=101&offset=0", "/history/getHistoryPersonal?offset=0",
                             "/history/getHistoryComp?offset=0"}) {
        EXPECT_EQ(backend.Get(path, token).json, json::array()) << path;
    }
    // The two requests break one field each and keep the other valid, so both checks are exercised
    // separately.
    const Reply playTime = backend.PutMultipart(
        "/playtime/updatePlaytime",
        {{"total_playtime", "-00:00:01", "", ""}, {"last_play", "2025-03-05 10:05:00", "", ""}}, token);
    EXPECT_EQ(playTime.status, 400);
    const Reply lastPlay = backend.PutMultipart(
        "/playtime/updatePlaytime",
        {{"total_playtime", "00:00:01", "", ""}, {"last_play", "2025-13-01 10:05:00", "", ""}}, token);
    EXPECT_EQ(lastPlay.status, 400);
    // The second form had a valid total of one second. Storing it before last_play was checked
    // would give 00:00:01.000 here.
    EXPECT_EQ(backend.Get("/playtime/getPlaytime", token).json["total_playtime"], "00:00:00.000");
}

// Sends quotes, comment dashes and statement ends through sign-in, profile and leaderboard, and
// expects the same bytes back.
TEST(Validation, SqlLookingTextsAreStoredLiterally) {
    TestBackend backend;
    const std::string first = backend.SignInAndRegister("rina");
    // Here the local player name itself looks like SQL, so the sign-in and account steps are
    // covered and not just the profile form.
    const std::string second = backend.SignInAndRegister("x'); DROP TABLE players;--");
    const std::string name = "Robert'); DROP TABLE players;--";
    const std::string username = "x' OR '1'='1";
    // Odd but accepted by the server's address check: one at sign with text on both sides, and no
    // space or tab.
    const std::string email = "a\"b'--@example.com";
    // An ASSERT, because the reads below mean nothing if the update was refused.
    ASSERT_EQ(
        backend
            .PutMultipart("/profile/update", Profile({{"name", name}, {"username", username}, {"email", email}}), first)
            .status,
        200);
    const json profile = backend.Get("/profile/getProfile", first).json;
    EXPECT_EQ(profile["name"], name);
    EXPECT_EQ(profile["username"], username);
    EXPECT_EQ(profile["email"], email);
    // The other player is untouched, and the tables are all still there.
    EXPECT_EQ(backend.Get("/profile/getProfile", second).json["name"], "");
    ASSERT_EQ(
        backend.PostMultipart("/race/addRecord", RaceForm("101", "00:01:00.000", "1", "0", "0", "00:01:00.000"), first)
            .status,
        200);
    // The second player reads the first one's name from the leaderboard. That route sends text the
    // store has already written as JSON, a different way out than the profile answer.
    EXPECT_EQ(backend.Get("/race/getAllUserRecordOnTrack?track=101&offset=0", second).json[0]["username"], username);
}

// Puts tokens, an e-mail address and a push token into queries and bodies, then compares the
// complete list of request lines. An extra line, another order or a leaked value would make the
// lists differ.
TEST(Validation, RequestLinesNameMethodPathAndStatusButNoSecret) {
    TestBackend backend;
    // SignIn alone, without the server login, because that login is sent by hand below with the
    // token in the query. Its two requests give the first two expected lines.
    const auto tokens = backend.SignIn("rina");
    backend.PostForm("/register?token=" + tokens.idToken, {});
    backend.PutMultipart("/profile/update", Profile({{"email", "secret.mail@example.com"}}), tokens.idToken);
    backend.PostForm("/auth/refresh", {{"refresh_token", tokens.refreshToken}});
    backend.PostForm("/register/bind/fcm", {{"token", "push-token-123"}}, tokens.idToken);
    // An unknown path is logged by the refusal handler and not by a route, so this covers the
    // second place that writes lines.
    backend.Get("/nothing?token=" + tokens.idToken);
    const auto lines = backend.Lines();
    const std::vector<std::string> expected = {
        "POST /auth/code 200",    "POST /auth/token 200",        "POST /register 200", "PUT /profile/update 200",
        "POST /auth/refresh 200", "POST /register/bind/fcm 200", "GET /nothing 404"};
    EXPECT_EQ(lines, expected);
}

TEST(Validation, RawAnswerOperationsCheckTheirFields) {
    TestBackend backend;
    const std::string token = backend.SignInAndRegister("rina");
    httplib::Params device = {{"uid", "dev-1"},          {"device_model", "Phone"}, {"os", "Linux 6"},
                              {"processor_type", "x86"}, {"processor_count", "8"},  {"processor_freq", "3000"},
                              {"ram", "16000"},          {"gpu_vendor", "Mesa"},    {"gpu_type", "OpenGLCore"},
                              {"gpu_name", "llvmpipe"},  {"gpu_memory", "2048"}};
    EXPECT_EQ(backend.PostForm("/register/Device", device, token).json["response_code"], 1);
    // Params is a multimap: without the erase, emplace would leave the old value beside the new
    // one.
    device.erase("ram");
    device.emplace("ram", "lots");
    EXPECT_EQ(backend.PostForm("/register/Device", device, token).status, 400);
    // The form still holds the bad ram value, yet the answer is 401 and not 400: the bearer is
    // checked before the fields are read.
    EXPECT_EQ(backend.PostForm("/register/Device", device).status, 401);
    EXPECT_EQ(backend.PostForm("/register/bind/fcm", {}, token).status, 400);

    backend.PutMultipart("/profile/update", Profile({}), token);
    const int userId = backend.Get("/profile/getProfile", token).json["user_id"];
    const json account = backend.Get("/api/account/" + std::to_string(userId), token).json;
    // Compares the whole object, so public_info may hold the id and the user name and nothing
    // else, such as the e-mail address.
    EXPECT_EQ(account["public_info"], json({{"user_id", userId}, {"user_name", "rina"}}));
}

}  // namespace
}  // namespace Zorvik::Backend::Test
