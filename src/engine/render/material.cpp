/*
 * Each preset is a new material that its caller can change alone, except the one shared default.
 */
#include "engine/render/material.h"

namespace kv {

MaterialPtr Material::Matte(Color color, Detail detail) {
    return std::make_shared<Material>(Material{.color = color, .detail = detail});
}

MaterialPtr Material::Glossy(Color color, float metallic, float gloss) {
    // Detail stays None, so a caller wanting Water sets it on the result.
    return std::make_shared<Material>(Material{.color = color, .metallic = metallic, .gloss = gloss});
}

MaterialPtr Material::Glass(Color tint) {
    return Glossy(tint, 0.0f, 1.0f);
}

MaterialPtr Material::Unlit(Color color, Blend blend) {
    return std::make_shared<Material>(Material{.color = color, .blend = blend, .lit = false});
}

const MaterialPtr& Material::Default() {
    // Built on the first call and kept.
    static const MaterialPtr white = Matte();
    return white;
}

}  // namespace kv
