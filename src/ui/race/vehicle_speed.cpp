/*
 * Keeps the shown readout turned to the camera by way of a helper object that shares the readout's
 * parent and local position. The helper is aimed with `LookAt`, so its local yaw is the very angle
 * that the readout needs. A camera change picks the readout and sets the angle at once, and the
 * frames after it follow smoothly in real time. Until `AwakeMe` has supplied helper and camera,
 * nothing turns.
 */
#include "ui/race/vehicle_speed.h"

#include "engine/base/containers.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "race/scene_objects.h"

namespace kv {

namespace {

constexpr int kOutsideEntry = 0;
constexpr int kFirstPerson = 1;
constexpr float kRefreshTime = 0.05f;  ///< s

}  // namespace

void VehicleSpeed::AwakeMe(Object& camera) {
    CameraTransform = camera;
    if (!temp) temp = Object::Create("Temp");
    temp->SetParent(Owner().Parent());
    temp->SetLocalPosition(Owner().LocalPosition());
}

void VehicleSpeed::SetSpeedInfoForCamera(int cameraMode) {
    currentSpeedInfo = cameraMode == kFirstPerson ? kFirstPerson : kOutsideEntry;
    for (int i = 0; i < Count(speedInfo); ++i) speedInfo[i].textObj->Owner().SetActive(i == currentSpeedInfo);
    // No smoothing here: the view has just cut, so a slow turn would be seen. The driver's readout
    // lies flat to its parent.
    Owner().SetLocalRotation(FacesCamera() ? Euler(0.0f, YawTowardsCamera(), 0.0f) : Quat());
}

void VehicleSpeed::UpdateSpeedText(float speed) {
    // With calls at 0.00, 0.02, 0.04 and 0.06 s, only the first and the last change the text.
    if (Time::Now() - lastTimeSpeedUpdate < kRefreshTime) return;
    lastTimeSpeedUpdate = Time::Now();
    speedInfo[currentSpeedInfo].textObj->SetText(std::to_string(static_cast<int>(speed)));
}

void VehicleSpeed::OnEnable() {
    Listen(SceneObjects::CamChanged, &VehicleSpeed::SetSpeedInfoForCamera);
}

void VehicleSpeed::OnFrame() {
    if (!FacesCamera()) return;
    const float yaw = SmoothDampAngle(EulerAngles(Owner().LocalRotation()).y, YawTowardsCamera(), ref1,
                                      speedInfo[currentSpeedInfo].rotationSpeed, Time::RealDelta());
    Owner().SetLocalRotation(Euler(0.0f, yaw, 0.0f));
}

bool VehicleSpeed::FacesCamera() const {
    return currentSpeedInfo != kFirstPerson && temp && CameraTransform;
}

// Needs `FacesCamera()` to hold, since neither reference is checked here.
float VehicleSpeed::YawTowardsCamera() const {
    temp->LookAt(CameraTransform->Position());
    return EulerAngles(temp->LocalRotation()).y;
}

}  // namespace kv
