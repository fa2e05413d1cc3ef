// The hub's rules for when an advert is shown.

#include <utility>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "engine/text/localization.h"
#include "engine/time/time.h"
#include "services/adverts/ads_manager.h"
#include "ui/widgets/dialog.h"

namespace kv {
namespace {

constexpr float kAdvertFreeTime = 30.0f;  ///< Seconds of session time.
constexpr float kVideoWait = 3.0f;        ///< Real seconds.

}  // namespace

void GameManager::ShowFullscreenAd() {
    if (PlayerPayedMoney) return;
    if (DataManager->Data().sessionTime - lastAdTime < kAdvertFreeTime) return;
    if (AdsManager->remoteAds) AdsManager->ShowInterstitial();
}

void GameManager::ShowVideo(Action OnVideoFinished) {
    StartRoutine(WaitForAdLoading(std::move(OnVideoFinished)));
}

Routine GameManager::WaitForAdLoading(Action OnVideoFinished) {
    ShowLoading();
    for (float wait = kVideoWait; !AdsManager->isVideoLoaded() && wait > 0.0f;) {
        wait -= Time::RealDelta();
        co_await NextFrame();
    }
    HideLoading();

    if (AdsManager->isVideoLoaded()) {
        // Never empty, so that a video without a reward is counted too.
        AdsManager->ShowVideo([OnVideoFinished] {
            if (OnVideoFinished) OnVideoFinished();
        });
    } else {
        dialog->ShowDialog(Localization::Translate("No internet connection"), Localization::Translate("CheckInternet"),
                           Localization::Translate("OK"));
        AdsManager->LoadVideo();
    }
}

}  // namespace kv
