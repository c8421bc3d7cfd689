// The game's executable: sets up the runtime, loads the first scene and runs the frame loop.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

namespace {

struct Arguments {
    bool headless = false;
    long frames = -1;  // -1: until quit
};

Arguments Parse(int argc, char** argv) {
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--headless") {
            args.headless = true;
        } else if (a == "--frames" && i + 1 < argc) {
            args.frames = std::strtol(argv[++i], nullptr, 10);
        } else if (a == "--help") {
            std::cout << "usage: zorvik [--headless] [--frames N]\n";
            std::exit(0);
        }
    }
    return args;
}

bool DisplayAvailable() {
    const char* forced = std::getenv("ZORVIK_HEADLESS");
    if (forced && *forced && std::string_view(forced) != "0") return false;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv) {
    const Arguments args = Parse(argc, argv);
    Engine::RuntimeOptions options;
    options.headless = args.headless || !DisplayAvailable();
    Engine::Runtime runtime(options);
    if (options.headless) Engine::Log::Info("No display available: running headless");

    constexpr auto kFrame = std::chrono::microseconds(16667);
    auto last = std::chrono::steady_clock::now();
    for (long frame = 0; args.frames < 0 || frame < args.frames; ++frame) {
        const auto now = std::chrono::steady_clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        runtime.Step(dt);
        if (options.headless && args.frames < 0 && frame == 0) {
            Engine::Log::Info("Empty scene running headless; stop with Ctrl+C");
        }
        std::this_thread::sleep_until(now + kFrame);
    }
    return 0;
}
