#pragma once

#include <vector>

#include "core/game_modes.h"
#include "engine/base/containers.h"
#include "engine/ui/sprite.h"

namespace kv {

/// The icons of the game modes.
struct AllGameModes {
    struct GameMode {
        kv::GameModes mode = kv::GameModes::Time;
        Sprite modeIcon;
    };

    std::vector<GameMode> GameModes;

    /// The first icon for a mode that has none.
    Sprite GetGameModeIcon(kv::GameModes mode) const {
        const GameMode* entry = FindIf(GameModes, [mode](const GameMode& each) { return each.mode == mode; });
        if (entry) return entry->modeIcon;
        return GameModes.empty() ? Sprite() : GameModes.front().modeIcon;
    }
};

}  // namespace kv
