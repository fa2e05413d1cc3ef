/*
 * Lists a championship's stages and starts the one chosen. `OpenChampionship` has to come before
 * `LoadChampionshipLevel`, which takes its championship from there. Row and stage share one index,
 * so the number of a row is also the number of its race.
 */
#include "progression/championships/championship_stage_select.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "engine/base/containers.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/championships/championship.h"
#include "progression/championships/stage_mode.h"
#include "ui/menus/mode_choice.h"
#include "ui/widgets/tooltips.h"
#include "world/all_levels.h"

namespace kv {
namespace {

float TargetOf(const ChampionshipStage& stage) {
    // The stage's `map` must be set, as it is followed without a test.
    return stage.map->GetTargetResult(stage.gameMode, stage.difficulty);
}

std::string UnitTermOf(GameModes mode) {
    // Place comes first, so the seconds and points are left for modes decided by a result.
    if (StageMode::Of(mode).decidedByPlace) return "championship.place";
    return mode == GameModes::Time ? "championship.seconds" : "championship.points";
}

}  // namespace

void ChampionshipLevel::Setup(std::string trackName, Sprite modeSprite, Sprite trackImage, bool done) {
    TrackName->SetText(std::move(trackName));
    modeName->SetText("Mode");
    targetResult->SetText("331.51");
    TrackMode->sprite = std::move(modeSprite);
    TrackImage->sprite = std::move(trackImage);
    isDoneStatus->SetActive(done);
    Owner().SetActive(true);
}

void ChampionshipStageSelect::OpenChampionship(Championship& championship) {
    currentChampionship = championship;
    ChampionshipName->SetTerm(championship.nameTerm);
    const auto& stages = championship.championshipStages->ChampionshipRaces;
    for (int i = 0; i < Count(championshipLevels); ++i) {
        ChampionshipLevel& row = *championshipLevels[i];
        // Spare rows are switched off, as they may still show the stages of a championship opened
        // earlier.
        HasIndex(stages, i) ? ShowStage(row, stages[i]) : row.Owner().SetActive(false);
    }
}

void ChampionshipStageSelect::ShowStage(ChampionshipLevel& row, const ChampionshipStage& stage) const {
    const StageMode mode = StageMode::Of(stage.gameMode);
    // `Setup` must run before the lines below, since its placeholders would overwrite their mode
    // and target.
    row.Setup(stage.map->LevelNameString, GameModesSprites.at(mode.listSprite), stage.map->LevelImage(), stage.Done);
    row.modeName->SetTerm(std::string(mode.term));
    // A mode decided by place asks for first; otherwise the number is written as it is, so 92.5
    // reads "92.5".
    row.targetResult->SetText(mode.decidedByPlace ? "# 1" : fmt::to_string(TargetOf(stage)));
    row.targetUnit->SetTerm(UnitTermOf(stage.gameMode));
    row.Tooltip->term = mode.infoTerm;
}

void ChampionshipStageSelect::LoadChampionshipLevel(int index) {
    // `EnterStage` sets the race and its target in the session, and the mode's texts are added to
    // it afterwards. The start comes last, so that the session is complete by then.
    const ChampionshipStage& stage = currentChampionship->EnterStage(index);
    GameManager& hub = *GameManager::Access;
    GameSessionSettings& session = hub.settings;

    const StageMode mode = StageMode::Of(stage.gameMode);
    ModeChoice::Of(stage.gameMode).Apply(GameModesSprites.at(mode.listSprite));
    session.modeInfoTerm = mode.infoTerm;
    session.nameTerm = mode.term;
    hub.StartSessionRace();
}

}  // namespace kv
