/*
 * Runs the daily event page on data that the hub owns. `Init` loads the data, starts a new day or
 * replaces an unplayable stage, and draws the page. From then on one button either starts the
 * selected race or collects the prize, which moves the event to its next stage. Changes to tickets
 * and prizes are saved before the page goes on.
 */
#include "progression/daily_event/daily_event.h"

#include "core/game_manager.h"
#include "data/inventory/player_data_manager.h"
#include "engine/base/containers.h"
#include "engine/base/log.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "progression/daily_event/daily_event_stage_race.h"
#include "progression/daily_event/stage_generator.h"
#include "services/analytics/analytics_manager.h"
#include "services/audio/sound_names.h"
#include "services/audio/sound_palette.h"
#include "ui/widgets/color_toggler.h"
#include "ui/widgets/dialog.h"
#include "world/all_levels.h"

namespace kv {
namespace {

GameManager& Hub() {
    return *GameManager::Access;
}

bool CanBeDriven(const std::shared_ptr<DailyEventRace>& race) {
    const LevelTargetResults* track = Hub().AllLevels->Find(race->mapID);
    // Only timed and drift races qualify, and their target must be above zero.
    const bool hasTarget =
        (race->mode == GameModes::Time || race->mode == GameModes::Drift) && race->targetResult > 0.0f;
    return hasTarget && track != nullptr && track->ContainGameMode(race->mode);
}

/// A stored stage may hold anything.
bool IsSound(const DailyEventStage& stage) {
    // The stage number is checked because `GetPrize` looks up the prize with it. A stage with no
    // races passes this test.
    return HasIndex(kDailyStagePrizes, stage.StageIteration) && Count(stage.races) <= kMostDailyRaces &&
           std::all_of(stage.races.begin(), stage.races.end(), CanBeDriven);
}

}  // namespace

void DailyEvent::Init() {
    CheckStage();
    CheckTickets();
}

// `data` is null until `Init` has loaded it, so an enabling before that does nothing.
void DailyEvent::OnEnable() {
    // The countdown has died with the page.
    if (data != nullptr) CheckTickets();
}

void DailyEvent::Load() {
    data = &Hub().dailyEventData;
}

void DailyEvent::Save() {
    Hub().SaveDailyEventData();
}

void DailyEvent::CheckStage() {
    Load();
    const bool sound = IsSound(data->stage);
    // The warning is kept for a bad stage on the same day, since a new day replaces the stage
    // anyway.
    if (!sound && !data->NewDay()) {
        Log::Warning("the stored \"DailyEventData\" holds a stage that cannot be played; the day starts anew");
    }
    if (data->NewDay() || !sound) {
        data->LastDay = WallClock::Now().ToBinary();
        NewStage(0);
        NewTickets();
    }
    Draw();
}

void DailyEvent::NewStage(int index) {
    data->stage = GenerateDailyStage(index, Hub().AllLevels->levels);
    // The generated stage replaces the old one whole, so these two lists have to be set again
    // after it.
    data->stage.levels = allLevels;
    data->stage.awailibleGameModes = awailibleGameModes;
}

void DailyEvent::PlayOrGet() {
    data->stage.isStageComplete() ? GetPrize() : LoadRace(selectedID);
}

void DailyEvent::LoadRace(int id) {
    const auto& stageRaces = data->stage.races;
    // This also covers the case where no race is selected, as `kNoRace` is not an index of the
    // list.
    if (!HasIndex(stageRaces, id) || stageRaces[id]->completed) return;

    if (!data->tickets.Attempt()) {
        Hub().dialog->ShowDialog(Localization::Translate("No more tickets"),
                                 Localization::Translate("TicketsDialogBody"), Localization::Translate("OK"));
        return;
    }
    // The tickets are stored after the attempt and before the race loads.
    Save();
    Hub().LoadDailyEventRace(stageRaces[id]);
}

void DailyEvent::GetPrize() {
    if (!IsPrizeDue()) return;

    // The number is kept aside because `NewStage` overwrites the stage it comes from.
    const int finished = data->stage.StageIteration;
    Hub().playerDataManager->playerBoxData.AddBox(kDailyStagePrizes.at(finished));
    Hub().AnalyticsManager->OnDailyEventPrizeGet(finished);
    SoundPalette::PlaySound(Sounds::kReward);

    // With three stages, finishing stage 1 brings stage 2, while finishing stage 2 keeps it and
    // marks its prize as taken.
    if (finished + 1 < kDailyStageCount) {
        NewStage(finished + 1);
    } else {
        data->stage.prizeWasGet = true;
    }
    Save();
    Draw();
}

void DailyEvent::Draw() {
    // Only the last stage can stay in this state, since taking an earlier prize replaces the stage
    // at once.
    const bool finished = data->stage.isStageComplete() && data->stage.prizeWasGet;
    GetPrizeButton->SetActive(!finished);
    FinishedNote->SetActive(finished);
    PlayOrGetBtnText->SetTerm(IsPrizeDue() ? "Get" : "Play");
    DrawRaces();
    DrawStage();
}

void DailyEvent::DrawStage() {
    const int current = data->stage.StageIteration;
    // With stage 1 current, stages 0 and 1 get false and those from 2 on get true.
    for (int i = 0; i < Count(Stages); ++i) Stages[i]->ChangeState(i > current);
    for (int i = 0; i < Count(prizesInfo); ++i) prizesInfo[i]->SetActive(i == current);
}

void DailyEvent::DrawRaces() {
    const auto& stageRaces = data->stage.races;
    // Cleared first, so that no toggle stays on from an earlier drawing when every race is
    // completed.
    tg->SetAllTogglesOff();
    for (int i = 0; i < Count(races); ++i) {
        races[i]->Owner().SetActive(HasIndex(stageRaces, i));
        if (HasIndex(stageRaces, i)) races[i]->Show(*stageRaces[i]);
    }
    // The first race not yet completed is selected: with race 0 done and 1 and 2 open, that is 1.
    selectedID = IndexIf(stageRaces, [](const auto& race) { return !race->completed; });
    if (selectedID != kNoRace) races.at(selectedID)->LevelButton->SetOn(true);
}

}  // namespace kv
