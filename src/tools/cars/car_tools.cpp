/*
 * Sets up cars from tool components. The tuning setter turns one fraction into physics values by
 * interpolating each range of the vehicle settings, first on the body and the controller, then on
 * each wheel. The other helpers stand apart from it: they price steps of a list, name a wheel by
 * the signs of its position, and give a controller shared engine clips with random pitch and
 * volume limits.
 */
#include "tools/cars/car_tools.h"

#include <stdexcept>

#include "engine/math/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_wheel_collider.h"
#include "vehicles/vehicle_settings.h"

namespace kv {

void VehicleTunningSetter::SetTunning(float value) {
    // Stored before the early return, so it is kept even without a car. A car or settings assigned
    // later take effect only at the next call.
    fraction = value;
    if (!carController || vehicleSettings == nullptr) return;

    Kivo_CarControllerV3& car = *carController;
    car.Owner().Get<RigidBody>().SetMass(Tuned(vehicleSettings->Mass));
    // A range of {100, 200} at 0.25 gives 125. A range may also fall, as when tuning shortens a
    // delay.
    car.engineTorque = Tuned(vehicleSettings->Engine);
    car.maxspeed = Tuned(vehicleSettings->Supercharger);
    car.brakeTorque = Tuned(vehicleSettings->Brakes);
    car.gearShiftingDelay = Tuned(vehicleSettings->Transmission);
    car.steerAngle = Tuned(vehicleSettings->WheelsAngle);
    car.highspeedsteerAngle = Tuned(vehicleSettings->WheelsAngleMin);
    car.highspeedsteerAngleAtspeed = Tuned(vehicleSettings->WheelsAngleMinSpeed);
    SetWheels();
}

void VehicleTunningSetter::SetWheels() const {
    auto& wheels = carController->allWheelColliders;
    // Filled only while empty, and searched for below this component's own object, not the
    // controller's. Wheels added later are missed unless the list is cleared.
    if (wheels.empty()) {
        for (Kivo_WheelCollider* wheel : Owner().FindAllInChildren<Kivo_WheelCollider>()) wheels.emplace_back(wheel);
    }
    for (const Ref<Kivo_WheelCollider>& wheel : wheels) {
        Vec3 position = wheel->Owner().LocalPosition();
        // Keeps the wheel on its side and replaces the distance instead of scaling it, so repeated
        // calls do not add up. An x of exactly 0 goes to the negative side.
        position.x = (position.x > 0.0f ? 1.0f : -1.0f) * Tuned(vehicleSettings->WheelsBase);
        wheel->Owner().SetLocalPosition(position);
        wheel->Owner().Get<WheelCollider>().suspensionSpring = {
            .spring = Tuned(vehicleSettings->SuspensionStrength),
            .damper = Tuned(vehicleSettings->SuspensionDamp),
            .targetPosition = Tuned(vehicleSettings->SuspensionLength)};
    }
}

// Step 1 of 4 from 100 to 200: 133.33 is cut to 133, then floored to 130. Dividing by `length - 1`
// makes the last step reach `maxPrice`, before rounding down, and is why one step is refused.
int WheelsManager::GetPriceForStep(int i, int length, float minPrice, float maxPrice) {
    if (length < 2) throw std::invalid_argument("WheelsManager: a price list needs at least two steps");
    const float exact = minPrice + (maxPrice - minPrice) * static_cast<float>(i) / static_cast<float>(length - 1);
    return FloorToInt(std::trunc(exact) / 10.0f) * 10;
}

std::string WheelsManager::getNameForWheel(const myTransform& t) {
    // The braces build a string of two characters. A z of 0 counts as rear and an x of 0 as right.
    return {t.position.z > 0.0f ? 'F' : 'R', t.position.x < 0.0f ? 'L' : 'R'};
}

void EngineSoundCreator::SetRandomSound(Kivo_CarControllerV3& vehicle) const {
    vehicle.audioType = Kivo_CarControllerV3::AudioType::ThreeSource;
    vehicle.autoCreateEngineOffSounds = false;
    vehicle.engineClipLow = EngineSoundLow;
    vehicle.engineClipMed = EngineSoundMedium;
    vehicle.engineClipHigh = EngineSoundHigh;
    vehicle.engineClipLowOff = EndineSoundLowOff;
    vehicle.engineClipMedOff = EngineSoundMediumOff;
    vehicle.engineClipHighOff = EngineSoundHighOff;
    // The random ranges do not overlap: the lower pitch is at most 1.0 and the upper at least
    // 1.25, and likewise for volume, so the minimum stays below the maximum.
    vehicle.minEngineSoundPitch = Random::Range(0.35f, 1.0f);
    vehicle.maxEngineSoundPitch = Random::Range(1.25f, 1.75f);
    vehicle.minEngineSoundVolume = Random::Range(0.1f, 0.2f);
    vehicle.maxEngineSoundVolume = Random::Range(0.5f, 0.8f);
}

}  // namespace kv
