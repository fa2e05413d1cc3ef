/*
 * Passes each frame from the controller to its current mode, if there is one; the classic mode
 * then places itself from the car's state.
 */
#include "world/cameras/legacy/camera_modes.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/vehicle_manager.h"

namespace kv {

void ClassicCameraMode::UpdateFrame() {
    if (!CameraController->vehicleManager) return;
    const Kivo_CarControllerV3& car = *CameraController->vehicleManager->vehicle;
    Track(car, CameraController->camera->fieldOfView);
    // The shake follows the share of top speed: 90 out of 180 gives 0.5.
    Rattle(*CameraController->cameraTransform, InverseLerp(0.0f, car.maxspeed, car.speed));
    // Both rotations take the heading at once, which leaves nothing to smooth.
    currentRotation = wantedRotation = HeadingOf(car);
    PlaceBehind(car, currentRotation, Owner());
    SettlePivot(*pivot, Time::Delta());
}

void CameraController::StartFollow(Object& /*newTarget*/) {
    if (currentCameraMode) currentCameraMode->Follow();
}

void CameraController::OnFrame() {
    if (currentCameraMode) currentCameraMode->UpdateFrame();
}

}  // namespace kv
