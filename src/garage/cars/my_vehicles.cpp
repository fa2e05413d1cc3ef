/*
 * Runs the car screen by rebuilding one list of rows for either the owned cars or the store. A
 * selected row raises a static event, which OnEnable routes to the matching SelectVehicle
 * overload; that loads the model into the garage and redraws name, rating and paint. The shopMode
 * flag decides whether ratings and styling come from shopVehicle or playerVehicle, so it has to be
 * set before a car is selected. Entering the store leaves playerVehicle alone, and InitMy returns
 * to an owned car.
 */
#include "garage/cars/my_vehicles.h"

#include "core/game_manager.h"
#include "data/balance/balance_manager.h"
#include "data/inventory/player_data_manager.h"
#include "data/support.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "garage/cars/choose_setup_screen.h"
#include "garage/details/garage_detail_info.h"
#include "garage/garage_new.h"
#include "garage/paying.h"
#include "services/audio/sound_names.h"
#include "services/audio/sound_palette.h"
#include "ui/menus/garage_ui.h"
#include "ui/widgets/toggle_group_helper.h"
#include "vehicles/styling/styling_parts.h"
#include "vehicles/vehicle_manager.h"
#include "vehicles/vehicle_settings.h"

namespace kv {
namespace {

/// Marks the row as chosen, and scrolls to it.
void Highlight(const GarageVehicle& row) {
    // Set silently, so callers can't count on this to select the car: InitMy has done so
    // beforehand, and InitShop does so right after.
    row.toggle->SetOnSilently(true);
    row.Owner().FindInParents<ScrollView>()->CenterOn(row.toggle->Transform());
}

// The required level itself is enough: with a minimum of 5, level 4 is locked and level 5 is not.
bool IsLocked(const VehicleData& model) {
    return GameManager::Access->Player.GetLevel() < model.MinDriverLevel;
}

}  // namespace

PlayerDataManager& MyVehicles::data() {
    return *GameManager::Access->playerDataManager;
}

void MyVehicles::OnEnable() {
    // SelectVehicle is overloaded, so its bare address would be ambiguous; the lambda's parameter
    // type picks the overload.
    Listen(OnVehicleSelected, [this](const std::string& id) { SelectVehicle(id); });
    Listen(OnVehicleShopSelected, [this](Enums::AwalibleVehicles model) { SelectVehicle(model); });
    Listen(OnDetailSelected, &MyVehicles::SelectDetail);
}

// The two modes

void MyVehicles::InitMy() {
    ShowVehicles();
    // Must precede SelectVehicle, which would otherwise draw the rating and paint of shopVehicle.
    shopMode = false;
    // The car comes first: the styling sets' toggles act on it as soon as they are shown.
    SelectVehicle(data().playerVehicleData.GetVehicle()->id);
    InitUI(shopMode);

    const GarageVehicle* chosen = nullptr;
    for (const auto& owned : data().playerVehicleData.data) {
        GarageVehicle& row = AddRow();
        row.Setup(*owned);
        // Compares pointers, not ids: playerVehicle shares ownership of the very object in the
        // inventory list.
        if (owned == playerVehicle) chosen = &row;
    }
    if (chosen) Highlight(*chosen);
}

void MyVehicles::InitShop() {
    ShowVehicles();
    shopMode = true;
    InitUI(shopMode);
    for (const auto& car : garageUI->garageNew->allCars) car->BasicSetup();

    vehiclesBalance = &BalanceManager::Vehicles();
    const GarageVehicle* first = nullptr;
    for (const VehicleData& model : vehiclesBalance->data) {
        GarageVehicle& row = AddRow();
        row.Setup(model);
        if (first == nullptr) first = &row;
    }
    // With an empty store there is nothing to highlight, and shopVehicle keeps its earlier value.
    if (first == nullptr) return;
    Highlight(*first);
    SelectVehicle(first->vehicleName);
}

// Going through InitMy puts an owned car back on show if the store was open. The save comes after
// it, because selecting the car sets lastCarId and waitForSave.
void MyVehicles::CloseMyVehicles() {
    InitMy();
    data().Save();
}

void MyVehicles::ShowVehicles() {
    // An open picker would keep cards of details that may have been sold since.
    detailsToggleGroup->SetAllTogglesOff();
    CloseInventory();
    VehiclesList->SetActive(true);
    DetailInfo->Owner().SetActive(false);

    using enum Enums::VehicleRating;
    // Filled before any car is selected: ShowRatings walks this map and would draw nothing while
    // it is empty.
    sliders = {{Acceleration, acceleration}, {Control, control}, {Stability, stability}, {MaxSpeed, maxspeed}};
    vehiclesPool.DespawnAll();
}

void MyVehicles::InitUI(bool shop) {
    for (const auto& group : {StylingActions, CurrentVehicleSetup, SetupOptions}) group->SetActive(!shop);
    for (const auto& group : {AwailibleForSetup, GetVehicleOptions}) group->SetActive(shop);
    // Hidden in both modes at first; in the store, ShowOffer decides on it for each model, so this
    // has to run before a model is selected.
    UnlockLevel->SetActive(false);
    ShowDetailCards(!shop);
}

GarageVehicle& MyVehicles::AddRow() {
    GarageVehicle& row = vehiclesPool.Spawn();
    row.toggle->SetGroup(vehiclesToggleGroup.Get());
    return row;
}

// Setting the row up again also raises its OnCarChanged. In the store the active row stands for a
// model and must not be turned into an owned car, hence the mode check; no active row is fine too.
void MyVehicles::RefreshRow() {
    const Toggle* chosen = vehiclesToggleGroup->ActiveToggle();
    if (chosen && !shopMode) chosen->Owner().Get<GarageVehicle>().Setup(*playerVehicle);
}

// Shared by both modes. The caller must have set selectedVehicle and the car or model of the
// current mode, since the rating and styling calls read those and not the argument.
void MyVehicles::ShowModel(const VehicleData& model) {
    NameText->SetText(model.name);
    ClassImage->sprite = GameManager::Access->Support->allKlasses.Find(model.vehicleKlass).KlassSprite;
    UpdateRating();
    ResetStyling();
}

// Owned cars

void MyVehicles::SelectVehicle(const std::string& vehID) {
    PlayerVehicleData& owned = data().playerVehicleData;
    auto car = owned.GetVehicle(vehID);
    // An unknown id leaves the current car and the screen as they were.
    if (!car) return;
    playerVehicle = std::move(car);
    owned.lastCarId = curVehicle = playerVehicle->id;
    owned.waitForSave = true;

    GarageNew& garage = *garageUI->garageNew;
    garage.ShowSelectedCar();
    // Taken after ShowSelectedCar and before the styling toggle and ShowModel, both of which can
    // reach ResetStyling, and that dereferences selectedVehicle.
    selectedVehicle = garage.currentVehicle;
    SetupText->SetTerm(GameManager::Access->Support->allSetups.Find(playerVehicle->setup)._term);
    // The set is already the current one, so a resulting SelectStylingSet call only repaints and
    // doesn't mark the car as changed.
    stylingSets->ActivateToggle(playerVehicle->vehicleStyling.currentStylingSet);
    UpdateInstalledDetailsInfo();
    ShowModel(playerVehicle->vehicleData);
    garage.ApplyMyCar();
}

void MyVehicles::OpenChangeSetupScreen() {
    detailsToggleGroup->SetAllTogglesOff();
    chooseSetupScreen->Open(playerVehicle);
}

// Looks

void MyVehicles::ResetStyling() {
    VehicleManager& car = *selectedVehicle;
    GarageNew& garage = *garageUI->garageNew;
    if (shopMode) {
        // Only the materials take the stock paint: this showroom car may also stand for an owned one.
        for (const auto& part : car.allStylingParts) part->Show(0);
        garage.PaintBody(car.Settings().stockCarColor);
        garage.PaintWheels(car.Settings().stockWheelsColor);
    } else {
        car.GetFromNewStyling();
        car.ResetToDefaultStyling();
        garage.ResetPainting(&car);
    }
}

// Going from set 0 to set 1, the call (0, false) only repaints, while (1, true) stores 1, marks
// the car as changed and redraws its row.
void MyVehicles::SelectStylingSet(int set, bool active) {
    if (active && playerVehicle->vehicleStyling.currentStylingSet != set) {
        playerVehicle->vehicleStyling.EditInSaveMode().currentStylingSet = set;
        playerVehicle->MarkChanged();
        RefreshRow();
    }
    ResetStyling();
}

void MyVehicles::OpenStyling() {
    garageUI->OpenVehicleStyling();
}

void MyVehicles::VehicleManagerSetup() {
    UpdateRating();
    ResetStyling();
}

// The store

void MyVehicles::SelectVehicle(Enums::AwalibleVehicles vehName) {
    selectedVehicle = garageUI->garageNew->ShowModel(vehName);
    // Stored before the two calls below: ShowOffer reads this copy, and so does UpdateRating in
    // store mode.
    shopVehicle = BalanceManager::Vehicles().FindVehicle(vehName);
    ShowOffer();
    ShowModel(shopVehicle);
}

// At most one of the four purchase groups is shown, because each is compared with the same
// getOption.
void MyVehicles::ShowOffer() {
    using enum Enums::VehicleGetOptions;
    UnlockLevel->SetActive(IsLocked(shopVehicle));
    unlockLevelText->SetText(std::to_string(shopVehicle.MinDriverLevel));
    BuyVehicleCash->SetActive(shopVehicle.getOption == Cash);
    BuyVehicleCash->Get<Button>().interactable = !IsLocked(shopVehicle);
    BuyVehicleCrystals->SetActive(shopVehicle.getOption == Crystals);
    BuyVehicleMoney->SetActive(shopVehicle.getOption == Money);
    BuyVehicleBox->SetActive(shopVehicle.getOption == Box);
    cashPrice->SetText(std::to_string(shopVehicle.Price));
    AFDriftSetup->SetActive(shopVehicle.awailibleForDriftSetup);
    AFRallySetup->SetActive(shopVehicle.awailibleForRallySetup);
}

void MyVehicles::BuyVehicleWithCash() {
    if (!shopMode || IsLocked(shopVehicle)) return;
    // The callback reruns the whole method, so the mode, the level and the price are looked at
    // again before anything is bought. Nothing is added to the inventory unless this call returns
    // true.
    if (!PayCashOrTopUp(*garageUI, shopVehicle.Price, TopUpSource::car_shop, [this] { BuyVehicleWithCash(); })) return;

    const auto car = data().playerVehicleData.AddVehicle(shopVehicle.vehicleName, Enums::Setup::Undefined);
    car->Init(shopVehicle);
    garageUI->SwitchFromShopToMyVehicles();
    // Also clears shopMode, so a further call to this method stops at its first check.
    InitMy();
    data().Save();
    SoundPalette::PlaySound(Sounds::kReward);
    chooseSetupScreen->Open(car);
}

}  // namespace kv
