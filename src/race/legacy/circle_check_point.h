#pragma once

#include "engine/scene/component.h"

namespace kv {

/// A trigger on a circuit, which notes that the player's car has been through it in this lap.
class CircleCheckPoint final : public Component {
public:
    bool passed = false;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kv
