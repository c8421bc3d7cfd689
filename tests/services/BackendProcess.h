// The real local backend as a child process on loopback: started on free ports (or on given
// ones, to restart it where the clients expect it), its output lines collected, stopped with
// SIGTERM, and never outliving the test program. Its lines are read from a pipe by a thread of
// the test program, or, given a log file, written there with no thread at all: a test program
// that forks must hold no other thread, or the child can start with a lock another thread held.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace Zorvik::Services::Testing {

class BackendProcess {
public:
    // port 0: a free port.
    BackendProcess(const std::filesystem::path& executable, const std::filesystem::path& database,
                   const std::filesystem::path& stages, int port = 0, int gameCenterPort = 0,
                   std::optional<std::filesystem::path> logFile = std::nullopt)
        : logFile_(std::move(logFile)) {
        int ends[2] = {-1, -1};
        if (logFile_) {
            ends[1] = ::open(logFile_->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (ends[1] < 0) throw std::runtime_error("cannot write " + logFile_->string());
        } else if (::pipe2(ends, O_CLOEXEC) != 0) {
            throw std::runtime_error("pipe failed");
        }
        std::vector<std::string> args = {executable.string(),
                                         "--host",
                                         "127.0.0.1",
                                         "--port",
                                         std::to_string(port),
                                         "--gamecenter-port",
                                         std::to_string(gameCenterPort),
                                         "--db",
                                         database.string(),
                                         "--stages",
                                         stages.string()};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const pid_t parent = ::getpid();
        pid_ = ::fork();
        if (pid_ == 0) {
            // Only async-signal-safe calls until exec. The program ends with the test program,
            // even when that one is killed.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) ::_exit(127);
            ::dup2(ends[1], STDOUT_FILENO);
            ::execve(argv[0], argv.data(), environ);
            ::_exit(127);
        }
        ::close(ends[1]);
        if (logFile_) {
            firstLine_ = AwaitFirstLogLine();
        } else {
            output_ = ::fdopen(ends[0], "r");
            char line[512] = {};
            if (pid_ > 0 && output_ && std::fgets(line, sizeof line, output_)) firstLine_ = line;
        }
        // "listening on 127.0.0.1:<port> gamecenter <port>"
        int listening = 0;
        int gameCenter = 0;
        if (std::sscanf(firstLine_.c_str(), "listening on 127.0.0.1:%d gamecenter %d", &listening, &gameCenter) == 2) {
            port_ = listening;
            gameCenterPort_ = gameCenter;
        }
        // The program writes a line per request: keep reading so that it never blocks.
        if (output_) reader_ = std::thread([this] { Drain(); });
    }
    ~BackendProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            // A program that does not stop on SIGTERM is killed rather than waited for forever.
            int status = 0;
            bool ended = false;
            for (int i = 0; i < 1000 && !ended; ++i) {
                ended = ::waitpid(pid_, &status, WNOHANG) == pid_;
                if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (!ended) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                std::fprintf(stderr, "the backend did not stop on SIGTERM and was killed\n");
            }
        }
        if (reader_.joinable()) reader_.join();
        if (output_) std::fclose(output_);
    }
    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;

    bool Running() const { return port_ > 0; }
    int Port() const { return port_; }
    int GameCenterPort() const { return gameCenterPort_; }
    const std::string& FirstLine() const { return firstLine_; }
    std::vector<std::string> Lines() {
        if (logFile_) return LogLines();
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        std::ifstream in(*logFile_);
        for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
        return lines;
    }
    // The first whole line of the log, once written (up to 30 s, or until the program ended).
    std::string AwaitFirstLogLine() const {
        for (int i = 0; i < 3000 && pid_ > 0; ++i) {
            std::ifstream in(*logFile_);
            std::string line;
            if (std::getline(in, line) && !in.eof()) return line + "\n";
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) return line;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return "";
    }

    void Drain() {
        char line[4096];
        while (std::fgets(line, sizeof line, output_)) {
            std::lock_guard lock(mutex_);
            lines_.emplace_back(line);
        }
    }

    std::optional<std::filesystem::path> logFile_;  // the program's output, instead of a pipe
    pid_t pid_ = -1;
    std::FILE* output_ = nullptr;
    std::string firstLine_;
    int port_ = 0;
    int gameCenterPort_ = 0;
    std::thread reader_;
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace Zorvik::Services::Testing
