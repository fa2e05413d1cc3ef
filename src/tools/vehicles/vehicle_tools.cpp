/*
 * Writes tuning and sound values onto a car controller and offers two small calculations for
 * wheels. SetTunning turns one fraction into values for the body, the controller and the wheels,
 * each taken from its own range in the settings. The wheel calculations are static and keep no
 * state, and SetRandomSound changes only the car that it is given.
 */
#include "tools/vehicles/vehicle_tools.h"

#include <stdexcept>
#include "engine/math/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_wheel_collider.h"
#include "vehicles/vehicle_settings.h"

namespace kv {

void VehicleTunningSetter::SetTunning(float fraction) {
    // Stored before the check, so Tunning() gives the new fraction even when no car or settings
    // are there to write to.
    tunning = fraction;
    if (!carController || !vehicleSettings) return;
    // In each range x is the stock value and y the fully tuned one.
    const auto tuned = [fraction](Vec2 range) { return Lerp(range.x, range.y, fraction); };
    const VehicleSettings& ranges = *vehicleSettings;
    Kivo_CarControllerV3& car = *carController;
    car.Owner().Get<RigidBody>().SetMass(tuned(ranges.Mass));
    car.engineTorque = tuned(ranges.Engine);
    car.maxspeed = tuned(ranges.Supercharger);
    car.brakeTorque = tuned(ranges.Brakes);
    car.gearShiftingDelay = tuned(ranges.Transmission);
    car.steerAngle = tuned(ranges.WheelsAngle);
    car.highspeedsteerAngle = tuned(ranges.WheelsAngleMin);
    car.highspeedsteerAngleAtspeed = tuned(ranges.WheelsAngleMinSpeed);

    // Filled only when empty, so moving the fraction again does not list the wheels twice.
    if (car.allWheelColliders.empty()) {
        for (auto* wheel : Owner().FindAllInChildren<Kivo_WheelCollider>()) car.allWheelColliders.emplace_back(*wheel);
    }
    for (const auto& wheel : car.allWheelColliders) {
        Vec3 position = wheel->Owner().LocalPosition();
        // Sets the distance from the middle afresh and keeps just the side, so repeated calls do
        // not add up. With a range of 0.8 to 1.0 at 0.5, a wheel at -0.7 moves to -0.9. A wheel at
        // exactly 0 counts as being on the negative side.
        position.x = (position.x > 0.0f ? 1.0f : -1.0f) * tuned(ranges.WheelsBase);
        wheel->Owner().SetLocalPosition(position);
        wheel->wheelCollider().suspensionSpring = {tuned(ranges.SuspensionStrength), tuned(ranges.SuspensionDamp),
                                                   tuned(ranges.SuspensionLength)};
    }
}

int WheelsManager::GetPriceForStep(int i, int length, float minPrice, float maxPrice) {
    // The price is divided by length - 1, which would be zero for a single step.
    if (length < 2) throw std::invalid_argument("A price list needs at least two steps");
    // The product is a float, so the division keeps its fraction. Step 1 of 5 between 100 and 1000
    // gives 100 + 900 / 4 = 325, which the next line lowers to 320.
    const int price = static_cast<int>(minPrice + (maxPrice - minPrice) * i / (length - 1));
    return price - price % 10;
}

std::string WheelsManager::getNameForWheel(const myTransform& t) {
    // The braces build the string from two characters. A wheel at x -0.8 and z 1.3 is "FL"; a zero
    // counts as rear in z and as right in x.
    return {t.position.z > 0.0f ? 'F' : 'R', t.position.x < 0.0f ? 'L' : 'R'};
}

void EngineSoundCreator::SetRandomSound(Kivo_CarControllerV3& vehicle) const {
    vehicle.audioType = CarAudio::AudioType::ThreeSource;
    vehicle.autoCreateEngineOffSounds = false;
    vehicle.engineClipLow = EngineSoundLow;
    vehicle.engineClipMed = EngineSoundMedium;
    vehicle.engineClipHigh = EngineSoundHigh;
    vehicle.engineClipLowOff = EndineSoundLowOff;
    vehicle.engineClipMedOff = EngineSoundMediumOff;
    vehicle.engineClipHighOff = EngineSoundHighOff;
    // The ranges do not overlap, so any draw keeps the minimum below the maximum, for pitch here
    // and for volume below.
    vehicle.minEngineSoundPitch = Random::Range(0.35f, 1.0f);
    vehicle.maxEngineSoundPitch = Random::Range(1.25f, 1.75f);
    vehicle.minEngineSoundVolume = Random::Range(0.1f, 0.2f);
    vehicle.maxEngineSoundVolume = Random::Range(0.5f, 0.8f);
}

}  // namespace kv
