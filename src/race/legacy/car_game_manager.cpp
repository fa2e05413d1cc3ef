/*
 * Runs one car's part in a race, from the start through laps and contacts to the finish. The
 * physics callbacks drive it: a trigger with the finish tag or a chase hit that uses up the health
 * ends in `ReportFinish`, which stops the car and then tells the level manager. `isRacingNow`
 * decides whether a crossing of the line counts, and a running recording watches it too. `Setup`
 * has to come before `StartRace`, because a car that is no ghost is steered through the controller
 * found there.
 */
#include "race/legacy/car_game_manager.h"

#include "core/game_manager.h"
#include "core/settings_events.h"
#include "engine/audio/audio_listener.h"
#include "engine/base/containers.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "race/legacy/circle_check_point.h"
#include "race/legacy/dont_go_through_things.h"
#include "race/level_manager.h"
#include "race/scene_objects.h"
#include "race/zones/obstacles.h"
#include "vehicles/ai/legacy/kivo_ai_waypoints_container.h"
#include "vehicles/ai/legacy/navigation.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "world/cameras/cam_follow.h"
#include "world/layers.h"

namespace kv {
namespace {

constexpr int kRaceLaps = 2;
constexpr float kLapShare = 0.75f;  ///< Of the checkpoints.

constexpr float kHarmlessHit = 7.5f;   ///< m/s.
constexpr float kHitPause = 0.1f;      ///< s.
constexpr float kTriggerPause = 1.0f;  ///< s.
constexpr float kHitPerShake = 15.0f;

constexpr float kEarHeight = 15.0f;  ///< m.

}  // namespace

void CarGameManager::OnEnable() {
    Listen(SettingsEvents::SpeedometerWasChanged, &CarGameManager::ChangeWorldSpeed);
    Listen(SettingsEvents::SoundsWasChanged, &CarGameManager::ChangeSounds);
    Listen(SettingsEvents::SmokeChanged, &CarGameManager::ChangeSmoke);
}

// This can be repeated at will: `Setup`, `ApplyTuning` and `MakeCarGhost` each call it, so none of
// them depends on another having run.
void CarGameManager::BindController() {
    carController = Owner().Get<Kivo_CarControllerV3>();
    carTransform = carController->chassis;
}

void CarGameManager::Setup(bool /*initAuto*/) {
    BindController();
    carController->canControl = false;
    gameManager = GameManager::Access;
}

void CarGameManager::SetLM(LevelManager& levelManager) {
    lm = levelManager;
}

// A ghost must leave before the controller is touched, since `MakeCarGhost` has destroyed it.
// `isRacingNow` is set before `StartRecord` begins, or the recording would start its run-out at
// once.
void CarGameManager::StartRace() {
    isRacingNow = true;
    time = kNoTime;
    if (isGhost) {
        StartRoutine(GhostPlay(Count(Inputs3)));
        return;
    }
    carController->canControl = true;
    if (isBot) {
        carController->handbrakeInput = 0.0f;
    } else if (GameMode == GameModes::Time) {
        StartRoutine(StartRecord());
    }
}

void CarGameManager::FinishRace() {
    isRacingNow = false;
    // A ghost has no controller left, hence the test.
    if (carController) carController->canControl = false;
}

void CarGameManager::ReportFinish() {
    FinishRace();
    if (lm) lm->CarIsFinished(carID);
}

// Laps

void CarGameManager::OnTriggerEnter(Collider& other) {
    if (!isRacingNow || other.Owner().tag != FinishString || GameMode == GameModes::Free) return;
    // Outside a circuit race the first crossing ends it; `CountLap` is called only for `Circle`.
    if (GameMode != GameModes::Circle || CountLap()) ReportFinish();
}

// The player's count goes -1, 0, 1, 2, so the third valid crossing finishes the race. A crossing
// with too few checkpoints leaves `laps` as it was. A bot's crossings count without that test.
bool CarGameManager::CountLap() {
    if (isBot) {
        ++laps;
    } else if (doPlayerEndedLap()) {
        newLap(laps == -1);
    }
    return laps == kRaceLaps;
}

bool CarGameManager::doPlayerEndedLap() const {
    if (laps == -1) return true;
    const auto passed = std::count_if(CheckPoints.begin(), CheckPoints.end(),
                                      [](const Ref<CircleCheckPoint>& point) { return point->passed; });
    // The comparison is strict: of 8 checkpoints 0.75 makes 6, so 6 are not enough and 7 are.
    return static_cast<float>(passed) > kLapShare * static_cast<float>(CheckPoints.size());
}

void CarGameManager::newLap(bool first) {
    // The checkpoints are made at the first crossing only, one for each sphere under the first
    // waypoint's owner. Doing it every lap would add further components to the same spheres.
    if (first && lm && !lm->sceneObjects->waypoints.empty()) {
        CheckPoints.clear();
        for (SphereCollider* sphere : lm->sceneObjects->waypoints[0]->Owner().FindAllInChildren<SphereCollider>()) {
            CheckPoints.emplace_back(sphere->Owner().Add<CircleCheckPoint>());
        }
    }
    // Each lap has to earn its checkpoints afresh.
    for (const auto& point : CheckPoints) point->passed = false;
    ++laps;
}

// A refused call leaves the stamp alone, so it does not lengthen the pause: after a success at
// 10.0 s, a call at 10.6 s fails and one at 11.1 s succeeds.
bool CarGameManager::checkLastTimeTriggerInteraction() {
    if (Time::Now() - lastTimeColliderTrigger <= kTriggerPause) return false;
    lastTimeColliderTrigger = Time::Now();
    return true;
}

// Contacts

void CarGameManager::OnCollisionEnter(const Collision& collision) {
    const int layer = collision.other.Owner().layer;
    if (const float foul = Layer::FoulOf(layer); foul > 0.0f) AccuracyDamage(foul);
    if (GameMode == GameModes::Chase && !isBot && layer == Layer::kChaseHit) {
        TakeHit(glm::length(collision.relativeVelocity));
    }
}

void CarGameManager::AccuracyDamage(float count) {
    if (GameMode == GameModes::Gymkhana && lm) lm->GymkhanaFoul(count);
}

// The pause keeps the several contacts of one crash from being charged separately. A hit at 20 m/s
// takes health from 100 to 80, while one at exactly 7.5 m/s costs nothing.
void CarGameManager::TakeHit(float speed) {
    if (speed <= kHarmlessHit || Time::Now() - lastCarSmash <= kHitPause) return;
    lastCarSmash = Time::Now();
    VehicleHealth -= speed;
    if (VehicleHealth <= 0.0f) ReportFinish();
}

// The scene around the car

CamFollow* CarGameManager::FollowCamera() const {
    // The result can be null, so callers test it.
    return lm ? lm->sceneObjects->camFollow.Get() : Scenes::Find<CamFollow>();
}

void CarGameManager::Shake(float magnitude) {
    if (isBot || (Owner().tag != Tag::kPlayer && Owner().tag != Tag::kBetPlayer)) return;
    // Both shakes get the same strength; a magnitude of 30 gives 2.
    if (CamFollow* camera = FollowCamera()) camera->hitShake = camera->slomoHitShake = magnitude / kHitPerShake;
}

void CarGameManager::UseObstacleCollider() {
    // The search goes from the most specific source to the widest: the marked part of the chassis,
    // a mesh collider under the chassis, then one anywhere in the car. If all fail, no proxy is
    // made.
    const Component* source = carTransform->FindInChildren<Colliders>();
    if (source == nullptr) source = carTransform->FindInChildren<MeshCollider>();
    if (source == nullptr) source = Owner().FindInChildren<MeshCollider>();
    if (source != nullptr) ObstaclesCollider = DontGoThroughThings::Create(*this, source->Owner()).Owner();
}

void CarGameManager::AddNavMeshObstacle() {
    auto& obstacle = Owner().Add<NavMeshObstacle>();
    obstacle.size = {0.25f, 2.0f, 2.0f};
    obstacle.carving = true;
    obstacle.carveOnlyStationary = false;
}

void CarGameManager::AddAudioListener() {
    if (const CamFollow* rig = FollowCamera()) {
        // The camera's listener is silenced first, so that it and the car's new one do not both
        // listen.
        if (auto* ears = rig->cam->Owner().Find<AudioListener>()) ears->SetEnabled(false);
    }
    Owner().AddChild("AudioListener", kUp * kEarHeight).Add<AudioListener>();
}

}  // namespace kv
