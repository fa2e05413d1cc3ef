#pragma once

#include <vector>

#include "engine/math/curve.h"

namespace kv {

/// The car controller's engine, clutch and gearbox: first their settings, then their state.
struct CarDrivetrain {
    static constexpr float kFullBoost = 30.0f;

    enum class WheelType { FWD, RWD, AWD, BIASED };

    struct Gear {
        float maxRatio = 0.0f;
        int maxSpeed = 0;                ///< km/h.
        int targetSpeedForNextGear = 0;  ///< The automatic gearbox leaves the gear from here on (km/h).
        Curve torqueCurve;

        void SetGear(float ratio, int speed, int targetSpeed) {
            maxRatio = ratio;
            maxSpeed = speed;
            targetSpeedForNextGear = targetSpeed;
        }
    };

    WheelType wheelTypeChoise = WheelType::RWD;
    float biasedWheelTorque = 100.0f;  ///< Per cent to the rear axle under `BIASED`.
    bool applyEngineTorqueToExtraRearWheelColliders = true;

    float engineTorque = 150.0f;  ///< N m.
    float finalRatio = 3.23f;
    float maxspeed = 220.0f;   ///< No motor torque above it (km/h).
    float orgMaxSpeed = 0.0f;  ///< A reference for the camera's top view.
    float minEngineRPM = 1000.0f;
    float maxEngineRPM = 7000.0f;
    float engineInertia = 1.0f;  ///< Smoothing time of the engine speed (s).
    bool useRevLimiter = true;

    bool automaticGear = true;
    bool semiAutomaticGear = false;  ///< Automatic, but throttle and brake do not swap in reverse.
    int totalGears = 6;
    float gearShiftingDelay = 0.35f;      ///< s.
    float gearShiftingThreshold = 0.75f;  ///< The share of the top speed over which the shift targets are spread.
    float gearShiftUpRPM = 5250.0f;
    float gearShiftDownRPM = 3000.0f;
    float clutchInertia = 0.25f;  ///< How far the clutch stays open at a standstill in first gear.
    bool autoGenerateGearCurves = true;
    std::vector<Gear> gears;
    std::vector<Curve> engineTorqueCurve;  ///< For each gear, a torque multiplier over the wheel's speed in km/h.

    bool useTurbo = false;  ///< It is only heard.
    bool useNOS = false;
    bool useFuelConsumption = false;
    float fuelTankCapacity = 62.0f;
    float fuelConsumptionRate = 0.1f;
    bool useEngineHeat = false;
    float engineCoolingWaterThreshold = 60.0f;
    float engineHeatRate = 1.0f;
    float engineCoolRate = 1.0f;

    float speed = 0.0f;  ///< Of the body (km/h).
    bool engineRunning = false;
    float engineRPM = 0.0f;
    bool cutGas = false;  ///< The rev limiter is acting.
    int currentGear = 0;  ///< Reverse is gear 0 with `direction` -1.
    int direction = 1;    ///< 1 forward, -1 reverse, 0 neutral.
    bool changingGear = false;
    bool NGear = false;  ///< Neutral is held.
    bool canGoReverseNow = false;
    float launched = 0.0f;    ///< 0..1: how long the throttle has been held.
    float turboBoost = 0.0f;  ///< Up to `kFullBoost`.
    float NoS = 100.0f;       ///< Nitro left, 0..100.
    float fuelTank = 62.0f;
    float engineHeat = 15.0f;

    // Nothing in the game reads these.
    bool useExhaustFlame = true;
    bool useClutchMarginAtFirstGear = true;
    bool autoGenerateTargetSpeedsForChangingGear = true;
    float rawEngineRPM = 0.0f;

protected:
    float _tvelocity = 0.0f;  ///< The engine speed's rate of change.
    float orgGearShiftingThreshold = 0.0f;
    float NoSConsumption = 25.0f;     ///< Per second.
    float NoSRegenerateTime = 10.0f;  ///< Since nitro was last used (s).
};

}  // namespace kv
