#pragma once

#include "engine/physics/physics_material.h"

/// What the colliders of a track are made of. Tyres take their grip, smoke, marks and sound from it, and treat
/// whatever is not a ground as asphalt.
namespace kv::Surface {

inline constexpr PhysicsMaterial kAsphalt{"Asphalt"};
inline constexpr PhysicsMaterial kGravel{"Gravel"};
inline constexpr PhysicsMaterial kDirt{"Dirt"};
inline constexpr PhysicsMaterial kGrass{"Grass"};
inline constexpr PhysicsMaterial kSand{"Sand"};

/// A terrain whose painted textures decide the ground: grass, dirt, gravel, sand and asphalt, in that order.
inline constexpr PhysicsMaterial kPaintedTerrain{"Painted terrain"};

/// Slippery, so that a car glances off it and keeps going.
inline constexpr PhysicsMaterial kBarrier{"Barrier", 0.6f, 0.05f};
inline constexpr PhysicsMaterial kCarBody{"Car body", 0.3f};

}  // namespace kv::Surface
