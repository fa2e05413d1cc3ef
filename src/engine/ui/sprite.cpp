/*
 * Builds icon sprites, which have a glyph and no texture.
 */
#include "engine/ui/sprite.h"

#include "engine/text/font.h"

namespace kv {

Sprite Sprite::Icon(std::string_view name, Color tint) {
    Sprite icon(nullptr, tint);
    icon.glyph = Font::IconNamed(name);
    return icon;
}

}  // namespace kv
