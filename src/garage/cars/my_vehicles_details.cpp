/*
 * Handles the details of the selected owned car: the picker, the cards of what is installed, and
 * installing, upgrading and selling. A type toggle opens the picker for that type, a choice in it
 * arrives in SelectDetail, and the action methods then work on selectedDetail. Installing and
 * upgrading both end in FinishTuning, which redraws and saves. A detail is linked to its car
 * twice, by its installedOn id and by the car's installedDetails list, and the two must change
 * together.
 */
#include "core/game_manager.h"
#include "data/balance/balance_manager.h"
#include "data/balance/price_balance.h"
#include "data/inventory/player_data_manager.h"
#include "engine/base/containers.h"
#include "garage/cars/my_vehicles.h"
#include "garage/details/detail_actions.h"
#include "garage/details/garage_detail_info.h"
#include "garage/details/inventory_garage.h"
#include "garage/paying.h"
#include "services/audio/sound_names.h"
#include "services/audio/sound_palette.h"
#include "ui/menus/garage_ui.h"
#include "ui/widgets/background_blur.h"
#include "ui/widgets/screen_fade_animation.h"

namespace kv {
namespace {

// Returns a pointer into the car's own list, or null if no detail has that type. Any change to the
// list can invalidate it.
const std::shared_ptr<PlayerDetail>* InstalledOf(const PlayerVehicle& car, Enums::DetailType type) {
    return FindIf(car.installedDetails, [type](const auto& detail) { return detail->detailMainInfo().type == type; });
}

}  // namespace

// Switching from Engine to Wheel may report Wheel on before Engine off. By then lastTarget is
// Wheel, so the late Engine call doesn't close the picker just opened.
void MyVehicles::ChangeInventoryState(bool state, Enums::DetailType target) {
    if (state) {
        lastTarget = target;
        OpenDetails(target);
    } else if (target == lastTarget) {
        CloseInventory();
    }
}

void MyVehicles::OpenDetails(Enums::DetailType detailType) {
    selectedDetailType = detailType;
    OpenInventory();
    inventoryGarage->ShowDetails(detailType, *playerVehicle);
}

void MyVehicles::ShowPicker(bool open) {
    // OpenClose takes no direction and flips the state, so a request for the present state must
    // stop here. ShowVehicles, for one, asks to close whether or not the picker is open.
    if (inventoryGarage->anim->isOpen == open) return;

    using enum BackgroundBlur::ColorState;
    garageUI->background->SetBGColor(open ? LightBlur : Transparent, GarageUI::kScreenDelay);
    inventoryGarage->anim->OpenClose();
    VehiclesList->SetActive(!open);
    StylingActions->SetActive(!open);
    DetailInfo->Owner().SetActive(open);
    if (!open) UpdateRating();  // Ends a preview.
}

void MyVehicles::SelectDetail(std::shared_ptr<PlayerDetail> detail) {
    selectedDetail = std::move(detail);
    DetailInfo->ShowInfo(selectedDetail);
    selectedDetail->installedOn == curVehicle ? UpdateRating() : UpdatePreviewRating();
}

void MyVehicles::ShowDetailCards(bool shown) {
    // Evaluated even when nothing is to be shown, so playerVehicle must be set before the store is
    // opened too.
    const bool hasSetup = playerVehicle->setup != Enums::Setup::Undefined;
    Details->SetActive(shown && hasSetup);
    NoDetails->SetActive(shown && !hasSetup);
}

void MyVehicles::UpdateInstalledDetailsInfo() {
    ShowDetailCards(true);
    for (int type = 0; type < Count(InstalledDetails); ++type) {
        const auto* detail = InstalledOf(*playerVehicle, static_cast<Enums::DetailType>(type));
        if (detail) InstalledDetails[type]->ShowInstalledGarageDetail(*detail);
    }
}

void MyVehicles::InstallDetail() {
    if (!IsSpare(selectedDetail)) return;
    const auto* replaced = InstalledOf(*playerVehicle, selectedDetail->detailMainInfo().type);
    const int price = BalanceManager::Price().DetailInstallCost(*selectedDetail);
    // The order matters: without a detail of the same type to replace, the method leaves before
    // any payment.
    if (!replaced || !PayCashOrTopUp(*garageUI, price, TopUpSource::tuning, [this] { InstallDetail(); })) return;

    PlayerDetails& installed = playerVehicle->installedDetails;
    (*replaced)->installedOn.clear();
    // The index is worked out from the pointer. Replacing entry 2 of 6 moves the later ones up and
    // puts the new one last, so the list isn't ordered by type and has to be searched.
    installed.erase(installed.begin() + (replaced - installed.data()));
    selectedDetail->installedOn = curVehicle;
    installed.push_back(selectedDetail);
    FinishTuning();
}

void MyVehicles::Upgrade() {
    if (!selectedDetail || !CanUpgrade(*selectedDetail)) return;
    const int price = BalanceManager::Price().DetailUpgradeCost(*selectedDetail);
    if (!PayCashOrTopUp(*garageUI, price, TopUpSource::tuning, [this] { Upgrade(); })) return;

    selectedDetail->Upgrade();
    FinishTuning();
}

void MyVehicles::FinishTuning() {
    data().playerDetailData.waitForSave = true;
    UpdateInstalledDetailsInfo();
    inventoryGarage->ShowDetails(selectedDetailType, *playerVehicle);
    RefreshRow();
    data().Save();
    SoundPalette::PlaySound(Sounds::kInstall);
}

void MyVehicles::Terminate() {
    OfferToSell(selectedDetail, [self = Ref<MyVehicles>(this)] {
        // The dialog may be answered after this screen is gone, so the reference is tested first.
        if (self) self->inventoryGarage->ShowDetails(self->selectedDetailType, *self->playerVehicle);
    });
}

}  // namespace kv
