/*
 * Draws a frame from the raw pointers that cameras, renderers and lights register here. Render and
 * RenderToImage both go through DrawFrame, which rebuilds one reused CameraFrame per camera, hands
 * it to the backend, then runs the overlay callbacks into a single draw list. The backend is
 * picked lazily by EnsureBackend, so each path that touches backend_ calls that first.
 * Registration order matters: it decides the main light, the fallback main camera and ties between
 * cameras of equal depth.
 */
#include "engine/render/RenderModule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFrame.h"
#include "engine/render/Font.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/Light.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A second registration of the same object is ignored, so nothing is drawn twice in a frame.
template <class T>
void Add(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void Remove(std::vector<T*>& list, T& item) {
    std::erase(list, &item);
}

}  // namespace

RenderModule::RenderModule(Runtime& runtime) : runtime_(runtime), platform_(runtime.Module<Platform>()) {
    closing_ = platform_.Closing.Subscribe([this] {
        // GL objects go before the context that holds them.
        if (backend_ && !backend_->IsNull()) backend_.reset();
    });
}

RenderModule::~RenderModule() {
    // Disconnected first, so a later Closing event cannot call the lambda with a dead module.
    closing_.Disconnect();
    backend_.reset();
}

void RenderModule::Register(Renderer& r) { Add(renderers_, r); }
void RenderModule::Unregister(Renderer& r) { Remove(renderers_, r); }
void RenderModule::Register(Camera& c) { Add(cameras_, c); }
void RenderModule::Unregister(Camera& c) { Remove(cameras_, c); }
void RenderModule::Register(Light& l) { Add(lights_, l); }
void RenderModule::Unregister(Light& l) { Remove(lights_, l); }

// The first registered camera with the tag wins; without one, the first registered camera, or null
// when there are none.
Camera* RenderModule::MainCamera() const {
    for (Camera* c : cameras_) {
        if (c->CompareTag("MainCamera")) return c;
    }
    return cameras_.empty() ? nullptr : cameras_.front();
}

Light* RenderModule::MainLight() const { return lights_.empty() ? nullptr : lights_.front(); }

void RenderModule::ForceNullBackend() {
    // The flag is never cleared, so EnsureBackend makes a null backend at the next use and stays
    // with it.
    forcedNull_ = true;
    backend_.reset();
}

void RenderModule::EnsureBackend() {
    const bool wantGl = !forcedNull_ && platform_.Window() != nullptr;
    // Keeps a backend of the wanted kind: with GL wanted, IsNull() is false and wantGl true, so
    // they differ and it stays. When they are equal the kind is wrong and it is replaced, as when
    // a window appears after headless use.
    if (backend_ && backend_->IsNull() != wantGl) return;
    if (wantGl) {
        auto gl = GlRenderBackend::Create(*platform_.Window());
        if (gl) {
            backend_ = std::move(gl).Value();
            return;
        }
        Log::Error("OpenGL renderer unavailable, drawing nothing: " + gl.ErrorMessage());
        // Remembering the failure keeps later frames from trying again and logging the same error
        // each time.
        forcedNull_ = true;
    }
    backend_ = std::make_unique<NullRenderBackend>();
}

RenderBackend& RenderModule::Backend() {
    EnsureBackend();
    return *backend_;
}

bool RenderModule::PreparesFrames() {
    EnsureBackend();
    return !backend_->IsNull() || prepareHeadless_;
}

void RenderModule::Render() { DrawFrame(true); }

void RenderModule::DrawFrame(bool present) {
    EnsureBackend();
    // A zero size becomes one pixel, so no camera or backend is given an empty picture.
    const int width = std::max(1, platform_.Width());
    const int height = std::max(1, platform_.Height());
    // Reset before the early return below, so a frame that is not prepared reports zeros, not the
    // counts of an older one.
    stats_ = {};
    backend_->BeginFrame(width, height);

    const Light* light = MainLight();
    // The null backend draws nothing, so only the counts matter and the order does not; with no
    // one reading the counts there is nothing to collect at all, overlays included.
    const bool sort = !backend_->IsNull();
    // EndFrame still runs, to pair with the BeginFrame above.
    if (!PreparesFrames()) {
        backend_->EndFrame(present);
        return;
    }
    // A copy is sorted because MainCamera relies on the registration order of cameras_. Lower
    // depth draws first: depths 0, -1, 0 give the second camera, then the first, then the third.
    frameCameras_ = cameras_;
    std::stable_sort(frameCameras_.begin(), frameCameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* camera : frameCameras_) {
        if (camera->layeredInOverlay) continue;  // drawn with the overlay that shows it
        DrawCameraFrame(*camera, light, width, height, sort, std::nullopt);
    }

    overlayList_.Clear();
    // A snapshot: callbacks may add or remove overlays (or draw a picture) while they draw.
    std::vector<Overlay> snapshot = std::move(frameOverlays_);
    // The copy reuses last frame's storage and shares each callback, so an overlay removed while
    // drawing still has a live function until the snapshot is cleared.
    snapshot = overlays_;
    for (const Overlay& o : snapshot) {
        // An overlay that throws is logged and the others still draw; what it had already added to
        // the list stays.
        try {
            (*o.draw)(overlayList_);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
    snapshot.clear();  // removed overlays let go of their captures now
    frameOverlays_ = std::move(snapshot);
    stats_.overlayTriangles = overlayList_.Indices().size() / 3;
    const auto& layers = overlayList_.CameraLayers();
    if (layers.empty()) {
        if (!overlayList_.Empty()) backend_->DrawOverlay(overlayList_);
    } else {
        // The overlay in parts, each layered camera between what lies under and over its picture.
        std::size_t drawn = 0;
        // With 10 commands and a layer at command 4, this draws [0, 4), the camera, then [4, 10)
        // after the loop. drawn moves on before the checks that skip a layer, so a skipped camera
        // loses only its picture and no overlay commands.
        for (const DrawList2D::CameraLayer& layer : layers) {
            backend_->DrawOverlayCommands(overlayList_, drawn, layer.firstCommand);
            drawn = layer.firstCommand;
            // Only cameras still registered: an overlay may name one that went meanwhile.
            if (std::find(cameras_.begin(), cameras_.end(), layer.camera) == cameras_.end()) continue;
            // Clipped to the screen: on an 800 pixel wide frame, a layer from x 700 with width 200
            // keeps 100. One with less than a pixel left either way is neither drawn nor counted.
            const ScreenRect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
            const ScreenRect rect = layer.rect.Intersect(screen);
            if (rect.width < 1.0f || rect.height < 1.0f) continue;
            ++stats_.layeredCameras;
            DrawCameraFrame(*layer.camera, light, width, height, sort, rect);
        }
        backend_->DrawOverlayCommands(overlayList_, drawn, overlayList_.Commands().size());
    }
    backend_->EndFrame(present);
}

void RenderModule::DrawCameraFrame(const Camera& camera, const Light* light, int width, int height, bool sort,
                                   std::optional<ScreenRect> viewport) {
    frame_.Rebuild(camera, renderers_, light, settings_, width, height, sort);
    if (viewport) frame_.viewport = viewport;
    const CameraFrame& frame = frame_;
    ++stats_.cameras;
    stats_.opaqueItems += frame.opaque.size();
    stats_.transparentItems += frame.transparent.size();
    stats_.culledRenderers += frame.culled;
    // Counted per camera, so a mesh seen by two cameras counts twice. 36 indices make 12
    // triangles.
    for (const auto* list : {&frame.opaque, &frame.transparent}) {
        for (const DrawItem& item : *list) stats_.triangles += item.mesh->Triangles(item.subMesh).size() / 3;
    }
    backend_->DrawCamera(frame);
    // Its lists keep their storage but not pointers to renderers that may go before the next frame.
    frame_.opaque.clear();
    frame_.transparent.clear();
}

// Drawing for a picture goes through the normal frame path, so LastFrame() describes this picture
// afterwards.
Result<Image> RenderModule::RenderToImage() {
    EnsureBackend();
    if (backend_->IsNull()) return backend_->ReadPixels();
    DrawFrame(false);
    return backend_->ReadPixels();
}

// Either failure is both logged and returned, so a caller may ignore the status without losing the
// message.
Status RenderModule::CaptureScreenshot(const std::filesystem::path& path) {
    auto image = RenderToImage();
    if (!image) {
        Log::Warning("Screenshot not taken: " + image.ErrorMessage());
        return Error{image.ErrorMessage()};
    }
    Status written = image.Value().WritePng(path);
    if (!written) Log::Warning("Screenshot not written: " + written.ErrorMessage());
    return written;
}

std::uint64_t RenderModule::AddOverlay(int order, std::function<void(DrawList2D&)> draw) {
    // Ids start at 1 and are not reused, so a stale id removes nothing.
    const std::uint64_t id = nextOverlayId_++;
    // After every overlay of the same or lower order, as a stable sort by order would place it.
    const auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                                     [](int value, const Overlay& o) { return value < o.order; });
    overlays_.insert(at, {order, id, std::make_shared<std::function<void(DrawList2D&)>>(std::move(draw))});
    return id;
}

void RenderModule::RemoveOverlay(std::uint64_t id) {
    std::erase_if(overlays_, [&](const Overlay& o) { return o.id == id; });
}

std::shared_ptr<Texture> RenderModule::WhiteTexture() {
    if (!white_) {
        white_ = std::make_shared<Texture>(1, 1, Rgba8{255, 255, 255, 255});
        white_->SetName("White");
    }
    return white_;
}

std::shared_ptr<Texture> RenderModule::ParticleTexture() {
    if (!particle_) {
        constexpr int kSize = 64;
        Image image(kSize, kSize, {255, 255, 255, 0});
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Pixel centres are mapped to -1..1 across the image: x = 0 gives about -0.984 and
                // x = 63 about 0.984.
                const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
                const float r = std::sqrt(dx * dx + dy * dy);
                // One at the centre, falling to zero at radius 1; the clamp keeps the corners,
                // which lie beyond it, at zero.
                const float a = std::clamp(1.0f - r, 0.0f, 1.0f);
                // The smoothstep curve flattens the fall at centre and rim: a = 0.5 gives 0.25 * 2
                // = 0.5, stored as alpha 128. Colour stays white throughout, so only alpha shapes
                // the particle.
                image.SetPixel(x, y,
                               {255, 255, 255, static_cast<std::uint8_t>(std::lround(a * a * (3 - 2 * a) * 255.0f))});
            }
        }
        particle_ = Texture::Create(std::move(image), "Particle");
        particle_->wrap = TextureWrap::Clamp;
    }
    return particle_;
}

std::shared_ptr<Font> RenderModule::DefaultFont() {
    // Loaded on first use. A failed load is tried and logged once; after that callers get null.
    if (!font_ && !fontFailed_) {
        auto loaded = Font::Load(kDefaultFontPath);
        if (loaded) {
            font_ = std::move(loaded).Value();
        } else {
            fontFailed_ = true;
            Log::Warning("Default font unavailable: " + loaded.ErrorMessage());
        }
    }
    return font_;
}

}  // namespace Engine
