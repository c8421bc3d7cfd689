// Static view of the current runtime's screen: its size in pixels and full-screen state.
#pragma once

#include "engine/platform/Platform.h"

namespace Engine {

class Screen {
public:
    static Platform& Current() { return Runtime::Current().Module<Platform>(); }
    static int Width() { return Current().Width(); }
    static int Height() { return Current().Height(); }
    static bool FullScreen() { return Current().FullScreen(); }
    static void SetFullScreen(bool fullScreen) { Current().SetFullScreen(fullScreen); }
};

}  // namespace Engine
