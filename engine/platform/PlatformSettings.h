// How the game's window is opened: size, full screen, resizing and vertical sync.
#pragma once

#include <string>

namespace Engine {

struct PlatformSettings {
    std::string title = "Zorvik";
    int width = 1280;         // client area (px); also the virtual screen size when headless
    int height = 720;         // (px)
    bool fullScreen = false;  // borderless full screen on the current display
    bool resizable = true;
    bool vSync = true;    // wait for the display's refresh when presenting
    bool hidden = false;  // open without showing the window (off-screen tools)
};

}  // namespace Engine
