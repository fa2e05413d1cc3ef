#pragma once

#include <string>

#include "data/enums.h"
#include "vehicles/car_color.h"

namespace kv {

/// What is authored for one car model.
struct VehicleSettings {
    enum class AcquisitionType { Cash, Crystals, Trial };

    OldVehicleName CarName = OldVehicleName::Pipit;
    Enums::oldCarClass CarType = Enums::oldCarClass::A;
    std::string fullName;
    int MinDriverLevel = 1;
    AcquisitionType Acquisition = AcquisitionType::Cash;
    int Price = 0;  ///< In the older garage, as is the next.
    int CrystalPrice = 0;
    CarColor stockCarColor;
    CarColor stockWheelsColor;

    // The ranges of the older tuning model: x at step 0, y at the last step.
    Vec2 WheelsSize;
    Vec2 Engine;
    Vec2 Mass;
    Vec2 Transmission;
    Vec2 Supercharger;
    Vec2 WheelsAngle;
    Vec2 WheelsAngleMin;
    Vec2 WheelsAngleMinSpeed;
    Vec2 WheelsBase;  ///< Also previewed in the garage, like `SuspensionLength`.
    Vec2 Brakes;
    Vec2 SuspensionLength;
    Vec2 SuspensionStrength;
    Vec2 SuspensionDamp;
};

/// Nothing in the game reads it.
struct AllVehicleSettings {
    const VehicleSettings* vehicle1 = nullptr;
    const VehicleSettings* vehicle2 = nullptr;
};

}  // namespace kv
