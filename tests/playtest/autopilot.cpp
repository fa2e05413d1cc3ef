#include "playtest/autopilot.h"

#include "core/game_session_settings.h"
#include "engine/base/containers.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "playtest/race_start.h"
#include "race/level_manager.h"
#include "race/scene_objects.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_wheel_collider.h"
#include "vehicles/vehicle_manager.h"
#include "world/guide/trajectory_spline.h"
#include "world/track_course.h"

namespace kv {
namespace {

/// Too light to brake, but it shuts the automatic throttle.
constexpr float kCoasting = -0.05f;
/// A cone course leaves little room: its triggers lie along the middle of the lane, and its cones on the edges.
constexpr float kMostGuideRoadUse = 0.35f;
constexpr float kMostGuideCornering = 0.8f;
constexpr float kMissedTriggerGap = 15.0f;  ///< m.
constexpr float kFetchSpeed = 25.0f;        ///< km/h.
constexpr float kFetchSteering = 2.0f;      ///< Steering input per radian.

constexpr float kSlippingClutch = 0.5f;
constexpr float kShiftRevs = 0.97f;  ///< Of the limit.

void Work(float steering, float pedal, bool handbrake, bool gearUp) {
    VirtualInput::FeedAnalogue(VirtualInput::kHorizontal, steering);
    VirtualInput::FeedAnalogue(VirtualInput::kVertical, pedal);
    VirtualInput::SetButton(VirtualInput::kJump, handbrake);
    VirtualInput::SetButton(VirtualInput::kGearUp, gearUp);
}

DrivingStyle ForCones(DrivingStyle style) {
    style.roadUse = std::min(style.roadUse, kMostGuideRoadUse);
    style.cornering = std::min(style.cornering, kMostGuideCornering);
    return style;
}

void LetGo() {
    Work(0.0f, 0.0f, false, false);
}

}  // namespace

void Autopilot::SwitchOn(const DrivingStyle& style) {
    SwitchOff();
    Object& object = Object::Create("Autopilot");
    object.KeepAcrossScenes();
    current = object.Add<Autopilot>();
    current->style = style;
}

void Autopilot::SwitchOff() {
    if (!current) return;
    current->SetEnabled(false);
    std::exchange(current, nullptr)->Owner().Destroy();
}

void Autopilot::OnDisable() {
    LetGo();
}

void Autopilot::OnFrame() {
    if (!TakeSeat()) return LetGo();
    if (mode == GameModes::Drag) return Work(0.0f, 1.0f, false, ShiftIsDue());

    const DriverControls controls = Drive();
    const float pedal = controls.throttle > 0.0f ? controls.throttle : std::min(-controls.brake, kCoasting);
    Work(controls.steering, pedal, controls.handbrake > 0.0f, false);
}

bool Autopilot::TakeSeat() {
    const LevelManager* race = CurrentRace();
    if (!race || !race->game) return false;
    if (car) return true;

    car = race->playerVehicle->vehicle;
    mode = race->settings->GameMode;
    const Route& route = Scenes::Find<TrackCourse>()->route;
    progress.emplace(route, car->rigid->Position());
    guide = mode == GameModes::Gymkhana ? race->sceneObjects->gymkhanaSpline : nullptr;
    missedTrigger = kNone;
    stuck = {};
    if (mode == GameModes::Drift) {
        drifter.emplace(*car, route);
    } else {
        racer.emplace(*car, route, guide ? ForCones(style) : style);
    }
    return true;
}

DriverControls Autopilot::Drive() {
    progress->Follow(car->rigid->Position());
    stuck.Update(*car, Time::Delta());
    const std::optional<Vec3> missed = MissedTrigger();
    if (stuck.Reversing()) return {.steering = -Sign(TurnTo(missed.value_or(progress->Waypoint()))), .brake = 1.0f};
    if (missed) {
        return {.steering = Clamp(TurnTo(*missed) * kFetchSteering, -1.0f, 1.0f),
                .throttle = Clamp01(kFetchSpeed - car->speed),
                .brake = Clamp01(car->speed - kFetchSpeed)};
    }
    return mode == GameModes::Drift ? drifter->Drive(*progress, Time::Delta()) : racer->Drive(*progress, Time::Delta());
}

std::optional<Vec3> Autopilot::MissedTrigger() {
    if (!guide || !HasIndex(guide->points, guide->NextPoint)) return std::nullopt;
    const Vec3 next = guide->points[guide->NextPoint]->Owner().Position();
    if (glm::distance(next, car->rigid->Position()) > kMissedTriggerGap) missedTrigger = guide->NextPoint;
    if (missedTrigger != guide->NextPoint) return std::nullopt;
    *progress = RouteProgress(progress->Road(), next);  // The race goes on from there.
    return next;
}

float Autopilot::TurnTo(Vec3 target) const {
    return TurnBetween(car->rigid->Rotation() * kForward, target - car->rigid->Position());
}

bool Autopilot::ShiftIsDue() const {
    const int gear = car->currentGear;
    if (car->changingGear || !HasIndex(car->gears, gear + 1) || VirtualInput::ButtonHeld(VirtualInput::kGearUp))
        return false;
    const auto pull = [this](int index) {
        return car->engineTorqueCurve[index].Evaluate(car->RearLeftWheelCollider->wheelRPMToSpeed);
    };
    return pull(gear + 1) > pull(gear) ||
           (car->engineRPM > car->maxEngineRPM * kShiftRevs && car->clutchInput < kSlippingClutch);
}

}  // namespace kv
