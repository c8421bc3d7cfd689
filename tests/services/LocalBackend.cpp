/*
 * Gives the whole test program one real backend process. A namespace-level initialiser registers
 * the environment with gtest, whose SetUp starts the process on free ports with a database in a
 * temporary folder and points the service clients at it, and whose TearDown stops it and deletes
 * the folder. Restart swaps the process but keeps database and ports, so clients that are already
 * configured go on working.
 */
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"
#include "services/ServiceConnections.h"
#include "tests/services/ServiceTestSupport.h"

namespace Zorvik::Services::Testing {
namespace {

::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(&LocalBackend::Get());

}  // namespace

LocalBackend& LocalBackend::Get() {
    // Owned by gtest once registered.
    static LocalBackend* backend = new LocalBackend;
    return *backend;
}

void LocalBackend::SetUp() {
    folder_ = std::filesystem::temp_directory_path() / ("zorvik-services-backend-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    process_ = std::make_unique<BackendProcess>(ZORVIK_BACKEND_EXE, folder_ / "backend.sqlite",
                                                std::filesystem::path(ZORVIK_SOURCE_DIR) / "assets/data/Stage");
    ASSERT_TRUE(process_->Running()) << "backend did not start: " << process_->FirstLine();
    port_ = process_->Port();
    gameCenterPort_ = process_->GameCenterPort();
    ServiceConnections::Configure({"127.0.0.1", port_, gameCenterPort_});
}

void LocalBackend::TearDown() {
    // The process has to end before its database folder is removed.
    process_.reset();
    std::filesystem::remove_all(folder_);
}

void LocalBackend::Restart() {
    // The old process must be gone first. Assigning alone would build the new one while the old
    // still held the ports and the database.
    process_.reset();
    process_ = std::make_unique<BackendProcess>(ZORVIK_BACKEND_EXE, folder_ / "backend.sqlite",
                                                std::filesystem::path(ZORVIK_SOURCE_DIR) / "assets/data/Stage", port_,
                                                gameCenterPort_);
    ASSERT_TRUE(process_->Running()) << "backend did not start again: " << process_->FirstLine();
}

// Signing in takes two requests: the player name buys a one-time code, and the code buys the ID
// token. A missing field gives an empty string.
std::string LocalBackend::SignIn(Engine::Testing::TestRuntime& runtime, const std::string& player) {
    const Engine::Net::HttpClient client(Base());
    const auto code = Await(runtime, client.Post("auth/code", Engine::Net::UrlEncodedForm{{{"player", player}}}));
    const std::string oneTimeCode = nlohmann::json::parse(code.body).value("code", "");
    const auto tokens = Await(runtime, client.Post("auth/token", Engine::Net::UrlEncodedForm{{{"code", oneTimeCode}}}));
    return nlohmann::json::parse(tokens.body).value("id_token", "");
}

}  // namespace Zorvik::Services::Testing
