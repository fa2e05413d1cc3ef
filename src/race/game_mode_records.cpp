/*
 * Reports a race's start to analytics, and turns its finish into prizes, championship progress and
 * stored totals. FinishRace drives the second part: it stops the race, takes the player's final
 * figures, and fills one RaceOutcome that SettleChampionship and the prize lookup add to.
 * UpdateRaceData then writes that outcome to the records, the daily tasks and analytics. Listeners
 * get it last. The place and the result must be up to date before FinishRace is called, since it
 * copies them as they stand.
 */
#include "race/game_mode.h"
#include "race/race_kind.h"

#include "core/game_manager.h"
#include "core/saturating.h"
#include "data/data_manager.h"
#include "engine/base/containers.h"
#include "engine/base/enum_names.h"
#include "progression/championship_catalogue.h"
#include "race/level_manager.h"
#include "race/scene_objects.h"
#include "services/analytics/analytics_manager.h"
#include "vehicles/car_setup.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/vehicle_manager.h"
#include "world/all_levels.h"

namespace kv {

namespace {

using Analytics = VORLAN::AnalyticsManager;

/// Second of two is a paid place, but not for a car that never left the grid.
constexpr float kShortestPaidDrive = 20.0f;  ///< m

}  // namespace

void GameMode::ReportStart() {
    const GameManager& hub = *GameManager::Access;
    const std::string_view mode = EnumName(Session().GameMode);
    const std::string& level = Session().currentLevel->levelID;

    hub.AnalyticsManager->OnRaceStarted(mode, level, RaceKind(Session()));
    // A daily event race is reported twice: once as a race like any other, and once under its
    // event stage.
    if (!Session().isDailyEventMode()) return;
    hub.AnalyticsManager->OnDailyEventRace(Analytics::ParameterDailyEventRaceStatuses::start,
                                           hub.dailyEventData.stage.StageIteration, mode, level);
}

void GameMode::FinishRace(int carId) {
    // This comes before the check below so that a car finishing after the race has ended still
    // loses control.
    TakeControlFrom(carId);
    // The exchange sets the flag and returns its old value, so the first call goes on and later
    // ones leave. The flag also stops the regular HUD refresh.
    if (std::exchange(playerFinished, true)) return;

    const auto isOnlineBot = [carId](const auto& car) {
        return car->carId == carId && car->isBot && car->isOnlinePlayer;
    };
    // The zones are set up unless the car that finished is a bot standing in for an online player;
    // an ordinary bot does not prevent it.
    if (!FindIf(RaceCars, isOnlineBot)) SceneObjects->SetupGifZones();
    SceneObjects->levelManager->game = false;
    PlayerCar->SwitchWorldSpeed(false);
    // The finisher may be another car, so the player's own is stopped as well.
    TakeControlFrom(PlayerCar->carId);
    playerDriftPoints = static_cast<float>(PlayerCar->DriftPoints());
    // The clock holds points in Gymkhana, and a fraction of a point is dropped: 87.9 becomes 87.
    playerGymkhanaPoints = std::trunc(time);

    RaceOutcome outcome{.playerResultPosition = playerPosition,
                        .playerResult = playerResult,
                        .driftPoints = PlayerCar->DriftPoints(),
                        .level = Session().currentLevel,
                        .gameMode = Session().GameMode};
    if (Session().isChampionshipMode()) SettleChampionship(outcome);
    // A winner is paid at any distance. Second place gets nothing after 15 m but is paid after 20
    // m. Without payment both prizes stay 0, and the race is still recorded.
    if (playerPosition == 0 || playerDistance >= kShortestPaidDrive) {
        const RaceInfo& prizes = *GameManager::Access->RaceInfo;
        outcome.moneyPrize = prizes.GetMoneyPrize(playerPosition);
        outcome.xpPrize = prizes.GetXpPrize(playerPosition);
    }
    UpdateRaceData(outcome);
    // Raised after the totals are updated, so a handler that reads the records finds this race in
    // them.
    OnRaceFinished.Raise(outcome);
}

void GameMode::TakeControlFrom(int carId) {
    for (const Ref<VehicleManager>& car : RaceCars) {
        if (car->carId == carId) car->vehicle->canControl = false;
    }
}

void GameMode::SettleChampionship(RaceOutcome& outcome) const {
    GameManager& hub = *GameManager::Access;
    ChampionshipStages& stages = *Session().championship;
    // Taken before the stage can change. Comparing it with the state afterwards shows whether this
    // very race completed the championship, so winning a stage again later does not bring the
    // championship prize a second time.
    const bool wasOpen = !stages.isDone();

    ChampionshipStage& stage = stages.ChampionshipRaces.at(Session().ChampionshipStageId);
    // The stage id must be an index of ChampionshipRaces, as at() throws otherwise. A stage
    // already done is neither marked nor reported again.
    if (playerPosition == 0 && !stage.Done) {
        stage.ChangeStatus(true);
        hub.AnalyticsManager->onChampionshipStageComplete(Session().championshipID, Session().ChampionshipStageId);
    }
    hub.UpdateCarrier(stages);
    if (!wasOpen || !stages.isDone()) return;

    outcome.ChampionshipMoneyCount = stages.moneyPrize;
    outcome.ChampionshipXPCount = stages.xpPrize;
    hub.AnalyticsManager->onWinChampionship(Session().championshipID);
}

void GameMode::UpdateRaceData(const RaceOutcome& outcome) const {
    GameManager& hub = *GameManager::Access;
    const bool won = playerPosition == 0;
    // Lifetime totals stop at the limit of int, where a plain addition would overflow.
    const auto add = [](int& total, int amount) { total = SaturatingAdd(total, amount); };

    if (won && Session().playerCarSetup) add(Session().playerCarSetup->winCount, 1);
    // A mode without a record skips these totals only; the daily tasks and analytics below still
    // get the race.
    if (VORLAN::GameModeData* record = hub.DataManager->GetGameModeData(outcome.gameMode)) {
        add(record->winCount, won ? 1 : 0);
        add(record->moneyEarned, outcome.moneyPrize);
        add(record->xpEarned, outcome.xpPrize);
        add(record->raceCount, 1);
        // Whole metres are kept for each race, so 1250.8 m adds 1250.
        add(record->travelDistance, FloorToInt(playerDistance));
    }
    hub.DataManager->UpdateDailyTasksData(playerPosition, playerDriftPoints, outcome.moneyPrize, outcome.xpPrize,
                                          playerDistance);

    const std::string_view mode = EnumName(outcome.gameMode);
    const std::string& level = outcome.level->levelID;
    if (Session().isDailyEventMode()) {
        hub.AnalyticsManager->OnDailyEventRaceFinished(hub.dailyEventData.stage.StageIteration, mode, level, won);
    }
    hub.AnalyticsManager->OnRaceFinished(mode, level, playerPosition, outcome.xpPrize, outcome.moneyPrize,
                                         /*doUseBooster=*/false, RaceKind(Session()));
}

}  // namespace kv
