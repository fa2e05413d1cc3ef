/*
 * Keeps a fixed table of game modes and copies a chosen row into the session settings. Both
 * lookups hand out rows of that static table, so the results stay valid for the whole run.
 */
#include "ui/menus/mode_choice.h"

#include <array>

#include "core/game_manager.h"
#include "engine/base/containers.h"
#include "engine/base/enum_names.h"
#include "vehicles/vehicle_utility.h"

namespace kv {
namespace {

constexpr std::array<ModeChoice, 9> kChoices{{
    {GameModes::Time, "TimeRaceInfo", "Time", 0, 1},
    {GameModes::Drift, "DriftInfo", "Drift", 1, 3},
    {GameModes::Gymkhana, "GymkhanaInfo", "Gymkhana", 3, 5},
    {GameModes::Chase, "ChanseInfo", "Chase", 4, 7},
    {GameModes::Circle, "CircleInfo", "Circle", 5, 6},
    {GameModes::Duel, "DuelInfo", "Duel", 6, 2, true},
    {GameModes::Drag, "DragInfo", "Drag", 7, 4, true},
    {GameModes::Bet, "BetInfo", "Bet", 8, 8},
    {GameModes::Free, "Traininfo", "Training", ModeChoice::kNotOffered, 0},
}};

}  // namespace

// The mode must have a row in the table, since the search result is dereferenced at once.
const ModeChoice& ModeChoice::Of(GameModes mode) {
    return *FindIf(kChoices, [mode](const ModeChoice& choice) { return choice.mode == mode; });
}

const ModeChoice* ModeChoice::Find(std::string_view name) {
    return FindIf(kChoices, [name](const ModeChoice& choice) { return EnumName(choice.mode) == name; });
}

void ModeChoice::Apply(Sprite sprite) const {
    GameSessionSettings& session = GameManager::Access->settings;
    session.GameMode = mode;
    session.modeInfoTerm = infoTerm;
    session.nameTerm = nameTerm;
    session.modeSprite = std::move(sprite);
    if (!hasOpponent) return;

    // The rival is generated from the player's setup, so `playerCarSetup` must be set before such
    // a mode is applied. The assignment replaces the whole list, which leaves exactly one entry.
    session.racersCarSetups = {
        std::make_shared<VehicleUtility::CarSetup>(VehicleUtility::GenerateBotLikePlayer(*session.playerCarSetup))};
}

}  // namespace kv
