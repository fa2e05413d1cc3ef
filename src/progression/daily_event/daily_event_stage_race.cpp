/*
 * Fills one race tile from a stored race and passes a press on it back to the daily event. The
 * track is looked up by the race's map id in the hub's level list. Nothing of the race is kept
 * here, so `Show` must run again when the race changes.
 */
#include "progression/daily_event/daily_event_stage_race.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/my_math.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "progression/daily_event/daily_event.h"
#include "race/all_game_modes.h"
#include "ui/menus/mode_choice.h"
#include "world/all_levels.h"

namespace kv {

void DailyEventStageRace::Show(const DailyEventRace& race) {
    const GameManager& hub = *GameManager::Access;
    const LevelTargetResults& track = *hub.AllLevels->GetMap(race.mapID);
    mapImage->sprite = track.LevelImage();
    mapName->SetText(track.LevelNameString);
    modeIcon->sprite = hub.allGameModes->GetGameModeIcon(race.mode);
    modeName->SetTerm(std::string(ModeChoice::Of(race.mode).nameTerm));
    // A drift target is a number of points and is printed plainly; a time target is in seconds.
    targetResult->SetText(race.mode == GameModes::Drift ? fmt::to_string(race.targetResult)
                                                        : MyMath::FormatTime(race.targetResult));
    // A race already won can't be picked again.
    LevelButton->interactable = !race.completed;
    doneStatus->SetActive(race.completed);
    targetIcon->SetActive(!race.completed);
}

void DailyEventStageRace::Play() {
    dailyEvent->LoadRace(ID);
}

}  // namespace kv
