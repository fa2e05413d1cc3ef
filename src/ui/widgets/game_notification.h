#pragma once

#include <deque>
#include <vector>

#include "engine/scene/component.h"

namespace kv {

class FadeAnimation;
class GarageUI;
class PanelTween;
class Text;

/// The garage's toast strip: one toast at a time, the others waiting in line.
class GameNotification final : public Component {
public:
    enum class NotificationType { Invite, Booster, SpecialOffer, StoreBooster };

    struct Notification {
        NotificationType Type = NotificationType::Invite;
        Ref<Text> NotificationText;
        Ref<FadeAnimation> NotificationAnimation;
        float NotificationTime = 3.0f;  ///< Real seconds on screen.
    };

    Ref<GarageUI> garageUI;                      ///< Nothing reads this.
    Ref<PanelTween> animation;                   ///< Of the strip.
    std::vector<Notification> AllNotifications;  ///< The first is the booster toast.
    Notification CurrentNotification;
    bool isShowing = false;

    void ShowNotification(const Notification& notification);
    /// An index outside `AllNotifications` shows nothing.
    void ShowNotification(int index);
    /// `count` is in hours, or in minutes.
    void ShowBoostNotification(int count, bool minutes);

    /// Opens what the toast announces, and ends it.
    void NotificationClick();
    void CloseNotification();

private:
    void OnFrame() override;

    std::deque<Notification> notificationQueue;
    std::vector<Notification> NotificationsHistory;
    float timer = 0.0f;  ///< Real seconds left for the toast on screen.
};

}  // namespace kv
