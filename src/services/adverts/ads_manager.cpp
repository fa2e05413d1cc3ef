/*
 * Passes advert requests on to the provider, and logs and counts the rewarded videos. Both show
 * methods load an advert instead when none is ready, which also covers a missing provider.
 * ShowInterstitial does not look at remoteAds itself.
 */
#include "services/adverts/ads_manager.h"

#include <utility>

#include "core/game_manager.h"
#include "core/saturating.h"
#include "data/data_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/config/config.h"

namespace kv {

void AdsManager::OnCreate() {
    testDevice = Config::ServiceId("testDevice");
    intersitialID_Android = Config::ServiceId("intersitialID_Android");
    intersitialID_IOS = Config::ServiceId("intersitialID_IOS");
    videoID_Android = Config::ServiceId("videoID_Android");
    videoID_IOS = Config::ServiceId("videoID_IOS");
}

void AdsManager::Init() {
    Config::OnUpdated.Subscribe(this, &AdsManager::MyOnRemoteConfigsUpdateFunction);
    // Reads the switch now, without waiting for the next update.
    MyOnRemoteConfigsUpdateFunction();
}

void AdsManager::MyOnRemoteConfigsUpdateFunction() {
    remoteAds = Config::Switch("Interstitial", "0") == "1";
}

void AdsManager::Load(AdvertKind kind) {
    if (provider) provider->Load(kind);
}

void AdsManager::ShowInterstitial() {
    if (!isInterstitialLoaded()) return LoadInterstitial();
    provider->Show(AdvertKind::Interstitial, "interstitial", {});
}

void AdsManager::ShowVideo(Action reward) {
    using AdAction = VORLAN::AnalyticsManager::AdAction;

    // Logged ahead of the check, so a request that finds no video is reported too.
    GameManager::Access->AnalyticsManager->LogVideoAd(AdAction::show);
    if (!isVideoLoaded()) return LoadVideo();

    provider->Show(AdvertKind::RewardedVideo, "rewarded", [reward = std::move(reward)] {
        // Without a reward action, neither the report nor the total below is touched.
        if (!reward) return;
        reward();
        GameManager::Access->AnalyticsManager->LogVideoAd(AdAction::reward_received);
        int& watched = GameManager::Access->DataManager->Data().totalVideoAdsWatched;
        // At the top of its range the total stays there instead of overflowing.
        watched = SaturatingAdd(watched, 1);
    });
}

}  // namespace kv
