#pragma once

#include "services/adverts/advert_provider.h"

namespace kv {

class Image;
class PanelTween;
class Text;

/// The offline provider: a card that says it stands in for an advert. It goes away by itself after three seconds,
/// which is when a rewarded video pays. Closed before that, it pays nothing.
class AdvertCard final : public AdvertProvider {
public:
    static constexpr int kStepOrder = -100;   ///< Takes the back button before the screens under it see that.
    static constexpr float kDuration = 3.0f;  ///< Real seconds.

    Ref<PanelTween> panel;
    Ref<Text> note;  ///< What waiting will bring.
    Ref<Text> secondsLeft;
    Ref<Image> progress;

    bool IsReady(AdvertKind /*kind*/) const override { return !showing; }
    void Load(AdvertKind /*kind*/) override {}
    void Show(AdvertKind kind, std::string_view placement, Action onReward) override;

    void Close();

    void OnFrame() override;

private:
    void ShowTimeLeft();

    bool showing = false;
    float timeLeft = 0.0f;  ///< Real seconds.
    Action reward;
};

}  // namespace kv
