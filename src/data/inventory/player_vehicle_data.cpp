/*
 * Keeps the owned cars and the id of the selected one. Loading and adding both pass through one id
 * check, which relies on the lookup by id, and that lookup reads an empty id as the selected car.
 * A redrawn id or a replaced selection sets waitForSave.
 */
#include "data/inventory/player_vehicle_data.h"

#include "core/game_manager.h"
#include "data/balance/balance_manager.h"
#include "data/balance/details_balance.h"
#include "data/inventory/player_data_manager.h"

namespace kv {

void PlayerVehicleData::ActionAfterContainerLoad() {
    PlayerDataItemsContainer::ActionAfterContainerLoad();
    // The first of two cars sharing an id keeps it: the lookup finds that one first, so only the
    // later car draws anew.
    for (const auto& car : data) MakeIdUnique(*car);
    if (!data.empty() && !GetVehicle()) {
        lastCarId = data.front()->id;
        waitForSave = true;
    }
}

std::shared_ptr<PlayerVehicle> PlayerVehicleData::AddVehicle(Enums::AwalibleVehicles vehicle, Enums::Setup setup) {
    auto car = std::make_shared<PlayerVehicle>(vehicle);
    car->setup = setup;
    // The default details are added for this id, so it must be final before that call.
    MakeIdUnique(*car);

    const VehicleData& record = BalanceManager::Vehicles().FindVehicle(vehicle);
    if (setup != Enums::Setup::Undefined) {
        GameManager::Access->playerDataManager->playerDetailData.AddDetail(
            car->id, BalanceManager::Details().GetDefaultDetailsForVehicle(record.vehicleKlass, setup));
    }
    lastCarId = car->id;
    car->Init(record);
    Add({car});
    return car;
}

std::shared_ptr<PlayerVehicle> PlayerVehicleData::GetVehicle(std::string_view id) const {
    if (id.empty()) id = lastCarId;
    const auto* found = FindIf(data, [id](const auto& car) { return car->id == id; });
    return found != nullptr ? *found : nullptr;
}

void PlayerVehicleData::Fields(RecordIo& io) {
    io("lastCarId", lastCarId);
    PlayerDataItemsContainer::Fields(io);
}

void PlayerVehicleData::MakeIdUnique(PlayerVehicle& car) {
    // Two runs with the same seed draw the same ids.
    const auto taken = [&] {
        const auto holder = GetVehicle(car.id);
        return holder && holder.get() != &car;
    };
    // The empty test comes first, since GetVehicle would take an empty id for the selected car.
    while (car.id.empty() || taken()) {
        car.id = PlayerVehicle::NewId();
        waitForSave = true;
    }
}

}  // namespace kv
