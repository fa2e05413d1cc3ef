#pragma once

#include "vehicles/physics/kivo_wheel_collider.h"

namespace kv {

/// The wheel of `Kivo_CarControllerV3_old`, which sets torque, steering and brakes itself.
class Kivo_WheelCollider_old final : public Kivo_WheelCollider {
public:
    void AwakeMe(Kivo_CarControllerV3& controller);

    // As of the last physics step.
    bool isGrounded = false;
    float steerAngle = 0.0f;  ///< Degrees.
    float rpm = 0.0f;

    // Nothing reads these.
    float orgForwardStiffness = 1.0f;
    float orgSidewaysStiffness = 1.0f;
    int timeOfDay = 0;

private:
    void OnEnable() override {}
    void OnPhysicsStep() override;
    void OnFrame() override;

    void Squeal();
};

}  // namespace kv
