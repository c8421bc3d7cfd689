// The real local backend in this process on free loopback ports, over a database in a folder of
// its own, keeping every request line it logs so a test can check the traffic and its order.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "tools/backend/BackendServer.h"

namespace Zorvik::Backend::Test {

class LoggedBackend {
public:
    // name tells the folder apart from other programs'; tweak sets further options before the start.
    explicit LoggedBackend(const std::string& name, const std::function<void(BackendOptions&)>& tweak = {}) {
        folder_ = std::filesystem::temp_directory_path() / ("zorvik-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        BackendOptions options;
        options.port = 0;
        options.gameCenterPort = 0;
        options.databasePath = (folder_ / "backend.sqlite").string();
        options.requestLog = [this](const std::string& line) {
            std::lock_guard lock(logMutex_);
            requestLog_.push_back(line);
        };
        if (tweak) tweak(options);
        std::vector<std::string> warnings;
        auto started = BackendServer::Start(options, warnings);
        if (!started.Ok()) throw std::runtime_error(started.ErrorMessage());
        server_ = std::move(started).Value();
    }
    ~LoggedBackend() {
        server_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    LoggedBackend(const LoggedBackend&) = delete;
    LoggedBackend& operator=(const LoggedBackend&) = delete;

    BackendServer& Server() { return *server_; }
    // Every request line logged so far, in order.
    std::vector<std::string> Log() {
        std::lock_guard lock(logMutex_);
        return requestLog_;
    }

private:
    std::mutex logMutex_;
    std::vector<std::string> requestLog_;
    std::unique_ptr<BackendServer> server_;
    std::filesystem::path folder_;
};

}  // namespace Zorvik::Backend::Test
