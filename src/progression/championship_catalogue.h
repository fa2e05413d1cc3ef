#pragma once

#include <string>
#include <vector>

#include "core/game_modes.h"
#include "data/enums.h"
#include "engine/storage/record.h"

namespace kv {

struct LevelTargetResults;

/// One race of a championship.
struct ChampionshipStage {
    const LevelTargetResults* map = nullptr;
    int difficulty = 0;  ///< Which of the track's five targets must be beaten.
    GameModes gameMode = GameModes::Time;
    bool Done = false;

    void ChangeStatus(bool done) { Done = done; }

    /// Names the track by its level id, and refuses a track that does not offer the race.
    void Fields(RecordIo& io);
};

struct ChampionshipStages {
    int moneyPrize = 0;  ///< For winning every stage.
    int xpPrize = 0;
    int skipPrice = 0;  ///< Not read: the championship's own `SkipPrice` is charged.
    std::vector<ChampionshipStage> ChampionshipRaces;

    int NotDoneStagesCount() const;
    bool isDone() const { return NotDoneStagesCount() == 0; }

    KV_FIELDS(moneyPrize, xpPrize, skipPrice, ChampionshipRaces)
};

/// A championship as it is authored, with no stage won.
struct ChampionshipInfo {
    std::string ChampionshipID;
    std::string nameTerm;
    std::vector<std::string> Dependencies;  ///< Ids of those to win or skip first.
    int SkipPrice = 0;                      ///< Crystals; also the price of the double prize.
    Enums::oldCarClass carType = Enums::oldCarClass::A;
    int minimumLevel = 1;  ///< Like the class, a recommendation only.
    bool BossLevel = false;
    ChampionshipStages championshipStages;

    KV_FIELDS(ChampionshipID, nameTerm, Dependencies, SkipPrice, carType, minimumLevel, BossLevel, championshipStages)
};

/// Every championship in career order; the last is the final. Saves list their progress in this order.
struct ChampionshipCatalogue {
    std::vector<ChampionshipInfo> championships;

    /// From assets/catalogue/championships.json, read once.
    static const ChampionshipCatalogue& Shared();

    KV_FIELDS(championships)
};

}  // namespace kv
