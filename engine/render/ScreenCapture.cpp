/*
 * Passes the request to the render module of the current runtime, returning its status.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/render/RenderModule.h"

namespace Engine {

Status ScreenCapture::CaptureScreenshot(const std::filesystem::path& path) {
    return Runtime::Current().Module<RenderModule>().CaptureScreenshot(path);
}

}  // namespace Engine
