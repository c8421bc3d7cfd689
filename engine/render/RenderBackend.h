// What draws a frame: the OpenGL backend on a window, or the null backend of a headless run.
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Result.h"
#include "engine/render/CameraFrame.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Image.h"

namespace Engine {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual bool IsNull() const = 0;
    virtual std::string Name() const = 0;
    // A frame of width x height pixels begins (black until a camera clears it).
    virtual void BeginFrame(int width, int height) = 0;
    virtual void DrawCamera(const CameraFrame& frame) = 0;
    virtual void DrawOverlay(const DrawList2D& list) = 0;
    // The commands [first, end) of an overlay list (the parts between cameras layered into it).
    virtual void DrawOverlayCommands(const DrawList2D& list, std::size_t first, std::size_t end) = 0;
    // present: show the frame in the window.
    virtual void EndFrame(bool present) = 0;
    // The frame drawn last (rows from the top).
    virtual Result<Image> ReadPixels() = 0;
};

}  // namespace Engine
