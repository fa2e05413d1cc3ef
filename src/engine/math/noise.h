#pragma once

#include "engine/math/math.h"

/// Smooth gradient noise in 0..1, about 0.5 on average, with features one unit apart. The same on every platform.
namespace kv::Noise {

float Perlin(Vec2 point, int seed = 0);
/// Each octave adds features half as large and half as strong.
float Fractal(Vec2 point, int octaves, int seed = 0);
/// Like `Fractal`, but repeats every `period` units.
float Tiling(Vec2 point, int period, int octaves, int seed = 0);

/// An unrelated value in 0..1 for each cell of a grid.
float Cell(int x, int y, int seed = 0);

}  // namespace kv::Noise
