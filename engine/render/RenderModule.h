// Rendering as a runtime module: the scene's cameras, renderers and light drawn each frame (then
// the screen overlays) through OpenGL with a window, or the null backend headless; screenshots.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Result.h"
#include "engine/core/Runtime.h"
#include "engine/render/CameraFrame.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Image.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"

namespace Engine {

class Camera;
class Font;
class Light;
class Platform;
class Renderer;
class Texture;

class RenderModule : public RuntimeModule {
public:
    static constexpr int kOrder = 1000;

    explicit RenderModule(Runtime& runtime);
    ~RenderModule() override;

    int Order() const override { return kOrder; }
    void Render() override;

    RenderSettings& Settings() { return settings_; }

    // Scene registrations (components call these as they are enabled and disabled).
    void Register(Renderer& renderer);
    void Unregister(Renderer& renderer);
    void Register(Camera& camera);
    void Unregister(Camera& camera);
    void Register(Light& light);
    void Unregister(Light& light);
    const std::vector<Renderer*>& Renderers() const { return renderers_; }
    const std::vector<Camera*>& Cameras() const { return cameras_; }
    Camera* MainCamera() const;
    Light* MainLight() const;

    RenderBackend& Backend();
    bool IsNullBackend() { return Backend().IsNull(); }
    // Draw nothing from now on, even with a window (tests of the headless path).
    void ForceNullBackend();
    // Headless, whether each frame is still prepared as if drawn: cameras culled and collected,
    // overlays asked for their lists, so that LastFrame() counts what would be drawn. Off by
    // default: nothing is drawn, so the work buys nothing; tests that read the counts turn it on.
    // Windowed frames ignore it.
    void SetPrepareHeadlessFrames(bool prepare) { prepareHeadless_ = prepare; }
    // Whether frames are prepared at all (a window, or headless preparation asked for); when not,
    // overlays are not called and whoever feeds them keeps its own state up to date.
    bool PreparesFrames();

    // Draws the scene now (without showing it) and reads the picture back. Fails headless.
    Result<Image> RenderToImage();
    // The game's screenshot: the current scene as a PNG file.
    Status CaptureScreenshot(const std::filesystem::path& path);

    // Screen overlays (the UI) drawn after the 3D scene, lower order first. The callback fills the
    // frame's draw list; the overlay stays until its id is removed.
    std::uint64_t AddOverlay(int order, std::function<void(DrawList2D&)> draw);
    void RemoveOverlay(std::uint64_t id);

    const RenderStats& LastFrame() const { return stats_; }

    // Shared pictures: plain white, the soft round particle, the default font.
    std::shared_ptr<Texture> WhiteTexture();
    std::shared_ptr<Texture> ParticleTexture();
    std::shared_ptr<Font> DefaultFont();

private:
    struct Overlay {
        int order = 0;
        std::uint64_t id = 0;
        std::shared_ptr<std::function<void(DrawList2D&)>> draw;  // shared: a frame's snapshot copies no captures
    };

    void DrawFrame(bool present);
    void DrawCameraFrame(const Camera& camera, const Light* light, int width, int height, bool sort,
                         std::optional<ScreenRect> viewport);
    void EnsureBackend();

    Runtime& runtime_;
    Platform& platform_;
    Connection closing_;  // drops the GL backend before the window goes
    RenderSettings settings_;
    std::unique_ptr<RenderBackend> backend_;
    bool forcedNull_ = false;
    bool prepareHeadless_ = false;
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<Overlay> overlays_;  // kept in drawing order (order, then insertion)
    // Reused every frame so a frame allocates nothing once the scene settles.
    std::vector<Camera*> frameCameras_;
    std::vector<Overlay> frameOverlays_;
    CameraFrame frame_;
    std::uint64_t nextOverlayId_ = 1;
    DrawList2D overlayList_;
    RenderStats stats_;
    std::shared_ptr<Texture> white_;
    std::shared_ptr<Texture> particle_;
    std::shared_ptr<Font> font_;
    bool fontFailed_ = false;
};

}  // namespace Engine
