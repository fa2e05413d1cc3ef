#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "vehicles/ai/racing_driver.h"

namespace kv {

class WaypointNavigator;

/// What the computer asks of its car. The bridge to the car controller carries it out.
class AICarInputs final : public Component, public DriverControls {
public:
    static constexpr int kNeutral = 1;  ///< Reverse is 0.
    static constexpr int kForwardGear = 2;

    struct Gearbox {
        int gears = 0;
        float maxRpm = 0.0f;
        std::vector<float> gearSpeeds;
    };

    int gear = kNeutral;

    // For a player's car: which controls the computer works.
    bool autoThrottle = false;
    bool autoBrake = false;
    bool autoSteering = false;

    // The controller has its own gearbox and top speed, so the driver reads neither.
    float topSpeed = 0.0f;
    Gearbox externalGearbox;
};

/// The computer at the wheel: it fills its object's `AICarInputs` in every physics step. A template carries it
/// disabled, and it needs the navigator to be running.
class AIDriver final : public Component {
public:
    /// Before the bridge.
    static constexpr int kStepOrder = -1;

    DrivingStyle style = kOpponentStyle;
    LayerMask obstacleLayers = kAllLayers;  ///< It keeps clear of the cars on these.
    bool rollingStart = false;              ///< It need not wait for `raceMayStart`.
    bool raceMayStart = false;              ///< Set once the car has control.

    // A rough description of the car. The driver measures the real one instead; see `CarLimits`.
    std::vector<float> frictionCoefficients;
    std::vector<Ref<Object>> wheelCentres;
    float maxSteeringLock = 0.0f;  ///< Degrees.
    Vec3 vehicleModel;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    Ref<Kivo_CarControllerV3> car;
    Ref<WaypointNavigator> navigator;
    Ref<AICarInputs> inputs;
    std::optional<RacingDriver> driver;  ///< Made in the first step, when every car is there and configured.
};

}  // namespace kv
