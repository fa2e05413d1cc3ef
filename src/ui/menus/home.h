#pragma once

#include "ui/menus/home_buttons.h"

namespace kv {

class Button;
class Image;
class TweenAction;

/// The plain home screen. In the garage it carries the first tab's buttons for championships and trials.
class Home final : public HomeButtons {
public:
    Ref<Text> CareerProgressText;
    Ref<Button> CarShop;

    // Only the older layout has these.
    Ref<Image> StylingTile;
    Ref<Image> StylingIcon;
    Ref<Text> StylingText;
    Ref<Text> InvitesCountText;  ///< Its badge is its parent's parent.

    void UpdateInfo();

    void OpenCareer() { garageUI->OpenCareer(); }
    void OpenTrials() { garageUI->OpenTrials(); }

    // No button is bound to these.

    void OpenVehicleSelect() { garageUI->OpenVehicleSelect(); }
    void OpenVehicleStyling() { garageUI->OpenVehicleStyling(); }
    void OpenVehicleTuning() { garageUI->OpenVehicleTuning(); }
    void OpenFriends() { garageUI->OpenFriends(); }

    // Nothing reads these.
    Ref<Text> carName;
    Ref<Text> carCalss;
    Ref<Text> tuningProgress;
    Ref<TweenAction> dailyPrize;
};

}  // namespace kv
