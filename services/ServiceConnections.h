// The environment table: the base address of every service client per environment. The backend
// host and ports are settings (ZORVIK_BACKEND_HOST, ZORVIK_BACKEND_PORT, ZORVIK_GAMECENTER_PORT);
// the defaults point at the local backend.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace Zorvik::Services {

enum class Server { Production = 0, Stage = 1 };

// Base addresses of one environment.
struct Connection {
    std::string LoginServiceUrl;
    std::string GameCenterServiceUrl;  // ends in "/"
    std::string ProfileServiceUrl;
    std::string LevelSelectorServiceUrl;
    std::string AccountServiceUrl;
    std::string LeaderboardServiceUrl;
    std::string ChanceServiceUrl;
    std::string HistoryServiceUrl;
    std::string CompetitionServiceUrl;
    std::string CompLeaderboardServiceUrl;
    std::string CompLevelSelectorServiceUrl;
    std::string CompTrackPeriodServiceUrl;
};

// Where the backend server is; read once from the environment unless set before first use.
struct BackendAddress {
    std::string host = "127.0.0.1";
    int port = 5000;             // main API
    int gameCenterPort = 50000;  // game-center login
};

class ServiceConnections {
public:
    static const Connection& Current();
    static void SetTarget(Server target);
    static Server Target();
    // "prod" or "stage".
    static std::optional<std::string> CurrentTargetShortName();

    // Replaces the backend address of both environments (start-up, tests). Clients created
    // earlier keep the address they were created with.
    static void Configure(const BackendAddress& address);
    static BackendAddress AddressFromEnvironment();

private:
    struct Table {
        Server target = Server::Production;
        std::map<Server, Connection> connections;
    };
    static Table& Get();
    static Connection Build(const BackendAddress& address);
};

}  // namespace Zorvik::Services
