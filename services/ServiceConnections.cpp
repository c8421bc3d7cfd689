/*
 * Keeps one process-wide table of service addresses and the environment currently selected. The
 * table is built from the environment variables the first time Get runs, so whichever of Current,
 * Target, SetTarget, CurrentTargetShortName or Configure is called first triggers it. Configure
 * then overwrites the addresses, while SetTarget only moves the selection.
 */
#include "services/ServiceConnections.h"

#include <cstdlib>

namespace Zorvik::Services {
namespace {

// The whole value has to be a number from 1 to 65535: "8080" gives 8080, while "80x", "0" and
// "70000" give the fallback.
int EnvPort(const char* name, int fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    char* end = nullptr;
    const long port = std::strtol(v, &end, 10);
    return (end && *end == '\0' && port > 0 && port < 65536) ? static_cast<int>(port) : fallback;
}

}  // namespace

BackendAddress ServiceConnections::AddressFromEnvironment() {
    BackendAddress address;
    if (const char* host = std::getenv("ZORVIK_BACKEND_HOST"); host && *host) address.host = host;
    address.port = EnvPort("ZORVIK_BACKEND_PORT", address.port);
    address.gameCenterPort = EnvPort("ZORVIK_GAMECENTER_PORT", address.gameCenterPort);
    return address;
}

Connection ServiceConnections::Build(const BackendAddress& address) {
    const std::string main = "http://" + address.host + ":" + std::to_string(address.port);
    Connection c;
    c.LoginServiceUrl = main;
    c.GameCenterServiceUrl = "http://" + address.host + ":" + std::to_string(address.gameCenterPort) + "/";
    c.ProfileServiceUrl = main;
    c.LevelSelectorServiceUrl = main;
    c.AccountServiceUrl = main;
    c.LeaderboardServiceUrl = main;
    c.ChanceServiceUrl = main;
    c.HistoryServiceUrl = main;
    c.CompetitionServiceUrl = main;
    c.CompLeaderboardServiceUrl = main;
    c.CompLevelSelectorServiceUrl = main;
    c.CompTrackPeriodServiceUrl = main;
    return c;
}

ServiceConnections::Table& ServiceConnections::Get() {
    static Table table = [] {
        Table t;
        const Connection c = Build(AddressFromEnvironment());
        // Both environments start with the same addresses, so switching the target alone changes
        // only the short name.
        t.connections[Server::Production] = c;
        t.connections[Server::Stage] = c;
        return t;
    }();
    return table;
}

// The reference points into the table, so a later Configure changes the texts seen through it.
const Connection& ServiceConnections::Current() { return Get().connections[Get().target]; }

void ServiceConnections::SetTarget(Server target) { Get().target = target; }

Server ServiceConnections::Target() { return Get().target; }

std::optional<std::string> ServiceConnections::CurrentTargetShortName() {
    switch (Get().target) {
        case Server::Production:
            return "prod";
        case Server::Stage:
            return "stage";
    }
    // Reached only when the target holds a value outside the enumerators.
    return std::nullopt;
}

void ServiceConnections::Configure(const BackendAddress& address) {
    const Connection c = Build(address);
    Get().connections[Server::Production] = c;
    Get().connections[Server::Stage] = c;
}

}  // namespace Zorvik::Services
