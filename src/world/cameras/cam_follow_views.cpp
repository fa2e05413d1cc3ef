/*
 * Sets up the views of the follow camera and places the camera within them by height. ChangeView
 * and ChangeCameraType choose the CamType and call its setup, which fixes the parent, smoothing
 * times and lens. SetCameraView then sets the poses for a height from 0 to 1, so it has to run
 * after the setup. Both selectors leave the camera alone while the cinematic or drag view is on.
 */
#include "core/game_manager.h"
#include "engine/render/camera.h"
#include "race/level_manager.h"
#include "vehicles/lights/light_system.h"
#include "vehicles/vehicle_manager.h"
#include "world/cameras/cam_follow.h"
#include "world/cameras/hood_cam.h"

namespace kv {
namespace {

/// The values of the options' `CamType`.
enum OptionView { kThirdPerson, kFirstPerson, kTop };

constexpr float kTopHeight = 0.75f;

// Points the two offsets below almost at the pivot: (25, 20, -25) is 35.4 away horizontally, and a
// view 30 degrees down drops 20.4 over that distance. A changed offset needs matching angles.
const Vec3 kDiagonalAngles{30.0f, -45.0f, 0.0f};
const Vec3 kReportageOffset{25.0f, 20.0f, -25.0f};
const Vec3 kRetroOffset{50.0f, 40.0f, -50.0f};

// At camera heights 0 and 1
const Vec2 kDragFieldOfView{25.0f, 35.0f};
const Vec2 kLowClassicZ{-6.25f, -5.25f};
const Vec2 kHighClassicZ{-12.0f, -11.5f};

}  // namespace

// With overrite set, the type is ignored and the present CamType is set up again. Without a car
// the type is still stored, so a later call of that kind can apply it.
void CamFollow::ChangeView(CameraType type, bool overrite) {
    if (camiscinematic || camisdrag) return;
    if (!overrite) CamType = type;
    if (!car) return;

    fovVelocity = 0.0f;
    ChangeShadows(Options().Shadows);
    switch (CamType) {
        case CameraType::Classic: SetupClassic(); break;
        case CameraType::Hood: SetupHood(); break;
        case CameraType::Reportage: SetupReportage(); break;
        case CameraType::Retro: SetupRetro(); break;
    }
    SetCameraView(Options().CamHeight);
    if (vehicleManager) levelManager->SetupFlares(static_cast<int>(CamType));
}

// The top view is the Classic one at height 0.75, and third person is Classic at height 0. An
// unknown option value keeps the present view and refreshes just the shadows.
void CamFollow::ChangeCameraType() {
    const int view = Options().CamType;
    const bool known = view >= kThirdPerson && view <= kTop;
    if (known) CamType = view == kFirstPerson ? CameraType::Hood : CameraType::Classic;
    if (camiscinematic || camisdrag || !car) return;

    ChangeShadows(Options().Shadows);
    if (view == kFirstPerson) {
        SetupHood();
    } else if (known) {
        SetupClassic();
        SetCameraView(view == kTop ? kTopHeight : 0.0f);
    }
}

void CamFollow::SetupClassic() {
    pivotTransform->SetPosition(car->Position());
    SwitchFrontFlares(true);
    myTransform->SetParent(pivotTransform.Get());
    myTransform->SetLocalRotation(Euler(5.0f, 0.0f, 0.0f));
    SetupTimes(0.15f, 0.25f, 2.0f);
    SetupLens(0.2f, farClip, {65.0f, 45.0f});
    previz = previzRotation = false;
    SetupRotation(true, true, true);
}

void CamFollow::SetupHood() {
    const HoodCam* marker = car->FindInChildren<HoodCam>();
    // A car without a marker is viewed from its own origin.
    HoodCamPosition = marker ? marker->Owner() : *car;
    temp = HoodCamPosition->Position();
    SwitchFrontFlares(false);
    myTransform->SetParent(nullptr);
    myTransform->SetPose(HoodCamPosition->WorldPose());
    SetupTimes(0.2f, 0.1f, 1.0f);
    SetupLens(0.1f, farClip, {65.0f, 55.0f});
    previzRotation = true;
}

void CamFollow::SetupReportage() {
    pivotTransform->SetPosition(AboveCar());
    // Without this option the pivot is set to no rotation, so the view keeps to the world's axes
    // whichever way the car faces.
    if (!Options().CamRotationY) pivotTransform->SetRotation({});
    SwitchFrontFlares(true);
    myTransform->SetParent(pivotTransform.Get());
    myTransform->SetLocalPose({kReportageOffset, Euler(kDiagonalAngles)});
    SetupTimes(0.2f, 0.5f, 2.0f);
    SetupLens(5.0f, 500.0f, {35.0f, 20.0f});
    MinMaxOrtho = {6.5f, 11.0f};
    previz = previzRotation = true;
    SetupRotation(false, Options().CamRotationY, false);
}

void CamFollow::SetupRetro() {
    pivotTransform->SetPosition(AboveCar());
    FaceAlongCar();
    SwitchFrontFlares(true);
    myTransform->SetParent(pivotTransform.Get());
    myTransform->SetLocalPose({kRetroOffset, Euler(kDiagonalAngles)});
    SetupTimes(0.2f, 0.5f, 2.0f);
    // The lens is set directly here, because SetupLens would turn the orthographic projection off.
    cam->orthographic = true;
    cam->nearClip = 15.0f;
    previz = previzRotation = true;
}

void CamFollow::SetupTimes(float position, float rotation, float zoomTime) {
    speed = position;
    rotationSpeed = rotation;
    camZoomSpeed = zoomTime;
}

// The callers pass the wider angle first, as in {65, 45}, so MinMaxFOV.x is the larger value
// despite its name.
void CamFollow::SetupLens(float nearest, float farthest, Vec2 fieldOfViewRange) {
    MinMaxFOV = fieldOfViewRange;
    cam->orthographic = false;
    cam->nearClip = nearest;
    cam->farClip = farthest;
    cam->fieldOfView = FieldOfViewAt(SpeedShare());
}

void CamFollow::SwitchFrontFlares(bool on) const {
    if (vehicleManager && vehicleManager->lightSystem) vehicleManager->lightSystem->SwitchFrontFlares(on);
}

// Also overwrites the option, so a caller that needs the old height must read it first. The drag
// and cinematic flags take precedence over CamType, and Retro has no branch: its pose stays as
// SetupRetro left it.
void CamFollow::SetCameraView(float val) {
    currentCamHeight = Options().CamHeight = val;
    if (camisdrag) {
        cam->fieldOfView = Lerp(kDragFieldOfView.x, kDragFieldOfView.y, val);
    } else if (camiscinematic) {
        // Scales the pivot sideways but not upwards: at 0.5 a child 4 m away moves out to 6 m at
        // the same height.
        const float reach = Lerp(1.0f, 2.0f, val);
        pivotTransform->SetLocalScale({reach, 1.0f, reach});
    } else if (CamType == CameraType::Reportage) {
        camTransform->SetLocalPose({});
        myTransform->SetLocalPose({Lerp(minRepPos, maxRepPos, val), Euler(kDiagonalAngles)});
    } else if (CamType == CameraType::Hood) {
        camTransform->SetLocalPose(
            {Lerp(minHoodPos, maxHoodPos, val), Lerp(Euler(minHoodRot), Euler(maxHoodRot), val)});
    } else if (CamType == CameraType::Classic) {
        // Clears the offset that the Hood view leaves on the camera's own object.
        camTransform->SetLocalPose({});
        // At the top view's 0.75 this gives about (-10.56, -9.94), and x becomes the distance
        // behind the pivot.
        zPosMinMax = Lerp(kLowClassicZ, kHighClassicZ, val);
        const Vec3 offset(Vec2(Lerp(minClassicPos, maxClassicPos, val)), zPosMinMax.x);
        myTransform->SetLocalPose({offset, Lerp(Euler(minClassicRot), Euler(maxClassicRot), val)});
    }
}

// Blends from the low Classic pose to the high Reportage one without storing the height.
void CamFollow::SetCameraView2(float val) {
    camTransform->SetLocalPose({});
    myTransform->SetLocalPose(
        {Lerp(minClassicPos, maxRepPos, val), Lerp(Euler(minClassicRot), Euler(kDiagonalAngles), val)});
}

}  // namespace kv
