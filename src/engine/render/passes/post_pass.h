#pragma once

#include <array>
#include <optional>

#include "engine/render/gpu.h"

namespace kv {

/// What is done to a finished picture. Each leaves blending, depth and culling off.
class PostPass {
public:
    /// `source` and `target` are the same size, and at least one effect is asked for.
    void ApplyEffects(const Gpu::Texture& source, const Gpu::Target& target, bool antialias, float radialBlur);
    /// Streaks a picture outwards where it is, as `ApplyEffects` does with a radial blur alone, at less cost.
    void StreakOver(const Gpu::Target& target, float radialBlur);
    /// Halves a picture with premultiplied alpha into one with plain alpha.
    void Resolve(const Gpu::Texture& source, const Gpu::Target& target);
    /// A small blurred copy, good until the next call.
    const Gpu::Texture& Blur(const Gpu::Target& source);

private:
    std::array<std::optional<Gpu::Program>, 4> effects;  ///< Bit 0: antialiasing; bit 1: radial blur.
    std::optional<Gpu::Program> streaks;                 ///< The radial blur's, drawn into `streaked` at a quarter.
    std::optional<Gpu::Program> streaksOver;             ///< Blends `streaked` over a picture.
    Gpu::Target streaked;
    Gpu::Target halved;  ///< Of a window's picture, which cannot be read as a texture.
    Gpu::Program resolve{"screen", "resolve", ""};
    Gpu::Program blur{"screen", "blur", ""};
    Gpu::Program shrink{"screen", "blur", "SHRINK"};  ///< Takes a picture into `reduced`, one tap to a pixel.
    Gpu::Target reduced;
    Gpu::Target blurredAcross;
    Gpu::Target blurred;
};

}  // namespace kv
