/*
 * Shows toasts one after another on a shared strip. A request goes on screen if the strip is free
 * and into the queue otherwise; a click or the timer, which runs in real time, ends the current
 * toast and brings up the next. `isShowing` decides between these paths, so it must change before
 * the next toast is requested.
 */
#include "ui/widgets/game_notification.h"

#include <fmt/format.h>

#include "engine/base/containers.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/text.h"
#include "garage/shop/legacy/fast_xp.h"
#include "garage/shop/store_new.h"
#include "ui/menus/garage_ui.h"
#include "ui/menus/header.h"
#include "ui/widgets/fade_animation.h"
#include "ui/widgets/horizontal_toggler.h"

namespace kv {

void GameNotification::ShowNotification(const Notification& notification) {
    if (isShowing) return notificationQueue.push_back(notification);

    animation->Open();
    // A copy, because a queued toast is removed from the queue right after this method returns.
    CurrentNotification = notification;
    timer = notification.NotificationTime;
    NotificationsHistory.push_back(notification);
    isShowing = true;
    notification.NotificationAnimation->ChangeState(true);
}

void GameNotification::ShowNotification(int index) {
    if (HasIndex(AllNotifications, index)) ShowNotification(AllNotifications[index]);
}

void GameNotification::ShowBoostNotification(int count, bool minutes) {
    if (AllNotifications.empty()) return;
    ShowNotification(0);
    // Written to the toast's own text object, so it takes effect even if the toast is still
    // waiting in line. 3 with `minutes` false reads "+3 h".
    AllNotifications.front().NotificationText->SetText(fmt::format("+{} {}", count, minutes ? "m" : "h"));
}

void GameNotification::NotificationClick() {
    // A click that comes after the toast has ended must not open its offer.
    if (!isShowing) return;

    if (CurrentNotification.Type == NotificationType::Booster) {
        if (auto* offer = Scenes::Find<FastXP>()) offer->Open(nullptr);
    } else if (CurrentNotification.Type == NotificationType::StoreBooster) {
        if (auto* router = Scenes::Find<GarageUI>()) {
            router->header->OpenStore();
            router->store->horizontalToggler->SetScrollOnPage(StoreNew::kBoosterPage);
        }
    }
    CloseNotification();
}

void GameNotification::CloseNotification() {
    if (!isShowing) return;
    isShowing = false;
    CurrentNotification.NotificationAnimation->ChangeState(false);
    // The strip closes only after the last toast; between two toasts it stays open.
    if (notificationQueue.empty()) return animation->Close();

    // Passed by reference, so the entry may leave the queue only after the call. With `isShowing`
    // already false, the call shows it instead of queueing it again.
    ShowNotification(notificationQueue.front());
    notificationQueue.pop_front();
}

void GameNotification::OnFrame() {
    if (!isShowing) return;
    if (timer > 0.0f) {
        timer -= Time::RealDelta();
    } else {
        CloseNotification();
    }
}

}  // namespace kv
