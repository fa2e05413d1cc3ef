#pragma once

#include <string>

#include "engine/scene/component.h"

namespace kv {

class Button;
class GarageUI;
class PanelTween;
class Slider;
class Text;

/// The garage's top bar: the player's level and wallet, the title of the open screen, and the button that is
/// Settings at home and Back everywhere else.
class Header final : public Component {
public:
    Ref<GarageUI> garageUI;
    Ref<PanelTween> Settings_Back_Header;  ///< Open while the button means Back.
    Ref<PanelTween> CurrentWindow_Header;  ///< The title.
    Ref<PanelTween> Home_Header;           ///< What stands in the title's place at home.
    Ref<Text> CurrentWindowText;
    Ref<Text> PlayerLevel;
    Ref<Text> XPCount;
    Ref<Text> MoneyCount;
    Ref<Text> CrystalsCount;
    Ref<Text> StarterPackTime;
    Ref<Slider> PlayerLevelProgress;
    Ref<Object> BoosterIcon;
    Ref<PanelTween> MoneyAnim;  ///< Flipped by each change.
    Ref<PanelTween> CrystalsAnim;
    Ref<Button> PlayerInfoButton;

    void Init();
    void UpdateXP(int value);
    void UpdateMoney(int value);
    void UpdateCrystals(int value);
    void UpdateXPBoost();
    void UpdateHeaderName();

    // The title. Each of these replaces a change that is still under way.

    void OpenWindow(std::string term);
    void RenameWindow(std::string newTerm);
    void RenameOrOpenWindow(std::string val);
    void toHomeAnimation();

    // Buttons

    void SettingsBackAction();
    void OpenStore();
    void OpenInventory();
    void OpenPlayerInfo();
    void OpenTasks();
    void OpenEverydayPrize();

    // Nothing reads these.
    Ref<PanelTween> PlayerInfo_Header;
    Ref<PanelTween> Booster_Header;
    Ref<PanelTween> starterPack_info;
    Ref<Text> TasksCountText;

private:
    void OnEnable() override;
    void OnFrame() override;
    void RenameFunc();

    std::string lastNewTerm;  ///< Of the title shown, or about to be.
    RoutineHandle titleChange;
};

}  // namespace kv
