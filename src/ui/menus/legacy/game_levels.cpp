/*
 * Runs the older track list from building tiles to starting a race. `CreateLevels` builds them,
 * `ChooseMode` stores the session and filters them, `SelectLevel` fills the session and shows its
 * options, and `Play` charges for a locked track and starts loading. The session belongs to the
 * caller and is held by pointer, so `ChooseMode` must come before the methods that use it, and the
 * session must outlive that use.
 */
#include "ui/menus/legacy/game_levels.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "engine/base/containers.h"
#include "engine/base/enum_names.h"
#include "engine/text/localization.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "services/analytics/social_manager.h"
#include "ui/menus/legacy/level.h"
#include "ui/menus/legacy/level_select.h"
#include "ui/race/legacy/game_ui.h"

namespace kv {
namespace {

constexpr float kGymkhanaTarget = 1000.0f;
constexpr int kBetMoney = 1000;
constexpr int kBetXp = 50;

// Raises a prize by 15% or 25% and keeps it round. A result that is a multiple of 5 stands; others
// lose their fraction and drop to the ten below. At difficulty 2, 100 becomes 125 and stays, while
// 50 becomes 62.5, then 62, then 60.
int PrizeAt(int difficulty, int prize) {
    const float factor = difficulty == 1 ? 1.15f : difficulty == 2 ? 1.25f : 1.0f;
    const float raised = factor * static_cast<float>(prize);
    const int whole = static_cast<int>(raised);
    return std::fmod(raised, 5.0f) == 0.0f ? whole : whole / 10 * 10;
}

}  // namespace

// Only one of the two links is set, and `StartLoading` follows the same flag, so `inGarage` must
// be right before start and not change later.
void GameLevels::OnStart() {
    if (inGarage) {
        levelSelect = Owner().FindInParents<LevelSelect>();
    } else {
        gameUI = Owner().FindInParents<GameUI>();
    }
}

void GameLevels::CreateLevels() {
    Object& content = LevelsContent->Owner();
    // Taken out at once, since a tile knows its track by its place among its siblings.
    while (content.Children().size() > 1) {
        Object& old = *content.Children().back();
        old.SetParent(nullptr);
        old.Destroy();
    }

    levels.clear();
    for (const LevelTargetResults& track : AllLevels->levels) {
        auto& tile = Object::Instantiate(track.levelID, &content, LevelPrefab).Get<Level>();
        // Points into `AllLevels`, so that list must stay alive and in place as long as the tiles
        // do.
        tile.targets = &track;
        tile.ls = this;
        tile.UpdateInfo();
        levels.emplace_back(tile);
    }
}

void GameLevels::ChooseMode(int gameMode, GameSessionSettings& session) {
    SessionSettings = &session;
    session.modeType = GameSessionSettings::ModeType::Sandbox;
    // An unknown mode leaves the tiles as they were, though the session has already been taken
    // over.
    if (gameMode < 0 || gameMode > static_cast<int>(GameModes::Free)) return;

    for (const Ref<Level>& tile : levels) {
        // `gameMode` only filters tiles; `session.GameMode` is not written here, and `SelectLevel`
        // relies on it.
        const bool offered = tile->targets->ContainGameMode(GameModes{gameMode});
        tile->Owner().SetActive(offered);
        if (offered) tile->Init(GameManager::Access->Player.GetLevel());
    }
}

void GameLevels::SelectLevel(int id) {
    // A bad index changes nothing, so the earlier choice stands.
    if (!HasIndex(levels, id)) return;
    customLevelSelecting = true;
    if (inGarage) levelSelect->OnLevelSelected();

    currentLevel = id;
    const Level& tile = GetCurrentLevel();
    GameSessionSettings& session = *SessionSettings;
    // The race is set up before the prizes are read from the session below. Target and difficulty
    // both start at the easiest, matching the slider, which `ShowModeOptions` puts back to 0.
    session.SetRace(session.modeType, session.GameMode, *tile.targets, LevelTargetResults::kEasiest);
    session.targetResult = tile.targets->GetTargetResult(session.GameMode, LevelTargetResults::kEasiest);
    session.Difficult = 0;

    ShowPrizes(session.MoneyPrize, session.XPPrize);
    PriceToPlayText->SetText(std::to_string(tile.targets->PriceToPlay));
    // Price and caption take turns: a locked track shows its price, an available one the play
    // caption on the parent.
    PriceToPlayText->Owner().SetActive(!tile.isAwalible());
    PriceToPlayText->Owner().Parent()->Get<Text>().SetEnabled(tile.isAwalible());
    ShowModeOptions();
}

Level& GameLevels::GetCurrentLevel() const {
    // `at` throws if there is no such tile, for instance when the list is still empty.
    return *levels.at(currentLevel);
}

void GameLevels::ShowPrizes(int money, int xp) {
    MoneyPrize->SetText(fmt::format("+{}", money));
    XPPrize->SetText(fmt::format("+{}", xp));
}

void GameLevels::ShowModeOptions() {
    using enum GameModes;
    const GameModes mode = SessionSettings->GameMode;

    const bool hasDifficulty = mode == Drag || mode == Circle || mode == Duel || mode == Chase;
    DifficultSlider->SetActive(hasDifficulty);
    if (hasDifficulty) DifficultSlider->FindInChildren<Slider>()->SetValue(0.0f);

    const bool hasTarget = mode == Time || mode == Drift || mode == Gymkhana;
    TargetText->Owner().SetActive(hasTarget);
    if (hasTarget) TargetText->SetText(TargetLine());

    // This mode shows fixed prizes in place of those `SelectLevel` has just shown.
    if (mode == Bet) return ShowPrizes(kBetMoney, kBetXp);
    Option1->Owner().SetActive(mode == Time);
    Option2->Owner().SetActive(false);
    if (mode == Time) Option1->Owner().FindInChildren<Text>()->SetTerm("MyClone");
}

std::string GameLevels::TargetLine() const {
    const GameSessionSettings& session = *SessionSettings;
    const bool hasBest = session.BestResult != GameSessionSettings::kNoResult;
    // The player's best result wins over the target. Gymkhana without a best result shows 1000
    // whatever the session's target is; the other modes show the session's.
    const float target = session.GameMode == GameModes::Gymkhana ? kGymkhanaTarget : session.targetResult;
    return fmt::format("{}{}{}", Localization::Translate(hasBest ? "BestResult" : "TargetResult"),
                       session.GameMode == GameModes::Time ? " " : "", hasBest ? session.BestResult : target);
}

void GameLevels::Play() {
    GameManager& hub = *GameManager::Access;
    Level& tile = GetCurrentLevel();
    if (!tile.isAwalible()) {
        // When the purchase fails, the player gets the low money panel and nothing is unlocked,
        // logged or loaded.
        if (!hub.Player.BuyItem(tile.targets->PriceToPlay)) return LowMoney->Open();
        tile.MakeAwailible();
    }

    const std::string modeName(EnumName(SessionSettings->GameMode));
    hub.SM->LogEvent("Level selected", -1, {{"level name", tile.targets->levelID}, {"level mode", modeName}});
    // The track's ID doubles as its scene name, and must be in the session before loading starts.
    SessionSettings->SceneNameToLoad = tile.targets->levelID;
    StartLoading();
}

void GameLevels::StartLoading() {
    inGarage ? levelSelect->PlayGame() : gameUI->PlayAnotherMap();
}

void GameLevels::SetDifficult(float value) {
    GameSessionSettings& session = *SessionSettings;
    session.Difficult = static_cast<int>(value);
    // The raised prizes are not written back, so each move of the slider starts from the base
    // prize and raises do not pile up.
    ShowPrizes(PrizeAt(session.Difficult, session.MoneyPrize), PrizeAt(session.Difficult, session.XPPrize));
}

void GameLevels::SetTimeOfDay(int i) {
    SessionSettings->TimeOfDay = i;
}

void GameLevels::Option1Action(bool on) {
    // In this mode the two options exclude each other: switching one on switches the other off,
    // but both may be off.
    if (on && SessionSettings->GameMode == GameModes::Time) Option2->SetOn(false);
}

void GameLevels::Option2Action(bool on) {
    const GameModes mode = SessionSettings->GameMode;
    if (on && (mode == GameModes::Time || mode == GameModes::Gymkhana)) Option1->SetOn(false);
}

}  // namespace kv
