// The real local backend for the profile's tests, one per test program over a database of its
// own and the game's stage files; players sign in through its sign-in stand-in. A scripted server
// may take its place for a test that needs the server to fail.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/testing/TestRuntime.h"
#include "tests/services/BackendProcess.h"

namespace Zorvik::ScreenTests {

class ProfileBackend {
public:
    static ProfileBackend& Get();

    int Port() const { return process_->Port(); }
    // Points every service at the backend again (after a scripted server took its place).
    void Use();
    // Points every service at another server on loopback.
    void UseServer(int port);
    // Signs a new or known local player in: a fresh ID token becomes the credential and the server
    // login registers it. Gives the server's user id (0 on failure).
    int SignIn(Engine::Testing::TestRuntime& runtime, const std::string& player);

private:
    ProfileBackend();
    std::filesystem::path folder_;
    std::unique_ptr<Services::Testing::BackendProcess> process_;
};

// Runs frames (pumping the network) until done() holds; false after about ten seconds.
bool RunUntil(Engine::Testing::TestRuntime& runtime, const std::function<bool()>& done);

}  // namespace Zorvik::ScreenTests
