#include "engine/base/containers.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "garage/garage_camera.h"
#include "garage/garage_new.h"
#include "vehicles/styling/styling_parts.h"
#include "vehicles/vehicle_manager.h"

namespace kv {
namespace {

constexpr float kDefaultDistance = -6.0f;
constexpr float kFreeDistance = -7.5f;
constexpr float kWideZoom = 0.9f;

// Values of `centerOffset`
constexpr float kSelectOffset = 0.6f;
constexpr float kTuningOffset = 2.0f;
constexpr float kFocusedOffset = 0.35f;
constexpr float kUnfocusedOffset = 0.75f;

}  // namespace

void GarageCamera::SetCameraMode(CameraModes mode) {
    inCinematicMode = mode == CameraModes::Cinematic;
    cameraTargetTransform = inCinematicMode ? cinematicCamera->Owner() : Owner();
    if (inCinematicMode) return;

    resetView();
    if (mode == CameraModes::Select) centerOffset = kSelectOffset;
}

float GarageCamera::xAngle() const {
    constexpr int kTurn = 360;
    return static_cast<float>(static_cast<int>(dif.x) / kTurn * kTurn - (dif.x < 0.0f ? kTurn : 0));
}

void GarageCamera::Turn(float yaw, float pitch) {
    dif.x = xAngle() + yaw;
    dif.y = pitch;
    LastPlayerInputTime = Time::Now();
}

void GarageCamera::Look(const Preset& preset, FocusedOn centre) {
    Turn(preset.yaw, preset.pitch);
    toFOV = GetCamFOV() * preset.zoom;
    camPositionTarget = CentreOf(centre);
}

Object& GarageCamera::CentreOf(FocusedOn part) {
    if (part == FocusedOn::Body) return *CenterPosition;
    if (part == FocusedOn::Wheels) return *WheelsPosition;

    const VehicleManager& car = *g->currentVehicle;
    const auto placed = [](Object& marker, const StylingDetailBase& group) -> Object& {
        const Vec3 centre = marker.Parent()->PointToLocal(group.GetCenterPosition());
        marker.SetLocalPosition({marker.LocalPosition().x, centre.y, centre.z});
        return marker;
    };
    if (part == FocusedOn::Roof) return placed(*RoofPos, *car.Roofs);
    return part == FocusedOn::Hood ? placed(*HoodPos, *car.Hoods) : placed(*SpoilerPos, *car.Spoilers);
}

float GarageCamera::PanelOffset(float besidePanel) const {
    if (!isMaterialManagerOpened) return 0.0f;
    return TuningMode ? kTuningOffset : besidePanel;
}

void GarageCamera::resetView() {
    Look({startView.x, startView.y}, FocusedOn::Body);
    Focused = false;
    toCameraRotationZ = 0.0f;
    CamDist = kDefaultDistance;
    centerOffset = 0.0f;
}

void GarageCamera::ViewAt(int id) {
    struct PartView {
        Preset preset;
        float distance;
    };
    const PartView views[] = {{{startView.x, startView.y}, -5.5f},
                              {{150.0f, 20.0f}, -3.0f},
                              {{145.0f, 20.0f}, -3.0f},
                              {{150.0f, 15.0f}, -3.0f},
                              {{130.0f, 10.0f}, -4.0f}};
    if (HasIndex(views, id)) {
        Look(views[id].preset, static_cast<FocusedOn>(id));
        CamDist = views[id].distance;
    }
    if (id == 0) toCameraRotationZ = 0.0f;
    Focused = id != 0;
    toFOV = GetCamFOV();
    ToggleCameraOffset(isMaterialManagerOpened);
}

void GarageCamera::ToggleCameraOffset(bool isOn) {
    isMaterialManagerOpened = isOn;
    centerOffset = PanelOffset(Focused ? kFocusedOffset : kUnfocusedOffset);
}

void GarageCamera::SetGarageCamView(float val) {
    ViewValue = val;
    CamDist = GetCamDist();
    toFOV = Lerp(MinMaxFov.x, MinMaxFov.y, val);
}

// The older garage's views

void GarageCamera::WatchAt(FocusedOn part, bool setFixed) {
    if (!setFixed) return;
    if (focus == part && !Focused) return FreeWatch();

    constexpr Preset kViews[] = {{150.0f, 15.0f, kWideZoom},
                                 {160.0f, 16.0f, 0.5f},
                                 {150.0f, 20.0f, 0.5f},
                                 {150.0f, 15.0f, 0.5f},
                                 {130.0f, 10.0f, 0.75f}};
    Look(kViews[static_cast<int>(part)], part);
    focus = part;
    Focused = false;
    centerOffset = PanelOffset(kUnfocusedOffset);
}

void GarageCamera::FreeWatch() {
    Look({150.0f, 15.0f, kWideZoom}, FocusedOn::Body);
    CamDist = kFreeDistance;
    toCameraRotationZ = 0.0f;
    centerOffset = PanelOffset(kFocusedOffset);
    Focused = true;
}

void GarageCamera::WatchCarAround(bool enter) {
    ViewMode = enter;
    if (enter) return Look({155.0f, 13.0f, kWideZoom}, FocusedOn::Body);
    resetView();
    Prefs::SetFloat("GarageCamView", ViewValue);
}

void GarageCamera::TuningView(bool on) {
    TuningMode = isMaterialManagerOpened = on;
    if (!on) return resetView();
    Turn(155.0f, 13.0f);
    camPositionTarget = CenterPosition;
    centerOffset = kTuningOffset;
}

void GarageCamera::ChangeStylingMode(bool toggle) {
    StylingMode = toggle;
    if (!toggle) resetView();
}

void GarageCamera::WatchAtBodyPainting(bool on) {
    if (on) Look({145.0f, 13.0f, kWideZoom}, FocusedOn::Body);
}

void GarageCamera::WatchAtWheelsPainting(bool on) {
    if (on) Look({130.0f, 10.0f, 0.75f}, FocusedOn::Wheels);
}

void GarageCamera::ToggleCameraOffset(bool isOn, bool /*focused*/) {
    isMaterialManagerOpened = isOn;
    const bool wholeCar = Focused || focus == FocusedOn::Body || focus == FocusedOn::Wheels;
    centerOffset = PanelOffset(wholeCar ? 0.9f : 0.25f);
}

}  // namespace kv
