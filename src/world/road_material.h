#pragma once

#include "world/route.h"
#include "world/surfaces.h"

namespace kv {

/// What the tyres feel of a road's surface.
inline const PhysicsMaterial& MaterialOf(RoadSurface surface) {
    if (surface == RoadSurface::Gravel) return Surface::kGravel;
    return surface == RoadSurface::Dirt ? Surface::kDirt : Surface::kAsphalt;
}

}  // namespace kv
