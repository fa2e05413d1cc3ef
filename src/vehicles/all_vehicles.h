#pragma once

#include <array>
#include <vector>

#include "engine/scene/object.h"
#include "vehicles/vehicle_settings.h"

namespace kv {

class Kivo_CarControllerV3;

/// What a live car of one model is made from.
struct VehicleTemplate {
    VehicleSettings vehicleSettings;
    Builder build;                                    ///< Puts the controller and the `VehicleManager` on the object.
    std::array<int, 5> variantCounts{1, 1, 1, 1, 1};  ///< Of each `Enums::StylingPart`.

    OldVehicleName CarName() const { return vehicleSettings.CarName; }
};

/// The catalogue of car templates.
struct AllVehicles {
    std::vector<VehicleTemplate> allVehicles;

    /// The first template of that model, or null.
    const VehicleTemplate* Find(OldVehicleName model) const;

    /// An authoring aid: gives the car five gears with generated curves.
    static void Gears(Kivo_CarControllerV3& car);
};

}  // namespace kv
