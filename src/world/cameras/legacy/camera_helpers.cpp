/*
 * Small helpers that scrub a camera flight, move the height slider by a pinch, or turn objects to
 * a camera.
 */
#include "world/cameras/legacy/camera_helpers.h"

#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/slider.h"
#include "world/cameras/camera_animator.h"

namespace kv {

void CameraFlyAround::SeAnimationTime(float t) {
    animator->Seek(t);
}

void PinchToChangeHeight::OnLateFrame() {
    pinchRatio = Gesture::Read().pinchRatio;
    // The change in ratio is added to the value: 1.1 moves the slider up by 0.1. A ratio of 1
    // leaves it untouched.
    if (pinchRatio != 1.0f) height->SetValue(Clamp01(height->Value() + pinchRatio - 1.0f));
}

void LookAtCam::OnFrame() {
    if (const Camera* camera = Camera::Main()) Owner().LookAt(camera->Owner().Position());
}

void PlayerNameToCamera::OnStart() {
    if (const Camera* camera = Camera::Main()) viewer = camera->Owner();
}

void PlayerNameToCamera::OnFrame() {
    if (viewer) Owner().LookAt(viewer->Position());
}

}  // namespace kv
