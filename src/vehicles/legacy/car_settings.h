#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/enums.h"
#include "vehicles/car_color.h"

namespace kv {

/// A snapshot of an older garage car, for a race.
struct CarSettings {
    /// The order of the styling list.
    enum Item { kBody, kHood, kRoof, kSpoiler, kWheels, kItemCount };

    /// The order of the tuning list.
    enum Value {
        kMass,
        kEnginePower,
        kMaxSpeed,
        kBrakesPower,
        kTransmissionSpeed,
        kMaxWheelsAngle,
        kMinWheelsAngle,
        kMinWheelsAngleSpeed,
        kXOffset,
        kSuspensionSpring,
        kSuspensionDamp,
        kSuspensionDistance,
        kValueCount,
    };

    CarSettings() = default;
    CarSettings(std::vector<int> items, std::vector<float> values)
        : stylingItems(std::move(items)), tunning(std::move(values)) {}
    /// Takes the other's styling, display name and ratings, but not its model, class or colours.
    CarSettings(const CarSettings& other, std::vector<float> values)
        : accelerationRating(other.accelerationRating),
          controlRating(other.controlRating),
          stabilityRating(other.stabilityRating),
          fullName(other.fullName),
          stylingItems(other.stylingItems),
          tunning(std::move(values)) {}

    const std::vector<int>& GetStylingItems() const { return stylingItems; }
    const std::vector<float>& GetTunning() const { return tunning; }
    float GetCarEnginePower() const { return tunning.at(kEnginePower); }

    OldVehicleName CarName = OldVehicleName::Pipit;
    Enums::oldCarClass carType = Enums::oldCarClass::A;
    float accelerationRating = 0.0f;
    float controlRating = 0.0f;
    float stabilityRating = 0.0f;
    CarColor BodyColor;
    CarColor WheelsColor;
    std::string fullName;

private:
    std::vector<int> stylingItems = std::vector<int>(kItemCount);
    std::vector<float> tunning = std::vector<float>(kValueCount);
};

}  // namespace kv
