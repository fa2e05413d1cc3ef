#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/base/containers.h"

namespace kv {
namespace {

constexpr int kShelfStep = 8;  ///< Shelf heights are multiples of this.
constexpr int kSolidSize = 2;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(const GlyphKey& key) {
    const auto [entry, added] = entries.try_emplace(key);
    if (added) entry->second = Insert(Font::Rasterize(key));
    return entry->second;
}

void GlyphAtlas::Clear() {
    entries.clear();
    shelves = {{0, kShelfStep, kSolidSize}};
    texels.assign(kSize * kSize, 0);
    for (int row = 0; row < kSolidSize; ++row) std::fill_n(&texels[row * kSize], kSolidSize, 255);
    staleFrom = 0;
    staleTo = kSize;
    full = false;
}

void GlyphAtlas::Bind(int unit) {
    if (!texture.IsUploaded()) {
        texture.Upload({kSize, kSize}, Gpu::Format::Red, texels.data());
    } else if (staleFrom < staleTo) {
        texture.UploadPart({0, staleFrom}, {kSize, staleTo - staleFrom}, &texels[staleFrom * kSize]);
    }
    staleFrom = kSize;
    staleTo = 0;
    texture.Bind(unit);
}

GlyphAtlas::Entry GlyphAtlas::Insert(const GlyphPicture& picture) {
    if (picture.coverage.empty()) return {};
    const glm::ivec2 size = picture.size + 2;
    Shelf* shelf = ShelfFor(size);
    if (shelf == nullptr) {
        full = true;
        return {};
    }

    const glm::ivec2 place(shelf->used, shelf->y);
    shelf->used += size.x;
    for (int row = 0; row < picture.size.y; ++row) {
        std::copy_n(&picture.coverage[row * picture.size.x], picture.size.x,
                    &texels[(place.y + 1 + row) * kSize + place.x + 1]);
    }
    staleFrom = std::min(staleFrom, place.y);
    staleTo = std::max(staleTo, place.y + size.y);
    return {Vec2(picture.corner - 1), Vec2(size), Vec2(place)};
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(glm::ivec2 size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    const auto hasRoom = [&](const Shelf& shelf) { return shelf.height == height && shelf.used + size.x <= kSize; };
    if (Shelf* shelf = FindIf(shelves, hasRoom)) return shelf;

    const int top = shelves.back().y + shelves.back().height;
    return top + height <= kSize && size.x <= kSize ? &shelves.emplace_back(Shelf{top, height}) : nullptr;
}

}  // namespace kv
