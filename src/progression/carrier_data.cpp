/*
 * Copies won flags from a championship's stages into the snapshot entry of the same name.
 */
#include "progression/carrier_data.h"

#include "engine/base/containers.h"
#include "progression/championship_catalogue.h"

namespace kv {

void CarrierData::UpdateChampionship(std::string_view id, const ChampionshipStages& stages) {
    ChampionshipData* entry = FindIf(data, [id](const ChampionshipData& each) { return each.championshipName == id; });
    if (!entry) return;
    const int shared = std::min(Count(entry->Stages), Count(stages.ChampionshipRaces));
    // Only places that both lists have are copied: 3 stored and 5 raced update 0 to 2.
    for (int i = 0; i < shared; ++i) entry->Stages[i] = stages.ChampionshipRaces[i].Done;
}

}  // namespace kv
