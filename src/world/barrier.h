#pragma once

#include "engine/scene/component.h"

namespace kv {

/// Scrubs speed off whatever slides along it, so that leaning on a barrier is slower than braking for the bend.
/// Friction alone cannot do that: enough of it would spin the car.
class Barrier final : public Component {
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
};

}  // namespace kv
