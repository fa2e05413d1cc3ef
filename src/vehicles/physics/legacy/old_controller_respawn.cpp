/*
 * Decides when the car must be put back, and does it in timed stages. Hard zones and the counters
 * for off-road, stranded and overturned cars all end in `ResetToPosition`, which takes control
 * away and blocks further requests. After one stage `ResetToNearestWaypoint` moves the car to the
 * last checkpoint, and after another control returns. Without a running race no request is
 * accepted.
 */
#include "vehicles/physics/legacy/kivo_car_controller_v3_old.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "race/legacy/car_game_manager.h"
#include "race/level_manager.h"
#include "race/scene_objects.h"
#include "vehicles/physics/kivo_wheel_collider.h"
#include "world/cameras/cam_follow.h"
#include "world/layers.h"

namespace kv {
namespace {

using namespace RespawnRules;

constexpr float kFoulRefresh = 0.05f;  ///< s.
constexpr float kFlipTimeScale = 0.15f;
constexpr float kSlomoSmoothing = 0.4f;  ///< Real seconds.
constexpr int kWheelsToDrive = 4;

}  // namespace

LevelManager* Kivo_CarControllerV3_old::Race() const {
    return cgm ? cgm->lm.Get() : nullptr;
}

LevelManager* Kivo_CarControllerV3_old::PlayersRace() const {
    return cgm && !cgm->isBot ? Race() : nullptr;
}

Routine Kivo_CarControllerV3_old::Timer(float delay, bool realTime, Action action) {
    const Wait wait = realTime ? RealSeconds(delay) : Seconds(delay);
    co_await wait;
    action();
}

// Zones

void Kivo_CarControllerV3_old::OnTriggerEnter(Collider& other) {
    // A car without control neither records checkpoints nor asks for another respawn.
    if (!canControl) return;
    const Object& zone = other.Owner();
    if (zone.layer == Layer::kCheckpoint) {
        LastWaypointPos = zone.Position();
        LastWaypointRot = zone.Rotation();
    }
    if (zone.layer == Layer::kHardZone) ResetToPosition();
}

void Kivo_CarControllerV3_old::OnTriggerStay(Collider& other) {
    // Set on every stay, not just on entry, so leaving one of two overlapping zones clears it only
    // until the next stay.
    if (other.Owner().layer == Layer::kOffRoadZone) Offroad = true;
}

void Kivo_CarControllerV3_old::OnTriggerExit(Collider& other) {
    if (other.Owner().layer == Layer::kOffRoadZone) Offroad = false;
}

// What calls for a respawn

void Kivo_CarControllerV3_old::CountOffRoad() {
    // The grace runs out before the foul count starts.
    if (extraoffroadtime > 0.0f) {
        extraoffroadtime -= Time::Delta();
        return;
    }
    offroadcounter += Time::Delta();
    if (offroadcounter > kOffRoadLimit) {
        // Both counters start afresh before the request, so the next foul gets its full time.
        offroadcounter = 0.0f;
        extraoffroadtime = kOffRoadGrace;
        return ResetToPosition();
    }
    RaceControl* race = PlayersRace();
    // Computers' cars are counted too, but only the player sees the countdown, refreshed at most
    // every 0.05 s.
    if (race == nullptr || Time::Now() - lastTimeFoulUpdate < kFoulRefresh) return;
    lastTimeFoulUpdate = Time::Now();
    // Rounds to two decimals: 3.14159 s left becomes 314 and shows as 3.14.
    const int hundredths = RoundToInt((kOffRoadLimit - offroadcounter) * 100.0f);
    race->ShowFoul(fmt::format("{}", static_cast<float>(hundredths) / 100.0f));
}

void Kivo_CarControllerV3_old::ForgetOffRoad() {
    // Short returns to the track do not wipe the count: only 2 s on end outside the zone do, and
    // each touch of it starts them again.
    airtimeatoffroad = Offroad ? kOffRoadMemory : std::max(airtimeatoffroad - Time::kPhysicsStep, 0.0f);
    if (airtimeatoffroad > 0.0f) return;
    offroadcounter = 0.0f;
    extraoffroadtime = kOffRoadGrace;
}

void Kivo_CarControllerV3_old::CountStranded() {
    // Has to last without a break: a moment with all four wheels down, or at speed, sets it back
    // to 0.
    airResetTime = groundedWheelsCount < kWheelsToDrive && speed < kLyingStill ? airResetTime + Time::Delta() : 0.0f;
    if (airResetTime > kOverturnedLimit) ResetToPosition();
}

void Kivo_CarControllerV3_old::ResetCar() {
    if (!canControl || speed >= kLyingStill || !IsOverturned()) return;
    resetTime += Time::Delta();
    if (resetTime > kOverturnedLimit) ResetToPosition();
}

void Kivo_CarControllerV3_old::FlipAction() {
    // Tests and sets the flag together, so repeated calls start one timer; the respawn clears it.
    if (std::exchange(CarIsFlipped, true)) return;
    canControl = false;
    LevelManager* race = PlayersRace();
    // Remembered for the timer, so that slow motion is ended only if it was begun here.
    const bool slowed = race != nullptr && race->game;
    if (slowed) race->EnterSlomo(kFlipTimeScale, kSlomoSmoothing, /*useFade=*/true);
    StartRoutine(Timer(kFlipDelay, /*realTime=*/false, [this, slowed] {
        if (slowed && Race()) Race()->ExitSlomo(1.0f, kSlomoSmoothing);
        ResetToPosition();
    }));
}

// The respawn

void Kivo_CarControllerV3_old::ResetToPosition() {
    if (startedRespawn || Race() == nullptr || !Race()->game) return;
    Offroad = false;
    startedRespawn = true;
    canControl = false;
    if (RaceControl* race = PlayersRace()) race->CoverRespawn();
    // Real time, so slow motion cannot stretch the stage.
    StartRoutine(Timer(kRespawnStage, /*realTime=*/true, [this] { ResetToNearestWaypoint(); }));
}

void Kivo_CarControllerV3_old::ResetToNearestWaypoint() {
    // Without this the car would carry its old motion, and its wheels their spin, to the new
    // place.
    rigid->SetVelocity({});
    rigid->SetAngularVelocity({});
    for (const auto& wheel : allWheelColliders) wheel->wheelCollider().SetRpm(0.0f);

    const Vec3 lift = kUp * yOffsetFromGround;
    // A zero position stands for no checkpoint yet; the car then goes to its start, with no
    // rotation.
    const bool passedCheckpoint = LastWaypointPos != Vec3(0.0f);
    rigid->Teleport(passedCheckpoint ? Pose{LastWaypointPos + lift, LastWaypointRot} : Pose{StartPosition + lift, {}});
    CarIsFlipped = startedRespawn = false;
    resetTime = airResetTime = 0.0f;

    // Only the player's car has a camera to snap behind it and a cover to lift.
    if (LevelManager* race = PlayersRace()) {
        CamFollow& camera = *race->sceneObjects->camFollow;
        if (camera.car) {
            camera.ChangeView(static_cast<CamFollow::CameraType>(gameManager->GameSettings.CamType), false);
            camera.ChangeCamRotationHard();
        }
        static_cast<RaceControl*>(race)->UncoverRespawn(kUncoverDelay);
    }
    StartRoutine(Timer(kRespawnStage, /*realTime=*/true, [this] { ReturnControl(); }));
}

}  // namespace kv
