#pragma once

#include <memory>

#include "engine/math/color.h"

namespace kv {

class Texture;
struct Material;
using MaterialPtr = std::shared_ptr<Material>;

/// How a surface looks. Many renderers share one; a change shows on all of them in the next frame.
///
/// Matte surfaces (no gloss, no metal) are lit by the vertex and are much the cheapest: use them for scenery.
struct Material {
    enum class Blend { Opaque, Transparent, Additive };
    /// A fine pattern of light and dark laid over the world from above. It needs no texture coordinates.
    /// On `Water`, which should be glossy, it ripples the reflection.
    enum class Detail { None, Asphalt, Concrete, Grass, Gravel, Sand, Rock, Water };

    Color color;              ///< Multiplied by the vertex colours and the texture.
    float metallic = 0.0f;    ///< 0..1: how much of the colour comes from tinted reflections.
    float gloss = 0.0f;       ///< 0..1: how strong and sharp highlights and reflections are.
    Color emission = kBlack;  ///< Light of its own; channels may pass 1.
    Blend blend = Blend::Opaque;
    Detail detail = Detail::None;
    std::shared_ptr<Texture> texture;

    bool lit = true;   ///< Otherwise it shows exactly its colour.
    bool hazy = true;  ///< Fades into the distance haze.
    bool twoSided = false;
    bool decal = false;  ///< Wins against a surface that it lies on: road markings, blob shadows.

    static MaterialPtr Matte(Color color = kWhite, Detail detail = Detail::None);
    static MaterialPtr Glossy(Color color, float metallic, float gloss);
    /// Dark, reflective and opaque, so that it needs no interior behind it.
    static MaterialPtr Glass(Color tint = Color::Hex(0x0B1118));
    static MaterialPtr Unlit(Color color = kWhite, Blend blend = Blend::Opaque);
    /// The one white matte material: all that is coloured by its vertices alone can share it and be batched.
    static const MaterialPtr& Default();
};

}  // namespace kv
