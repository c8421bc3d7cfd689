#include "tools/backend/CommandLine.h"

#include "tools/backend/RequestValues.h"

namespace Zorvik::Backend {

namespace {
constexpr std::int64_t kMaxPort = 65535;
constexpr std::int64_t kMaxLifetimeSeconds = 366LL * 86400;
constexpr std::int64_t kMaxDailyChances = 1000;

bool ReadNumber(const std::string& text, std::int64_t min, std::int64_t max, std::int64_t& out) {
    const auto value = RequestValues::ParseInteger(text);
    if (!value || *value < min || *value > max) return false;
    out = *value;
    return true;
}
}  // namespace

std::string CommandLine::Usage() {
    return "usage: zorvik-backend [--host 127.0.0.1] [--port 5000] [--gamecenter-port 50000] --db FILE "
           "[--stages DIR] [--daily-chances 3] [--token-lifetime 3600] [--code-lifetime 600] "
           "[--allow-remote] [--allow-remote-sign-in]\n"
           "port 0 picks a free port; the bound ports are printed on the first line.\n"
           "--allow-remote lets --host be an address other machines reach; --allow-remote-sign-in\n"
           "gives sign-in codes to clients on other machines (without it only this machine's).";
}

bool CommandLine::AsksForHelp(const std::vector<std::string>& arguments) {
    for (const auto& argument : arguments) {
        if (argument == "--help" || argument == "-h") return true;
    }
    return false;
}

Engine::Result<BackendOptions> CommandLine::Parse(const std::vector<std::string>& arguments) {
    BackendOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--allow-remote") {
            options.allowRemoteListen = true;
            continue;
        }
        if (name == "--allow-remote-sign-in") {
            options.allowRemoteSignIn = true;
            continue;
        }
        if (i + 1 >= arguments.size()) return Engine::Error{"missing value after " + name};
        const std::string& value = arguments[++i];
        std::int64_t number = 0;
        if (name == "--host") {
            if (value.empty()) return Engine::Error{"empty --host"};
            options.host = value;
        } else if (name == "--db") {
            options.databasePath = value;
        } else if (name == "--stages") {
            options.stagesFolder = value;
        } else if (name == "--port" || name == "--gamecenter-port") {
            if (!ReadNumber(value, 0, kMaxPort, number)) return Engine::Error{"bad port for " + name};
            (name == "--port" ? options.port : options.gameCenterPort) = static_cast<int>(number);
        } else if (name == "--daily-chances") {
            if (!ReadNumber(value, 0, kMaxDailyChances, number)) return Engine::Error{"bad value for " + name};
            options.dailyChances = static_cast<int>(number);
        } else if (name == "--token-lifetime" || name == "--code-lifetime") {
            if (!ReadNumber(value, 1, kMaxLifetimeSeconds, number)) return Engine::Error{"bad value for " + name};
            (name == "--token-lifetime" ? options.tokenLifetimeSeconds : options.codeLifetimeSeconds) = number;
        } else {
            return Engine::Error{"unknown option " + name};
        }
    }
    if (options.databasePath.empty()) return Engine::Error{"--db FILE is required"};
    return options;
}

}  // namespace Zorvik::Backend
