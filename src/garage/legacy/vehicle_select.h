#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace kv {

class GarageUI;
class Image;
class PanelTween;
class Text;

/// The older screen that pages through the owned cars, or through the car shop.
class VehicleSelect final : public Component {
public:
    void Init(bool buy);
    void SelectVehicle(bool next);
    /// Chooses the car on show, or buys it.
    void ChooseVehicle();
    void Overview();
    void UpdateCarListPosition(bool shop);
    void CheckLock();

    Ref<GarageUI> garageUI;
    Ref<PanelTween> Animation;
    Ref<PanelTween> LockAnimation;
    Ref<Text> vehicleNumber, price, lockLevel;
    Ref<Image> priceIcon;
    std::array<Sprite, 2> priceIcons;  ///< Cash, crystals.
    Ref<Object> chooseText, priceText, Lock;
    bool ShopMode = false;

private:
    void ShowCar();
    void Buy();
    void CompletePurchase();
};

/// A screen without behaviour.
class VehicleStore final : public Component {
public:
    Ref<GarageUI> garageUI;
    Ref<PanelTween> Animation;
};

}  // namespace kv
