/*
 * Ties stage records to the shared level list and counts the stages still open. `Done` is not
 * among a stage's stored fields.
 */
#include "progression/championship_catalogue.h"

#include <fmt/format.h>

#include "core/shared_asset.h"
#include "world/all_levels.h"

namespace kv {

void ChampionshipStage::Fields(RecordIo& io) {
    std::string levelId = map ? map->levelID : "";
    io("map", levelId);
    io("gameMode", gameMode);
    io("difficulty", difficulty);
    // Writing ends here, as only reading has to turn the id back into a track pointer.
    if (!io.IsReading()) return;

    map = AllLevels::Shared().Find(levelId);
    if (!map || !map->FindTarget(gameMode, difficulty)) {
        io.Fail(fmt::format("\"{}\" has no {} race of difficulty {}", levelId, EnumName(gameMode), difficulty));
    }
}

int ChampionshipStages::NotDoneStagesCount() const {
    // An empty list gives 0, so `isDone` is true for it.
    return static_cast<int>(std::count_if(ChampionshipRaces.begin(), ChampionshipRaces.end(),
                                          [](const ChampionshipStage& stage) { return !stage.Done; }));
}

const ChampionshipCatalogue& ChampionshipCatalogue::Shared() {
    return SharedAsset<ChampionshipCatalogue>("catalogue/championships.json");
}

}  // namespace kv
