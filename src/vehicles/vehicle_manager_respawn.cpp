/*
 * Brings a car back after it has been off the road too long, turned over or entered a hard zone.
 * Every cause leads to ResetToPosition, which takes control away; after one stage
 * ResetToNearestWaypoint moves the car, and after another ReturnControl hands it back. The
 * startedRespawn flag drops further requests until the car has been moved.
 */
#include <fmt/format.h>

#include "core/game_manager.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "services/analytics/analytics_manager.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_wheel_collider.h"
#include "vehicles/race_control.h"
#include "vehicles/respawn_rules.h"
#include "vehicles/vehicle_manager.h"
#include "world/all_levels.h"

namespace kv {

using namespace RespawnRules;

void VehicleManager::CountOffRoad() {
    // The grace left by the last respawn is used up first, and the count stands still meanwhile.
    if (extraoffroadtime > 0.0f) {
        extraoffroadtime -= Time::Delta();
        return;
    }
    offroadcounter += Time::Delta();
    if (offroadcounter > kOffRoadLimit) {
        ResetToPosition();
        offroadcounter = 0.0f;
        extraoffroadtime = kOffRoadGrace;
        ReportRespawn(RespawnReason::soft_zone);
    } else if (levelManager) {
        // Rounded to hundredths before printing: 1.2345 s left becomes 123 and is shown as 1.23.
        const int hundredths = RoundToInt((kOffRoadLimit - offroadcounter) * 100.0f);
        levelManager->ShowFoul(fmt::format("{}", static_cast<float>(hundredths) / 100.0f));
    }
}

void VehicleManager::ResetCar() {
    const Kivo_CarControllerV3& car = *vehicle;
    if (car.speed >= kLyingStill || car.rigid->IsKinematic() || !car.canControl || !car.IsOverturned()) return;
    resetTime += Time::Delta();
    if (resetTime > kOverturnedLimit) ResetToPosition();
}

void VehicleManager::FlipAction() {
    // The old value of the flag decides, so a car that keeps hitting things on its roof schedules
    // one reset and reports one flip.
    if (std::exchange(CarIsFlipped, true)) return;
    vehicle->canControl = false;
    After(Seconds(kFlipDelay), [this] { ResetToPosition(); });
    ReportRespawn(RespawnReason::flip);
}

void VehicleManager::RememberCheckpoint(const Object& checkpoint) {
    LastWaypointPos = checkpoint.Position();
    // The checkpoint lies along the road. The car's own heading as it crossed would bring back a car that tumbled,
    // slid or reversed through on its roof, sideways or backwards, often facing a wall.
    LastWaypointRot = checkpoint.Rotation();
}

void VehicleManager::ResetToPosition() {
    if (startedRespawn || !levelManager || !levelManager->IsRaceRunning()) return;
    Offroad = false;
    startedRespawn = true;
    vehicle->canControl = false;
    if (!isBot) levelManager->CoverRespawn();
    After(RealSeconds(kRespawnStage), [this] { ResetToNearestWaypoint(); });
}

void VehicleManager::ResetToNearestWaypoint() {
    RigidBody& body = *vehicle->rigid;
    // Motion and wheel spin are cleared before the move, or the car would carry them on from its
    // new place.
    body.SetVelocity({});
    body.SetAngularVelocity({});
    for (const auto& wheel : vehicle->allWheelColliders) wheel->wheelCollider().SetRpm(0.0f);

    // The offset is worked out in ConfigChassis from the front wheel: a radius of 0.35 and a
    // suspension distance of 0.2 lift the car by 0.55.
    const Vec3 lift = kUp * yOffsetFromGround;
    // A zero position stands for no checkpoint yet, and sends the car to where it started.
    const bool passedCheckpoint = LastWaypointPos != Vec3(0.0f);
    body.Teleport(passedCheckpoint ? Pose{LastWaypointPos + lift, LastWaypointRot} : Pose{StartPosition + lift, {}});

    // A new respawn may be asked for from here on, though control stays off for one more stage.
    CarIsFlipped = startedRespawn = false;
    airResetTime = resetTime = 0.0f;
    if (!isBot && levelManager) levelManager->UncoverRespawn(kUncoverDelay);
    After(RealSeconds(kRespawnStage), [this] { ReturnControl(); });
}

void VehicleManager::ReturnControl() {
    vehicle->canControl = true;
}

void VehicleManager::ReportRespawn(RespawnReason reason) const {
    const GameManager* hub = GameManager::Access.Get();
    if (hub == nullptr || !hub->AnalyticsManager || hub->settings.currentLevel == nullptr) return;
    hub->AnalyticsManager->OnRespawn(EnumName(hub->settings.GameMode), hub->settings.currentLevel->levelID, reason);
}

}  // namespace kv
