/*
 * Answers the game's HTTP requests from a SQLite database and a catalog of stage files. Start
 * checks the settings and builds one State per worker, each with its own connection, stores and
 * two routers, for the main API and the game-center login. Serve wraps a handler with error
 * handling, JSON output and a log line; ServePlayer adds the bearer check and passes on the player
 * id. Handlers that read fields through RequestValues ask Ok before they use a store. Workers meet
 * only in the log sink and the database file, so handlers need no locks of their own.
 */
#include "tools/backend/BackendServer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include <unistd.h>

#include "tools/backend/ChanceStore.h"
#include "tools/backend/CompetitionStore.h"
#include "tools/backend/Database.h"
#include "tools/backend/HttpServer.h"
#include "tools/backend/IdentityService.h"
#include "tools/backend/PlayerStore.h"
#include "tools/backend/RecordRule.h"
#include "tools/backend/RecordStore.h"
#include "tools/backend/RequestLog.h"
#include "tools/backend/RequestValues.h"
#include "tools/backend/StageCatalog.h"
#include "tools/backend/TimeText.h"
#include "tools/backend/VerifiedTokens.h"

namespace Zorvik::Backend {

namespace {
using Json = nlohmann::ordered_json;

// Texts the game's client looks for in a body to tell a rejected token (case-insensitive).
constexpr std::string_view kMalformedToken = "MALFORMED TOKEN";
constexpr std::string_view kExpiredToken = "ID TOKEN HAS EXPIRED";
// Words the client's success readings look for; failure bodies never contain them.
constexpr std::string_view kSuccess = "SUCCESS";
constexpr std::string_view kProfileComplete = "PROFILE COMPLETE";
// Does not contain the text "PROFILE COMPLETE", because NOT stands between the two words, so a
// search for one text cannot hit the other.
constexpr std::string_view kProfileNotComplete = "PROFILE NOT COMPLETE";
// Sent with status 200; it must not contain the success word, since the message is what tells the
// two outcomes apart.
constexpr std::string_view kNoChanceLeft = "NO CHANCE LEFT";

constexpr std::size_t kMaxBodyBytes = std::size_t{64} * 1024;  // largest request body accepted (bytes)
// Used when the options give no positive number. Each worker also opens a database connection and
// copies the stage catalog, so this number sets more than the thread count.
constexpr int kDefaultWorkers = 8;                             // HTTP worker threads
constexpr std::size_t kMaxNameCharacters = 64;                 // full name (code points)
constexpr std::size_t kMaxUserNameCharacters = 32;             // user name (code points)
constexpr std::size_t kMaxEmailCharacters = 254;               // e-mail address (code points)
constexpr std::size_t kMaxGenderCharacters = 16;
constexpr std::size_t kMaxDeviceCharacters = 256;  // each text of a device report
constexpr std::size_t kMaxPushTokenCharacters = 4096;
constexpr std::size_t kMaxPlayerCharacters = 64;   // local player name of a sign-in code
constexpr std::size_t kMaxSecretCharacters = 256;  // a code or refresh token as sent
constexpr std::int64_t kMaxAge = 150;              // years
// Highest car id accepted, counted from 0: ReadRun takes 0, 1 and 2 and refuses 3.
constexpr std::int64_t kLastCarId = 2;             // QuenTovanel
// Well inside the range of int, so the handlers can cast an accepted offset without losing
// anything.
constexpr std::int64_t kMaxOffset = 1'000'000;     // rows
constexpr std::int64_t kMaxDeviceNumber = 1'000'000'000'000;

// What a handler returns; Serve turns it into the HTTP response. A non-empty text wins over body,
// so lists that a store has already written as JSON are not parsed and written again.
struct Reply {
    int status = 200;  // HTTP status
    Json body;         // JSON answer
    std::string text;  // the answer already written as JSON text; used instead of body when set
};

Reply Answer(Json body) { return Reply{200, std::move(body), {}}; }
// The text must not be empty: Serve would then fall back to body, which is unset here and would be
// sent as null.
Reply AnswerText(std::string text) { return Reply{200, {}, std::move(text)}; }

// Builds {"errorMessage": message}. For a 401 the message is one of the token markers above, whose
// wording the client searches for.
Reply Refuse(int status, std::string_view message) {
    Json body;
    body["errorMessage"] = message;
    return Reply{status, std::move(body), {}};
}

Json Message(std::string_view text) {
    Json body;
    body["message"] = text;
    return body;
}

// Changes ASCII letters only and does not depend on the locale. Bytes of multi-byte UTF-8
// characters are outside a to z and pass through unchanged.
std::string Upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// A stored text carrying a token marker would make every answer that shows it read as a
// rejected token on the client, so such texts are refused.
bool HasTokenMarker(const std::string& text) {
    // The markers are in capitals, so the text is raised first and then searched anywhere: "My id
    // token has expired!" is caught too.
    const std::string upper = Upper(text);
    return upper.find(kMalformedToken) != std::string::npos || upper.find(kExpiredToken) != std::string::npos;
}

// Checks the shape only: exactly one at sign, with text on both sides, and no space or tab. "a@b"
// passes; "@b", "a@", "a@b@c" and an empty text do not.
bool IsEmailAddress(const std::string& text) {
    const auto at = text.find('@');
    if (at == std::string::npos || at == 0 || at + 1 == text.size() || text.find('@', at + 1) != std::string::npos) {
        return false;
    }
    return text.find_first_of(" \t") == std::string::npos;
}

// Compares the text and looks nothing up, so a different host name for this machine counts as
// remote. The last form is how an IPv4 client appears on an IPv6 socket. Start uses this for the
// listen address and /auth/code for the caller's address.
bool IsLoopbackAddress(const std::string& address) {
    return address == "localhost" || address == "::1" || address.rfind("127.", 0) == 0 ||
           address.rfind("::ffff:127.", 0) == 0;
}

// Request lines are one line each: bytes that could end or fake a line are shown escaped.
std::string EscapedForLog(std::string_view text) {
    constexpr std::size_t kMaxLogged = 512;  // longer paths are cut (bytes)
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The cut is made on the input, before escaping. Since an escaped byte takes four characters,
    // 512 bytes can become at most 2048 characters plus the dots.
    for (const char c : text.substr(0, kMaxLogged)) {
        // char may be signed; without the cast, bytes from 0x80 up could be negative, pass the
        // test for control characters and be escaped. As it is, UTF-8 text stays readable in the
        // log.
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is escaped as well, so a path that literally contains \x0A cannot be
        // mistaken for an escaped line break. A real line break, byte 0x0A, gives the digits 0 and
        // A.
        if (byte < 0x20 || byte == 0x7F || c == '\\') {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    if (text.size() > kMaxLogged) out += "...";
    return out;
}

std::int64_t SystemNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A well-formed run the game cannot have driven: 422, and nothing is stored.
Reply RefuseRun(const Rules::RunRefusal& refusal) {
    return Refuse(422, "record refused: " + refusal.reason + " (" + refusal.field + ")");
}

// Reads all the fields without stopping at a bad one, so the caller has to check values.Ok()
// before it uses the run. The casts lose nothing because each range passed to Integer fits in an
// int.
RecordStore::Run ReadRun(RequestValues& values) {
    RecordStore::Run run;
    // Takes the full int range because the allowed ids depend on the route: quick races and
    // competitions apply different checks afterwards.
    run.trackId = static_cast<int>(values.Integer("track_id", INT_MIN, INT_MAX));
    run.timeMs = values.Span("time");
    run.zorvikPoints = static_cast<int>(values.Integer("zorvik_points", 0, INT_MAX));
    run.carId = static_cast<int>(values.Integer("car_id", 0, kLastCarId));
    run.penalty = static_cast<int>(values.Integer("penalty", 0, INT_MAX));
    // Despite the field's name this is a time: it is read as a span and kept in milliseconds.
    run.finalMs = values.Span("final_points");
    return run;
}
}  // namespace

// Where request lines go: the test's callback, or standard output through its writer.
struct LogSink {
    std::mutex mutex;                       // keeps callback lines whole
    std::unique_ptr<RequestLog> stdoutLog;  // when no callback is given
};

// Everything one worker needs to answer requests. Since a worker uses its own State, the stores
// and the token cache work without locks; what one worker writes reaches the others through the
// database file.
struct BackendServer::State {
    enum class Verb { Get, Post, Put };
    using Handler = std::function<Reply(const httplib::Request&)>;
    using PlayerHandler = std::function<Reply(const httplib::Request&, std::int64_t playerId)>;

    // The parameter hides the member of the same name and has already been moved from, so the
    // later initializers say this->options to read the member.
    State(BackendOptions options, std::unique_ptr<Database> database, StageCatalog catalog, LogSink& sink)
        : options(std::move(options)),
          log(sink),
          db(std::move(database)),
          stages(std::move(catalog)),
          identity(*db, this->options.tokenLifetimeSeconds, this->options.codeLifetimeSeconds),
          players(*db),
          records(*db, stages),
          competitions(*db, stages),
          chances(*db, this->options.dailyChances) {}

    // Reads the clock anew on each call, so two calls in one handler can differ by a second; code
    // that needs a single moment keeps the value.
    std::int64_t Now() const { return options.clock ? options.clock() : SystemNow(); }
    void WriteLine(const std::string& line);
    void LogRequest(const httplib::Request& request, int status);
    void Serve(Router& server, Verb verb, const std::string& pattern, Handler handler);
    void ServePlayer(Verb verb, const std::string& pattern, PlayerHandler handler);
    void Configure(Router& server);
    void AddSignInRoutes();
    void AddProfileRoutes();
    void AddRaceRoutes();
    void AddCompetitionRoutes();
    void AddGameCenterRoutes();

    // The order of these members matters: they are built in declaration order, whatever the
    // constructor's list says. The stores take *db, stages or values from options, so those must
    // stay above them.
    BackendOptions options;
    // Refers to the sink inside Running, which is declared before the workers there and is
    // therefore destroyed after them.
    LogSink& log;                  // shared by every worker
    std::unique_ptr<Database> db;  // this worker's own connection
    StageCatalog stages;           // read once at start
    IdentityService identity;
    PlayerStore players;
    RecordStore records;
    CompetitionStore competitions;
    ChanceStore chances;
    VerifiedTokens verifiedTokens;  // bearers this worker has checked
    Router api;                     // the game's API, as this worker serves it
    Router gameCenter;              // the game-center login
};

// Owns all that a started server consists of. It lives on the heap and keeps its address, which
// the workers' log references and the router callbacks given to HttpServer rely on.
struct BackendServer::Running {
    LogSink log;
    std::vector<std::unique_ptr<State>> workers;  // one per HTTP worker thread
    std::unique_ptr<HttpServer> http;             // stopped (and so destroyed) before the workers
    int apiPort = 0;
    int gameCenterPort = 0;
    bool stopped = false;
    // Stops the HTTP threads before the routers and stores they use are destroyed. This also runs
    // when Start gives up early and after BackendServer::Stop, so HttpServer::Stop has to accept a
    // call before Run and a second call.
    ~Running() {
        if (http) http->Stop();
        http.reset();
    }
};

// Each State has its own copy of the callback, but they all lock the one shared mutex, so the
// callback runs for one line at a time.
void BackendServer::State::WriteLine(const std::string& line) {
    if (options.requestLog) {
        std::lock_guard lock(log.mutex);
        options.requestLog(line);
    } else {
        // Needs no null check, because Start creates stdoutLog whenever requestLog is empty.
        log.stdoutLog->Write(line);
    }
}

void BackendServer::State::LogRequest(const httplib::Request& request, int status) {
    // The path alone: the query may hold a token, and bodies may hold addresses or codes.
    WriteLine(EscapedForLog(request.method) + " " + EscapedForLog(request.path) + " " + std::to_string(status));
}

void BackendServer::State::Configure(Router& server) {
    // Answers no route made (unknown path, unreadable or oversized request) get a JSON error
    // text and their line here; routed answers log in Serve.
    server.SetRefusal([this](const httplib::Request& request, httplib::Response& response) {
        Json body;
        // The status was decided before this handler runs and is kept as it is; only the text
        // depends on it. An oversized body, for example, gets the general refusal text.
        body["errorMessage"] = response.status == 404 ? "NOT FOUND" : "REQUEST REFUSED";
        response.set_content(body.dump(), "application/json");
        LogRequest(request, response.status);
    });
}

// Registers the handler inside a wrapper that does the same steps for every route: run it, turn an
// exception into a 500, write the JSON body and log the request. Handlers therefore just return a
// Reply and do not touch the response.
void BackendServer::State::Serve(Router& server, Verb verb, const std::string& pattern, Handler handler) {
    auto wrapped = [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        Reply reply;
        try {
            reply = handler(request);
        } catch (const std::exception& error) {
            // The exception's text goes to standard error, while the caller gets a fixed message
            // without internal details.
            std::cerr << "request failed: " << error.what() << std::endl;
            reply = Refuse(500, "INTERNAL SERVER ERROR");
        }
        response.status = reply.status;
        // With the replace setting, bytes that are not valid UTF-8 become replacement characters.
        // The default would throw, and this line is outside the try block above.
        response.body = reply.text.empty() ? reply.body.dump(-1, ' ', false, Json::error_handler_t::replace)
                                           : std::move(reply.text);
        response.set_header("Content-Type", "application/json");
        // Written before the answer leaves, so a caller that has its answer finds the line.
        LogRequest(request, reply.status);
    };
    switch (verb) {
        case Verb::Get:
            server.Get(pattern, wrapped);
            break;
        case Verb::Post:
            server.Post(pattern, wrapped);
            break;
        case Verb::Put:
            server.Put(pattern, wrapped);
            break;
    }
}

// Adds a route on the main API that needs a signed-in player. The handler runs only after the
// bearer was accepted, and it gets the player id, so it does not have to look at the token again.
void BackendServer::State::ServePlayer(Verb verb, const std::string& pattern, PlayerHandler handler) {
    Serve(api, verb, pattern, [this, handler = std::move(handler)](const httplib::Request& request) {
        constexpr std::string_view kScheme = "Bearer ";
        const std::string header = request.get_header_value("Authorization");
        // The scheme is compared with exact case, and a header of just "Bearer " has no token and
        // is refused as well. Handlers may thus count on more than seven characters here, as the
        // logout route does.
        if (header.size() <= kScheme.size() || header.compare(0, kScheme.size(), kScheme) != 0) {
            return Refuse(401, kMalformedToken);
        }
        // A view into header, so header has to stay alive until the last use of token below.
        const std::string_view token = std::string_view(header).substr(kScheme.size());
        // Taken once, so that the cache lookup, the verification and the player lookup all judge
        // by the same moment.
        const std::int64_t now = Now();
        // The quick way: a token this worker has already accepted skips Verify and Resolve. The
        // time and the database's data version go into the lookup, so a hit is judged against the
        // present state and not by the token alone.
        if (const auto player = verifiedTokens.Find(token, now, db->DataVersion())) return handler(request, *player);
        const auto verdict = identity.Verify(token, now);
        if (verdict.check == TokenSigner::Check::Malformed) return Refuse(401, kMalformedToken);
        if (verdict.check == TokenSigner::Check::Expired) return Refuse(401, kExpiredToken);
        const std::int64_t player = players.Resolve(verdict.subject, now);
        // Reached only after both refusals above, so a rejected token is not put into the cache.
        verifiedTokens.Keep(token, verdict.expiresAt, player);
        return handler(request, player);
    });
}

// Signing in runs through these routes in order: /auth/code gives a one-time code, /auth/token
// exchanges it for tokens, and /register turns the ID token into a user id. Those use Serve
// because the caller has no bearer to show yet; the later routes use ServePlayer.
void BackendServer::State::AddSignInRoutes() {
    // Stand-in sign-in service: code for a local player, code for tokens, refresh.
    Serve(api, Verb::Post, "/auth/code", [this](const httplib::Request& request) {
        // A code is a sign-in without a password: only players on this machine get one, unless
        // the server was started to hand them out further.
        if (!options.allowRemoteSignIn && !IsLoopbackAddress(request.remote_addr)) {
            return Refuse(403, "sign-in codes are only given to this machine");
        }
        RequestValues values(request);
        const std::string player = values.Text("player", kMaxPlayerCharacters);
        if (!values.Ok()) return Refuse(400, values.Error());
        Json body;
        body["code"] = identity.IssueCode(player, Now());
        body["expires_in"] = identity.CodeLifetime();
        return Answer(std::move(body));
    });
    // Shared answer of the exchange and the refresh. Both handlers capture a copy, because this
    // local is gone once the routes are set up.
    auto sessionBody = [this](const IdentityService::Session& session) {
        Json body;
        body["id_token"] = session.idToken;
        body["refresh_token"] = session.refreshToken;
        // Seconds left, next to the absolute time below. A token that expires at 1741172400 gives
        // 3600 when the clock reads 1741168800.
        body["expires_in"] = session.expiresAt - Now();
        body["expires_at"] = session.expiresAt;
        body["uid"] = session.uid;
        return body;
    };
    Serve(api, Verb::Post, "/auth/token", [this, sessionBody](const httplib::Request& request) {
        RequestValues values(request);
        const std::string code = values.Text("code", kMaxSecretCharacters);
        if (!values.Ok()) return Refuse(400, values.Error());
        const auto session = identity.ExchangeCode(code, Now());
        // A 400 with its own text and not a 401 with a token marker: the client reads a marker as
        // a rejected ID token, and here it was the code that failed.
        if (!session) return Refuse(400, "INVALID CODE");
        return Answer(sessionBody(*session));
    });
    Serve(api, Verb::Post, "/auth/refresh", [this, sessionBody](const httplib::Request& request) {
        RequestValues values(request);
        const std::string token = values.Text("refresh_token", kMaxSecretCharacters);
        if (!values.Ok()) return Refuse(400, values.Error());
        const auto session = identity.Refresh(token, Now());
        if (!session) return Refuse(400, "INVALID REFRESH TOKEN");
        return Answer(sessionBody(*session));
    });

    // The server login: the token comes in the query.
    Serve(api, Verb::Post, "/register", [this](const httplib::Request& request) {
        // A missing parameter reads as an empty text and goes to Verify like any other token.
        const std::string token = request.get_param_value("token");
        const auto verdict = identity.Verify(token, Now());
        if (verdict.check == TokenSigner::Check::Malformed) return Refuse(401, kMalformedToken);
        if (verdict.check == TokenSigner::Check::Expired) return Refuse(401, kExpiredToken);
        Json body;
        // The same lookup as in ServePlayer, so the id returned here is the one that later
        // requests with this token act for.
        body["user_id"] = players.Resolve(verdict.subject, Now());
        return Answer(std::move(body));
    });
    ServePlayer(Verb::Post, "/register/Device", [this](const httplib::Request& request, std::int64_t player) {
        RequestValues values(request);
        PlayerStore::DeviceReport report;
        report.uid = values.Text("uid", kMaxDeviceCharacters);
        report.deviceModel = values.Text("device_model", kMaxDeviceCharacters);
        report.os = values.Text("os", kMaxDeviceCharacters);
        report.processorType = values.Text("processor_type", kMaxDeviceCharacters);
        report.processorCount = values.Integer("processor_count", 0, kMaxDeviceNumber);
        report.processorFreq = values.Integer("processor_freq", 0, kMaxDeviceNumber);
        report.ram = values.Integer("ram", 0, kMaxDeviceNumber);
        report.gpuVendor = values.Text("gpu_vendor", kMaxDeviceCharacters);
        report.gpuType = values.Text("gpu_type", kMaxDeviceCharacters);
        report.gpuName = values.Text("gpu_name", kMaxDeviceCharacters);
        report.gpuMemory = values.Integer("gpu_memory", 0, kMaxDeviceNumber);
        // Asked once after all fields were read, so a report with a single bad number is refused
        // as a whole and nothing of it is saved.
        if (!values.Ok()) return Refuse(400, values.Error());
        players.SaveDevice(player, report, Now());
        Json body = Message(kSuccess);
        body["response_code"] = 1;
        return Answer(std::move(body));
    });
    ServePlayer(Verb::Post, "/register/bind/fcm", [this](const httplib::Request& request, std::int64_t player) {
        RequestValues values(request);
        // This is the device's push token from the form; the player's own ID token came in the
        // Authorization header.
        const std::string token = values.Text("token", kMaxPushTokenCharacters);
        if (!values.Ok()) return Refuse(400, values.Error());
        players.SavePushToken(player, token, Now());
        Json body = Message(kSuccess);
        body["response_code"] = 1;
        return Answer(std::move(body));
    });
    ServePlayer(Verb::Post, "/api/account/Logout", [this](const httplib::Request& request, std::int64_t player) {
        // Logout has two halves: refresh tokens are revoked by the player's uid, and the ID tokens
        // by the session the bearer belongs to. With just the first, the current ID token would go
        // on working until it expires.
        identity.RevokeRefreshTokens(players.FirebaseUid(player));
        // The bearer was checked on the way in; its session's ID tokens stop working now.
        const std::string header = request.get_header_value("Authorization");
        // 7 is the length of "Bearer ", and ServePlayer has let only longer headers through. The
        // token is verified again because the handler gets a player id but not the session, which
        // the token cache does not hand out either.
        identity.RevokeSession(identity.Verify(std::string_view(header).substr(7), Now()).session, Now());
        Json body;
        // The same result is given under both spellings of the keys, so a reader of either one
        // finds it.
        body["Message"] = kSuccess;
        body["ResponseCode"] = 1;
        body["message"] = kSuccess;
        body["response_code"] = 1;
        return Answer(std::move(body));
    });
    // At most 18 digits, which fit in 64 bits. A longer number matches no route and gets the
    // general 404. The caller's own id is not used, so a signed-in player can look up other
    // accounts.
    ServePlayer(Verb::Get, R"(/api/account/(-?\d{1,18}))", [this](const httplib::Request& request, std::int64_t) {
        const auto id = RequestValues::ParseInteger(request.matches[1].str());
        // The name is looked up only for a parsed id, so a name that is present also means that
        // *id below is valid.
        const auto name = id ? players.UserName(*id) : std::nullopt;
        if (!name) return Refuse(404, "account not found");
        Json body;
        body["Message"] = kSuccess;
        body["ResponseCode"] = 1;
        body["message"] = kSuccess;
        body["public_info"]["user_id"] = *id;
        body["public_info"]["user_name"] = *name;
        return Answer(std::move(body));
    });
}

void BackendServer::State::AddProfileRoutes() {
    ServePlayer(Verb::Get, "/profile/getProfile",
                [this](const httplib::Request&, std::int64_t player) { return Answer(players.Profile(player)); });
    ServePlayer(Verb::Put, "/profile/update", [this](const httplib::Request& request, std::int64_t player) {
        RequestValues values(request);
        PlayerStore::ProfileForm form;
        form.name = values.Text("name", kMaxNameCharacters);
        form.username = values.Text("username", kMaxUserNameCharacters);
        form.email = values.Text("email", kMaxEmailCharacters);
        form.age = static_cast<int>(values.Integer("age", 0, kMaxAge));
        // Raised to capitals before the comparison below, so "female" is accepted and stored as
        // "FEMALE".
        form.gender = Upper(values.Text("gender", kMaxGenderCharacters));
        form.userPolicyAccept = static_cast<int>(values.Integer("user_policy_accept", 0, 1));
        // Second round of checks, on the content of the texts. It runs only when every field was
        // read, and its rejections are caught by the same Ok test as the first round. Gender needs
        // no marker check because just two values pass.
        if (values.Ok()) {
            if (HasTokenMarker(form.name)) values.Reject("name");
            if (HasTokenMarker(form.username)) values.Reject("username");
            if (!IsEmailAddress(form.email) || HasTokenMarker(form.email)) values.Reject("email");
            if (form.gender != "MALE" && form.gender != "FEMALE") values.Reject("gender");
        }
        if (!values.Ok()) return Refuse(400, values.Error());
        players.UpdateProfile(player, form);
        return Answer(Message(kSuccess));
    });
    ServePlayer(Verb::Get, "/profile/checkProfile", [this](const httplib::Request&, std::int64_t player) {
        return Answer(Message(players.IsComplete(player) ? kProfileComplete : kProfileNotComplete));
    });
    ServePlayer(Verb::Get, "/playtime/getPlaytime",
                [this](const httplib::Request&, std::int64_t player) { return Answer(players.PlayTime(player)); });
    ServePlayer(Verb::Put, "/playtime/updatePlaytime", [this](const httplib::Request& request, std::int64_t player) {
        RequestValues values(request);
        // Kept in milliseconds: "00:00:01" becomes 1000. Both fields must pass before the update,
        // so a good total with a bad date is not stored.
        const std::int64_t total = values.Span("total_playtime");
        const std::string lastPlay = values.DateTime("last_play");
        if (!values.Ok()) return Refuse(400, values.Error());
        players.UpdatePlayTime(player, total, lastPlay);
        return Answer(Message(kSuccess));
    });
}

void BackendServer::State::AddRaceRoutes() {
    ServePlayer(Verb::Get, "/track/getAllTracks", [this](const httplib::Request&, std::int64_t) {
        Json rows = Json::array();
        for (const auto& stage : stages.QuickTracks()) {
            Json row;
            row["id"] = stage.id;
            row["city"] = stage.city;
            row["location"] = stage.location;
            row["difficulty_level"] = stage.difficulty;
            // Written as a clock text: 90 seconds becomes "00:01:30".
            row["time_unlocked_requirement"] = TimeText::FormatSeconds(stage.requiredSeconds);
            rows.push_back(std::move(row));
        }
        return Answer(std::move(rows));
    });
    ServePlayer(Verb::Post, "/race/addRecord", [this](const httplib::Request& request, std::int64_t player) {
        RequestValues values(request);
        const auto run = ReadRun(values);
        // Ok comes first because the track id means nothing when reading failed. This route takes
        // quick stages only, so a competition stage such as 901 is refused here although it is a
        // stage id.
        if (values.Ok() && (!StageCatalog::IsStageId(run.trackId) || StageCatalog::IsCompetitionStage(run.trackId))) {
            values.Reject("track_id");
        }
        if (!values.Ok()) return Refuse(400, values.Error());
        // Must stay before AddRace. A badly formed field has already given 400; what is refused
        // here is readable but breaks the record rules, and gives 422.
        if (const auto refusal = RecordRule::Check(run, stages)) return RefuseRun(*refusal);
        records.AddRace(player, run, Now());
        return Answer(Message(kSuccess));
    });
    ServePlayer(Verb::Get, "/race/getRecordOnTrack", [this](const httplib::Request& request, std::int64_t player) {
        RequestValues values(request);
        // The id is not checked against the catalog: an unknown track is passed to the store and
        // is not refused here.
        const auto track = values.Integer("track", INT_MIN, INT_MAX);
        const auto offset = values.Integer("offset", 0, kMaxOffset);
        if (!values.Ok()) return Refuse(400, values.Error());
        return AnswerText(records.OwnRecords(player, static_cast<int>(track), static_cast<int>(offset)));
    });
    ServePlayer(Verb::Get, "/race/getAllUserRecordOnTrack", [this](const httplib::Request& request, std::int64_t) {
        RequestValues values(request);
        const auto track = values.Integer("track", INT_MIN, INT_MAX);
        const auto offset = values.Integer("offset", 0, kMaxOffset);
        if (!values.Ok()) return Refuse(400, values.Error());
        // Takes no player id, unlike OwnRecords above, so the answer does not depend on who asks.
        return AnswerText(records.Leaderboard(static_cast<int>(track), static_cast<int>(offset)));
    });
    ServePlayer(Verb::Get, "/race/getFavoriteCar",
                [this](const httplib::Request&, std::int64_t player) { return Answer(records.FavoriteCar(player)); });
    ServePlayer(Verb::Get, "/history/getHistoryPersonal", [this](const httplib::Request& request, std::int64_t player) {
        RequestValues values(request);
        const auto offset = values.Integer("offset", 0, kMaxOffset);
        if (!values.Ok()) return Refuse(400, values.Error());
        return Answer(records.PersonalHistory(player, static_cast<int>(offset)));
    });
    ServePlayer(Verb::Get, "/history/getHistoryComp", [this](const httplib::Request& request, std::int64_t player) {
        RequestValues values(request);
        const auto offset = values.Integer("offset", 0, kMaxOffset);
        if (!values.Ok()) return Refuse(400, values.Error());
        return Answer(records.CompetitionHistory(player, static_cast<int>(offset)));
    });
}

void BackendServer::State::AddCompetitionRoutes() {
    ServePlayer(Verb::Get, "/chance/getChance",
                [this](const httplib::Request&, std::int64_t player) { return Answer(chances.Get(player, Now())); });
    ServePlayer(Verb::Get, "/chance/isEligible", [this](const httplib::Request&, std::int64_t player) {
        const int left = chances.Remaining(player, Now());
        Json body;
        body["eligible"] = left > 0;
        body["chance"] = left;
        return Answer(std::move(body));
    });
    // A GET that changes data: a successful call spends one of the player's chances, so repeating
    // the request spends another.
    ServePlayer(Verb::Get, "/chance/useChance", [this](const httplib::Request&, std::int64_t player) {
        const bool spent = chances.Use(player, Now());
        // Both outcomes have status 200, so the caller has to read the message. The count is read
        // after Use and already reflects a chance spent by this call.
        Json body = Message(spent ? kSuccess : kNoChanceLeft);
        body["chance"] = chances.Remaining(player, Now());
        return Answer(std::move(body));
    });

    ServePlayer(Verb::Get, "/event/getAllCompetitions", [this](const httplib::Request&, std::int64_t) {
        // Called for its effect, with the result ignored. It has to come before All, so that the
        // list includes the competition active now.
        competitions.EnsureActive(Now());
        Json rows = Json::array();
        for (const auto& competition : competitions.All()) rows.push_back(CompetitionStore::ToJson(competition));
        return Answer(std::move(rows));
    });
    ServePlayer(Verb::Get, "/event/getCompetitionById", [this](const httplib::Request& request, std::int64_t) {
        RequestValues values(request);
        const auto id = values.Integer("id", INT_MIN, INT_MAX);
        if (!values.Ok()) return Refuse(400, values.Error());
        const auto competition = competitions.ById(id);
        if (!competition) return Refuse(404, "competition not found");
        return Answer(CompetitionStore::ToJson(*competition));
    });
    ServePlayer(Verb::Get, "/event/getActiveCompetition", [this](const httplib::Request&, std::int64_t) {
        return Answer(CompetitionStore::ToJson(competitions.EnsureActive(Now())));
    });
    ServePlayer(Verb::Get, "/event/period/getTrackPeriod", [this](const httplib::Request& request, std::int64_t) {
        RequestValues values(request);
        const auto id = values.Integer("event", INT_MIN, INT_MAX);
        if (!values.Ok()) return Refuse(400, values.Error());
        Json rows = Json::array();
        // An unknown competition gives an empty list with status 200 here, while
        // getCompetitionById answers 404.
        if (const auto competition = competitions.ById(id)) {
            for (const auto& period : competitions.Periods(*competition))
                rows.push_back(CompetitionStore::ToJson(period));
        }
        return Answer(std::move(rows));
    });
    ServePlayer(Verb::Get, "/event/period/getActiveTrack", [this](const httplib::Request&, std::int64_t) {
        Json rows = Json::array();
        for (const auto& period : competitions.ActivePeriods(Now())) rows.push_back(CompetitionStore::ToJson(period));
        return Answer(std::move(rows));
    });

    ServePlayer(Verb::Get, "/track/competition/getCompAllTracks", [this](const httplib::Request&, std::int64_t) {
        Json rows = Json::array();
        for (const auto& stage : stages.CompetitionTracks()) {
            Json row;
            row["id"] = stage.id;
            row["city"] = stage.city;
            row["location"] = stage.location;
            rows.push_back(std::move(row));
        }
        return Answer(std::move(rows));
    });
    ServePlayer(Verb::Get, "/track/competition/getCompTrack", [this](const httplib::Request& request, std::int64_t) {
        RequestValues values(request);
        const auto id = values.Integer("id", INT_MIN, INT_MAX);
        if (!values.Ok()) return Refuse(400, values.Error());
        // The kind of stage is checked before the lookup, so a quick stage such as 101 gets a 404
        // although the catalog may know it. The pointer refers to this worker's catalog and is not
        // owned here.
        const auto* stage =
            StageCatalog::IsCompetitionStage(static_cast<int>(id)) ? stages.Find(static_cast<int>(id)) : nullptr;
        if (stage == nullptr) return Refuse(404, "competition track not found");
        Json body;
        body["id"] = stage->id;
        body["city"] = stage->city;
        body["location"] = stage->location;
        return Answer(std::move(body));
    });

    ServePlayer(Verb::Post, "/competition/addRecord", [this](const httplib::Request& request, std::int64_t player) {
        RequestValues values(request);
        const auto compId = values.Integer("comp_id", INT_MIN, INT_MAX);
        const auto run = ReadRun(values);
        // The lookups run only on fields that were read properly. An unknown competition is
        // reported as comp_id, and a track that belongs to none of its periods as track_id; both
        // end in the 400 below.
        if (values.Ok()) {
            const auto competition = competitions.ById(compId);
            if (!competition) {
                values.Reject("comp_id");
            } else {
                const auto periods = competitions.Periods(*competition);
                const bool known = std::any_of(periods.begin(), periods.end(),
                                               [&](const auto& period) { return period.trackId == run.trackId; });
                if (!known) values.Reject("track_id");
            }
        }
        if (!values.Ok()) return Refuse(400, values.Error());
        // The same rule check as for quick races, done last before storing, so a refused run
        // leaves no record.
        if (const auto refusal = RecordRule::Check(run, stages)) return RefuseRun(*refusal);
        records.AddCompetition(player, compId, run, Now());
        return Answer(Message(kSuccess));
    });
    ServePlayer(Verb::Get, "/competition/getAllRankByCompId", [this](const httplib::Request& request, std::int64_t) {
        RequestValues values(request);
        const auto comp = values.Integer("comp", INT_MIN, INT_MAX);
        const auto offset = values.Integer("offset", 0, kMaxOffset);
        if (!values.Ok()) return Refuse(400, values.Error());
        return AnswerText(records.CompetitionRanks(comp, static_cast<int>(offset)));
    });
    ServePlayer(Verb::Get, "/competition/getAllRankByTrackId", [this](const httplib::Request& request, std::int64_t) {
        RequestValues values(request);
        const auto track = values.Integer("track", INT_MIN, INT_MAX);
        const auto offset = values.Integer("offset", 0, kMaxOffset);
        if (!values.Ok()) return Refuse(400, values.Error());
        // The request names a track but no competition, so the ranks are those of the competition
        // active now. For another one, getAllRankByCompId takes the id.
        const auto active = competitions.EnsureActive(Now());
        return AnswerText(records.CompetitionTrackRanks(active.id, static_cast<int>(track), static_cast<int>(offset)));
    });
}

void BackendServer::State::AddGameCenterRoutes() {
    // A game-center signature cannot be checked here, so that sign-in is refused, never trusted.
    Serve(gameCenter, Verb::Post, "/api/gamecenter", [](const httplib::Request& request) {
        // The last argument turns exceptions off: a body that is not JSON gives a discarded value,
        // which is not an object and so ends in the 400 below.
        const auto json = nlohmann::json::parse(request.body, nullptr, false);
        if (!json.is_object()) return Reply{400, Message("invalid request"), {}};
        return Answer(Message("game center sign-in is not available on this server"));
    });
}

// Builds everything first and serves last: settings, stage catalog, one State per worker, both
// listeners, then Run. An early return destroys running and with it whatever was already opened,
// so a failed start leaves no server behind.
Engine::Result<std::unique_ptr<BackendServer>> BackendServer::Start(BackendOptions options,
                                                                    std::vector<std::string>& warnings) {
    if (options.databasePath.empty()) return Engine::Error{"no database file given"};
    const std::string host = options.host;
    if (!IsLoopbackAddress(host)) {
        // Listening beyond this machine needs its own switch, and even then the caller gets a
        // warning. Handing out sign-in codes to other machines is a separate option, checked in
        // /auth/code.
        if (!options.allowRemoteListen) {
            return Engine::Error{"refusing to listen on " + host +
                                 ": it is not a loopback address; start with --allow-remote to serve other machines"};
        }
        warnings.push_back("warning: listening on " + host +
                           ", which other machines may reach; sign-in codes still go to this machine only "
                           "unless --allow-remote-sign-in is given");
    }
    StageCatalog catalog;
    // Read once and copied into each State, so later changes to the files take effect at the next
    // start. Without a folder the catalog stays empty.
    if (!options.stagesFolder.empty()) catalog = StageCatalog::Load(options.stagesFolder, warnings);

    auto running = std::make_unique<Running>();
    if (!options.requestLog) running->log.stdoutLog = std::make_unique<RequestLog>(STDOUT_FILENO);
    HttpLimits limits;
    limits.maxBodyBytes = kMaxBodyBytes;
    // Zero or less leaves the default of HttpLimits in place, here and for the connection count.
    if (options.requestDeadlineMs > 0) limits.requestDeadline = std::chrono::milliseconds(options.requestDeadlineMs);
    if (options.maxConnections > 0) limits.maxConnections = static_cast<std::size_t>(options.maxConnections);
    const int workers = options.workers > 0 ? options.workers : kDefaultWorkers;
    running->http = std::make_unique<HttpServer>(workers, limits);
    // Each worker has its own connection and stores: reads run side by side (WAL), and SQLite
    // puts the writes one after another.
    for (int i = 0; i < workers; ++i) {
        auto db = Database::Open(options.databasePath);
        if (!db) return Engine::Error{db.ErrorMessage()};
        try {
            // Options and catalog are copied for each worker, while the connection is moved in and
            // belongs to this State alone. The log is passed by reference and shared.
            auto state = std::make_unique<State>(options, std::move(db).Value(), catalog, running->log);
            // Once is enough, since all workers use the same database file. It happens before the
            // server listens, so the first request already finds an active competition.
            if (i == 0) state->competitions.EnsureActive(state->Now());
            state->Configure(state->api);
            state->Configure(state->gameCenter);
            state->AddSignInRoutes();
            state->AddProfileRoutes();
            state->AddRaceRoutes();
            state->AddCompetitionRoutes();
            state->AddGameCenterRoutes();
            running->workers.push_back(std::move(state));
        } catch (const std::exception& error) {
            return Engine::Error{std::string("cannot prepare database: ") + error.what()};
        }
    }
    // The callbacks hold a plain pointer because running is moved into the BackendServer below.
    // The Running object keeps its address, and it stops the HTTP threads before its workers go
    // away.
    auto* parts = running.get();
    // The callback picks the router of the worker that serves the request, which keeps each State
    // with its own thread. The result is the port in use, which matters when the option is 0 and a
    // free one is picked.
    const auto api = running->http->Listen(host, options.port, [parts](int worker) -> Router& {
        return parts->workers[static_cast<std::size_t>(worker)]->api;
    });
    if (!api) return Engine::Error{api.ErrorMessage()};
    const auto gameCenter = running->http->Listen(host, options.gameCenterPort, [parts](int worker) -> Router& {
        return parts->workers[static_cast<std::size_t>(worker)]->gameCenter;
    });
    if (!gameCenter) return Engine::Error{gameCenter.ErrorMessage()};
    running->apiPort = *api;
    running->gameCenterPort = *gameCenter;
    // Comes after both listeners are open and both ports are stored, so a failure on the second
    // port ends the start before requests are served.
    running->http->Run();
    return std::unique_ptr<BackendServer>(new BackendServer(std::move(running)));
}

BackendServer::BackendServer(std::unique_ptr<Running> running) : running_(std::move(running)) {}

// Stops the server first; the Running object is destroyed after this body, together with the
// workers and their connections.
BackendServer::~BackendServer() { Stop(); }

int BackendServer::Port() const { return running_->apiPort; }

int BackendServer::GameCenterPort() const { return running_->gameCenterPort; }

// Repeated calls do nothing. Running is kept, so Port and GameCenterPort still answer after a
// stop. The flag is a plain bool, so calls from several threads would need a lock of their own.
void BackendServer::Stop() {
    if (running_->stopped) return;
    running_->stopped = true;
    running_->http->Stop();
}

}  // namespace Zorvik::Backend
