// Turns SDL's events into the input system's raw events (keys by name, pixels from the bottom-left,
// each finger its own numbered pointer, text) and reports window events to the platform.
#pragma once

#include <cstdint>
#include <vector>

union SDL_Event;

namespace Engine {

class InputSystem;
class SdlWindow;

class SdlEventPump {
public:
    struct Outcome {
        bool quit = false;     // the window was closed
        bool resized = false;  // the drawable size changed
    };

    explicit SdlEventPump(InputSystem& input) : input_(input) {}

    // Drains SDL's queue.
    Outcome Pump(const SdlWindow& window);
    // One event (exposed for tests that synthesise SDL events).
    void Handle(const SDL_Event& event, const SdlWindow& window, Outcome& outcome);

private:
    int FingerIndex(std::int64_t fingerId, bool create);
    void ReleaseFinger(std::int64_t fingerId);

    InputSystem& input_;
    std::vector<std::int64_t> fingers_;  // SDL finger id per pointer number (0 = free slot)
    bool textActive_ = false;
};

}  // namespace Engine
