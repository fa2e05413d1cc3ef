#pragma once

#include <vector>

#include "content/cars/car_meshes.h"
#include "engine/render/material.h"

namespace kv {

struct CarColor;

/// What the lamps give off when they are switched on, as a material's `emission`.
inline constexpr Color kBrakeLampGlow{1.6f, 0.1f, 0.06f};
inline constexpr Color kReverseLampGlow{1.2f, 1.2f, 1.15f};

MaterialPtr PaintMaterial(const CarColor& paint);

/// A new set of materials in `CarSlot` order, for all the renderers of one car. The brake and reverse lamps are off.
std::vector<MaterialPtr> CarMaterials(MaterialPtr paint, MaterialPtr rimPaint);

}  // namespace kv
