// Runs the real backend in-process on free loopback ports, over a database and a small stage
// folder of its own, with a clock the test moves; requests go over HTTP.
#pragma once

#include <httplib.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/backend/BackendServer.h"

namespace Zorvik::Backend::Test {

struct Reply {
    int status = 0;       // HTTP status, 0 when no answer came
    std::string body;     // raw body
    nlohmann::json json;  // parsed body (discarded when not JSON)
};

class TestBackend {
public:
    static constexpr std::int64_t kStartTime = 1741168800;  // 2025-03-05 10:00:00 UTC

    // stages false starts without --stages; tweak may change other settings before the start.
    explicit TestBackend(bool stages = true, std::function<void(BackendOptions&)> tweak = {});
    ~TestBackend();

    void Start();
    void Stop();
    void Restart() {
        Stop();
        Start();
    }

    Reply Get(const std::string& path, const std::string& token = {}) const;
    Reply PostForm(const std::string& path, const httplib::Params& form, const std::string& token = {}) const;
    Reply PostMultipart(const std::string& path, const httplib::MultipartFormDataItems& parts,
                        const std::string& token = {}) const;
    Reply PutMultipart(const std::string& path, const httplib::MultipartFormDataItems& parts,
                       const std::string& token = {}) const;
    Reply PostGameCenter(const std::string& body) const;

    struct Tokens {
        std::string idToken;
        std::string refreshToken;
    };
    // Code for the local player, exchanged for tokens.
    Tokens SignIn(const std::string& player) const;
    // SignIn plus the server login; gives the ID token.
    std::string SignInAndRegister(const std::string& player) const;

    std::vector<std::string> Lines() const;
    int Port() const;  // the main API's port
    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path DatabasePath() const { return folder_ / "backend.sqlite"; }
    // Writes the fixture stages: three quick stages of one city, two competition stages,
    // one broken file and one file that names no stage.
    static void WriteStages(const std::filesystem::path& folder);

    std::atomic<std::int64_t> now{kStartTime};  // what the server reads as the present (Unix s)
    std::vector<std::string> warnings;          // from the last start

private:
    httplib::Client Client(int port) const;
    static Reply Read(const httplib::Result& result);

    std::filesystem::path folder_;
    bool withStages_ = true;
    std::function<void(BackendOptions&)> tweak_;
    std::unique_ptr<BackendServer> server_;
    mutable std::mutex linesMutex_;
    std::vector<std::string> lines_;
};

// Multipart parts of a race record (track, raw time, points, car, penalty, final time).
httplib::MultipartFormDataItems RaceForm(const std::string& track, const std::string& time, const std::string& points,
                                         const std::string& car, const std::string& penalty,
                                         const std::string& finalTime);
// The same for a run the game could have driven: the raw time is made from the final time
// ("mm:ss.fff" or a clock text), the penalty (s) and the drift points.
httplib::MultipartFormDataItems RunForm(const std::string& track, const std::string& finalTime, int points, int car,
                                        int penalty);
// The raw time text of such a run.
std::string RawTimeFor(const std::string& finalTime, int points, int penalty);

}  // namespace Zorvik::Backend::Test
