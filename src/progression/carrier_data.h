#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/record.h"

namespace kv {

struct ChampionshipStages;

/// A snapshot of the championship map. The hub keeps it, so that it carries stage results from the track back into
/// the save record. The older version of the game stored it as it is.
struct CarrierData {
    struct ChampionshipData {
        std::string championshipName;
        bool isSkipped = false;
        std::vector<bool> Stages;  ///< Which ones are won.

        const std::string& GetName() const { return championshipName; }
        bool Skipped() const { return isSkipped; }

        KV_FIELDS(championshipName, isSkipped, Stages)
    };

    std::vector<ChampionshipData> data;  ///< In career order.

    const std::vector<ChampionshipData>& GetData() const { return data; }
    /// Does nothing for an unknown id.
    void UpdateChampionship(std::string_view id, const ChampionshipStages& stages);

    KV_FIELDS(data)
};

}  // namespace kv
