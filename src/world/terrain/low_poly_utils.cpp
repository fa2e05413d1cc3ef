/*
 * Reads a grid between its cells by blending the four around a point. PairAt finds the two indices
 * along each side, and Bilinear blends along the first index and then along the second.
 */
#include "world/terrain/low_poly_utils.h"

#include "engine/base/log.h"

namespace kv::LowPolyUtils {
namespace {

/// Two neighbouring indices, and how far a sample lies from the first to the second.
struct IndexPair {
    int prev = 0;
    int next = 1;
    float weight = 0.0f;
};

// Clamps at both ends, so the indices stay inside a grid of two or more entries. With 4 entries,
// 0.4 scales to 1.6 and gives 1, 2 and a weight of 0.6; from 0.75 on, the last entry counts alone.
IndexPair PairAt(int length, float position) {
    const float scaled = static_cast<float>(length) * position;
    const int index = FloorToInt(scaled);
    if (index < 0) return {0, 1, 0.0f};
    if (index >= length - 1) return {length - 2, length - 1, 1.0f};
    return {index, index + 1, scaled - static_cast<float>(index)};
}

template <class T>
T Bilinear(const Grid<T>& grid, float u, float v, T zero) {
    const IndexPair x = PairAt(grid.columns, u);
    const IndexPair y = PairAt(grid.rows, v);
    // The pairs are mere numbers up to here; in so small a grid they would point outside it.
    if (grid.columns < 2 || grid.rows < 2) {
        Log::Error("xPrev: {}, yPrev: {}, xNext: {}, yNext: {}, rawFloats: {}, {}", x.prev, y.prev, x.next, y.next,
                   grid.columns, grid.rows);
        return zero;
    }
    return Lerp(Lerp(grid(x.prev, y.prev), grid(x.next, y.prev), x.weight),
                Lerp(grid(x.prev, y.next), grid(x.next, y.next), x.weight), y.weight);
}

}  // namespace

float Sample(const Grid<float>& grid, float u, float v) {
    return Bilinear(grid, u, v, 0.0f);
}

Color Sample(const Grid<Color>& grid, float u, float v) {
    return Bilinear(grid, u, v, kClear);
}

Vec3 Sample(const Grid<Vec3>& grid, float u, float v) {
    return Bilinear(grid, u, v, Vec3(0.0f));
}

void Sample(std::span<const Grid<float>> layers, float u, float v, std::span<float> weights) {
    for (std::size_t i = 0; i < layers.size() && i < weights.size(); ++i) weights[i] = Sample(layers[i], u, v);
}

}  // namespace kv::LowPolyUtils
