#pragma once

#include <memory>
#include <string_view>

#include "engine/math/color.h"

namespace kv {

class Texture;

/// What an `Image` shows: nothing, a texture or an icon. Cheap to copy.
struct Sprite {
    std::shared_ptr<Texture> texture;
    unsigned glyph = 0;  ///< In the icon font; 0 for none.
    Color tint;          ///< Multiplies the image's colour.

    Sprite() = default;
    Sprite(std::shared_ptr<Texture> picture, Color pictureTint = kWhite)
        : texture(std::move(picture)), tint(pictureTint) {}

    /// By its name in the icon font: "car", "chevron-left". An unknown name logs an error and shows a question mark.
    static Sprite Icon(std::string_view name, Color tint = kWhite);

    explicit operator bool() const { return texture || glyph != 0; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace kv
