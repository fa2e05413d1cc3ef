#pragma once

#include <memory>
#include <string>
#include <vector>
#include "engine/scene/object.h"

namespace kv {

class AudioClip;
class Kivo_CarControllerV3;
class Vehicle;
struct AllVehicles;
struct VehicleSettings;

/// Previews a car at any point of its tuning range.
class VehicleTunningSetter final : public Component {
public:
    Ref<Kivo_CarControllerV3> carController;
    const VehicleSettings* vehicleSettings = nullptr;

    float Tunning() const { return tunning; }
    /// 0 is stock and 1 fully tuned. Writes the values onto the car, when it and its settings are set.
    void SetTunning(float fraction);

private:
    float tunning = 0.0f;
};

/// Small calculations for setting up wheels.
class WheelsManager final : public Component {
public:
    struct myTransform {
        Vec3 position;
        Quat localRotation;
    };

    /// Rounded down to tens. Throws `std::invalid_argument` for a list of fewer than two prices.
    static int GetPriceForStep(int i, int length, float minPrice, float maxPrice);
    /// "FL", "FR", "RL" or "RR".
    static std::string getNameForWheel(const myTransform& t);

    // Nothing reads these.
    std::vector<Ref<Vehicle>> Vehicles;
    std::vector<Builder> AllWheelsModels;
};

/// Gives a car a three-source engine sound with random pitch and volume ranges.
class EngineSoundCreator final : public Component {
public:
    std::shared_ptr<const AudioClip> EngineSoundLow, EngineSoundMedium, EngineSoundHigh;
    std::shared_ptr<const AudioClip> EndineSoundLowOff, EngineSoundMediumOff, EngineSoundHighOff;

    void SetRandomSound(Kivo_CarControllerV3& vehicle) const;
    void Setup() {}

    // Nothing reads these.
    const kv::AllVehicles* AllVehicles = nullptr;
    Ref<Kivo_CarControllerV3> Vehicle;
    std::shared_ptr<const AudioClip> EngineSoundIdle, EngineSoundStart;
};

}  // namespace kv
