#pragma once

#include "vehicles/player_vehicle.h"

namespace kv {

/// The owned cars, in the order they were got. Never empty once the inventory is loaded.
class PlayerVehicleData final : public PlayerDataItemsContainer<PlayerVehicle> {
public:
    std::string lastCarId;  ///< The car that the player selected last.

    std::string_view Key() const override { return Strings::PlayerVehicles; }
    /// Also mends what a damaged text may hold: ids that are missing or shared, or a selected car that is not owned.
    void ActionAfterContainerLoad() override;

    /// Makes a car, with the default details of its setup unless that is `Undefined`, and selects it.
    std::shared_ptr<PlayerVehicle> AddVehicle(Enums::AwalibleVehicles vehicle, Enums::Setup setup);
    /// The empty id means the selected car. Null when no car has the id.
    std::shared_ptr<PlayerVehicle> GetVehicle(std::string_view id = {}) const;

    void Fields(RecordIo& io) override;

private:
    /// Draws ids for the car until no other has the same.
    void MakeIdUnique(PlayerVehicle& car);
};

}  // namespace kv
