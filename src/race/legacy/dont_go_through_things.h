#pragma once

#include "engine/scene/component.h"

namespace kv {

class CarGameManager;
class RigidBody;

/// A second body that shadows a part of a car, so that no fast contact is missed. Each one is a foul.
class DontGoThroughThings final : public Component {
public:
    /// Makes the proxy, with copies of the solid colliders on and under `source`. It goes when the car does.
    static DontGoThroughThings& Create(CarGameManager& car, Object& source);

    void Init(CarGameManager& shadowed, Object& tof);

private:
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;

    Ref<CarGameManager> car;
    Ref<Object> f;  ///< What it follows.
    Ref<RigidBody> r;
};

}  // namespace kv
