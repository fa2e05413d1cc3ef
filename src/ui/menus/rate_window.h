#pragma once

#include <array>

#include "engine/scene/component.h"

namespace kv {

class Image;

/// Asks for one to five stars. Up to three lead to the support mail, and more to the game's store page.
class RateWindow final : public Component {
public:
    std::array<Ref<Image>, 5> Stars;

    /// `n` is the star's index.
    void SetStarNumber(int n);
    void SetPrize() {}

    // Nothing reads this.
    bool GivePrize = false;

private:
    void OnCreate() override;
};

}  // namespace kv
