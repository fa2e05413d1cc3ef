#pragma once

#include <array>
#include <map>
#include <memory>

#include "data/balance/vehicles_balance.h"
#include "garage/cars/garage_vehicle.h"
#include "ui/widgets/item_pool.h"

namespace kv {

class ChooseSetupScreen;
class GarageDetailInfo;
class GarageUI;
class InfoSlider;
class InventoryDetailCard;
class InventoryGarage;
class PlayerDataManager;
class PlayerDetail;
class ScreenFadeAnimation;
class ToggleGroup;
class ToggleGroupHelper;
class VehicleManager;

/// The car screen, in two modes: the owned cars with their setups, details and styling sets, and the vehicle store.
class MyVehicles final : public Component {
public:
    using VehicleSelected = Event<const std::string&>;
    using VehicleShopSelected = Event<Enums::AwalibleVehicles>;
    using DetailSelect = Event<std::shared_ptr<PlayerDetail>>;

    static inline VehicleSelected OnVehicleSelected;
    static inline VehicleShopSelected OnVehicleShopSelected;
    static inline DetailSelect OnDetailSelected;

    static void OnSelectVehicle(const std::string& id) { OnVehicleSelected.Raise(id); }
    static void OnSelectShopVehicle(Enums::AwalibleVehicles vehName) { OnVehicleShopSelected.Raise(vehName); }
    static void OnSelectDetail(std::shared_ptr<PlayerDetail> detail) { OnDetailSelected.Raise(std::move(detail)); }

    // Cars

    void InitMy();
    void InitShop();
    void CloseMyVehicles();
    void InitUI(bool shop);
    void ShowVehicles();
    /// Makes that owned car the one raced next.
    void SelectVehicle(const std::string& vehID);
    void SelectVehicle(Enums::AwalibleVehicles vehName);
    void BuyVehicleWithCash();
    void OpenChangeSetupScreen();

    // Looks

    void ResetStyling();
    void SelectStylingSet1(bool active) { SelectStylingSet(0, active); }
    void SelectStylingSet2(bool active) { SelectStylingSet(1, active); }
    void SelectStylingSet3(bool active) { SelectStylingSet(2, active); }
    void OpenStyling();
    void VehicleManagerSetup();

    // Ratings (my_vehicles_ratings.cpp)

    void UpdateRating();
    /// Shows what `selectedDetail` would change.
    void UpdatePreviewRating();
    /// Keeps a bar from looking empty at a rating of 0.
    static float visibleProgress(float share) { return share * 0.85f + 0.15f; }

    // Details (my_vehicles_details.cpp)

    void OpenEngineDetails(bool active) { ChangeInventoryState(active, Enums::DetailType::Engine); }
    void OpenCompressorDetails(bool active) { ChangeInventoryState(active, Enums::DetailType::Compressor); }
    void OpenTransmissionDetails(bool active) { ChangeInventoryState(active, Enums::DetailType::Transmission); }
    void OpenWheelsDetails(bool active) { ChangeInventoryState(active, Enums::DetailType::Wheel); }
    void OpenSuspensionDetails(bool active) { ChangeInventoryState(active, Enums::DetailType::Suspension); }
    void OpenChassisDetails(bool active) { ChangeInventoryState(active, Enums::DetailType::Chassis); }
    /// Only the type that was switched on last can close the picker.
    void ChangeInventoryState(bool state, Enums::DetailType target);
    void OpenDetails(Enums::DetailType detailType);
    void OpenInventory() { ShowPicker(true); }
    void CloseInventory() { ShowPicker(false); }
    void OpenSetupResource(bool active) { ShowPicker(active); }
    void SelectDetail(std::shared_ptr<PlayerDetail> detail);
    void UpdateInstalledDetailsInfo();
    void InstallDetail();
    void Upgrade();
    /// Sells the selected detail, after asking.
    void Terminate();

    static PlayerDataManager& data();

    Ref<GarageUI> garageUI;
    Ref<ScreenFadeAnimation> Animation;
    Ref<InventoryGarage> inventoryGarage;
    Ref<ChooseSetupScreen> chooseSetupScreen;
    Ref<GarageDetailInfo> DetailInfo;
    std::array<Ref<InventoryDetailCard>, 6> InstalledDetails;  ///< By `Enums::DetailType`.
    Ref<Image> ClassImage;
    Ref<Text> NameText;
    Ref<Text> SetupText;
    Ref<Text> unlockLevelText, cashPrice;
    Ref<InfoSlider> acceleration, control, stability, maxspeed;
    ItemPool<GarageVehicle> vehiclesPool;
    Ref<ToggleGroup> vehiclesToggleGroup;
    Ref<ToggleGroupHelper> stylingSets;
    Ref<ToggleGroupHelper> detailsToggleGroup;

    // Groups that come and go with the mode and the car
    Ref<Object> VehiclesList, StylingActions, Details, CurrentVehicleSetup, SetupOptions;
    Ref<Object> NoDetails;  ///< Stands in for the cards of a car without a setup.
    Ref<Object> GetVehicleOptions, AwailibleForSetup, AFDriftSetup, AFRallySetup;
    Ref<Object> UnlockLevel, BuyVehicleCash, BuyVehicleCrystals, BuyVehicleMoney, BuyVehicleBox;

    bool shopMode = false;
    std::string curVehicle;  ///< The id of `playerVehicle`.
    std::shared_ptr<PlayerVehicle> playerVehicle;
    VehicleData shopVehicle;
    Ref<VehicleManager> selectedVehicle;
    std::shared_ptr<PlayerDetail> selectedDetail;
    Enums::DetailType selectedDetailType = Enums::DetailType::Engine;
    Enums::DetailType lastTarget = Enums::DetailType::Engine;

    Ref<ToggleGroupHelper> vehiclesListToggler;  ///< Nothing reads it.

private:
    void OnEnable() override;
    void OnDisable() override { vehiclesBalance = nullptr; }

    GarageVehicle& AddRow();
    /// Redraws the shown owned car's row.
    void RefreshRow();
    void ShowModel(const VehicleData& model);
    void ShowOffer();
    void SelectStylingSet(int set, bool active);
    void ShowRatings(const VehicleRatings& current, const VehicleRatings& preview);
    /// Or the hint that stands in for them.
    void ShowDetailCards(bool shown);
    void ShowPicker(bool open);
    void FinishTuning();

    std::map<Enums::VehicleRating, Ref<InfoSlider>> sliders;
    const VehiclesBalance* vehiclesBalance = nullptr;  ///< While the store is open.
};

}  // namespace kv
