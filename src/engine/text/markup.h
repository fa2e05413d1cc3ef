#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace kv {

struct StyledCharacter {
    char32_t character = 0;  ///< 0 for an icon.
    unsigned icon = 0;       ///< Its glyph in the icon font.
    bool bold = false;
    std::optional<Color> color;
};

/// Reads UTF-8 with the tags `<color=#RRGGBB[AA]>`, `</color>`, `<b>`, `</b>` and `<icon=name>`. Anything else in angle
/// brackets is ordinary text, and a malformed byte reads as a question mark.
std::vector<StyledCharacter> ParseMarkup(std::string_view text);
std::string WithoutMarkup(std::string_view text);

}  // namespace kv
