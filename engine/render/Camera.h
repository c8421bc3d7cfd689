// A perspective camera: what is drawn, from where, and what shows behind it. Screen points are
// pixels with the origin at the bottom-left, as the input system reports pointers.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/Ray.h"

namespace Engine {

class RenderModule;

enum class CameraClearFlags {
    Skybox,      // the sky gradient of the render settings
    SolidColor,  // backgroundColor
    Depth,       // keep colours, clear depth (a second camera drawn over the first)
    Nothing,
};

class Camera : public Behaviour {
public:
    ~Camera() override;

    // The enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    static Camera* Main();

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix() const;
    Matrix4x4 ViewProjectionMatrix() const { return ProjectionMatrix() * WorldToCameraMatrix(); }

    // The ray from the near plane through a screen point (px).
    Ray ScreenPointToRay(Vector2 screenPoint) const;
    // Screen pixel (x, y) of a world point, and in z its depth in front of the camera (m;
    // negative behind it).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The world point at screen (x, y) px, z metres in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // Like WorldToScreenPoint with x and y in 0..1 across the view.
    Vector3 WorldToViewportPoint(Vector3 world) const;

    float fieldOfView = 60.0f;     // vertical (degrees)
    float nearClipPlane = 0.3f;    // (m)
    float farClipPlane = 1000.0f;  // (m)
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f};
    float depth = 0.0f;                       // cameras draw in increasing depth
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // layers it draws (bit per layer)
    // Set: draws only into this screen rectangle (px, bottom-left origin) with its aspect; screen
    // points of the methods above are then still whole-screen pixels.
    std::optional<ScreenRect> pixelRect;
    // Drawn by a screen overlay (a viewport in the UI) at its place among the UI's quads, and not
    // in the camera pass before the overlays; not drawn at all in a frame no overlay asks for it.
    bool layeredInOverlay = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderModule* module_ = nullptr;
};

}  // namespace Engine
