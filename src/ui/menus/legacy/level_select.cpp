/*
 * Drives the picker as a state machine: `currentState` names the step the player is on, and a
 * change of step toggles the tweens of the panels involved. `BackAction` chooses the tweens by
 * that state alone, so state and panels have to change together. A championship stage goes from
 * `OpenChampionship` through `LoadChampionshipLevel` to `PlayGame`, which starts the fade.
 */
#include "ui/menus/legacy/level_select.h"

#include "core/game_manager.h"
#include "data/car_catalogue.h"
#include "engine/base/containers.h"
#include "engine/base/enum_names.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/text.h"
#include "progression/championships/championship.h"
#include "progression/championships/championship_menu.h"
#include "progression/championships/championship_stage_select.h"
#include "ui/menus/legacy/game_levels.h"
#include "ui/menus/legacy/level.h"

namespace kv {

// Each tween flips from the state it is in, so the argument order does not decide which panel
// leaves; that follows from which was open before the call.
void LevelSelect::Move(State state, PanelTween& first, PanelTween& second) {
    currentState = state;
    first.OpenClose();
    second.OpenClose();
}

void LevelSelect::ShowGameModes() {
    currentState = State::GameMode;
    tween->OpenClose();
}

void LevelSelect::SelectGameMode(int mode) {
    if (mode != 0 && mode != 1) return;
    inCarrier = mode == 0;
    if (!inCarrier) return Move(State::RaceMode, *GameModeTween, *RaceModesTween);

    Move(State::Carrier, *GameModeTween, *CarrerFadeTween);
    // Before the first `OpenChampionship` there is no championship to refresh.
    if (currentChampionship) ChampionshipMenu->UpdateMenu(*currentChampionship);
}

void LevelSelect::SelectGameMode(std::string_view name) {
    GameSessionSettings& session = GameManager::Access->settings;
    session.GameMode = ParseEnum<GameModes>(name).value_or(session.GameMode);
    levelsManager->ChooseMode(static_cast<int>(session.GameMode), session);
    // The width is read at the end of the frame, once `ChooseMode` has run and the content has had
    // time to change size. A width of 1200 gives an x of 600.
    After(EndOfFrame(), [this] { LevelsContent->anchoredPosition = {LevelsContent->Size().x * 0.5f, 0.0f}; });
    Move(State::Level, *LevelsTween, *RaceModesTween);
}

void LevelSelect::BackAction() {
    switch (currentState) {
        case State::Garage: return;
        case State::GameMode: return Move(State::Garage, *GameModeTween, *tween);
        case State::Level: return Move(State::RaceMode, *RaceModesTween, *LevelsTween);
        case State::Carrier: return Move(State::GameMode, *CarrerFadeTween, *GameModeTween);
        case State::RaceMode: return Move(State::GameMode, *GameModeTween, *RaceModesTween);
        case State::Custom:
            return Move(State::Level, LevelsContent->Owner().Get<PanelTween>(),
                        *levelsManager->GetCurrentLevel().tween);
        case State::ChampionshipLevel: return Move(State::Carrier, *CarrerFadeTween, *ChampionshipLevelsTween);
    }
}

void LevelSelect::OpenChampionship(Championship& championship) {
    // Stored ahead of the checks, so a championship the player cannot enter yet still becomes the
    // current one. The level is tested before the car, so a player who fails both sees only the XP
    // popup.
    currentChampionship = championship;
    const GameManager& hub = *GameManager::Access;
    if (hub.Player.GetLevel() < championship.minimumLevel) return LowXPPopup->OpenClose();
    if (CarCatalogue::Find(hub.settings.currentCar).OldClass() != championship.carType) {
        WrongCarClassText->SetText(
            ReplaceAll(Localization::Translate("WrongClassInfo"), "{[CLASS]}", EnumName(championship.carType)));
        return WrongVehiclePopup->OpenClose();
    }

    Move(State::ChampionshipLevel, *ChampionshipLevelsTween, *CarrerFadeTween);
    const auto& stages = championship.championshipStages->ChampionshipRaces;
    // Walks the rows, not the stages: with eight rows and five stages, rows 5 to 7 are hidden. A
    // stage past the last row is not shown.
    for (int i = 0; i < Count(championshipLevels); ++i) {
        ChampionshipLevel& row = *championshipLevels[i];
        row.Owner().SetActive(HasIndex(stages, i));
        if (!HasIndex(stages, i)) continue;
        const ChampionshipStage& stage = stages[i];
        row.Setup(stage.map->LevelNameString, GetSpriteForGameMode(stage.gameMode), stage.map->LevelImage(),
                  stage.Done);
    }
}

void LevelSelect::LoadChampionshipLevel(int levelId) {
    currentChampionship->EnterStage(levelId);
    PlayGame();
}

void LevelSelect::OpenCarForChampionship() {
    currentState = State::Garage;
    CarrerFadeTween->OpenClose();
    // The second tween waits out the duration of the first, so the two panels move one after the
    // other.
    After(RealSeconds(CarrerFadeTween->duration), [this] { tween->OpenClose(); });
}

Sprite LevelSelect::GetSpriteForGameMode(GameModes mode) const {
    using enum GameModes;
    constexpr std::array kPictured{Duel, Drift, Bet, Gymkhana, Time, Circle, Chase};
    // Slot 0 is for modes outside `kPictured`: `Duel`, found at 0, takes sprite 1 and `Chase`, at
    // 6, takes sprite 7, while `Drag` is not found and relies on an index of -1 to reach sprite 0.
    // The array's order must match that of `GameModesSprites`.
    return GameModesSprites.at(IndexIf(kPictured, [mode](GameModes each) { return each == mode; }) + 1);
}

void LevelSelect::PlayGame() {
    if (GameManager::Access->Loading) GameManager::Access->Loading->SetActive(true);
    globalFade->OpenClose();
}

void LevelSelect::LoadLevel() {
    GameManager::Access->LoadScene();
}

}  // namespace kv
