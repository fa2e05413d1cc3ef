#include "race/modes/head_to_head_modes.h"

#include <fmt/format.h>

#include "core/game_session_settings.h"
#include "core/my_math.h"
#include "engine/base/containers.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "race/scene_objects.h"
#include "ui/race/game_canvas.h"
#include "ui/race/game_process_ui.h"
#include "ui/race/rpm.h"
#include "vehicles/ai/ai_driver.h"
#include "vehicles/ai/tavri_car_controll_input_kivo.h"
#include "vehicles/ai/waypoint_navigator.h"
#include "vehicles/input/player_controls.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/vehicle_manager.h"
#include "world/cameras/cam_follow.h"

namespace kv {

namespace {

/// Cars this near to each other at the finish may have crossed it in the same step.
constexpr float kPhotoFinishRange = 15.0f;  ///< m

// What the Drag opponent has over the player's car.
constexpr float kDragMassSaved = 10.0f;    ///< kg
constexpr float kDragTorqueAdded = 20.0f;  ///< N m

/// What a change of gear costs the Drag opponent beyond the gearbox's own delay (s).
constexpr float kDragSlowHands = 0.28f;

/// The automatic gearbox shifts better than the player's gauge advises, so with its stronger car the opponent could not
/// be beaten. It goes by the gauge too, and a player who shifts in the green wins.
void ShiftLikeADriver(Kivo_CarControllerV3& car) {
    car.gearShiftUpRPM = car.gearShiftDownRPM = 0.0f;
    car.gearShiftingDelay += kDragSlowHands;
}

}  // namespace

void HeadToHeadGameMode::PlayerResultPosition() {
    playerResult = playerTime;
    if (!SceneObjects->finish) return;
    const auto toGo = [finish = SceneObjects->finish->Position()](const VehicleManager& car) {
        return glm::distance(car.Owner().Position(), finish);
    };
    playerPosition = toGo(*PlayerCar) < toGo(*RaceCars.back()) ? 0 : 1;
}

void HeadToHeadGameMode::FinishRace(int carId) {
    if (!playerFinished) {
        playerPosition = FirstAcross(carId) == PlayerCar->carId ? 0 : 1;
        playerResult = playerTime;
    }
    GameMode::FinishRace(carId);
}

int HeadToHeadGameMode::FirstAcross(int reportingId) const {
    const auto* reporting = FindIf(RaceCars, [reportingId](const auto& car) { return car->carId == reportingId; });
    if (reporting == nullptr || !SceneObjects->finish) return reportingId;

    for (const Ref<VehicleManager>& other : RaceCars) {
        const Vec3 lead = other->Owner().Position() - (*reporting)->Owner().Position();
        const bool inFront = glm::dot(lead, SceneObjects->finish->Forward()) > 0.0f;
        if (inFront && glm::length(lead) < kPhotoFinishRange) return other->carId;
    }
    return reportingId;
}

void DragGameMode::InitRace() {
    SpawnPlayer(1);
    PlayerCar->MakeCarForDrag(/*isPlayer=*/true);
    for (const auto& setup : Session().racersCarSetups) {
        VehicleManager& opponent = SpawnOpponent(0);
        opponent.PaintCar(*setup);
        opponent.vehicle->rigid->SetMass(opponent.vehicle->rigid->Mass() - kDragMassSaved);
        opponent.vehicle->engineTorque += kDragTorqueAdded;
        opponent.MakeCarForDrag(/*isPlayer=*/false);
        ShiftLikeADriver(*opponent.vehicle);
    }

    CamFollow& camera = *SceneObjects->camFollow;
    GameModeCamera = camera.Owner();
    camera.StartFollow(PlayerCar->Owner(), /*smooth=*/false);
    camera.ChangeView(CamFollow::CameraType::Classic, /*overrite=*/false);
    camera.ToggleDragCam(true);

    RPM& gauge = *SceneObjects->gameCanvas->playerControls->rpmUI;
    gauge.vehicle = PlayerCar->vehicle;
    gauge.EnableMe();
}

void DragGameMode::UpdateProcessUI() {
    GameMode::UpdateProcessUI();
    PlayerResultPosition();
    Hud().UpdateResultText(fmt::format("# {}", playerPosition + 1));
    Hud().UpdateTargetText(0, "# 1");
}

void DuelGameMode::InitRace() {
    SpawnPlayer(0);
    for (const auto& setup : Session().racersCarSetups) {
        VehicleManager& opponent = SpawnOpponent(1);
        opponent.PaintCar(*setup);
        auto& bridge = opponent.Owner().Get<TavriCarControllInputKivo>();
        opponent.Owner().Get<WaypointNavigator>().SetEnabled(true);
        bridge.carAI->SetEnabled(true);
        bridge.Setup(/*player=*/false);
    }
    AimCarCamera();
    GameMode::InitRace();
}

void DuelGameMode::UpdateProcessUI() {
    GameMode::UpdateProcessUI();
    PlayerResultPosition();
    Hud().UpdateResultText(MyMath::FormatTime(playerTime));
    Hud().UpdateTargetText(0, "# 1");
    Hud().UpdatePlaceText(playerPosition);
}

void DuelGameMode::FinishRace(int carId) {
    if (carId != PlayerCar->carId && !playerFinished) opponentScore = time;
    HeadToHeadGameMode::FinishRace(carId);
}

}  // namespace kv
