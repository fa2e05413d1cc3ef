#include "playtest/autopilot.h"

#include "core/game_session_settings.h"
#include "engine/base/containers.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "playtest/race_start.h"
#include "race/level_manager.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_wheel_collider.h"
#include "vehicles/vehicle_manager.h"
#include "world/track_course.h"

namespace kv {
namespace {

/// Too light to brake, but it shuts the automatic throttle.
constexpr float kCoasting = -0.05f;
/// The guide path's triggers lie along the middle of the lane.
constexpr float kMostGuideRoadUse = 0.35f;
constexpr float kShiftRevs = 0.97f;  ///< Of the limit.

void Work(float steering, float pedal, bool gearUp) {
    VirtualInput::FeedAnalogue(VirtualInput::kHorizontal, steering);
    VirtualInput::FeedAnalogue(VirtualInput::kVertical, pedal);
    VirtualInput::SetButton(VirtualInput::kGearUp, gearUp);
}

void LetGo() {
    Work(0.0f, 0.0f, false);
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
    if (mode == GameModes::Drag) return Work(0.0f, 1.0f, ShiftIsDue());

    const DriverControls controls = Drive();
    const float pedal = controls.throttle > 0.0f ? controls.throttle : std::min(-controls.brake, kCoasting);
    Work(controls.steering, pedal, false);
}

bool Autopilot::TakeSeat() {
    const LevelManager* race = CurrentRace();
    if (!race || !race->game) return false;
    if (car) return true;

    car = race->playerVehicle->vehicle;
    mode = race->settings->GameMode;
    const Route& route = Scenes::Find<TrackCourse>()->route;
    progress.emplace(route, car->rigid->Position());
    stuck = {};
    if (mode == GameModes::Drift) {
        drifter.emplace(*car, route);
    } else {
        DrivingStyle used = style;
        if (mode == GameModes::Gymkhana) used.roadUse = std::min(used.roadUse, kMostGuideRoadUse);
        racer.emplace(*car, route, used);
    }
    return true;
}

DriverControls Autopilot::Drive() {
    progress->Follow(car->rigid->Position());
    stuck.Update(*car, Time::Delta());
    if (stuck.Reversing()) return BackOut();
    return mode == GameModes::Drift ? drifter->Drive(*progress, Time::Delta()) : racer->Drive(*progress, Time::Delta());
}

DriverControls Autopilot::BackOut() const {
    const Pose pose = car->rigid->PhysicsPose();
    return {.steering = -Sign(TurnBetween(pose.rotation * kForward, progress->Waypoint() - pose.position)),
            .brake = 1.0f};
}

bool Autopilot::ShiftIsDue() const {
    const int gear = car->currentGear;
    if (car->changingGear || !HasIndex(car->gears, gear + 1) || VirtualInput::ButtonHeld(VirtualInput::kGearUp))
        return false;
    const auto pull = [this](int index) {
        return car->engineTorqueCurve[index].Evaluate(car->RearLeftWheelCollider->wheelRPMToSpeed);
    };
    return pull(gear + 1) > pull(gear) || (car->engineRPM > car->maxEngineRPM * kShiftRevs && car->clutchInput < 0.5f);
}

}  // namespace kv
