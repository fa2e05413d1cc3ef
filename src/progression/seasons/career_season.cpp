/*
 * Fills the screen of one season and starts a race from it. `OpenSeason` looks the season up,
 * paints its mission rows and selects the first mission; `SelectMission` then shows the mode, the
 * track and the three targets. The chosen season and mission are also put in the shared
 * `GameManager`. `Play` turns the selected mission into session settings and starts the race.
 */
#include "progression/seasons/career_season.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/my_math.h"
#include "data/balance/balance_manager.h"
#include "data/balance/career_balance.h"
#include "data/inventory/player_data_manager.h"
#include "data/support.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui/widgets/color_toggler.h"
#include "ui/widgets/display_widgets.h"
#include "world/all_levels.h"

namespace kv {
namespace {

constexpr float kReachedOpacity = 0.5f;

int CupsOf(const CareerSeasonMission& mission) {
    return GameManager::Access->playerDataManager->PlayerCareerData.GetCupsCountForMission(mission.missionID);
}

void ShowTrack(TextIconPanel& panel, const LevelTargetResults* level) {
    // For an unknown track the panel keeps what it showed before.
    if (level == nullptr) return;
    panel.panelIcon->sprite = level->LevelImage();
    panel.panelText->SetText(level->LevelNameString);
}

void PaintCups(const SeasonMission& row, int won) {
    // The colour goes straight to the image, without `ChangeState`. With 2 cups won in a row of
    // three, the first two get `Normal` and the third `Pressed`.
    for (int i = 0; i < Count(row.cups); ++i) {
        const ColorToggler& cup = *row.cups[i];
        cup.Owner().Get<Image>().color = i < won ? cup.Normal : cup.Pressed;
    }
}

}  // namespace

void SeasonMission::ShowCupsCount(int c) {
    for (int i = 0; i < Count(cups); ++i) cups[i]->ChangeState(i < c);
}

void CareerSeason::OpenSeason(std::string_view seasonID) {
    const CareerSeasonRecord* found = BalanceManager::Career().FindSeason(seasonID);
    if (found == nullptr) return;
    // Both pointers refer to the balance's own record, and `mission` later points inside it, so
    // that record must stay in place while the screen uses it.
    GameManager::Access->currentSeason = season = found;
    seasonName->SetTerm(season->nameTerm);

    for (int i = 0; i < Count(missions); ++i) {
        SeasonMission& row = *missions[i];
        // Rows past the season's last mission are hidden and skipped, which keeps
        // `season->missions[i]` in range below.
        const bool used = HasIndex(season->missions, i);
        row.Owner().SetActive(used);
        if (!used) continue;
        ShowTrack(*row.track, allLevels->Find(season->missions[i].trackID));
        PaintCups(row, CupsOf(season->missions[i]));
    }
    // The toggle only marks the first row; the direct call after it selects the mission whatever
    // the toggle does. There must be at least one row.
    missions.front()->Owner().Get<Toggle>().SetOn(true);
    SelectMission(0);
}

void CareerSeason::SelectMission(int id) {
    // Before a season is opened, or for an index outside it, the call does nothing.
    if (season == nullptr || !HasIndex(season->missions, id)) return;
    GameManager::Access->currentMission = mission = &season->missions[id];

    const auto entry = GameManager::Access->Support->allGameModes.Find(mission->mode);
    mode->panelIcon->sprite = entry.modeSprite;
    mode->panelText->SetTerm(entry._modeTerm);
    ShowTrack(*map, allLevels->Find(mission->trackID));
    ShowTargets();
}

void CareerSeason::ShowTargets() {
    // The order must match `targets`, from three cups down to one.
    const std::array tiers{&mission->cups3, &mission->cups2, &mission->cups1};
    const bool inPoints = season->targetSetup == Enums::Setup::Drift;
    const int won = CupsOf(*mission);
    for (int i = 0; i < Count(targets); ++i) {
        const MissionTargetResultUI& row = *targets[i];
        // A drift season is measured in points; the others show the same number as a time.
        row.result->SetText(inPoints ? fmt::format("{}", tiers[i]->result) : MyMath::FormatTime(tiers[i]->result));
        // The top prize is always one detail.
        if (i > 0) row.prize->SetText("+" + tiers[i]->prize);
        // Targets already reached are dimmed. With a maximum of 3 and 2 cups won, the first row
        // stays bright (2 < 3), while the second (2 < 2) and third (2 < 1) fade.
        row.alpha->alpha = won < CareerSeasonMission::kMaxCups - i ? 1.0f : kReachedOpacity;
    }
}

void CareerSeason::Play() {
    GameManager& hub = *GameManager::Access;
    const LevelTargetResults* level = mission ? hub.AllLevels->Find(mission->trackID) : nullptr;
    // Without a selected mission or a known track, the session settings are left untouched.
    if (level == nullptr) return;

    GameSessionSettings& session = hub.settings;
    session.Boss = false;
    session.SetRace(GameSessionSettings::ModeType::CareerNew, mission->mode, *level, LevelTargetResults::kEasiest);
    // The session aims at the result for three cups, whichever cups are already won.
    session.targetResult = mission->cups3.result;

    const auto entry = hub.Support->allGameModes.Find(mission->mode);
    session.modeSprite = entry.modeSprite;
    session.modeInfoTerm = entry._modeDescTerm;
    session.nameTerm = entry._modeTerm;
    // Comes last, once the settings above are filled in.
    hub.StartSessionRace();
}

}  // namespace kv
