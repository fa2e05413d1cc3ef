/*
 * Pages through the player's own cars or the shop's, and lets the one on show be driven or bought.
 * `Init` sets `ShopMode`, which then decides the list, the texts shown and what a choice does. The
 * car itself is not kept here: the methods read it afresh from the garage's `CurrentVehicle`. A
 * purchase checks the level, then takes the payment, and only then grants and saves the car; when
 * the payment falls short, it ends there and the top-up pop-up may start it again.
 */
#include "garage/legacy/vehicle_select.h"

#include "core/game_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/text.h"
#include "garage/garage.h"
#include "garage/legacy/vehicle_info.h"
#include "garage/paying.h"
#include "services/analytics/analytics_manager.h"
#include "ui/menus/garage_ui.h"
#include "ui/menus/header.h"
#include "ui/widgets/background_blur.h"
#include "vehicles/vehicle_manager.h"
#include "vehicles/vehicle_settings.h"

namespace kv {
namespace {

using Acquisition = VehicleSettings::AcquisitionType;

// True when the car asks for more than the player has: at level 4 a car with a minimum of 5 is
// held back, at level 5 it is not.
bool IsAboveLevel(const VehicleManager& car) {
    return GameManager::Access->Player.GetLevel() < car.Settings().MinDriverLevel;
}

}  // namespace

void VehicleSelect::Init(bool buy) {
    ShopMode = buy;
    chooseText->SetActive(!buy);
    priceText->SetActive(buy);
    CheckLock();
    UpdateCarListPosition(buy);
    ShowCar();
}

void VehicleSelect::SelectVehicle(bool next) {
    Garage& garage = *garageUI->garage;
    vehicleNumber->SetText(ShopMode ? garage.ChooseShopCar(next) : garage.ChooseMyCar(next));
    // Paging through owned cars needs no new check, since `CheckLock` never locks a car that the
    // player has.
    if (ShopMode) CheckLock();
    ShowCar();
}

void VehicleSelect::ShowCar() {
    const VehicleSettings& model = garageUI->garage->CurrentVehicle->Settings();
    if (ShopMode && model.Acquisition != Acquisition::Trial) {
        const bool crystals = model.Acquisition == Acquisition::Crystals;
        price->SetText(std::to_string(crystals ? model.CrystalPrice : model.Price));
        priceIcon->sprite = priceIcons[crystals ? 1 : 0];
    }
    // The sheet is optional, so the screen also works in a scene without it.
    if (const auto& widget = garageUI->vehicleInfoWidget) {
        widget->vehicleInfo->UpdateVehicleInfo(*garageUI->garage->CurrentVehicle);
    }
}

void VehicleSelect::UpdateCarListPosition(bool shop) {
    vehicleNumber->SetText(garageUI->garage->GetCarListPosition(shop));
}

void VehicleSelect::CheckLock() {
    using enum BackgroundBlur::ColorState;
    const VehicleManager& car = *garageUI->garage->CurrentVehicle;
    const bool locked = !car.DoHave() && IsAboveLevel(car);
    Lock->SetActive(locked);
    if (locked) lockLevel->SetText(std::to_string(car.Settings().MinDriverLevel));
    garageUI->background->SetBGColor(locked ? LightOpacity : Transparent, GarageUI::kScreenDelay);
}

void VehicleSelect::ChooseVehicle() {
    // The choice is made at the time of the call, so a retry after a top-up also comes through
    // here and runs the whole purchase again, level check included.
    if (ShopMode) return Buy();

    Garage& garage = *garageUI->garage;
    garage.ApplyMyCar();
    garageUI->header->SettingsBackAction();
    GameManager::Access->AnalyticsManager->OnSelectVehicle(EnumName(garage.CurrentVehicle->CarName));
}

void VehicleSelect::Buy() {
    const VehicleManager& car = *garageUI->garage->CurrentVehicle;
    // This stands before the payment, so a locked car costs nothing and only plays the lock's
    // animation.
    if (IsAboveLevel(car)) return LockAnimation->OpenClose();

    constexpr auto kPurpose = VORLAN::AnalyticsVocabulary::ParameterSpendPurposeTypes::vehicle;
    VORLAN::AnalyticsManager& analytics = *GameManager::Access->AnalyticsManager;
    const VehicleSettings& model = car.Settings();
    const std::string_view name = EnumName(model.CarName);
    const auto retry = [this] { ChooseVehicle(); };
    switch (model.Acquisition) {
        case Acquisition::Crystals:
            if (!PayCrystalsOrTopUp(*garageUI, model.CrystalPrice, TopUpSource::car_shop, retry)) return;
            analytics.OnPlayerSpendCrystals(kPurpose, name, model.CrystalPrice);
            break;
        case Acquisition::Cash:
            if (!PayCashOrTopUp(*garageUI, model.Price, TopUpSource::car_shop, retry)) return;
            analytics.OnPlayerSpendCash(kPurpose, name, model.Price);
            break;
        case Acquisition::Trial: return;
    }
    CompletePurchase();
    analytics.OnBuyVehicle(name);
}

void VehicleSelect::CompletePurchase() {
    Garage& garage = *garageUI->garage;
    // Ownership comes first, because the lists, the saved data and the applied car that follow are
    // about a car the player has.
    garage.CurrentVehicle->Get(true);
    garage.UpdateCarLists();
    garage.SaveVehicleData();
    garage.ApplyMyCar();
    garage.MarkCarAsLast();
    GameManager::Access->SaveProgress();  // With the payment.
    garageUI->CloseVehicleStore(/*openHome=*/false);
    garageUI->OpenVehicleStyling();
}

void VehicleSelect::Overview() {
    using Source = VehicleOverview::ShareSource;
    if (garageUI->vehicleOverview) {
        garageUI->vehicleOverview->AnalyticsParam = ShopMode ? Source::shop_vehicle : Source::my_vehicle;
    }
    garageUI->OpenOverview(ShopMode);
}

}  // namespace kv
