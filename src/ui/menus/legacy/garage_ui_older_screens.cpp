/*
 * Opens and closes the garage's older screens. Most open through `Enter` and close through
 * `ReturnHome` or `Leave`, while steps inside a flow, such as overview and level options, use
 * `Display` and go back to the screen before them. `olderStore` is shared by the store and the
 * overview, and tells them which list the player came from. Changes to the garage's cars and
 * camera are made beside the screen change, and undone on closing where needed.
 */
#include "core/game_manager.h"
#include "engine/ui/button.h"
#include "garage/garage.h"
#include "garage/garage_camera.h"
#include "garage/legacy/tuning_kind.h"
#include "garage/legacy/vehicle_info.h"
#include "garage/legacy/vehicle_select.h"
#include "services/analytics/analytics_manager.h"
#include "ui/menus/garage_ui.h"
#include "ui/menus/header.h"
#include "ui/menus/home.h"
#include "ui/menus/legacy/friends.h"
#include "ui/menus/legacy/level_options.h"
#include "ui/menus/screen_looks.h"
#include "vehicles/vehicle_manager.h"

namespace kv {

using GameType = GameSessionSettings::GameType;
using CameraMode = GarageCamera::CameraModes;
using Report = ScreenLook::Report;

void GarageUI::OnPlayerGotAllVehicles() {
    home->CarShop->interactable = false;
}

void GarageUI::OpenVehicleSelect() {
    garage->ShowMyVehicles();
    // The second half stands alone so that `FastCarChange` can enter the list and pick the car
    // itself.
    OpenVehicleSelectToType();
}

void GarageUI::OpenVehicleSelectToType() {
    Enter(ScreenState::SelectVehicle);
    vehicleSelect->Init(/*buy=*/false);
    garage->garageCamera->SetCameraMode(CameraMode::Select);
}

void GarageUI::CloseVehicleSelect() {
    garage->ResetToCurrentCar();
    ReturnHome();
}

void GarageUI::OpenVehicleStore() {
    garage->ShowVehicleStore();
    OpenVehicleStoreToType();
}

void GarageUI::OpenVehicleStoreToType() {
    // The newer store uses the same screen state, so this flag is what tells `IsOlderStoreOpen`
    // which of them is showing.
    olderStore = true;
    // Stays locked until `CloseVehicleStore`, so the older store has to be left through that
    // method.
    header->PlayerInfoButton->interactable = false;
    Enter(ScreenState::BuyVehicle);
    vehicleSelect->Init(/*buy=*/true);
    garage->garageCamera->SetCameraMode(CameraMode::Select);
}

void GarageUI::CloseVehicleStore(bool openHome) {
    header->PlayerInfoButton->interactable = true;
    garage->ResetToCurrentCar();
    // False is for a caller that goes on to another screen instead of home.
    Leave(openHome);
}

bool GarageUI::IsOlderStoreOpen() const {
    // Closing the store does not clear the flag, so the current screen has to be checked as well.
    return olderStore && currentScreen == ScreenState::BuyVehicle;
}

void GarageUI::OpenOverview(bool shop) {
    // Remembered for `CloseOverview`, which returns to the store or to the player's own cars
    // accordingly.
    olderStore = shop;
    Display(ScreenState::Overview);
    garage->garageCamera->SetCameraMode(CameraMode::Overview);
    GameManager::Access->AnalyticsManager->OnScreenChange(shop ? Report::overview_garage_shop
                                                               : Report::overview_garage_own);
}

void GarageUI::CloseOverview() {
    Display(olderStore ? ScreenState::BuyVehicle : ScreenState::SelectVehicle);
    garage->garageCamera->SetCameraMode(CameraMode::Select);
    // The list is shown again without a new `Init`, so the lock state is refreshed by itself.
    vehicleSelect->CheckLock();
}

void GarageUI::OpenVehicleTuning() {
    Enter(ScreenState::Tuning);
    // The widget is optional; without it the screen still opens, but no item is selected.
    if (!vehicleInfoWidget) return;
    vehicleInfoWidget->vehicleInfo->SetItemsInteractable(true);
    vehicleInfoWidget->OpenItem(TuningKind::kEngine);
}

void GarageUI::CloseVehicleTuning() {
    if (vehicleInfoWidget) vehicleInfoWidget->vehicleInfo->SetItemsInteractable(false);
    garage->CurrentVehicle->ResetTuningTo(1);
    garage->CurrentVehicle->ResetToCurrentWheels();
    // Saving comes after both resets, so what is saved is the car's state once they have run.
    garage->SaveVehicleData();
    ReturnHome();
}

void GarageUI::OpenGameModes() {
    ApplyMyCar();
    Enter(ScreenState::GameModes);
}

void GarageUI::OpenLevelOptions() {
    const GameType type = GameManager::Access->settings.gameType;
    const ScreenLook& look = LookOf(ScreenState::OfflineLevelOptions);
    if (type == GameType::Offline) {
        Display(ScreenState::OfflineLevelOptions);
        offlineLevelOptions->Init();
    } else if (type == GameType::Online) {
        Display(ScreenState::OnlineLevelOptions);
        onlineLevelOptions->Init();
    } else {
        // For any other game type the current screen stays, and only its backdrop and title take
        // on the offline look. The report below uses that look for every type, online included.
        background->SetBGColor(look.backdrop, kScreenDelay);
        header->RenameWindow(std::string(look.title));
    }
    GameManager::Access->AnalyticsManager->OnScreenChange(*look.report);
}

void GarageUI::CloseLevelOptions() {
    Display(ScreenState::MapSelect);
}

void GarageUI::OpenDailyEvent() {
    ApplyMyCar();
    // Sets the game type that `OpenLevelOptions` later reads, so a choice left from an earlier
    // online session does not carry over.
    GameManager::Access->settings.gameType = GameType::Offline;
    Enter(ScreenState::DailyEvent);
}

void GarageUI::OpenFriends() {
    Enter(ScreenState::Friends);
    // The friends object may be absent; the screen is entered and left all the same.
    if (friends) friends->Open();
}

void GarageUI::CloseFriends() {
    if (friends) friends->Close();
    ReturnHome();
}

}  // namespace kv
