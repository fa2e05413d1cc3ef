/*
 * Sets up a track's race from the session settings, hands it to one game mode and runs the scene's
 * slow motion. OnStart picks the track preset, builds the mode and then adjusts the scene to it.
 * The countdown's event later calls StartRace, which sets `game`, and from then on OnFrame updates
 * the mode. What the cars report, such as a finish or an obstacle hit, is passed on to the mode or
 * the HUD. `settings` and CurrentGameMode stay null until OnStart has found a GameManager, and
 * methods such as StartRace rely on them.
 */
#include "race/level_manager.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/my_math.h"
#include "engine/audio/audio_listener.h"
#include "engine/base/containers.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/flare.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/panel_tween.h"
#include "race/legacy/car_game_manager.h"
#include "race/legacy/police_spawner.h"
#include "race/modes/solo_modes.h"
#include "race/replay/gif_zone.h"
#include "race/scene_objects.h"
#include "race/spawn_car.h"
#include "race/start_counter.h"
#include "services/audio/audio_manager.h"
#include "ui/race/game_canvas.h"
#include "ui/race/game_process_ui.h"
#include "vehicles/all_vehicles.h"
#include "vehicles/input/custom_controller.h"
#include "vehicles/input/player_controls.h"
#include "world/cameras/cam_follow.h"
#include "world/layers.h"
#include "world/presets/track_manager.h"
#include "world/presets/track_preset_manager.h"
#include "world/sky/sun.h"

namespace kv {

namespace {

constexpr float kSlomoSnap = 0.1f;  ///< Leaving slow motion ends this near to its target.
constexpr int kTopView = 2;

}  // namespace

LevelManager::LevelManager() = default;
LevelManager::~LevelManager() = default;

void LevelManager::OnEnable() {
    Listen(StartCounter::GameCanStart, &LevelManager::StartRace);
}

void LevelManager::OnStart() {
    gameManager = GameManager::Access;
    Time::SetScale(1.0f);
    AudioListener::SetPaused(false);
    if (!sceneObjects) sceneObjects = Scenes::Find<SceneObjects>();
    if (!gameManager) return;

    sceneObjects->gameCanvas->levelManager = this;
    // Counted in real seconds, so a change of the time scale does not move the moment when the
    // canvas comes up.
    After(RealSeconds(kCanvasDelay), [this] { sceneObjects->gameCanvas->Init(); });
    Log::Info("Settings initialized & checked");
    // Must be set before the three setup steps below, which all read the session through it.
    settings = &gameManager->settings;

    ChooseTrackPreset();
    gameManager->audioManager->PlayRaceTrack();
    Physics::SetLayersCollide(Layer::kCar, Layer::kCar, true);
    Physics::SetLayersCollide(Layer::kCar, Layer::kBarrier, true);
    CreateMode();
    ApplyModeSetup();
    currentCameraTransform = sceneObjects->camFollow->camTransform;
}

void LevelManager::ChooseTrackPreset() {
    // A scene name such as "track.night" splits into two parts, and the second names the preset. A
    // name without a dot gives one part and leaves the preset alone.
    const std::vector<std::string_view> names = Split(settings->SceneNameToLoad, '.');
    if (!sceneObjects->trackManager || names.size() < 2) return;
    TrackPresetManager& presets = *sceneObjects->trackManager->presetManager;
    presets.ChoosePreset(presets.IndexOf(names[1]));
}

void LevelManager::CreateMode() {
    const bool isDrag = settings->GameMode == GameModes::Drag;
    // DragGameMode::InitRace already uses the follow camera, so Drag has to wake it first. The
    // other modes get their camera from SetupCamera, after InitRace has spawned the player's car.
    if (isDrag) sceneObjects->camFollow->AwakeMe(*this);
    CurrentGameMode = GameMode::GetCurrentGameMode(settings->GameMode, *sceneObjects);
    CurrentGameMode->InitRace();
    CurrentGameMode->OnRaceFinished.Subscribe(sceneObjects->gameCanvas.Get(), &GameCanvas::RaceIsFinished);
    if (!isDrag) sceneObjects->SetupCamera();
}

void LevelManager::ApplyModeSetup() {
    const GameModes mode = settings->GameMode;
    if (mode == GameModes::Duel && settings->isChampionshipMode() && settings->Boss) {
        // LoadBoss gives null when the hub has no boss car, and the duel then goes on without one.
        if (CarGameManager* boss = LoadBoss(1 - Random::Range(0, 2))) boss->MakeCarBoss(settings->Difficult);
    }
    if (mode == GameModes::Chase && !sceneObjects->policeSpawner) {
        sceneObjects->policeSpawner = Scenes::Find<PoliceSpawner>();
    }
    if (mode == GameModes::Free) {
        for (const Ref<GifZone>& zone : sceneObjects->gifZones) zone->Owner().SetActive(false);
    }
    // Has to come before the check below: the default control type is 1, and only the -1 set here
    // makes Drag and Bet hide the touch layout.
    if (mode == GameModes::Drag || mode == GameModes::Bet) ChoosenControlType = -1;
    if (ChoosenControlType < 0) sceneObjects->gameCanvas->playerControls->customController->Owner().SetActive(false);
}

void LevelManager::OnFrame() {
    if (game) CurrentGameMode->UpdateRace();
}

void LevelManager::StartRace() {
    FinishCarPosition = -1;
    game = true;
    CurrentGameMode->StartRace();
}

void LevelManager::CarIsFinished(int carId) {
    // Drift ends by its own timer, so crossing the finish line does not end it.
    if (settings->GameMode != GameModes::Drift) CurrentGameMode->FinishRace(carId);
}

void LevelManager::GymkhanaFoul(float count) {
    // The pause is inclusive: after a foul at 10 s, another at 12 s is still dropped, and one just
    // later counts. `LastFoul` and `time` are the manager's own fields, so the points that
    // GymkhanaGameMode keeps do not change here.
    if (settings->GameMode != GameModes::Gymkhana || Time::Now() - LastFoul <= GymkhanaGameMode::kFoulPause) return;
    LastFoul = Time::Now();
    time -= count;
    ShowFoul(fmt::format("-{}", RoundToInt(count)));
}

void LevelManager::EnterSlomo(float timeScale, float smoothTime, bool useFade) {
    // The target and speed are stored before the check of `inSlomo`, so a call during slow motion
    // steers the routine that is already running. It neither starts a second one, which would move
    // the scale twice a frame, nor opens the fade again.
    targetTimeScale = timeScale;
    slomoSpeed = smoothTime;
    enteredSlomo = true;
    if (inSlomo) return;
    if (useFade) sceneObjects->gameCanvas->SloMoFade->Open();
    StartRoutine(MoveTimeScale());
}

void LevelManager::ExitSlomo(float timeScale, float smoothTime) {
    if (gameManager->Pause) return;
    // Only states the wish to leave. The routine started by EnterSlomo sees the cleared flag and
    // the new target, and brings the scale back itself.
    enteredSlomo = false;
    targetTimeScale = timeScale;
    slomoSpeed = smoothTime;
    sceneObjects->gameCanvas->SloMoFade->Close();
}

Routine LevelManager::MoveTimeScale() {
    inSlomo = true;
    // While slow motion is wanted the loop keeps running, even with the scale at its target, so
    // that it can follow a new one. On the way out it ends near the target: going back to 1.0, it
    // stops once the scale has come up to about 0.9.
    while (enteredSlomo || std::abs(Time::Scale() - targetTimeScale) > kSlomoSnap) {
        // Smoothed over real time, because game time slows with the very scale that is being
        // changed. `refsmSpeed` carries the speed of the change from frame to frame.
        Time::SetScale(SmoothDamp(Time::Scale(), targetTimeScale, refsmSpeed, slomoSpeed, Time::RealDelta()));
        co_await NextFrame();
    }
    // Closes the gap that the snap distance leaves, so the race does not go on at 0.9 of its
    // speed. Clearing `inSlomo` afterwards lets the next EnterSlomo start a new routine.
    Time::SetScale(targetTimeScale);
    inSlomo = false;
}

void LevelManager::SetCurrentCameraTransform(Object& camera) {
    // Stored before the event is raised, so a listener that reads the field finds the new camera.
    currentCameraTransform = camera;
    CameraChanged(camera);
}

void LevelManager::SetupFlares(int cameraMode) {
    sceneObjects->sun->sunFlare->SetEnabled(cameraMode != kTopView);
}

Object* LevelManager::RaceCamera() const {
    return CurrentGameMode ? CurrentGameMode->GameModeCamera.Get() : nullptr;
}

void LevelManager::ObstacleHit(float damage) {
    // The cast gives null for every other mode, and also while there is no mode yet. The mode's
    // own GymkhanaFoul then takes the points and applies its pause between fouls.
    auto* gymkhana = dynamic_cast<GymkhanaGameMode*>(CurrentGameMode.get());
    if (gymkhana && game) gymkhana->GymkhanaFoul(damage);
}

void LevelManager::ShowDrift(int points, float multiplier) {
    sceneObjects->gameCanvas->gameProcessUI->ShowDriftNotification(points, multiplier);
}

void LevelManager::ShowFoul(const std::string& secondsLeft) {
    sceneObjects->gameCanvas->gameProcessUI->ShowFoulNotification(secondsLeft);
}

void LevelManager::CoverRespawn() {
    sceneObjects->gameCanvas->RespawnFade->Open();
    sceneObjects->gameCanvas->gameProcessUI->EndFoulNotification();
}

void LevelManager::UncoverRespawn(float delay) {
    After(RealSeconds(delay), [this] { sceneObjects->gameCanvas->RespawnFade->Close(); });
}

void LevelManager::SetBetMoneyCount(int count) {
    // The bet is paid for at once; if the purchase fails, it is recorded as 0.
    PlayerBetSize = gameManager->Player.BuyItem(count) ? count : 0;
}

void LevelManager::SetDifficult(int difficult) {
    settings->Difficult = difficult;
}

int LevelManager::GetCarId(OldVehicleName model) const {
    const auto isModel = [model](const VehicleTemplate& car) { return car.CarName() == model; };
    // The search gives a negative index when nothing matches, which the max turns into 0. A caller
    // therefore cannot tell an unknown model from the first one.
    return std::max(IndexIf(allVehicles->allVehicles, isModel), 0);
}

VehicleManager& LevelManager::LoadCar(OldVehicleName model, int spawnIndex) {
    return SpawnCar(*allVehicles, model, sceneObjects->GetSpawnPose(spawnIndex));
}

float LevelManager::map(float x, float inMin, float inMax, float outMin, float outMax) {
    return MyMath::Remap(x, inMin, inMax, outMin, outMax);
}

}  // namespace kv
