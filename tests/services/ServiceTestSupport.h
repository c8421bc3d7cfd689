// Shared by the service tests: awaiting a client's task by pumping the transfers and stepping the
// runtime, and the one local backend of the test program.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "engine/net/HttpTransfers.h"
#include "engine/testing/TestRuntime.h"
#include "tests/services/BackendProcess.h"

namespace Zorvik::Services::Testing {

// Runs frames until the task completes (at most about ten seconds of waiting for the network).
template <class T>
T Await(Engine::Testing::TestRuntime& runtime, Engine::Task<T> task) {
    auto& transfers = runtime->Module<Engine::Net::HttpTransfers>();
    for (int i = 0; i < 2000 && !task.IsCompleted(); ++i) {
        transfers.Pump(std::chrono::milliseconds(5));
        runtime.Step();
    }
    if (!task.IsCompleted()) throw std::runtime_error("the request did not complete");
    return task.Result();
}

// The local backend of this test program, over a database of its own and the game's stage
// files. It is started before the first test, and the environment table points at it before any
// client exists.
class LocalBackend : public ::testing::Environment {
public:
    static LocalBackend& Get();

    void SetUp() override;
    void TearDown() override;

    // Stops the program and starts it again on the same database and ports.
    void Restart();

    BackendProcess& Process() { return *process_; }
    int Port() const { return port_; }
    int GameCenterPort() const { return gameCenterPort_; }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string GameCenterBase() const { return "http://127.0.0.1:" + std::to_string(gameCenterPort_) + "/"; }

    // A fresh ID token of the backend's sign-in stand-in for the local player.
    std::string SignIn(Engine::Testing::TestRuntime& runtime, const std::string& player);

private:
    std::filesystem::path folder_;
    std::unique_ptr<BackendProcess> process_;
    int port_ = 0;
    int gameCenterPort_ = 0;
};

}  // namespace Zorvik::Services::Testing
