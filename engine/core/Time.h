// Read-mostly view of the current runtime's clocks (the frame loop advances them).
#pragma once

#include <cstdint>

#include "engine/core/Runtime.h"

namespace Engine {

// Holds no state: each call looks up the current runtime again, so after a switch of runtime the
// next call already reads the other one's clocks.
class Time {
public:
    static float DeltaTime() { return Runtime::Current().Time().deltaTime; }
    static float UnscaledDeltaTime() { return Runtime::Current().Time().unscaledDeltaTime; }
    static float FixedDeltaTime() { return Runtime::Current().Time().fixedDeltaTime; }
    static double TimeSinceStart() { return Runtime::Current().Time().time; }
    static double RealtimeSinceStartup() { return Runtime::Current().Time().realtimeSinceStartup; }
    static float TimeScale() { return Runtime::Current().Time().timeScale; }
    // Negative input is clamped, so -0.5 is stored as 0 while 2 stays 2.
    static void SetTimeScale(float scale) { Runtime::Current().Time().timeScale = scale < 0.0f ? 0.0f : scale; }
    static std::uint64_t FrameCount() { return Runtime::Current().Time().frameCount; }
    static int TargetFrameRate() { return Runtime::Current().Time().targetFrameRate; }
    // Stored unchanged, unlike the time scale: zero and negative values reach the reader of
    // targetFrameRate as given.
    static void SetTargetFrameRate(int fps) { Runtime::Current().Time().targetFrameRate = fps; }
    static int VSyncCount() { return Runtime::Current().Time().vSyncCount; }
    static void SetVSyncCount(int count) { Runtime::Current().Time().vSyncCount = count; }
};

}  // namespace Engine
