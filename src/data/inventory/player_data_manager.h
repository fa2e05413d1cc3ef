#pragma once

#include <vector>

#include "data/inventory/player_box_data.h"
#include "data/inventory/player_career_data.h"
#include "data/inventory/player_detail_data.h"
#include "data/inventory/player_store_details_data.h"
#include "data/inventory/player_vehicle_data.h"
#include "engine/scene/component.h"

namespace kv {

/// The inventory store, on the game hub. Screens change its containers in memory and then call `Save`.
class PlayerDataManager : public Component {
public:
    PlayerVehicleData playerVehicleData;
    PlayerDetailData playerDetailData;
    PlayerBoxData playerBoxData;
    PlayerStoreDetailsData playerStoreDetailsData;
    kv::PlayerCareerData PlayerCareerData;

    /// Once per run, after the save-game store has loaded. Afterwards the player has a selected car, every car
    /// knows its balance record and its details, and every car with a setup carries one detail of each type.
    void Init();

    /// Writes the changed containers, and with them the save-game record, which holds what was paid for them.
    void Save();

private:
    /// Turns the older garage's car records into owned cars: on the first run, or when the cars have been lost.
    void CheckDataConvert();
    /// Makes the cars and the details agree, which they may not once either record has been lost.
    void FitDetailsToCars();

    std::vector<PlayerDataItems*> itemsToSave;
};

}  // namespace kv
