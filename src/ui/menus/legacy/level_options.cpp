/*
 * Fills the panel from the session settings and starts the race on the track picked on the track
 * screen. `Init` hides all target rows, then `PopulateTargetResults` turns on those that have a
 * result and calls the virtual `ShowTarget`, through which the offline panel adds its own text.
 */
#include "ui/menus/legacy/level_options.h"

#include "core/game_manager.h"
#include "engine/base/containers.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "race/race_info.h"
#include "ui/menus/garage_ui.h"
#include "ui/menus/map_select.h"
#include "ui/widgets/tooltips.h"

namespace kv {

void LevelOptions::Init() {
    const GameSessionSettings& session = GameManager::Access->settings;
    if (session.currentLevel == nullptr) return;

    trackName->SetText(session.currentLevel->LevelNameString);
    trackPreview->sprite = session.currentLevel->LevelImage();
    modeIcon->sprite = session.modeSprite;
    rallyIcon->SetActive(session.currentLevel->LevelHasOffroad);
    for (const Ref<Object>& row : InfoTargets) row->SetActive(false);
    PopulateTargetResults(session);
    tooltipAnimation->term = session.modeInfoTerm;
    gameMode->SetTerm(session.nameTerm);
}

void LevelOptions::PopulateTargetResults(const GameSessionSettings& /*sessionSettings*/) {
    RaceInfo& race = *GameManager::Access->RaceInfo;
    race.UpdateResults();
    // The shorter list sets the count: three results and five rows fill rows 0 to 2. The prize
    // lists are read with `at`, so each needs an entry for every place shown.
    for (int place = 0; place < std::min(Count(race.GetRaceResults()), Count(InfoTargets)); ++place) {
        InfoTargets[place]->SetActive(true);
        ShowTarget(place);
        MoneyPrizes.at(place)->SetText("+" + race.GetTextForMoneyPrize(place));
        XpPrizes.at(place)->SetText("+" + race.GetTextForXpPrize(place));
    }
}

void LevelOptions::Play() {
    const LevelTargetResults* track = garageUI->mapSelect->CurrentMap;
    if (track == nullptr) return;
    GameManager::Access->settings.SceneNameToLoad = track->levelID;
    GameManager::Access->StartSessionRace();
}

void OfflineLevelOptions::ShowTarget(int place) {
    TargetResults.at(place)->SetText(GameManager::Access->RaceInfo->GetTextForResult(place));
}

}  // namespace kv
