/*
 * Computes noise tiles, clouds and billboard shapes on the processor, then uploads them as
 * textures. The work is split in two: the functions that return texels only fill memory, so they
 * can run ahead of time, and those that return a texture hand such texels to the graphics context.
 * Each upload takes its size from the same constants or bitmap as the texels, and the two must
 * agree.
 */
#include "engine/render/passes/patterns.h"

#include <array>
#include <vector>

#include "engine/math/noise.h"
#include "engine/render/bitmap.h"

namespace kv::Patterns {
namespace {

constexpr Gpu::Sampling kTiled{.mipmaps = true, .repeat = true};

/// Noise with `cells` features across the tile.
struct Layer {
    int cells;
    int octaves;
    float strength;
};

struct DetailRecipe {
    float width;  ///< m.
    Layer patches;
    Layer clumps;
    float grain;  ///< Strength of single texels.
};

const DetailRecipe& RecipeOf(Material::Detail detail) {
    // Looked up by the enum's value, so the rows must stay in the order of `Material::Detail`.
    // With every strength at 0, the first comes out as an even 0.5.
    static constexpr std::array<DetailRecipe, 8> kRecipes = {{
        {1.0f, {1, 1, 0.0f}, {1, 1, 0.0f}, 0.0f},        // None
        {12.0f, {4, 3, 0.16f}, {96, 1, 0.07f}, 0.15f},   // Asphalt
        {18.0f, {4, 4, 0.19f}, {64, 1, 0.03f}, 0.06f},   // Concrete
        {26.0f, {6, 3, 0.3f}, {110, 1, 0.2f}, 0.13f},    // Grass
        {13.0f, {6, 3, 0.24f}, {128, 1, 0.32f}, 0.16f},  // Gravel
        {30.0f, {7, 3, 0.17f}, {70, 1, 0.07f}, 0.06f},   // Sand
        {34.0f, {9, 4, 0.5f}, {90, 1, 0.13f}, 0.05f},    // Rock
        {70.0f, {12, 2, 0.6f}, {48, 1, 0.45f}, 0.0f},    // Water
    }};
    return kRecipes[static_cast<std::size_t>(detail)];
}

/// About -0.5..0.5 times the layer's strength.
float Sample(const Layer& layer, Vec2 place, int seed) {
    // The cell count both scales the place and is handed to the noise, so that a place of 0..1
    // spans the whole pattern and opposite edges of the tile meet.
    return (Noise::Tiling(place * static_cast<float>(layer.cells), layer.cells, layer.octaves, seed) - 0.5f) *
           layer.strength;
}

constexpr int kDetailSize = 512;

template <class Shade>
std::vector<std::uint8_t> RedTexels(glm::ivec2 size, Shade shade) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(size.x * size.y));
    for (int y = 0; y < size.y; ++y) {
        // One byte a texel, row after row with no padding, as the upload expects.
        for (int x = 0; x < size.x; ++x) bytes.push_back(PackedColor(Color{shade(x, y)}).r);
    }
    return bytes;
}

Gpu::Texture RedTexture(glm::ivec2 size, Gpu::Sampling sampling, const std::vector<std::uint8_t>& bytes) {
    Gpu::Texture texture;
    texture.Upload(size, Gpu::Format::Red, bytes.data(), sampling);
    return texture;
}

template <class Shade>
Gpu::Texture RedTexture(glm::ivec2 size, Gpu::Sampling sampling, Shade shade) {
    return RedTexture(size, sampling, RedTexels(size, shade));
}

// The shapes take a point in -1..1, and are 0 outside the unit circle.

float Puff(Vec2 point) {
    const float billows = Noise::Fractal(point * 2.2f, 3);
    // The ramps run from their first value to their second: full within 0.1 of the middle, nothing
    // at the rim. The billows then eat holes into that disc.
    return SmoothRamp(1.0f, 0.1f, glm::length(point)) * SmoothRamp(0.05f, 0.7f, billows);
}

float Glow(Vec2 point) {
    const float distance = glm::length(point);
    // The second factor joins a narrow core to a wide halo: it is 1 in the middle, and 0.35 + 0.65
    // / 10 = 0.415 halfway out.
    return Square(SmoothRamp(1.0f, 0.0f, distance)) * (0.35f + 0.65f / (1.0f + Square(distance * 6.0f)));
}

float Glare(Vec2 point) {
    // The fourth power of cos(3 × angle) peaks six times a turn, which makes six rays. They fade
    // in from 0.05 outwards, as near the middle the angle changes too fast from texel to texel.
    const float rays = Square(Square(std::cos(std::atan2(point.y, point.x) * 3.0f)));
    return Glow(point) * (1.0f + 0.5f * rays * SmoothRamp(0.05f, 0.4f, glm::length(point)));
}

}  // namespace

std::vector<std::uint8_t> DetailTexels(Material::Detail detail) {
    const DetailRecipe& recipe = RecipeOf(detail);
    const int seed = static_cast<int>(detail);
    return RedTexels(glm::ivec2(kDetailSize), [&](int x, int y) {
        const Vec2 place = Vec2(x, y) / static_cast<float>(kDetailSize);
        // The negated seed keeps the clumps from following the patches. Strengths add up around
        // 0.5: grass reaches about 0.15 + 0.1 + 0.065 to either side, so 0.185..0.815.
        return 0.5f + Sample(recipe.patches, place, seed) + Sample(recipe.clumps, place, -seed) +
               (Noise::Cell(x, y, seed) - 0.5f) * recipe.grain;
    });
}

Gpu::Texture Detail(const std::vector<std::uint8_t>& texels) {
    return RedTexture(glm::ivec2(kDetailSize), kTiled, texels);
}

float DetailWidth(Material::Detail detail) {
    return RecipeOf(detail).width;
}

Bitmap CloudTexels() {
    constexpr int kSize = 384;
    constexpr int kLightStep = 4;  ///< Texels; the side that thins out this way is the bright one.
    constexpr Layer kBanks{6, 5, 2.0f};

    std::vector<float> densities;
    for (int i = 0; i < kSize * kSize; ++i) {
        densities.push_back(0.5f + Sample(kBanks, Vec2(i % kSize, i / kSize) / static_cast<float>(kSize), 0));
    }
    const auto density = [&](int x, int y) {
        // Wraps round, so that the slope carries on over the tile's edge: column 383 is compared
        // with 387, which is column 3.
        return densities[static_cast<std::size_t>(y % kSize * kSize + x % kSize)];
    };

    return Bitmap::Painted(kSize, kSize, [&](int x, int y) {
        const float here = density(x, y);
        const float slope = here - density(x + kLightStep, y + kLightStep);
        // Thick cloud is darker: on level density, 0.5 gives a brightness of 1 and 1.0 gives 0.25.
        // The slope then lightens one side and darkens the other.
        return Color{here, 1.75f - here * 1.5f + slope * 1.8f};
    });
}

Gpu::Texture Clouds(const Bitmap& texels) {
    Gpu::Texture texture;
    texture.Upload({texels.width, texels.height}, Gpu::Format::Rgba, texels.pixels.data(), {.repeat = true});
    return texture;
}

std::vector<std::uint8_t> BillboardShapeTexels() {
    constexpr int kSize = kBillboardShapeSize;
    constexpr std::array<float (*)(Vec2), kBillboardShapeCount> kShapes = {Puff, Glow, Glare};
    return RedTexels({kSize * kBillboardShapeCount, kSize}, [&](int x, int y) {
        // Column 100 is column 4 of the second shape, so the list must keep the order of
        // `Billboard::Shape`. Dividing by `kSize - 1` puts the outermost texels at exactly -1 and
        // 1, where the shapes are 0, so that neighbours do not bleed into each other.
        return kShapes[static_cast<std::size_t>(x / kSize)](Vec2(x % kSize, y) * (2.0f / (kSize - 1)) - 1.0f);
    });
}

Gpu::Texture BillboardShapes() {
    return RedTexture({kBillboardShapeSize * kBillboardShapeCount, kBillboardShapeSize}, {}, BillboardShapeTexels());
}

}  // namespace kv::Patterns
