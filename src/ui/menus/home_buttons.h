#pragma once

#include "ui/menus/garage_ui.h"

namespace kv {

class ScreenFadeAnimation;

/// What the two home screens share: the buttons that lead to the other screens, and the badges on them.
class HomeButtons : public Component {
public:
    Ref<GarageUI> garageUI;
    Ref<ScreenFadeAnimation> Animation;  ///< One and the same for both screens.

    // Each is on a badge, which is its parent.
    Ref<Text> TasksCountText;
    Ref<Text> DailyTasksCountText;
    Ref<Text> EverydayCountText;

    void OpenEverydays() { garageUI->OpenEverydayPrize(); }
    void OpenTasks() { garageUI->OpenTasks(); }
    void OpenDailyTasks() { garageUI->OpenDailyTasks(); }
    void OpenMyVehicles() { garageUI->OpenMyVehicles(); }
    void OpenNewVehicleStore() { garageUI->OpenShopVehicles(); }
    void OpenInventory() { garageUI->OpenInventory(); }

    // No button is bound to these.

    void OpenVehicleStore() { garageUI->OpenVehicleStore(); }
    void OpenSinglePlayerModes() { garageUI->OpenGameModes(); }
    void OpenDailyEvent() { garageUI->OpenDailyEvent(); }
    /// Only closes the home screen.
    void OpenNewCareer() { ScreenTransition(*Animation).SetOpen(false); }

protected:
    void UpdateBadges();
};

}  // namespace kv
