/*
 * Converts between world space, the camera's view and screen pixels, and keeps the camera
 * registered with the render module while it is enabled. The conversions build their matrices from
 * the transform and the public fields on each call, so changes to those take effect at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Platform.h"
#include "engine/render/RenderModule.h"
#include "engine/render/TransformMatrix.h"

namespace Engine {

// module_ is set only while registered, so this covers a camera destroyed without being disabled
// first.
Camera::~Camera() {
    if (module_) module_->Unregister(*this);
}

Camera* Camera::Main() {
    Runtime* runtime = Runtime::CurrentOrNull();
    if (!runtime) return nullptr;
    RenderModule* module = runtime->FindModule<RenderModule>();
    return module ? module->MainCamera() : nullptr;
}

void Camera::OnEnable() {
    if (module_) return;
    module_ = &Runtime::Current().Module<RenderModule>();
    module_->Register(*this);
}

void Camera::OnDisable() {
    if (!module_) return;
    module_->Unregister(*this);
    module_ = nullptr;
}

int Camera::PixelWidth() const {
    // At least one pixel, so that Aspect and the screen conversions never divide by zero.
    if (pixelRect) return std::max(1, static_cast<int>(std::lround(pixelRect->width)));
    return std::max(1, Runtime::Current().Module<Platform>().Width());
}
int Camera::PixelHeight() const {
    if (pixelRect) return std::max(1, static_cast<int>(std::lround(pixelRect->height)));
    return std::max(1, Runtime::Current().Module<Platform>().Height());
}
float Camera::Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

Matrix4x4 Camera::WorldToCameraMatrix() const { return TransformMatrix::WorldToPose(transform()); }

Matrix4x4 Camera::ProjectionMatrix() const {
    // Keeps the projection invertible whatever the fields hold: near stays above zero, far stays
    // beyond near, and the angle stays below 180 degrees.
    const float nearPlane = std::max(1e-4f, nearClipPlane);
    const float farPlane = std::max(nearPlane + 1e-3f, farClipPlane);
    return Matrix4x4::Perspective(std::clamp(fieldOfView, 1e-3f, 179.0f), Aspect(), nearPlane, farPlane);
}

Ray Camera::ScreenPointToRay(Vector2 p) const {
    if (pixelRect) p = {p.x - pixelRect->x, p.y - pixelRect->y};
    const Matrix4x4 inverse = ViewProjectionMatrix().Inverse();
    // Maps pixels to -1..1 across the view: x = 960 in a width of 1280 gives 0.5.
    const float x = 2.0f * p.x / static_cast<float>(PixelWidth()) - 1.0f;
    const float y = 2.0f * p.y / static_cast<float>(PixelHeight()) - 1.0f;
    const Vector3 nearPoint = inverse.MultiplyPoint({x, y, -1.0f});
    const Vector3 farPoint = inverse.MultiplyPoint({x, y, 1.0f});
    return Ray(nearPoint, farPoint - nearPoint);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = WorldToCameraMatrix().MultiplyPoint3x4(world);
    const auto clip = ProjectionMatrix().MultiplyHomogeneous(local);
    const float w = clip[3] != 0.0f ? clip[3] : 1e-6f;
    // z is the depth in camera space, not the projected depth, so it stays in world units.
    return {(clip[0] / w + 1.0f) * 0.5f, (clip[1] / w + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = WorldToViewportPoint(world);
    const Vector2 origin = pixelRect ? Vector2{pixelRect->x, pixelRect->y} : Vector2{};
    return {origin.x + v.x * static_cast<float>(PixelWidth()), origin.y + v.y * static_cast<float>(PixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 origin = transform().Position();
    const Vector3 direction = (ScreenPointToRay({screen.x, screen.y}).origin - origin).Normalized();
    // screen.z is measured along the forward axis, not along the slanted ray, hence the division:
    // at a cosine of 0.8, a depth of 8 lies 10 along the ray. A direction not pointing ahead gives
    // the camera's own position.
    const float along = Vector3::Dot(direction, transform().Forward());
    if (along <= 1e-6f) return origin;
    return origin + direction * (screen.z / along);
}

}  // namespace Engine
