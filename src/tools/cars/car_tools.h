#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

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

    float Tunning() const { return fraction; }
    /// 0 is stock and 1 fully tuned. The car takes the values at once, when it and its settings are both set.
    void SetTunning(float value);

private:
    void SetWheels() const;
    float Tuned(Vec2 range) const { return Lerp(range.x, range.y, fraction); }

    float fraction = 0.0f;
};

class WheelsManager final : public Component {
public:
    struct myTransform {
        Vec3 position;
        Quat localRotation;
    };

    /// Of step `i` of `length`, in whole tens. Throws `std::invalid_argument` for fewer than two steps.
    static int GetPriceForStep(int i, int length, float minPrice, float maxPrice);
    /// "FL", "FR", "RL" or "RR".
    static std::string getNameForWheel(const myTransform& t);

    // Nothing reads these.
    std::vector<Ref<Vehicle>> Vehicles;
    std::vector<Ref<Object>> AllWheelsModels;
};

/// Gives cars an engine sound of three sources, each car with a pitch and a volume of its own.
class EngineSoundCreator final : public Component {
public:
    using Clip = std::shared_ptr<const AudioClip>;

    Clip EngineSoundLow, EngineSoundMedium, EngineSoundHigh;
    Clip EndineSoundLowOff, EngineSoundMediumOff, EngineSoundHighOff;

    void SetRandomSound(Kivo_CarControllerV3& vehicle) const;
    void Setup() {}

    // Nothing reads these.
    const kv::AllVehicles* AllVehicles = nullptr;
    Ref<Kivo_CarControllerV3> Vehicle;
    Clip EngineSoundIdle, EngineSoundStart;
};

}  // namespace kv
