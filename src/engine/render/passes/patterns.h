#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/gpu.h"
#include "engine/render/material.h"

/// The textures that the renderer makes for itself.
namespace kv::Patterns {

/// A tile whose red channel is 0.5 on average. Making the texels takes a while, and needs no graphics context.
std::vector<std::uint8_t> DetailTexels(Material::Detail detail);
Gpu::Texture Detail(const std::vector<std::uint8_t>& texels);
/// m of ground that one tile covers.
float DetailWidth(Material::Detail detail);

/// Tiles; red is density and green is how bright the cloud is there. Like a detail's, the texels take a while and
/// need no graphics context.
Bitmap CloudTexels();
Gpu::Texture Clouds(const Bitmap& texels);

inline constexpr int kBillboardShapeCount = 3;
inline constexpr int kBillboardShapeSize = 96;  ///< Texels across each shape's square.
/// How far out from its middle, as a share of the half-width of its square, each shape has more than a trace of its
/// texels: what lies further out need not be drawn, and its pixels cost as much as the rest.
inline constexpr std::array<float, kBillboardShapeCount> kBillboardShapeReach = {0.88f, 0.7f, 0.7f};
/// The `Billboard::Shape`s side by side, in the red channel: `kBillboardShapeCount` squares of
/// `kBillboardShapeSize`.
std::vector<std::uint8_t> BillboardShapeTexels();
Gpu::Texture BillboardShapes();

}  // namespace kv::Patterns
