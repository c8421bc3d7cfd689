/*
 * Starts the backend in a temporary folder once per program and signs players in against it from
 * inside a test's runtime. Requests move on only while RunUntil pumps the transfers and steps
 * frames, so Await drives that loop until a task ends and then takes its result. The service
 * address is shared by the whole program: SignIn sets it back to the backend before its first
 * request.
 */
#include "tests/screens/profile/ProfileBackend.h"

#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransfers.h"
#include "facade/SessionData.h"
#include "services/Credential.h"
#include "services/ServiceConnections.h"

namespace Zorvik::ScreenTests {

namespace {

// Throws on a timeout, so Result() is read only from a completed task.
template <class T>
T Await(Engine::Testing::TestRuntime& runtime, Engine::Task<T> task) {
    RunUntil(runtime, [&] { return task.IsCompleted(); });
    if (!task.IsCompleted()) throw std::runtime_error("the request did not complete");
    return task.Result();
}

}  // namespace

bool RunUntil(Engine::Testing::TestRuntime& runtime, const std::function<bool()>& done) {
    auto& transfers = runtime->Module<Engine::Net::HttpTransfers>();
    for (int i = 0; i < 2000; ++i) {
        if (done()) return true;
        transfers.Pump(std::chrono::milliseconds(5));
        runtime.Step();
    }
    // The last round's step may have made it true, so it is asked once more.
    return done();
}

ProfileBackend& ProfileBackend::Get() {
    static ProfileBackend backend;
    return backend;
}

ProfileBackend::ProfileBackend() {
    folder_ = std::filesystem::temp_directory_path() / ("zorvik-profile-backend-" + std::to_string(::getpid()));
    // A process id can come round again, so a folder left under the same name is emptied before
    // the database is made.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    process_ = std::make_unique<Services::Testing::BackendProcess>(
        ZORVIK_BACKEND_EXE, folder_ / "backend.sqlite", std::filesystem::path(ZORVIK_SOURCE_DIR) / "assets/data/Stage");
    if (!process_->Running()) throw std::runtime_error("backend did not start: " + process_->FirstLine());
    Use();
}

void ProfileBackend::Use() { UseServer(process_->Port()); }

// The second port stays that of the backend process, whichever server takes the first.
void ProfileBackend::UseServer(int port) {
    Services::ServiceConnections::Configure({"127.0.0.1", port, process_->GameCenterPort()});
}

int ProfileBackend::SignIn(Engine::Testing::TestRuntime& runtime, const std::string& player) {
    Use();
    const Engine::Net::HttpClient client("http://127.0.0.1:" + std::to_string(Port()));
    const auto code = Await(runtime, client.Post("auth/code", Engine::Net::UrlEncodedForm{{{"player", player}}}));
    const std::string oneTimeCode = nlohmann::json::parse(code.body).value("code", "");
    const auto tokens = Await(runtime, client.Post("auth/token", Engine::Net::UrlEncodedForm{{{"code", oneTimeCode}}}));
    const std::string token = nlohmann::json::parse(tokens.body).value("id_token", "");
    if (token.empty() || !Services::Credential::New(token, "").Ok()) return 0;
    const auto login = Await(runtime, SessionData::Login(token));
    return login ? login->user_id : 0;
}

}  // namespace Zorvik::ScreenTests
