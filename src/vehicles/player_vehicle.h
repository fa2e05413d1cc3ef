#pragma once

#include <string>

#include "data/balance/vehicles_balance.h"
#include "data/inventory/player_detail.h"
#include "vehicles/vehicle_styling_data.h"

namespace kv {

/// An owned car.
class PlayerVehicle : public PlayerDataItem {
public:
    std::string id;  ///< A GUID.
    Enums::AwalibleVehicles vehicleName = Enums::AwalibleVehicles::Pipit;
    Enums::Setup setup = Enums::Setup::Undefined;
    VehicleStylingData vehicleStyling;

    // Not saved: `Init` fills them in.
    VehicleData vehicleData;
    PlayerDetails installedDetails;

    PlayerVehicle() = default;
    /// A new car in its stock paint, without a setup or details.
    explicit PlayerVehicle(Enums::AwalibleVehicles model);

    /// 36 characters, drawn from the game's random generator.
    static std::string NewId();

    /// Takes the model's balance record and collects this car's details from the inventory. Call it again after
    /// installing or removing one.
    void Init(const VehicleData& data);
    /// Choosing a setup needs no preparation.
    void InitialSetup(Enums::Setup /*chosen*/) {}

    /// The installed details' points, summed.
    DriveEffects GetDriveEffectsFromDetails() const;
    /// The car's points with its details. A given detail stands in for the installed one of its type, at
    /// `tuningStep` or, for -1, at its own step.
    DriveEffects GetDriveEffects(const PlayerDetail* detail = nullptr, int tuningStep = -1) const;
    /// The raw physical values that the car races with.
    DriveEffects GetVehicleDriveForRace() const;
    int GetRatingSum() const;

    void Fields(RecordIo& io);
};

}  // namespace kv
