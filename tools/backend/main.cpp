// zorvik-backend: the game's local backend on loopback, until SIGINT or SIGTERM.
#include <signal.h>
#include <sys/resource.h>

#include <iostream>

#include "tools/backend/BackendServer.h"
#include "tools/backend/CommandLine.h"

int main(int argc, char** argv) {
    using namespace Zorvik::Backend;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (CommandLine::AsksForHelp(arguments)) {
        std::cout << CommandLine::Usage() << std::endl;
        return 0;
    }
    auto options = CommandLine::Parse(arguments);
    if (!options) {
        std::cerr << options.ErrorMessage() << "\n" << CommandLine::Usage() << std::endl;
        return 2;
    }
    const std::string host = options->host;

    // Block the stop signals before any thread starts, so only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);
    // Every connection is a descriptor: allow what the server's connection bound needs.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < 4096 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max < 4096 ? files.rlim_max : 4096;
        setrlimit(RLIMIT_NOFILE, &files);
    }

    std::vector<std::string> warnings;
    auto server = BackendServer::Start(std::move(options).Value(), warnings);
    for (const auto& warning : warnings) std::cerr << warning << std::endl;
    if (!server) {
        std::cerr << server.ErrorMessage() << std::endl;
        return 1;
    }
    std::cout << "listening on " << host << ":" << server.Value()->Port() << " gamecenter "
              << server.Value()->GameCenterPort() << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
    server.Value()->Stop();
    return 0;
}
