/*
 * Offers a car of the class a race needs, from the garage or the store. `Open` stores the class
 * and shows only the buttons that can lead to such a car; either button then runs
 * `ShowCarOfClass`.
 */
#include "ui/menus/legacy/fast_car_change.h"

#include "engine/base/enum_names.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/text.h"
#include "garage/garage.h"
#include "garage/legacy/vehicle_info.h"
#include "garage/legacy/vehicle_select.h"
#include "ui/menus/garage_ui.h"

namespace kv {

void FastCarChange::Open(Enums::oldCarClass currentCar, Enums::oldCarClass targetCar) {
    currentCarText->SetText(std::string(EnumName(currentCar)));
    targetCarText->SetText(std::string(EnumName(targetCar)));
    cartype = targetCar;
    GarageButton->Owner().SetActive(GarageUi->garage->PlayerGotCarByType(targetCar));
    ShopButton->Owner().SetActive(GarageUi->garage->ShopGotType(targetCar));
    animation->Open();
}

void FastCarChange::Close() {
    animation->Close();
}

void FastCarChange::ShowCarOfClass(bool shop) {
    GarageUI& ui = *GarageUi;
    Close();
    // Home must not open here, because another screen is entered on the next line.
    ui.CloseCareer(/*openHome=*/false);
    shop ? ui.OpenVehicleStoreToType() : ui.OpenVehicleSelectToType();
    // The list is set up first, by a variant that leaves the choice of cars to this call. The
    // widget, lock and list position below follow from the car now shown.
    ui.garage->ShowTargetCar(cartype, shop);
    if (ui.vehicleInfoWidget) ui.vehicleInfoWidget->vehicleInfo->UpdateVehicleInfo(*ui.garage->CurrentVehicle);
    ui.vehicleSelect->CheckLock();
    ui.garage->ResetStyling();
    ui.vehicleSelect->UpdateCarListPosition(shop);
}

}  // namespace kv
