// Draws frames with OpenGL 3.3 core into the window's back buffer (or, when the window's drawable
// differs from the frame's size, into an off-screen target copied to it scaled); meshes and
// textures are uploaded on first use and on change, freed when unused.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/GlFunctions.h"
#include "engine/render/GlProgram.h"
#include "engine/render/RenderBackend.h"

namespace Engine {

class Mesh;
class SdlWindow;
class Texture;

class GlRenderBackend : public RenderBackend {
public:
    // Needs the window's context to be current.
    static Result<std::unique_ptr<GlRenderBackend>> Create(SdlWindow& window);
    ~GlRenderBackend() override;

    bool IsNull() const override { return false; }
    std::string Name() const override { return "OpenGL 3.3"; }
    void BeginFrame(int width, int height) override;
    void DrawCamera(const CameraFrame& frame) override;
    void DrawOverlay(const DrawList2D& list) override;
    void DrawOverlayCommands(const DrawList2D& list, std::size_t first, std::size_t end) override;
    void EndFrame(bool present) override;
    Result<Image> ReadPixels() override;

private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;  // first index, count per sub-mesh
        std::uint64_t version = 0;
        std::uint64_t lastUsed = 0;  // frame number
    };
    struct GpuTexture {
        GLuint id = 0;
        std::uint64_t version = 0;
        std::uint64_t lastUsed = 0;
    };
    struct LitUniforms {
        GLint model, viewProj, normalMatrix, uvTransform, color, texture, lit, lightDir, lightColor, ambient, emission,
            specular, smoothness, cameraPos, fog, fogColor, transparent;
    };

    GlRenderBackend(SdlWindow& window, GlFunctions gl) : window_(window), gl_(gl) {}
    Status Initialise();
    void EnsureTarget(int width, int height);
    GLuint Target() const { return direct_ ? 0 : fbo_; }
    GpuMesh& Upload(const Mesh& mesh);
    GLuint TextureFor(const Texture* texture);
    void DrawSky(const CameraFrame& frame);
    void DrawItems(const CameraFrame& frame, const std::vector<DrawItem>& items, bool transparent);
    void Evict();

    SdlWindow& window_;
    GlFunctions gl_;  // before the programs, which call it until they are gone
    GlProgram lit_;
    GlProgram sky_;
    GlProgram overlay_;
    LitUniforms u_{};
    GLuint emptyVao_ = 0;
    GLuint overlayVao_ = 0, overlayVbo_ = 0, overlayIbo_ = 0;
    const DrawList2D* overlayUploaded_ = nullptr;  // the overlay list in the buffers, and the frame
    std::uint64_t overlayFrame_ = 0;
    GLuint fbo_ = 0, colorBuffer_ = 0, depthBuffer_ = 0;
    bool direct_ = false;         // drawing into the window's back buffer, not fbo_
    int width_ = 0, height_ = 0;  // of the frame being drawn (px)
    GLuint white_ = 0;
    float maxAnisotropy_ = 1.0f;  // 1: the driver has no anisotropic filtering
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::unordered_map<std::uint64_t, GpuTexture> textures_;
    std::uint64_t frame_ = 0;
};

}  // namespace Engine
