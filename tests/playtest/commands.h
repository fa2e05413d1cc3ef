#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "playtest/playthrough.h"

namespace kv {

using Reply = nlohmann::ordered_json;

/// Carries out one line of a script. Gives `{"ok":true,...}` or `{"ok":false,"error":"..."}`; a fault of the game
/// itself is not caught.
Reply RunCommand(Playthrough& game, std::string_view line);

}  // namespace kv
