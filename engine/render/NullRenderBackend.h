// The backend of headless runs: every frame is prepared (culling, sorting, dynamic meshes) but
// nothing is drawn, and there are no pixels to read.
#pragma once

#include "engine/render/RenderBackend.h"

namespace Engine {

class NullRenderBackend : public RenderBackend {
public:
    bool IsNull() const override { return true; }
    std::string Name() const override { return "null"; }
    void BeginFrame(int, int) override {}
    void DrawCamera(const CameraFrame&) override {}
    void DrawOverlay(const DrawList2D&) override {}
    void DrawOverlayCommands(const DrawList2D&, std::size_t, std::size_t) override {}
    void EndFrame(bool) override {}
    Result<Image> ReadPixels() override { return Error{"nothing is drawn without a display (null renderer)"}; }
};

}  // namespace Engine
