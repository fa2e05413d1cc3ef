/*
 * Copies a car's stored tuning from Prefs into its controller and wheel colliders. Each key starts
 * with the name of the car's object, so two cars of the same name share their values. The two
 * tables pair the end of a key with a controller member and are walked in a loop, while axles and
 * drivetrain have code of their own.
 */
#include "vehicles/physics/kivo_customization.h"

#include "engine/scene/object.h"
#include "engine/storage/prefs.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_wheel_collider.h"

namespace kv {
namespace {

using Car = Kivo_CarControllerV3;

constexpr std::pair<const char*, float Car::*> kNumbers[] = {
    {"_MaximumSpeed", &Car::maxspeed},
    {"_MaximumBrake", &Car::brakeTorque},
    {"_MaximumTorque", &Car::engineTorque},
    {"_GearShiftingThreshold", &Car::gearShiftingThreshold},
    {"_ClutchingThreshold", &Car::clutchInertia},
};

constexpr std::pair<const char*, bool Car::*> kFlags[] = {
    {"_CounterSteering", &Car::applyCounterSteering},
    {"_ABS", &Car::ABS},
    {"_ESP", &Car::ESP},
    {"_TCS", &Car::TCS},
    {"_SH", &Car::steeringHelper},
    {"NOS", &Car::useNOS},
    {"ExhaustFlame", &Car::useExhaustFlame},
    {"RevLimiter", &Car::useRevLimiter},
    {"ClutchMargin", &Car::useClutchMarginAtFirstGear},
};

void LoadAxle(const std::string& prefix, Kivo_WheelCollider& left, Kivo_WheelCollider& right) {
    WheelCollider& one = left.wheelCollider();
    WheelCollider& other = right.wheelCollider();
    const auto load = [&prefix](const char* key, float& leftValue, float& rightValue) {
        // The left value is the fallback and is read before it is overwritten. With nothing
        // stored, a left value of 2 and a right value of 3 both end as 2.
        leftValue = rightValue = Prefs::GetFloat(prefix + key, leftValue);
    };
    load("Camber", left.camber, right.camber);
    load("SuspensionsDistance", one.suspensionDistance, other.suspensionDistance);
    load("SuspensionsSpring", one.suspensionSpring.spring, other.suspensionSpring.spring);
    load("SuspensionsDamper", one.suspensionSpring.damper, other.suspensionSpring.damper);
}

}  // namespace

void LoadCustomization(Car& car) {
    const std::string& name = car.Owner().name;
    LoadAxle(name + "_Front", *car.FrontLeftWheelCollider, *car.FrontRightWheelCollider);
    LoadAxle(name + "_Rear", *car.RearLeftWheelCollider, *car.RearRightWheelCollider);
    for (const auto& [key, field] : kNumbers) car.*field = Prefs::GetFloat(name + key, car.*field);
    // The bool goes in as a fallback of 0 or 1, and a stored number other than 0 turns the flag
    // on.
    for (const auto& [key, field] : kFlags) car.*field = Prefs::GetInt(name + key, car.*field) != 0;

    // -1 is no drivetrain and stands for nothing stored. It and numbers above BIASED leave
    // wheelTypeChoise as it was, so the cast gets only numbers in range.
    const int drive = Prefs::GetInt(name + "_DrivetrainMode", -1);
    if (drive >= 0 && drive <= static_cast<int>(Car::WheelType::BIASED))
        car.wheelTypeChoise = static_cast<Car::WheelType>(drive);
}

}  // namespace kv
