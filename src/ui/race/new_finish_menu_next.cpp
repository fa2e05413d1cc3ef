/*
 * Chooses the race that follows, draws it on the finish screen, and starts it from the green
 * button. `DrawNext` and `GreenButtonAction` each branch on the session's mode, and on the career
 * path both ask `NextMission` afresh instead of sharing a stored choice. That choice rests on the
 * cups held at the time of the call, so the cups of the race just driven must be recorded before
 * anything is drawn here.
 */
#include "core/game_manager.h"
#include "data/balance/career_balance.h"
#include "data/inventory/player_data_manager.h"
#include "data/support.h"
#include "engine/base/containers.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/race/new_finish_menu.h"
#include "ui/widgets/display_widgets.h"
#include "world/all_levels.h"

namespace kv {

namespace {

using ModeType = GameSessionSettings::ModeType;

constexpr int kMissionPrize = 250;  ///< The cash and the XP that the session names for a mission.

int CupsOf(const CareerSeasonMission& mission) {
    return GameManager::Access->playerDataManager->PlayerCareerData.GetCupsCountForMission(mission.missionID);
}

}  // namespace

bool NewFinishMenu::CompareMissionsByCaps(const CareerSeasonMission& a, const CareerSeasonMission& b) {
    return CupsOf(a) < CupsOf(b);
}

// `min_element` keeps the earliest of equals, so missions that hold 2, 1 and 1 cups give the
// second one. The result points into the season's own list, and holds only while that list is
// unchanged.
const CareerSeasonMission* NewFinishMenu::NextMission() {
    const CareerSeasonRecord* season = GameManager::Access->currentSeason;
    // An empty list has no smallest element to dereference below.
    if (season == nullptr || season->missions.empty()) return nullptr;
    const auto fewest = std::min_element(season->missions.begin(), season->missions.end(), CompareMissionsByCaps);
    // If even the mission with the fewest cups has them all, so has the rest of the season.
    return CupsOf(*fewest) < CareerSeasonMission::kMaxCups ? &*fewest : nullptr;
}

void NewFinishMenu::DrawNext() {
    const GameSessionSettings& session = GameManager::Access->settings;
    const CareerSeasonMission* mission = session.modeType == ModeType::CareerNew ? NextMission() : nullptr;
    const std::shared_ptr<DailyEventRace> race = session.isDailyEventMode() ? NextDailyRace() : nullptr;
    if (mission) {
        DrawNextLevel(mission->mode, mission->trackID);
    } else if (race) {
        DrawNextLevel(race->mode, race->mapID);
    } else {
        // Also reached in a career whose season has no mission left, since `mission` is null then.
        DrawNextLevel(session.GameMode, session.SceneNameToLoad);
    }
}

void NewFinishMenu::DrawNextLevel(GameModes gameMode, std::string_view trackID) {
    const auto catalogued = GameManager::Access->Support->allGameModes.Find(gameMode);
    // An empty term stands for a mode that was not found; the panel then keeps the icon and text
    // it had.
    if (!catalogued._modeTerm.empty()) {
        mode->panelIcon->sprite = catalogued.modeSprite;
        mode->panelText->SetTerm(catalogued._modeTerm);
    }
    if (const LevelTargetResults* level = allLevels->Find(trackID)) {
        map->panelIcon->sprite = level->LevelImage();
        map->panelText->SetText(level->LevelNameString);
    }
}

void NewFinishMenu::GreenButtonAction() {
    switch (GameManager::Access->settings.modeType) {
        case ModeType::DailyEvent: return NextDailyEventRace();
        case ModeType::CareerNew: return NextCareerMission();
        default: return Restart();
    }
}

void NewFinishMenu::NextCareerMission() {
    const CareerSeasonMission* mission = NextMission();
    if (!mission) return ShowNotice("You have completed this Season", "Go home and choose next", GoHome());

    GameManager& hub = *GameManager::Access;
    GameSessionSettings& session = hub.settings;
    const auto catalogued = hub.Support->allGameModes.Find(mission->mode);
    // `RecordMission` reads this after the coming race, to know which mission the cups belong to.
    hub.currentMission = mission;
    session.SetRace(ModeType::CareerNew, mission->mode, *allLevels->GetMap(mission->trackID),
                    LevelTargetResults::kEasiest);
    session.MoneyPrize = session.XPPrize = kMissionPrize;
    // The target of the race is what the full set of cups demands, not the easier results of the
    // lower places.
    session.targetResult = mission->cups3.result;
    session.modeSprite = catalogued.modeSprite;
    session.modeInfoTerm = catalogued._modeDescTerm;
    hub.StartSessionRace();
}

}  // namespace kv
