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
constexpr float kMissedTriggerGap = 8.0f;  ///< m.
constexpr float kRunUpLength = 35.0f;      ///< m.
constexpr float kNearRunUp = 8.0f;         ///< More than the turning radius, or the car would circle it (m).
constexpr float kFetchSpeed = 30.0f;       ///< km/h.
constexpr float kFetchSteering = 2.0f;     ///< Steering input per radian.

/// Beyond it the stability control takes the brakes away from the pedal.
constexpr float kMostAssistedCornering = 0.55f;

void Work(float steering, float pedal, bool handbrake, bool gearUp) {
    VirtualInput::FeedAnalogue(VirtualInput::kHorizontal, steering);
    VirtualInput::FeedAnalogue(VirtualInput::kVertical, pedal);
    VirtualInput::SetButton(VirtualInput::kJump, handbrake);
    VirtualInput::SetButton(VirtualInput::kGearUp, gearUp);
}

DrivingStyle Adapted(DrivingStyle style, const Kivo_CarControllerV3& car, GameModes mode) {
    if (car.ESP) style.cornering = std::min(style.cornering, kMostAssistedCornering);
    if (mode != GameModes::Gymkhana) return style;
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
    if (!race) race = CurrentRace();
    if (!race || !race->playerVehicle || !race->playerVehicle->vehicle) return false;
    // The seat is taken while the race waits to start, since working out the road takes as long as a frame may.
    if (car) return race->game;

    car = race->playerVehicle->vehicle;
    mode = race->settings->GameMode;
    const Route& route = Scenes::Find<TrackCourse>()->route;
    progress.emplace(route, car->rigid->Position());
    guide = mode == GameModes::Gymkhana ? race->sceneObjects->gymkhanaSpline : nullptr;
    runUp.reset();
    stuck = {};
    if (mode == GameModes::Drift) {
        drifter.emplace(*car, route);
    } else {
        racer.emplace(*car, route, Adapted(style, *car, mode));
    }
    return race->game;
}

DriverControls Autopilot::Drive() {
    progress->Follow(car->rigid->Position());
    stuck.Update(*car, Time::Delta());
    if (guide) WatchGuide();
    if (stuck.Reversing()) return {.steering = -Sign(TurnTo(runUp.value_or(progress->Waypoint()))), .brake = 1.0f};
    if (runUp) {
        return {.steering = Clamp(TurnTo(*runUp) * kFetchSteering, -1.0f, 1.0f),
                .throttle = Clamp01(kFetchSpeed - car->speed),
                .brake = Clamp01(car->speed - kFetchSpeed)};
    }
    return mode == GameModes::Drift ? drifter->Drive(*progress, Time::Delta()) : racer->Drive(*progress, Time::Delta());
}

void Autopilot::WatchGuide() {
    const Route& road = progress->Road();
    if (runUp && glm::distance(*runUp, car->rigid->Position()) < kNearRunUp) {
        progress.emplace(road, *runUp);
        runUp.reset();
    }
    if (runUp || !HasIndex(guide->points, guide->NextPoint)) return;
    const Vec3 next = guide->points[guide->NextPoint]->Owner().Position();
    const float due = road.LocateNear(next, progress->Distance());
    if (progress->Distance() > due + kMissedTriggerGap) runUp = road.At(due - kRunUpLength).position;
}

float Autopilot::TurnTo(Vec3 target) const {
    return TurnBetween(car->rigid->Rotation() * kForward, target - car->rigid->Position());
}

/// In the middle of the gauge's green band. Each change takes a press of its own.
bool Autopilot::ShiftIsDue() const {
    if (car->changingGear || VirtualInput::ButtonHeld(VirtualInput::kGearUp)) return false;
    return car->speed >= static_cast<float>(car->gears.at(car->currentGear).targetSpeedForNextGear);
}

}  // namespace kv
