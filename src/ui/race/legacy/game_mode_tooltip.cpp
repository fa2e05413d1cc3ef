/*
 * Presents the race's mode before the start and hands over to `GameUI` when dismissed.
 * `ShowTooltip` fills the card from a table and schedules the side panels, and a tap schedules the
 * same toggle to send them away. Since the toggle flips whatever state the panels are in, the
 * calls must come in pairs. `HideTooltip` then reports that the player is ready.
 */
#include "ui/race/legacy/game_mode_tooltip.h"

#include "engine/base/containers.h"
#include "engine/base/strings.h"
#include "engine/scene/object.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/text.h"
#include "ui/race/legacy/game_ui.h"

namespace kv {

namespace {

constexpr float kSidePanelDelay = 0.3f;  ///< Real seconds.

// A row's index is also its index in `GameModesSprites`, so adding or moving a row needs the same
// change there.
struct Card {
    GameModes mode;
    std::string_view nameTerm;
    std::string_view descriptionTerm;
    std::string_view placeholder{};  ///< For the target.
};

/// In the order of the sprites.
constexpr Card kCards[] = {
    {GameModes::Bet, "Bet", "BetFullInfo"},
    {GameModes::Chase, "Chase", "ChaseFullInfo"},
    {GameModes::Circle, "Circle", "CircleRaceFullInfo"},
    {GameModes::Drag, "Drag", "DragFullInfo"},
    {GameModes::Drift, "Drift", "DriftFullInfo", "{[TARGET]}"},
    {GameModes::Duel, "Duel", "DuelFullInfo"},
    {GameModes::Free, "Training", "TrainingFullInfo"},
    {GameModes::Gymkhana, "Gymkhana", "GymkhanaFullInfo", "{[VALUE]}"},
    {GameModes::Time, "Time", "TimeRaceFullInfo", "{[TARGET]}"},
};

}  // namespace

void GameModeTooltip::ShowTooltip(GameModes gameMode, std::string_view targetResult) {
    // Stored first because `ToggleSidePanels` reads it, both below and on the later tap.
    selectedGameMode = gameMode;
    const int index = IndexIf(kCards, [gameMode](const Card& card) { return card.mode == gameMode; });
    // A mode without a row leaves the card's former content, yet the card is still shown.
    if (index >= 0) {
        const Card& card = kCards[index];
        const std::string description = Localization::Translate(card.descriptionTerm);
        ModeIcon->sprite = GameModesSprites[index];
        ModeName->SetTerm(std::string(card.nameTerm));
        // The target is put in after translation, so each translation must keep the placeholder
        // exactly as the table spells it.
        ModeDescription->SetText(card.placeholder.empty() ? description
                                                          : ReplaceAll(description, card.placeholder, targetResult));
    }
    ToggleSidePanels();
    Owner().SetActive(true);
}

void GameModeTooltip::ToggleSidePanels() const {
    if (selectedGameMode == GameModes::Drag || selectedGameMode == GameModes::Bet) return;
    // The canvas keeps the time, since this card may be hidden before it is up.
    gameUI->ToggleAfter(kSidePanelDelay, CameraModes);
    gameUI->ToggleAfter(kSidePanelDelay, ControlsSettings);
}

void GameModeTooltip::OnTooltipFinishedIntro() {
    Tap->interactable = true;
}

void GameModeTooltip::HideTooltip() {
    Owner().SetActive(false);
    gameUI->PlayerIsReady();
}

}  // namespace kv
