// The real backend program as a child process on free loopback ports over a given database; its
// request lines are drained so it never waits on a full pipe.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace Zorvik::Faults {

class BackendChild {
public:
    explicit BackendChild(const std::filesystem::path& database) {
        int ends[2];
        if (::pipe(ends) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        std::vector<std::string> args{ZORVIK_BACKEND_EXE, "--port", "0", "--gamecenter-port", "0", "--db",
                                      database.string()};
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        output_ = ::fdopen(ends[0], "r");
        char line[256] = {};
        if (pid_ > 0 && std::fgets(line, sizeof line, output_)) firstLine_ = line;
        static const std::regex kListening(R"(listening on 127\.0\.0\.1:(\d+) gamecenter (\d+)\s*)");
        std::smatch match;
        if (std::regex_match(firstLine_, match, kListening)) port_ = std::stoi(match[1]);
        drain_ = std::thread([file = output_] {
            char discard[4096];
            while (std::fgets(discard, sizeof discard, file)) {
            }
        });
    }
    ~BackendChild() {
        Kill(SIGTERM);
        drain_.join();
        std::fclose(output_);
    }
    BackendChild(const BackendChild&) = delete;
    BackendChild& operator=(const BackendChild&) = delete;

    // Sends the signal and waits for the end; gives the wait status.
    int Kill(int signal) {
        if (pid_ <= 0) return 0;
        ::kill(pid_, signal);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }
    int Port() const { return port_; }
    const std::string& FirstLine() const { return firstLine_; }

private:
    pid_t pid_ = -1;
    std::FILE* output_ = nullptr;  // the child's standard output
    std::thread drain_;
    std::string firstLine_;
    int port_ = 0;  // the game API's port, 0 when the start failed
};

}  // namespace Zorvik::Faults
