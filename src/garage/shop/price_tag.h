#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kv {

/// Turns its object's text to a warning colour while the player cannot pay the price.
class PriceTag final : public Component {
public:
    int price = 0;
    bool inCrystals = true;
    Color affordable;
    Color tooDear;

private:
    void OnEnable() override;
    void Refresh();
};

}  // namespace kv
