/*
 * Drives the career's missions, championship stages and daily races with the autopilot and counts
 * the wins. For each race the player gets a stock car of the wanted class, the game manager is
 * told what to start, and Drive then runs it and adds it to the tally. Report prints the tally and
 * empties it, so a heading covers just the races since the last one.
 */
#include "career/career_proof.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "data/balance/balance_manager.h"
#include "data/balance/career_balance.h"
#include "data/car_catalogue.h"
#include "engine/base/containers.h"
#include "engine/base/enum_names.h"
#include "playtest/race_driving.h"
#include "playtest/race_start.h"
#include "progression/championship_catalogue.h"
#include "world/all_levels.h"

namespace kv {
namespace {

using ModeType = GameSessionSettings::ModeType;

/// The class that the daily event's three stages are driven in; their difficulty is their index.
constexpr std::array kDailyClasses{Enums::Klass::K1, Enums::Klass::K1, Enums::Klass::K2};

void EnterClass(Enums::Klass klass, const LevelTargetResults& level, GameModes mode) {
    EnterCar(StockCar(FirstModelOf(klass), SetupFor(level, mode)));
}

}  // namespace

// Takes the first match in the catalogue's order. The class must have at least one car, as the
// search result is read straight away.
Enums::AwalibleVehicles FirstModelOf(Enums::Klass klass) {
    return FindIf(CarCatalogue::All(), [klass](const CarModel& car) { return car.klass == klass; })->model;
}

void CareerProof::DriveMissions() {
    for (const CareerBalance::CareerChapter& chapter : BalanceManager::Career().careerChapters) {
        for (const CareerSeasonRecord* season : chapter.GetSeasons()) DriveSeason(*season);
        Report(fmt::format("Chapter {}", chapter.chapterID + 1));
    }
}

void CareerProof::DriveSeason(const CareerSeasonRecord& season) {
    GameManager& hub = *GameManager::Access;
    for (const CareerSeasonMission& mission : season.missions) {
        const LevelTargetResults& level = *AllLevels::Shared().GetMap(mission.trackID);
        EnterClass(season.klass, level, mission.mode);
        // The hub is given addresses, not copies, so the season and the mission must outlive the
        // race.
        hub.currentSeason = &season;
        hub.currentMission = &mission;
        hub.settings.SetRace(ModeType::CareerNew, mission.mode, level, LevelTargetResults::kEasiest);
        hub.StartSessionRace();
        Drive(mission.missionID);
    }
}

void CareerProof::DriveChampionships() {
    GameManager& hub = *GameManager::Access;
    for (const ChampionshipInfo& championship : ChampionshipCatalogue::Shared().championships) {
        // The settings and this loop share one copy of the stages, so the index stored below fits
        // the list that the settings hold.
        const auto stages = std::make_shared<ChampionshipStages>(championship.championshipStages);
        hub.settings.championship = stages;
        hub.settings.championshipID = championship.ChampionshipID;
        for (int index = 0; index < Count(stages->ChampionshipRaces); ++index) {
            const ChampionshipStage& stage = stages->ChampionshipRaces[index];
            EnterClass(static_cast<Enums::Klass>(championship.carType), *stage.map, stage.gameMode);
            hub.settings.ChampionshipStageId = index;
            hub.settings.SetRace(ModeType::Career, stage.gameMode, *stage.map, stage.difficulty);
            hub.StartSessionRace();
            Drive(fmt::format("{} stage {}", championship.ChampionshipID, index + 1));
        }
        Report(championship.ChampionshipID);
    }
}

void CareerProof::DriveDailyRaces() {
    for (int stage = 0; stage < Count(kDailyClasses); ++stage) {
        const std::string name = fmt::format("Daily stage {}", stage + 1);
        for (const LevelTargetResults& level : AllLevels::Shared().levels) {
            for (const GameModes mode : {GameModes::Time, GameModes::Drift}) {
                // A stage is driven on each level that offers one of these modes, so its report
                // sums up many races under one name.
                if (!level.ContainGameMode(mode)) continue;
                EnterClass(kDailyClasses[stage], level, mode);
                GameManager::Access->LoadDailyEventRace(std::make_shared<DailyEventRace>(
                    DailyEventRace{mode, level.levelID, level.GetTargetResult(mode, stage)}));
                Drive(name);
            }
        }
        Report(name);
    }
}

void CareerProof::Drive(const std::string& name) {
    const float target = GameManager::Access->RaceInfo->GetRaceResults().at(0);
    const RaceOutcome outcome = DriveRace(game, style);
    ++tally.driven;
    // A target of zero gives no share to compare with, so such a race leaves the closest margin
    // alone.
    if (target > 0.0f) {
        // The share by which the result differs from the target. In Time less is better, so the
        // sign is turned: 57 against 60 gives -0.05 and counts as 0.05 to spare. In another mode,
        // 1100 against 1000 gives 0.1. The smaller of the two, 0.05, is kept and reported as 5%.
        const float excess = outcome.playerResult / target - 1.0f;
        tally.closest = std::min(tally.closest, outcome.gameMode == GameModes::Time ? -excess : excess);
    }
    // Positions count from 0, so this is first place.
    if (outcome.playerResultPosition == 0) {
        ++tally.won;
        return;
    }
    // Kept apart from the tally, which Report empties, so that it runs on over all the races.
    ++lost;
    fmt::print("  LOST {} on {}: {:.1f} against {}\n", name, outcome.level->BestResultKey(outcome.gameMode),
               outcome.playerResult, target);
}

void CareerProof::Report(const std::string& heading) {
    fmt::print("{:16} won {:2} of {:2}, the closest target by {:.0f}%\n", heading, tally.won, tally.driven,
               tally.closest * 100.0f);
    tally = {};
}

}  // namespace kv
