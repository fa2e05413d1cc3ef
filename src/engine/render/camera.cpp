/*
 * Converts points between the world, the viewport and pixels, and keeps the list of enabled
 * cameras from which `Main` picks. Both directions go through `Lens::HalfExtent` and the same lens
 * shift, so a change to one must be made to the other or they stop being inverses.
 */
#include "engine/render/camera.h"

#include "engine/base/app_local.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace kv {
namespace {

AppLocal<std::vector<Camera*>> cameras;

}  // namespace

Vec2 Lens::HalfExtent(float distance, float aspect) const {
    constexpr float kLeast = 1e-4f;
    const float slope = std::tan(Clamp(fieldOfView, 0.1f, 179.0f) * 0.5f * kDegToRad);
    const float height = orthographic ? orthographicSize : slope * distance;
    // `WorldToViewport` divides by this, so a point level with the camera must not give zero.
    // Negative heights, from points behind a perspective camera, keep their sign.
    return Vec2(aspect, 1.0f) * (std::abs(height) < kLeast ? kLeast : height);
}

Mat4 Lens::Projection(float aspect) const {
    // At distance 1 the half height of a perspective view is the slope itself, so `atan` below
    // gives back half the clamped angle.
    const Vec2 half = HalfExtent(1.0f, aspect);
    const Mat4 centred = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                      : glm::perspectiveLH_NO(2.0f * std::atan(half.y), aspect, nearClip, farClip);
    // Clip space is 2 wide, so a shift of 0.25 moves the picture by 0.5 there.
    return glm::translate(Mat4(1.0f), Vec3(lensShift * 2.0f, 0.0f)) * centred;
}

Camera* Camera::Main() {
    Camera* last = nullptr;
    for (Camera* camera : *cameras) {
        if (camera->Owner().tag == "MainCamera") return camera;
        // The tag wins whatever the camera draws to; this fallback takes only those on the screen,
        // and among equal depths the one enabled last.
        if (!camera->targetTexture && (last == nullptr || camera->depth >= last->depth)) last = camera;
    }
    return last;
}

const std::vector<Camera*>& Camera::All() {
    return *cameras;
}

Vec2 Camera::TargetSize() const {
    return targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : Vec2(Screen::Size());
}

float Camera::Aspect() const {
    const Vec2 size = TargetSize();
    return size.x / size.y;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = Owner().DirectionToLocal(point - Owner().Position());
    return {Vec2(local) / HalfExtent(local.z, Aspect()) * 0.5f + 0.5f + lensShift, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec2 sideways = (Vec2(point) - 0.5f - lensShift) * 2.0f * HalfExtent(point.z, Aspect());
    return Owner().Position() + Owner().DirectionToWorld({sideways, point.z});
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(TargetSize(), 1.0f);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(point / Vec3(TargetSize(), 1.0f));
}

void Camera::OnEnable() {
    cameras->push_back(this);
}

void Camera::OnDisable() {
    std::erase(*cameras, this);
}

}  // namespace kv
