// The game's screenshot function: the current frame of the running game as a PNG file.
#pragma once

#include <filesystem>

#include "engine/core/Result.h"

namespace Engine {

class ScreenCapture {
public:
    // Draws the current scene and writes it to path. Fails (and says so in the log) when the game
    // runs headless or the file cannot be written.
    static Status CaptureScreenshot(const std::filesystem::path& path);
};

}  // namespace Engine
