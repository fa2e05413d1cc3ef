/*
 * Packs glyph pictures into shelves, rows of equal-height slots stacked up the texture. `Find`
 * rasterizes a glyph the first time its key is asked for, reserves a place and queues the pixels;
 * nothing reaches the texture until `Bind`. When room runs out, the atlas only marks itself full,
 * and the caller has to `Clear` it and find its glyphs again.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <utility>

#include "engine/base/containers.h"

namespace kv {
namespace {

constexpr int kShelfStep = 8;  ///< Shelf heights are multiples of this.
constexpr int kSolidSize = 2;
constexpr int kClearedRows = 64;  ///< Of the texture, cleared at a time.

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(const GlyphKey& key) {
    // Empty results are kept too, so a glyph that found no room stays empty until `Clear`, which
    // also ends the life of the returned references.
    const auto [entry, added] = entries.try_emplace(key);
    if (added) entry->second = Insert(Font::Rasterize(key));
    return entry->second;
}

void GlyphAtlas::Clear() {
    if (full) height = std::min(height * 2, kSize);
    entries.clear();
    // The first shelf starts with the solid block already counted as used, so no glyph lands on
    // `kSolid`.
    shelves = {{0, kShelfStep, kSolidSize}};
    pending.clear();
    pending.push_back({{0, 0}, glm::ivec2(kSolidSize), std::vector<std::uint8_t>(kSolidSize * kSolidSize, 255)});
    blank = true;
    full = false;
}

void GlyphAtlas::Bind(int unit) {
    if (texture.Size() != glm::ivec2(kSize, height)) texture.Upload({kSize, height}, Gpu::Format::Red, nullptr);
    // Clearing must come before the pending uploads, or it would wipe them.
    if (std::exchange(blank, false)) {
        const std::vector<std::uint8_t> clear(kSize * kClearedRows, 0);
        for (int row = 0; row < height; row += kClearedRows) {
            texture.UploadPart({0, row}, {kSize, kClearedRows}, clear.data());
        }
    }
    for (const Pending& glyph : pending) texture.UploadPart(glyph.place, glyph.size, glyph.coverage.data());
    pending.clear();
    texture.Bind(unit);
}

GlyphAtlas::Entry GlyphAtlas::Insert(const GlyphPicture& picture) {
    if (picture.coverage.empty()) return {};
    // One clear pixel on each side: the picture goes to `place + 1`, and the entry's corner moves
    // back by 1 to match.
    const glm::ivec2 size = picture.size + 2;
    Shelf* shelf = ShelfFor(size);
    if (shelf == nullptr) {
        full = true;
        return {};
    }

    const glm::ivec2 place(shelf->used, shelf->y);
    shelf->used += size.x;
    pending.push_back({place + 1, picture.size, picture.coverage});
    return {Vec2(picture.corner - 1), Vec2(size), Vec2(place)};
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(glm::ivec2 size) {
    // Rounds up to a whole step: 13 rows give (13 + 7) / 8 * 8 = 16. Only a shelf of exactly that
    // height is shared.
    const int rows = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    const auto hasRoom = [&](const Shelf& shelf) { return shelf.height == rows && shelf.used + size.x <= kSize; };
    if (Shelf* shelf = FindIf(shelves, hasRoom)) return shelf;

    const int top = shelves.back().y + shelves.back().height;
    return top + rows <= height && size.x <= kSize ? &shelves.emplace_back(Shelf{top, rows}) : nullptr;
}

}  // namespace kv
