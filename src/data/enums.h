#pragma once

#include <string_view>

/// The kinds of things in the game's catalogue. Saves and balance tables hold these by name or by number, so
/// members are never renamed or reordered.
namespace kv::Enums {

enum class DetailType { Engine, Compressor, Transmission, Wheel, Suspension, Chassis };

/// Saves and balance tables spell `Chassis` with a Cyrillic Es for its first letter.
constexpr std::string_view StoredName(DetailType type) {
    return type == DetailType::Chassis ? "\xD0\xA1hassis" : "";
}

/// A car's or detail's class, weakest first.
enum class Klass { K1, K2, K3, K4, K5, K6 };

/// A detail's quality within its class, plainest first.
enum class Grade { G1, G2, G3, G4, G5 };

enum class Setup { Undefined, Race, Rally, Drift };

enum class DriveEffect {
    EnginePower,
    Mass,
    SuspensionStrength,
    SuspensionDamp,
    Downforce,
    BrakesPower,
    MaximumSpeed,
    TurningAngle,
    GearShift,
    TrajectoryHelper,
    SkidHelper,
    Antiroll,
    Grip,
};

enum class VehicleRating { Acceleration, MaxSpeed, Control, Stability };

enum class BoxType {
    free,
    daily_1,
    daily_2,
    daily_3,
    daily_event_1,
    daily_event_2,
    daily_event_3,
    shop_1,
    shop_2,
    shop_3,
};

enum class ResourceType { nothing, cash, crystals, detail, vehicle, box, instruments };
enum class InventoryObjectType { Detail, Box, SetupResource };
enum class VehicleGetOptions { Cash, Crystals, Money, Box };
enum class StylingPart { Body, Roof, Hood, Spoiler, Wheels };
enum class detailBrand { Toshima, Soxo, Zoro, Yasumi };

/// The letters of `Klass`, value for value.
enum class oldCarClass { A, C, M, J, L, S };

/// The car models in stored order. For the order that the player sees, use `CarCatalogue`.
enum class AwalibleVehicles {
    // clang-format off
    Pipit, Averlin, Brakkon, Ulvane, Zephra, Solmara, Kestrix,
    Lindra, Montrel, Grunthor, Aldermere, Dravik, Torvane, Cragmor,
    Selvane, Embrok, Norvik, Moorlan, Bronar, Regalis, Skarn,
    Valdor, BronarClassic, Tansu, Kazeon, Halden, Muscle1, Raizen,
    Wexley, Orbin, Sabrak, Minato, Ardenza, Belmar, Quillo,
    Ventari, Bimble, Okari, EmbrokOld, Falkra, Stroud, Yarrow,
    // clang-format on
};

}  // namespace kv::Enums

namespace kv {

/// A model as the older garage and its records name it (`Garage::AwalibleVehicles`): the same members and values.
using OldVehicleName = Enums::AwalibleVehicles;

}  // namespace kv
