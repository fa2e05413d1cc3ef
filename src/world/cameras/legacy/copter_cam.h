#pragma once

#include "core/time_smooth_damp.h"
#include "engine/scene/component.h"

namespace kv {

class RigidBody;

/// A flying camera: a rigid body that is pushed after its target and kept level.
class CopterCam final : public Component {
public:
    Ref<RigidBody> rigid;  ///< Found on its object.
    Ref<Object> target;
    Ref<Object> COM;             ///< Marks the centre of mass.
    float movementForce = 0.0f;  ///< N, times the multiplier.
    Vec2 minmaxMagnitude;        ///< The multiplier at the target, and 100 m from it.
    float accelerationDrag = 10.0f;
    float brakingDrag = 20.0f;
    bool live = true;
    float stability = 0.3f;
    float speed = 2.0f;  ///< Of the levelling.

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    void Move();
    void Stabilise();

    HollowfenTools::FloatSmoothDamp toMultiplyer;
};

}  // namespace kv
