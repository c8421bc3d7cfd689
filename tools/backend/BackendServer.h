// The local backend: the game's HTTP API and the stand-in sign-in service, served on two ports
// from one SQLite database until stopped.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "tools/backend/BackendOptions.h"

namespace Zorvik::Backend {

class BackendServer {
public:
    // Opens the database, reads the stages and starts listening. Problems that do not stop the
    // server (unreadable stage files) are added to warnings.
    static Engine::Result<std::unique_ptr<BackendServer>> Start(BackendOptions options,
                                                                std::vector<std::string>& warnings);
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    int Port() const;            // the main API's bound port
    int GameCenterPort() const;  // the game-center login's bound port
    // Stops accepting, finishes the requests under way and closes the database.
    void Stop();

    struct State;
    struct Running;

private:
    explicit BackendServer(std::unique_ptr<Running> running);

    std::unique_ptr<Running> running_;  // the HTTP server and each worker's database and stores
};

}  // namespace Zorvik::Backend
