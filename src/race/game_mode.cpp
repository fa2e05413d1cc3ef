/*
 * Creates the rules object for a chosen mode and supplies the steps that modes share: spawning
 * cars, aiming the camera, starting the race and advancing it by a frame. SpawnPlayer has to run
 * before AimCarCamera, EnableSpeedometer and the base InitRace, because they all use PlayerCar.
 * During the race, UpdateRace advances the clock and the distance, and refreshes the HUD at a
 * lower rate than the frames. The session settings and the scene's objects are shared state,
 * reached through Session and SceneObjects.
 */
#include "race/game_mode.h"

#include "core/game_manager.h"
#include "engine/time/time.h"
#include "race/level_manager.h"
#include "race/modes/head_to_head_modes.h"
#include "race/modes/solo_modes.h"
#include "race/scene_objects.h"
#include "race/spawn_car.h"
#include "ui/race/game_canvas.h"
#include "ui/race/game_process_ui.h"
#include "ui/race/vehicle_speed.h"
#include "vehicles/physics/kivo_camera.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_scene_manager.h"
#include "vehicles/vehicle_manager.h"
#include "world/cameras/cam_follow.h"
#include "world/layers.h"

namespace kv {

namespace {

constexpr float kHudRefreshTime = 0.1f;  ///< s

}  // namespace

std::unique_ptr<GameMode> GameMode::GetCurrentGameMode(GameModes mode, kv::SceneObjects& sceneObjects) {
    switch (mode) {
        case GameModes::Time: return std::make_unique<TimeGameMode>(sceneObjects);
        case GameModes::Drag: return std::make_unique<DragGameMode>(sceneObjects);
        case GameModes::Drift: return std::make_unique<DriftGameMode>(sceneObjects);
        case GameModes::Circle: return std::make_unique<CircleGameMode>(sceneObjects);
        case GameModes::Duel: return std::make_unique<DuelGameMode>(sceneObjects);
        case GameModes::Bet: return std::make_unique<BetGameMode>(sceneObjects);
        case GameModes::Gymkhana: return std::make_unique<GymkhanaGameMode>(sceneObjects);
        case GameModes::Chase: return std::make_unique<ChaseGameMode>(sceneObjects);
        case GameModes::Free: return std::make_unique<FreeGameMode>(sceneObjects);
    }
    return nullptr;
}

GameMode::GameMode(kv::SceneObjects& sceneObjects)
    : SceneObjects(sceneObjects), raceResults(GameManager::Access->RaceInfo->GetRaceResults()) {}

void GameMode::InitRace() {
    // GameModeCamera is dereferenced here, so AimCarCamera, which sets it, must already have run.
    SceneObjects->levelManager->CameraChanged(*GameModeCamera);
    PlayerCar->ApplyVehicleControls();
}

void GameMode::StartRace() {
    ReportStart();
    for (const Ref<VehicleManager>& car : RaceCars) car->StartRace();
}

void GameMode::UpdateRace() {
    time += Time::Delta();
    // Copied after the step, so the player's time includes the current frame.
    playerTime = time;
    CountDistance();
    if (HudRefreshIsDue()) UpdateProcessUI();
}

void GameMode::UpdateProcessUI() {
    Hud().UpdateSpeedText(RoundToInt(PlayerCar->vehicle->speed));
}

VehicleManager& GameMode::SpawnVehicle(const std::shared_ptr<PlayerVehicle>& owned, int spawnIndex) {
    LevelManager& race = *SceneObjects->levelManager;
    VehicleManager& car = SpawnRaceCar(*race.allVehicles, owned, SceneObjects->GetSpawnPose(spawnIndex), &race);
    // The new car is not in RaceCars yet, so the count is of the cars before it: the player,
    // spawned into an empty list, gets -1, the first opponent 0 and the next 1.
    car.carId = static_cast<int>(RaceCars.size()) - 1;
    return car;
}

std::unique_ptr<VehicleManager> GameMode::SpawnOnlineVehicle() {
    return std::make_unique<VehicleManager>();
}

void GameMode::EnableSpeedometer() {
    const Ref<VehicleSpeed> display = SceneObjects->camFollow->vehicleSpeed;
    if (!display) return;
    display->Owner().SetParent(&PlayerCar->Owner());
    // The default pose is relative to the new parent, so the display drops the offset it had under
    // its old one.
    display->Owner().SetLocalPose({});
    PlayerCar->speedInfo = display;
    PlayerCar->SwitchWorldSpeed(false);
}

GameSessionSettings& GameMode::Session() {
    return GameManager::Access->settings;
}

GameProcessUI& GameMode::Hud() const {
    return *SceneObjects->gameCanvas->gameProcessUI;
}

void GameMode::SpawnPlayer(int spawnIndex) {
    PlayerCar = RaceCars.emplace_back(SpawnVehicle(Session().playerVehicle, spawnIndex));
    PlayerCar->Owner().tag = Tag::kPlayer;
    // The level manager gets the same car, so this has to follow the assignment of PlayerCar.
    SceneObjects->levelManager->playerVehicle = PlayerCar;
}

VehicleManager& GameMode::SpawnOpponent(int spawnIndex) {
    // The reference is to the car and not to the list's entry, so it stays good when RaceCars
    // grows.
    VehicleManager& car = *RaceCars.emplace_back(SpawnVehicle(Session().playerVehicle, spawnIndex));
    car.isBot = true;
    return car;
}

void GameMode::AimCarCamera() {
    GameModeCamera = SceneObjects->cam->Owner();
    Kivo_SceneManager::Instance().RegisterPlayer(*PlayerCar->vehicle);
    SceneObjects->cam->SetTarget(PlayerCar->Owner());
}

void GameMode::CountDistance() {
    // Speed is in km/h: at 72 km/h, which is 20 m/s, a frame of 0.02 s adds 0.4 m.
    playerDistance += PlayerCar->vehicle->speed / kKmhPerMps * Time::Delta();
}

bool GameMode::HudRefreshIsDue() {
    // A true answer starts the next interval, so a second call in the same frame gets false. The
    // interval runs from the actual refresh, not from when it was due: with frames of 0.04 s the
    // HUD is refreshed every 0.12 s.
    if (playerFinished || Time::Now() - lastTimeUpdate <= kHudRefreshTime) return false;
    lastTimeUpdate = Time::Now();
    return true;
}

}  // namespace kv
