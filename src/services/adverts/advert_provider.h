#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace kv {

enum class AdvertKind { Interstitial, RewardedVideo };

/// An advertising service.
class AdvertProvider : public Component {
public:
    virtual bool IsReady(AdvertKind kind) const = 0;
    virtual void Load(AdvertKind kind) = 0;
    /// Shows an advert that is ready. `onReward` runs when a video has been watched to its end, never otherwise.
    virtual void Show(AdvertKind kind, std::string_view placement, Action onReward) = 0;
};

}  // namespace kv
