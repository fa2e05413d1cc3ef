#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"

namespace kv {

class FadeAnimation;
class GameCanvas;
class GameProcessStatus;
class Image;
class PanelTween;
class RaceInfo;
class ScreenFadeAnimation;
class Slider;
class Text;
class VehicleManager;

/// The race HUD: result, target and speed, the drift and foul toasts, and the pause and slow-motion buttons.
/// Its object stays active while `animation` is closed, so that a pause does not end its routine.
class GameProcessUI final : public Component {
public:
    struct NotificationUI {
        Ref<Text> notificationText;
        Ref<FadeAnimation> notificationAnimation;
        float notificationTime = 0.0f;  ///< Real seconds left.
    };

    /// The drift multiplier at which its text and its bar are full.
    static constexpr float kFullMultiplier = 10.0f;

    Ref<GameCanvas> gameCanvas;
    Ref<ScreenFadeAnimation> animation;
    Ref<PanelTween> notificationsAnimation;  ///< The area that holds both toasts.
    Ref<GameProcessStatus> ProcessStatus;
    Ref<Text> currentResult;
    Ref<Text> livePlace;  ///< Only in a Duel, whose result is its time.
    Ref<Text> driftMultiplyerText;
    Ref<Text> speed;
    Ref<Object> speedometer;  ///< Follows the options' speedometer switch; empty where the mode has its own gauge.
    Ref<Object> slomoButton;  ///< Follows the options' slow-motion switch.
    Ref<Slider> DriftMultiplyerSlider;
    NotificationUI driftNotification;
    NotificationUI foulNotification;

    void Init();
    void OpenPause();
    /// For five seconds at most, and only while the car is fast.
    void GoSlomo();

    void UpdateSpeedText(int currentSpeed);
    void UpdateResultText(std::string text);
    void UpdatePlaceText(int playerPosition);
    void UpdateTargetText(int playerPosition, const std::string& raceResult);
    /// `driftCount` is the race's total; the toast shows what was gained since the toasts last closed.
    void ShowDriftNotification(int driftCount, float driftMultiplyer);
    void ShowFoulNotification(std::string text);
    /// Fades the foul toast out now: once the car is back on the road, its countdown means nothing.
    void EndFoulNotification();

    // Nothing reads these.
    Ref<Text> targetResult;
    Ref<Image> PointsIcon;
    bool activeTime = false;
    Ref<RaceInfo> _raceInfo;

private:
    void OnEnable() override;
    void OnFrame() override;
    void ShowSpeedometer(bool shown);
    void OfferSlomo(bool offered);
    VehicleManager& PlayerCar() const;
    void Notify(NotificationUI& toast, std::string text);
    void ShowMultiplier(float multiplier);
    void FollowMultiplier();
    void TimeNotifications();
    Routine WatchSlomo();

    const std::array<NotificationUI*, 2> allNotifications{&driftNotification, &foulNotification};
    bool _isChampionship = false;
    int lastDriftCount = 0;  ///< Drift points when the toast area last closed.
    int tempDriftCount = 0;  ///< Drift points at the last toast.
    float _m = 0.0f;         ///< The bar's velocity.
    float toDriftM = 0.0f;   ///< The bar's target.
    bool trackingNotifications = false;
    float lastDriftNotifTime = 0.0f;  ///< Game time of the last refresh of the multiplier's text.
    int _openedNotificationsCount = 0;
    RoutineHandle slomoWatch;
};

}  // namespace kv
