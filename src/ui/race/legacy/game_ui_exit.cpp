/*
 * Carries the player out of a race: into it again, on to another stage or track, or back to the
 * garage. The routes first prepare the session where they need to, and then meet in `Leave`, which
 * notes the destination in `restartScene`, fades the screen and lets `FadeAction` load the scene.
 * The stage and track lists open in place of the main panel, and `inGameModeSettings` remembers
 * that they are up, so that `CloseStore` leaves the main panel alone.
 */
#include "core/game_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/rect_transform.h"
#include "progression/championships/championship_stage_select.h"
#include "race/race_info.h"
#include "services/analytics/social_manager.h"
#include "services/audio/audio_manager.h"
#include "ui/menus/legacy/game_levels.h"
#include "ui/menus/legacy/level.h"
#include "ui/menus/legacy/main_panel.h"
#include "ui/race/legacy/championship_steps.h"
#include "ui/race/legacy/game_ui.h"

namespace kv {

namespace {

constexpr int kRacesBetweenQuestions = 7;
constexpr int kRacesWithoutAdverts = 3;

// Real seconds.
constexpr float kStageListDelay = 0.15f;
constexpr float kPanelDelay = 0.25f;

}  // namespace

bool GameUI::AsksForAdverts() const {
    const PlayerProfile& player = gameManager->Player;
    // With adverts off, the question comes at 0, 7, 14 and so on counted races, but not at 8, and
    // not when the race is left from the pause.
    return !notifwasshowen && !gameManager->Pause && !player.DoUseAds() &&
           player.totalRaces % kRacesBetweenQuestions == 0;
}

void GameUI::Restart() {
    gameManager->SaveSettings();
    if (AsksForAdverts()) {
        // Set before the question opens, so that the next `Restart`, such as the one from
        // `EnableAdsInGame`, goes through instead of asking again.
        notifwasshowen = true;
        gameManager->SM->LogEvent("Enable ads notification", gameManager->Player.totalRaces);
        return EnableAds->Open();
    }
    if (PlayNextChampionshipLevel) ChampionshipSteps::EnterNextStage(gameManager->settings);
    Leave(/*forRace=*/true);
}

void GameUI::EnableAdsInGame() {
    gameManager->Player.SwitchGameAds(true);
    gameManager->SM->LogEvent("Ads was enabled", -1, {{"Place", "Game"}});
    // Spares the player a fullscreen advert in `FadeAction` right after agreeing to adverts.
    JustEnabledAds = true;
    Restart();
}

void GameUI::LoadChampionshipLevel(int i) {
    GameSessionSettings& session = gameManager->settings;
    ChampionshipSteps::EnterStage(session, i, session.GameMode);
    // A stage already done is raced against the session's `BestResult`, or in gymkhana against the
    // level's easiest target. Otherwise the target stays as `EnterStage` left it. `i` must be a
    // valid stage index.
    if (session.championship->ChampionshipRaces[i].Done) {
        session.targetResult =
            session.GameMode == GameModes::Gymkhana
                ? session.currentLevel->GetTargetResult(GameModes::Gymkhana, LevelTargetResults::kEasiest)
                : session.BestResult;
    }
    PlayAnotherMap();
}

void GameUI::PlayAnotherMap() {
    // `Leave` does not ask about adverts, but a `Restart` pressed during the fade would.
    notifwasshowen = true;
    Leave(/*forRace=*/true);
}

void GameUI::BackToGarage() {
    gameManager->SaveSettings();
    Leave(/*forRace=*/false);
}

/// A second choice during the fade changes only where it leads.
void GameUI::Leave(bool forRace) {
    restartScene = forRace;
    // The timer of the first call is already running and will read the new `restartScene`; a
    // second timer would load twice.
    if (Fade->IsOpen()) return;
    if (gameManager->Loading) gameManager->Loading->SetActive(true);
    Fade->Open();
    After(RealSeconds(Fade->duration), [this] { FadeAction(); });
}

void GameUI::FadeAction() {
    GameManager& hub = *gameManager;
    saveGhost = false;
    // The load does not wait for the advert, of which there may be none.
    if (hub.Player.DoUseAds() && !JustEnabledAds && !WasDoubled && hub.Player.totalRaces >= kRacesWithoutAdverts) {
        hub.ShowFullscreenAd();
    }
    // The pause ends before the load, and the sounds are toggled only if there was a pause to end.
    if (std::exchange(hub.Pause, false)) hub.audioManager->TogglePauseSounds(true);
    if (!restartScene) return hub.LoadScene(std::string(kGarageScene));
    hub.RaceInfo->UpdateResults();
    hub.LoadScene();
}

void GameUI::OpenGameModeSettings() {
    GameSessionSettings& session = gameManager->settings;
    inGameModeSettings = true;
    GameModeSettingsFade->OpenClose();
    if (session.isChampionshipMode()) {
        ShowStages();
        ToggleAfter(kStageListDelay, ChampionshipLevelsTween);
    } else {
        levelsManager->ChooseMode(static_cast<int>(session.GameMode), session);
        ToggleAfter(kPanelDelay, levelsManager->tween);
    }
    ToggleAfter(kPanelDelay, mainPanel->tween);
    ToggleAfter(kPanelDelay, BackToFinishButton);
}

void GameUI::ShowStages() {
    const auto& stages = gameManager->settings.championship->ChampionshipRaces;
    // The rows are fixed. With five rows and three stages, rows 3 and 4 are hidden; stages beyond
    // the last row are not listed.
    for (int i = 0; i < Count(championshipLevels); ++i) {
        ChampionshipLevel& row = *championshipLevels[i];
        row.Owner().SetActive(HasIndex(stages, i));
        if (!HasIndex(stages, i)) continue;
        const ChampionshipStage& stage = stages[i];
        row.Setup(stage.map->LevelNameString, GetSpriteForMode(stage.gameMode), stage.map->LevelImage(), stage.Done);
    }
}

void GameUI::BackFromGameModes() {
    const bool stages = gameManager->settings.isChampionshipMode();
    // While a custom level is being chosen, going back undoes only that step. The flag is cleared,
    // so the next call leaves the lists.
    if (!stages && std::exchange(levelsManager->customLevelSelecting, false)) {
        levelsManager->LevelsContent->Owner().Get<PanelTween>().OpenClose();
        levelsManager->GetCurrentLevel().tween->OpenClose();
        return;
    }
    ToggleAfter(kPanelDelay, GameModeSettingsFade);
    (stages ? ChampionshipLevelsTween : levelsManager->tween)->OpenClose();
    mainPanel->tween->OpenClose();
    BackToFinishButton->OpenClose();
    inGameModeSettings = false;
}

void GameUI::CloseStore(bool isOn) {
    if (!isOn && !inGameModeSettings) mainPanel->tween->OpenClose();
}

}  // namespace kv
