#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/adverts/advert_provider.h"

namespace kv {

/// The hub's facade over the advertising service. Screens ask the hub, which holds the rules:
/// `GameManager::ShowFullscreenAd` and `GameManager::ShowVideo`.
class AdsManager final : public Component {
public:
    Ref<AdvertProvider> provider;  ///< Without one, no advert is ever ready.

    // The advertising account, from the "serviceIds" of `config.json`.
    std::string testDevice;
    std::string intersitialID_Android;
    std::string intersitialID_IOS;
    std::string videoID_Android;
    std::string videoID_IOS;

    bool remoteAds = false;  ///< The remote switch allows interstitials.

    /// Begins to follow the remote switch. Called once the saved data is loaded.
    void Init();
    void MyOnRemoteConfigsUpdateFunction();

    bool isInterstitialLoaded() const { return IsReady(AdvertKind::Interstitial); }
    bool isVideoLoaded() const { return IsReady(AdvertKind::RewardedVideo); }
    void LoadInterstitial() { Load(AdvertKind::Interstitial); }
    void LoadVideo() { Load(AdvertKind::RewardedVideo); }

    /// With no advert ready, these two only ask for one.
    void ShowInterstitial();
    void ShowVideo(Action reward);

    void OnCreate() override;

    // Nothing reads these.
    bool interstistalAdIsLoading = false;
    bool videoAdIsLoading = false;
    Action actionAfterVideo;

private:
    bool IsReady(AdvertKind kind) const { return provider && provider->IsReady(kind); }
    void Load(AdvertKind kind);
};

}  // namespace kv
