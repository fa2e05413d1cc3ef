#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/time/date_time.h"

namespace kv {

class MainPanel;
class PanelTween;

/// The last step of the garage's start: it plays the music, and wakes whichever of the older menus the scene has.
class ManagerGarageUI final : public Component {
public:
    enum class social { message, messenger, photo, networkA, networkB, universal };

    static constexpr int kStepOrder = 11;  ///< After the router.

    void MessengerShare() { StartRoutine(TakeScreenshot()); }
    void UniversalShare() { StartRoutine(TakeScreenshot()); }
    void MessageShare() { StartRoutine(TakeScreenshot()); }
    void PhotoShare() { StartRoutine(TakeScreenshot()); }
    void NetworkAShare() { StartRoutine(TakeScreenshot()); }
    void NetworkBShare() { StartRoutine(TakeScreenshot()); }
    void GetMoneyForShare() { SettleShare(WasShared); }
    /// Pays a screen that has not `settled` yet, but never again after five minutes without a paid share.
    static void SettleShare(bool& settled);

    /// `fallback` when the key holds no time.
    static DateTime ReadTimestamp(std::string_view key, DateTime fallback);
    static void WriteTimestamp(std::string_view key, DateTime time);

    // No social network is connected.
    void MakeScreenShot(const Action& /*action*/) {}
    void ShareToStories() {}
    void AuthNetworkA() {}
    void AuthNetworkB() {}
    void CheckEffectsIsWorking(float /*timeToStart*/) {}

    // Any of these may be empty.
    Ref<Object> SpecialOfferButton;
    Ref<Object> ShareLOGO;
    Ref<Object> levelSelect;  ///< Carries the older `LevelSelect`.
    Ref<MainPanel> mainPanel;
    Ref<PanelTween> leftSide, rightSide, StarterPack;

    bool WasShared = false;

    // Nothing reads these.
    Ref<Object> Tunning, carInfo, LowMoney, LowXP, ComingScreen, ToGarageWithoutSocial, TunningTooltip;
    social share = social::message;

private:
    void OnEnable() override;
    void OnStart() override;
    void PlayAfter(float seconds, const Ref<PanelTween>& tween);
    void OfferSpecial();
    Routine TakeScreenshot();
};

}  // namespace kv
