#pragma once

#include <string>
#include <vector>

#include "core/settings_events.h"
#include "engine/scene/component.h"

namespace kv {

class GameManager;
class GarageUI;
class PanelTween;
class Slider;
class Toggle;
class ToggleGroupHelper;

/// The settings screen of the garage and of the pause. Each control writes one option and announces it; whoever
/// closes the screen saves them.
class SettingsNew final : public Component, public SettingsEvents {
public:
    static constexpr int kMostSmoke = 2;

    Ref<GarageUI> garageUI;
    Ref<PanelTween> Animation;
    Ref<Slider> SteerSens;
    Ref<Slider> SmokeSlider;
    Ref<Toggle> MusicT;
    Ref<Toggle> SoundsT;
    Ref<Toggle> WorldSpeed;
    Ref<Toggle> SlomoT;
    Ref<Toggle> ShadowsT;
    Ref<Toggle> AntianalisingT;
    Ref<Toggle> ABST;
    Ref<Toggle> TCST;
    Ref<Toggle> ESPT;
    Ref<ToggleGroupHelper> ControlsTG;  ///< By control type.
    Ref<ToggleGroupHelper> LangTG;
    std::vector<std::string> languages;  ///< Of the toggles of `LangTG`.

    void Init();
    /// Sets every control from the options.
    void SetToggles();

    void SwitchMusic(bool isOn);
    void SwitchSounds(bool isOn);
    void SwitchWorldSpeed(bool isOn);
    void SwitchSloMo(bool isOn);
    void SwitchShadows(bool isOn);
    void SwitchAntialiasing(bool isOn);
    void SwitchABS(bool isOn);
    void SwitchTCS(bool isOn);
    void SwitchESP(bool isOn);
    void ChangeSens(float val);
    void ChangeSmoke(float val);
    void SetControlType(int i);

    // Links
    void Review() { OpenStorePage(); }
    void OpenStorePage();
    void OpenPhotoPage();
    void OpenMessagePage();
    void OpenVideoChannel();
    void OpenPersonalLink();

    // For development: their buttons are shown only when `config.json` asks for them.
    void AddCrystals();
    void AddPLevel();

private:
    /// Closing the window with the screen open keeps the changes too.
    void OnAppPause(bool paused) override;

    Ref<GameManager> gameManager;
};

}  // namespace kv
