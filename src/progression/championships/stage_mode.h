#pragma once

#include <string_view>

#include "core/game_modes.h"

namespace kv {

/// How the championship screens present a game mode.
struct StageMode {
    static constexpr int kSpriteCount = 8;
    static constexpr int kNoSprite = -1;

    int menuSprite = kNoSprite;  ///< Index into the panel's sprites,
    int listSprite = 0;          ///< and into the stage list's.
    std::string_view term{};
    std::string_view infoTerm{};
    bool decidedByPlace = false;

    static StageMode Of(GameModes mode);
};

}  // namespace kv
