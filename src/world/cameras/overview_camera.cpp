/*
 * Lends the view to a camera on a pivot that sits on the target. Starting copies the old camera's
 * view and disables that camera. Each late frame then moves the pivot to the target and lets the
 * orbit turn it and slide the eye; stopping hands the view back.
 */
#include "world/cameras/overview_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace kv {
namespace {

constexpr float kPlainFieldOfView = 45.0f;  // After a view that has none.

}  // namespace

void OverviewCamera::OnCreate() {
    Owner().SetParent(nullptr);
}

void OverviewCamera::StartOverviewCamera(kv::Camera& oldCamera, Object& target) {
    if (Camera == &oldCamera) return;
    Target = target;
    Object& eye = Camera->Owner();
    Owner().SetPose({target.Position(), oldCamera.Owner().Rotation()});
    eye.SetPose(oldCamera.Owner().WorldPose());
    Camera->fieldOfView = oldCamera.orthographic ? kPlainFieldOfView : oldCamera.fieldOfView;
    // Relies on both poses set above: the pivot has the old camera's rotation, so the eye's local
    // z is its signed distance along the old view's axis, about -8 for a camera 8 m behind the
    // target.
    orbit.StartAt(target.Rotation() * Euler(startPitch, 0.0f, 0.0f), eye.LocalPosition().z);

    _oldCamera = oldCamera;
    oldCamera.SetEnabled(false);
    Camera->SetEnabled(true);
    _isActive = true;
}

void OverviewCamera::StopOverviewCamera() {
    Owner().SetRotation({});
    Camera->Owner().SetRotation({});
    Camera->SetEnabled(false);
    if (_oldCamera) _oldCamera->SetEnabled(true);
    _isActive = false;
}

void OverviewCamera::OnLateFrame() {
    if (!_isActive) return;
    Object& eye = Camera->Owner();
    if (Target) Owner().SetPosition(Target->Position());
    Owner().SetRotation(orbit.Turn());
    eye.SetLocalPose({orbit.Zoom(eye.LocalPosition(), Vec2(0.0f)), Quat()});
}

}  // namespace kv
