/*
 * Runs a real backend inside the test process and talks to it over HTTP. The constructor makes a
 * temporary folder, writes the stage files if asked and starts the server; the destructor stops it
 * and removes the folder. The request helpers open a client on the server's current port and turn
 * the result into a Reply, so they need a started server. The form builders at the end work out a
 * raw time that fits a wanted final time.
 */
#include "TestBackend.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <stdexcept>

#include "rules/RunRecordRule.h"
#include "tools/backend/TimeText.h"

namespace Zorvik::Backend::Test {

namespace {
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
}

// An empty token sends no Authorization header at all, which is how tests make a request without a
// token.
httplib::Headers Bearer(const std::string& token) {
    if (token.empty()) return {};
    return {{"Authorization", "Bearer " + token}};
}
}  // namespace

void TestBackend::WriteStages(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    WriteFile(folder / "STG101.json",
              R"({"Id":101,"Name":"Lembah Easy","Description":"Jalan Lembah","Minute":1,"Second":30})");
    WriteFile(folder / "STG102.json",
              R"({"Id":102,"Name":"Lembah Medium","Description":"Jalan Lembah","Minute":1,"Second":15})");
    WriteFile(folder / "STG103.json", R"({"Id":103,"Name":"Lembah Hard","Minute":2,"Second":5})");
    // The two competition stages have no minutes or seconds, unlike the quick ones.
    WriteFile(folder / "STG901.json", R"({"Id":901,"Name":"Arena Satu","Description":"Sirkuit Satu"})");
    WriteFile(folder / "STG902.json", R"({"Id":902,"Name":"Arena Dua","Description":"Sirkuit Dua"})");
    WriteFile(folder / "STG201.json", "not json at all");
    WriteFile(folder / "notes.txt", "no stage here");
}

TestBackend::TestBackend(bool stages, std::function<void(BackendOptions&)> tweak)
    : withStages_(stages), tweak_(std::move(tweak)) {
    // mkdtemp overwrites the six X characters in place with the name it chose, so it needs this
    // writable buffer, which afterwards holds the folder's path.
    std::string pattern = (std::filesystem::temp_directory_path() / "zorvik-backend-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    folder_ = pattern;
    // The files must be there before Start, which is when the server reports its stage warnings.
    if (withStages_) WriteStages(folder_ / "Stage");
    Start();
}

TestBackend::~TestBackend() {
    Stop();
    std::error_code ignored;
    // The overload with an error code reports a failed removal without throwing, as an exception
    // leaving a destructor would end the program.
    std::filesystem::remove_all(folder_, ignored);
}

void TestBackend::Start() {
    BackendOptions options;
    // Port 0 lets the system pick a free one, so several backends can run side by side. The number
    // can differ after each start, so it is asked from the server for each request.
    options.port = 0;
    options.gameCenterPort = 0;
    options.databasePath = DatabasePath().string();
    if (withStages_) options.stagesFolder = (folder_ / "Stage").string();
    options.clock = [this] { return now.load(); };
    // The list is guarded because Lines may read it from the test's thread while the server is
    // adding to it.
    options.requestLog = [this](const std::string& line) {
        std::lock_guard lock(linesMutex_);
        lines_.push_back(line);
    };
    // Runs last, so it can override every option set above, and it runs again on each later Start.
    if (tweak_) tweak_(options);
    // Leaves only the warnings of the latest start.
    warnings.clear();
    auto started = BackendServer::Start(std::move(options), warnings);
    if (!started) throw std::runtime_error(started.ErrorMessage());
    server_ = std::move(started).Value();
}

// May be called when nothing is running, as happens when the destructor follows a test's own Stop.
void TestBackend::Stop() {
    if (server_) server_->Stop();
    server_.reset();
}

httplib::Client TestBackend::Client(int port) const {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    return client;
}

// A request that got no answer returns the Reply with its defaults. A body that is not JSON gives
// a discarded value instead of an exception, so tests can still look at the status and text.
Reply TestBackend::Read(const httplib::Result& result) {
    Reply reply;
    if (!result) return reply;
    reply.status = result->status;
    reply.body = result->body;
    reply.json = nlohmann::json::parse(reply.body, nullptr, false);
    return reply;
}

Reply TestBackend::Get(const std::string& path, const std::string& token) const {
    return Read(Client(server_->Port()).Get(path.c_str(), Bearer(token)));
}

Reply TestBackend::PostForm(const std::string& path, const httplib::Params& form, const std::string& token) const {
    return Read(Client(server_->Port()).Post(path.c_str(), Bearer(token), form));
}

Reply TestBackend::PostMultipart(const std::string& path, const httplib::MultipartFormDataItems& parts,
                                 const std::string& token) const {
    return Read(Client(server_->Port()).Post(path.c_str(), Bearer(token), parts));
}

Reply TestBackend::PutMultipart(const std::string& path, const httplib::MultipartFormDataItems& parts,
                                const std::string& token) const {
    return Read(Client(server_->Port()).Put(path.c_str(), Bearer(token), parts));
}

Reply TestBackend::PostGameCenter(const std::string& body) const {
    return Read(Client(server_->GameCenterPort()).Post("/api/gamecenter", body, "application/json"));
}

// Signing in takes two requests: the first gets a one-time code for the player, the second trades
// it for the tokens.
TestBackend::Tokens TestBackend::SignIn(const std::string& player) const {
    const Reply code = PostForm("/auth/code", {{"player", player}});
    EXPECT_EQ(code.status, 200) << code.body;
    const Reply tokens = PostForm("/auth/token", {{"code", code.json.value("code", "")}});
    EXPECT_EQ(tokens.status, 200) << tokens.body;
    return Tokens{tokens.json.value("id_token", ""), tokens.json.value("refresh_token", "")};
}

std::string TestBackend::SignInAndRegister(const std::string& player) const {
    std::string token = SignIn(player).idToken;
    // The token travels in the query here, so characters with a meaning in a URL have to be
    // encoded.
    const Reply login = PostForm("/register?token=" + httplib::detail::encode_query_param(token), {});
    EXPECT_EQ(login.status, 200) << login.body;
    EXPECT_TRUE(login.json.contains("user_id")) << login.body;
    return token;
}

int TestBackend::Port() const { return server_->Port(); }

// Returns a copy made under the lock, so the caller can go through it while requests are still
// being logged.
std::vector<std::string> TestBackend::Lines() const {
    std::lock_guard lock(linesMutex_);
    return lines_;
}

// Sends the texts exactly as given, so tests can also build records that do not add up.
httplib::MultipartFormDataItems RaceForm(const std::string& track, const std::string& time, const std::string& points,
                                         const std::string& car, const std::string& penalty,
                                         const std::string& finalTime) {
    return {{"track_id", track, "", ""}, {"time", time, "", ""},       {"zorvik_points", points, "", ""},
            {"car_id", car, "", ""},     {"penalty", penalty, "", ""}, {"final_points", finalTime, "", ""}};
}

// Goes from the final time back to the raw one. A run of 40 s with a 10 s penalty and 0.55 s off
// for 220 points ends at 49.450 s, so that final time leads back to 40 s. A text that does not
// parse is tried again with "00:" for the hours, and one that still fails throws.
std::string RawTimeFor(const std::string& finalTime, int points, int penalty) {
    auto finalMs = TimeText::ParseSpan(finalTime);
    if (!finalMs) finalMs = TimeText::ParseSpan("00:" + finalTime);
    if (!finalMs) throw std::invalid_argument("not a time: " + finalTime);
    return TimeText::FormatClock(Rules::RunRecordRule::RawMsFor(*finalMs, penalty, points));
}

// The final time is sent with the same "00:" in front when it needs one: "01:00.250" goes out as
// "00:01:00.250".
httplib::MultipartFormDataItems RunForm(const std::string& track, const std::string& finalTime, int points, int car,
                                        int penalty) {
    auto finalMs = TimeText::ParseSpan(finalTime);
    const std::string finalText = finalMs ? finalTime : "00:" + finalTime;
    return RaceForm(track, RawTimeFor(finalTime, points, penalty), std::to_string(points), std::to_string(car),
                    std::to_string(penalty), finalText);
}

}  // namespace Zorvik::Backend::Test
