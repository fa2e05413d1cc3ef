#pragma once

#include <span>
#include <vector>

#include "engine/math/color.h"

namespace kv {

/// A two-dimensional array whose first index runs fastest.
template <class T>
struct Grid {
    int columns = 0;  ///< The range of the first index.
    int rows = 0;
    std::vector<T> cells;

    Grid() = default;
    Grid(int firstSize, int secondSize, const T& fill = T())
        : columns(firstSize), rows(secondSize), cells(static_cast<std::size_t>(firstSize * secondSize), fill) {}

    T& operator()(int first, int second) { return cells[static_cast<std::size_t>(second * columns + first)]; }
    const T& operator()(int first, int second) const {
        return cells[static_cast<std::size_t>(second * columns + first)];
    }
};

/// Bilinear samples of a grid: `u` runs along its first index and `v` along its second, each over 0..1.
/// A grid with fewer than two entries along a side is reported, and samples as zero.
namespace LowPolyUtils {

float Sample(const Grid<float>& grid, float u, float v);
Color Sample(const Grid<Color>& grid, float u, float v);
Vec3 Sample(const Grid<Vec3>& grid, float u, float v);
/// One weight for each layer.
void Sample(std::span<const Grid<float>> layers, float u, float v, std::span<float> weights);

}  // namespace LowPolyUtils
}  // namespace kv
