/*
 * Lets the player pick a setup for a vehicle and fits it with that setup's default details. A
 * toggle's position in its group is its index in `kSetups`, and each selection passes through
 * SelectSetup, which decides between the free and the paid button. ApplySetup does the exchange,
 * saves it and closes the screen.
 */
#include "garage/cars/choose_setup_screen.h"

#include "core/game_manager.h"
#include "data/balance/balance_manager.h"
#include "data/balance/details_balance.h"
#include "data/balance/price_balance.h"
#include "data/inventory/player_data_manager.h"
#include "data/support.h"
#include "engine/base/containers.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "garage/cars/my_vehicles.h"
#include "services/audio/sound_names.h"
#include "services/audio/sound_palette.h"
#include "ui/menus/garage_ui.h"
#include "ui/widgets/screen_fade_animation.h"

namespace kv {
namespace {

using Enums::Setup;

/// In the order of the toggles.
constexpr std::array kSetups{Setup::Race, Setup::Drift, Setup::Rally};

}  // namespace

void ChooseSetupScreen::Open(std::shared_ptr<PlayerVehicle> vehicle) {
    playerVehicle = std::move(vehicle);
    if (!anim->isOpen) anim->OpenClose();

    const std::vector<Setup> allowed = playerVehicle->vehicleData.GetAwailibleSetupsList();
    // Toggles of setups this vehicle cannot have are hidden, not removed, so the positions still
    // match `kSetups`.
    for (int n = 0; n < Count(kSetups); ++n) ToggleAt(n).Owner().SetActive(Contains(allowed, kSetups[n]));

    setupToggle->SetAllTogglesOff();
    const int current = GetNFromSetup();
    // A vehicle without a setup has no toggle to turn on, so the selection is made directly with
    // -1, which hides both install buttons. Otherwise turning the toggle on makes the selection
    // through OnToggled.
    current < 0 ? SelectSetup(current) : ToggleAt(current).SetOn(true);
}

void ChooseSetupScreen::Close() {
    if (anim->isOpen) anim->OpenClose();
}

void ChooseSetupScreen::OnDisable() {
    setupToggle->SetAllTogglesOff();
}

Toggle& ChooseSetupScreen::ToggleAt(int n) const {
    return setupToggle->Owner().Children().at(n)->Get<Toggle>();
}

void ChooseSetupScreen::OnToggled(int n, bool active) {
    // The toggle being turned off is ignored, as only the newly chosen one matters.
    if (active) SelectSetup(n);
}

void ChooseSetupScreen::SelectSetup(int n) {
    _selectedSetup = GetSetupFromN(n);
    const auto entry = GameManager::Access->Support->allSetups.Find(_selectedSetup);
    selectedSetupHeader->SetTerm(entry._term);
    selectedSetupDesc->SetTerm(entry._descTerm);

    const bool chosen = _selectedSetup != Setup::Undefined;
    // The first setup costs nothing, nor does fitting the current one again. For a Race vehicle,
    // Race is free and Drift is paid.
    const bool free = playerVehicle->setup == Setup::Undefined || playerVehicle->setup == _selectedSetup;
    installFreeButton->SetActive(chosen && free);
    installPriceButton->SetActive(chosen && !free);
    installPriceButton->Children().at(1)->FindInChildren<Text>()->SetText(std::to_string(CalculatePrice()));
}

// The price depends on the details fitted now, not on the setup chosen.
int ChooseSetupScreen::CalculatePrice() const {
    std::vector<DetailMainInfo> kinds;
    for (const auto& detail : playerVehicle->installedDetails) kinds.push_back(detail->detailMainInfo());
    return BalanceManager::Price().DetailsCost(kinds);
}

void ChooseSetupScreen::InstallPaidSetup() {
    // The price is worked out again at the moment of buying. If the purchase fails, the vehicle is
    // unchanged and the screen stays open.
    if (GameManager::Access->Player.BuyItem(CalculatePrice())) ApplySetup(_selectedSetup);
}

void ChooseSetupScreen::ApplySetup(Setup setup) {
    PlayerDataManager& inventory = MyVehicles::data();
    PlayerVehicle& car = *playerVehicle;
    car.setup = setup;
    // The old details are released before the list is replaced. They would otherwise still be
    // marked as fitted to this vehicle.
    for (const auto& detail : car.installedDetails) detail->installedOn.clear();
    car.installedDetails = inventory.playerDetailData.AddDetail(
        car.id, BalanceManager::Details().GetDefaultDetailsForVehicle(car.vehicleData.vehicleKlass, setup));
    inventory.playerDetailData.waitForSave = true;
    car.MarkChanged();
    // Comes after the setup, the details and both change marks, so that one save covers the whole
    // exchange.
    inventory.Save();

    SoundPalette::PlaySound(Sounds::kInstall);
    Close();
    garageUI->myVehicles->InitMy();
}

// Gives a negative index when the vehicle's setup is not in the list, and GetSetupFromN turns that
// back into Undefined. Rally gives 2, and 2 gives Rally.
int ChooseSetupScreen::GetNFromSetup() const {
    return IndexIf(kSetups, [this](Setup setup) { return setup == playerVehicle->setup; });
}

Setup ChooseSetupScreen::GetSetupFromN(int n) {
    return HasIndex(kSetups, n) ? kSetups[n] : Setup::Undefined;
}

}  // namespace kv
