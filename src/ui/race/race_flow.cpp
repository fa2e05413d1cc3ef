/*
 * Holds the steps that the race's screens have in common: reporting, camera changes, tickets and
 * leaving for the garage. The functions keep no state of their own; they work on the hub, or on
 * the race objects passed in. `StartOverview` and `StopOverview` form a pair, and whoever starts
 * the free camera has to stop it.
 */
#include "ui/race/race_flow.h"

#include "core/game_manager.h"
#include "engine/render/camera.h"
#include "engine/text/localization.h"
#include "engine/ui/panel_tween.h"
#include "race/level_manager.h"
#include "race/scene_objects.h"
#include "services/analytics/analytics_manager.h"
#include "ui/widgets/background.h"
#include "ui/widgets/dialog.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/vehicle_manager.h"
#include "world/cameras/cam_follow.h"
#include "world/cameras/overview_camera.h"

namespace kv::RaceFlow {

namespace {
constexpr int kLastCameraType = 2;
}  // namespace

void ReportScreen(VORLAN::AnalyticsVocabulary::ParameterScreenTypes screen) {
    GameManager::Access->AnalyticsManager->OnScreenChange(screen);
}

void CycleCamera(SceneObjects& sceneObjects) {
    int& type = GameManager::Access->GameSettings.CamType;
    // Steps 0, 1, 2 and back to 0. A stored value outside that range, such as -1 or 7, also
    // becomes 0.
    type = type >= 0 && type < kLastCameraType ? type + 1 : 0;
    // No view is passed, so the new one has to be in the options before this call.
    sceneObjects.SetupCamera();
    // The follow camera watches Drag races: it keeps to its side view, and takes the new view only as its type.
    if (GameManager::Access->settings.GameMode == GameModes::Drag) sceneObjects.camFollow->ChangeCameraType();
}

// Needs a main camera and the player's vehicle to exist. The car's `COM` is the point that the
// camera is given to turn about.
void StartOverview(LevelManager& race) {
    Camera& drawing = *Camera::Main();
    race.sceneObjects->camFollow->OverviewCamera->StartOverviewCamera(drawing, *race.playerVehicle->vehicle->COM);
    race.CameraChanged(drawing.Owner());
}

void StopOverview(LevelManager& race) {
    race.sceneObjects->camFollow->OverviewCamera->StopOverviewCamera();
}

// A false result means that the caller must not start the race. `goHome` is kept by the dialog
// beyond this call, so it must not depend on the caller's locals.
bool SpendTicket(Action goHome) {
    GameManager& hub = *GameManager::Access;
    // Checks for a ticket and takes it in one step, which leaves only the save to do on success.
    if (!hub.dailyEventData.tickets.Attempt()) {
        hub.dialog->ShowDialog(Localization::Translate("No more tickets"), Localization::Translate("TicketsDialogBody"),
                               "OK", {}, "Home", std::move(goHome));
        return false;
    }
    hub.SaveDailyEventData();
    return true;
}

void LeaveForGarage() {
    GameManager& hub = *GameManager::Access;
    hub.fade->SetBGColor(Background::ColorState::Dark, kFadeSeconds);
    hub.ShowLoading();
    hub.LoadScene(std::string(kGarageScene), GameManager::kTrackLoadDelay);
}

bool IsChangingScene() {
    return GameManager::Access->LoadingScreen->IsOpen();
}

}  // namespace kv::RaceFlow
