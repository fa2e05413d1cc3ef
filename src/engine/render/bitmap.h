#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/color.h"

namespace kv {

/// A `Color` in four bytes, as meshes and bitmaps hold it.
struct PackedColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr PackedColor() = default;
    constexpr PackedColor(const Color& color)
        : r(Pack(color.r)), g(Pack(color.g)), b(Pack(color.b)), a(Pack(color.a)) {}

    constexpr Color Unpacked() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const PackedColor&) const = default;

private:
    static constexpr std::uint8_t Pack(float channel) {
        return static_cast<std::uint8_t>(Clamp01(channel) * 255.0f + 0.5f);
    }
};

/// Pixels in memory, row by row from the top left.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<PackedColor> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Color fill = kClear);

    /// Each pixel is `shade(x, y)`.
    template <class Shade>
    static Bitmap Painted(int columns, int rows, Shade shade) {
        Bitmap bitmap(columns, rows);
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) bitmap.At(x, y) = shade(x, y);
        }
        return bitmap;
    }

    PackedColor& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    const PackedColor& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }

    void FlipRows();

    /// Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace kv
