/*
 * Creates, flips and saves pictures whose rows lie one after another without padding, which lets
 * whole rows be swapped as ranges.
 */
#include "engine/render/bitmap.h"

#include <fmt/format.h>
#include <stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace kv {

Bitmap::Bitmap(int columns, int rows, Color fill)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns * rows), fill) {}

void Bitmap::FlipRows() {
    // With an odd height the middle row stays put: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    constexpr int kChannels = sizeof(PackedColor);
    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* to, void* bytes, int count) {
        static_cast<std::ofstream*>(to)->write(static_cast<const char*>(bytes), count);
    };
    const int encoded =
        stbi_write_png_to_func(write, &stream, width, height, kChannels, pixels.data(), width * kChannels);
    // A file that did not open, or a disk that filled up, shows only in the stream's state, so it
    // is flushed and tested here.
    if (encoded == 0 || !stream.flush()) {
        throw std::runtime_error(fmt::format("Cannot write the picture \"{}\"", file.string()));
    }
}

}  // namespace kv
