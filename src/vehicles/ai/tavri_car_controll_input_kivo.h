#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"
#include "vehicles/ai/stuck_timer.h"

namespace kv {

class AICarInputs;
class AIDriver;
class WaypointNavigator;

/// The bridge from the racing AI to the car controller, on every car. On a computer car it hands the driver's
/// requests over in each physics step, and backs the car out when it is stuck.
class TavriCarControllInputKivo final : public Component {
public:
    /// Puts the bridge on a car, with a navigator and a driver that are disabled.
    static TavriCarControllInputKivo& AddTo(Kivo_CarControllerV3& car);

    void Setup(bool player);
    void AwakeMe();
    void StartMe();

    /// The steering that turns a reversing car's nose to the target: -0.5 when it lies to the right, 0.5 to the left.
    static float AngleDir(Vec3 forward, Vec3 targetDirection, Vec3 up);
    /// `AngleDir` for the current waypoint.
    float getSteerInput() const;
    /// Drives from the keys, apart from what the car's inputs mark as automatic.
    void PlayerController();

    Ref<Kivo_CarControllerV3> drivetrain;
    Ref<AICarInputs> carInputs;
    Ref<AIDriver> carAI;
    Ref<WaypointNavigator> nav;
    std::vector<Ref<Object>> frontWheels;
    std::vector<float> kfriction{1.0f, 1.0f};

    float airDrag = 0.0f;  ///< Not used.

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void RecoverWhenStuck();

    bool isPlayer = false;
    bool setuped = false;
    StuckTimer resetTime;
    LayerMask obstacleLayers = kAllLayers;
};

}  // namespace kv
