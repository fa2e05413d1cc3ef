#pragma once

#include <string_view>

#include "core/game_modes.h"
#include "engine/ui/sprite.h"

namespace kv {

/// What the pickers know of a game mode.
struct ModeChoice {
    static constexpr int kNotOffered = -1;

    GameModes mode;
    std::string_view infoTerm;
    std::string_view nameTerm;
    int homeSprite;  ///< Index into the sprites of the home screen's picker.
    int listSprite;  ///< Index into those of the single-player list.
    bool hasOpponent = false;

    static const ModeChoice& Of(GameModes mode);
    /// By the mode's exact name, or null.
    static const ModeChoice* Find(std::string_view name);

    /// Makes it the mode of the next race, against one car like the player's where it has an opponent.
    void Apply(Sprite sprite) const;
};

}  // namespace kv
