#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/render/gpu.h"
#include "engine/text/font.h"

namespace kv {

/// One texture that holds the glyphs in use, each at the very size it is shown.
class GlyphAtlas {
public:
    /// The width, and the most height that it grows to.
    static constexpr int kSize = 2048;
    /// The height that it starts with: the menus and a race together take about half of it.
    static constexpr int kFirstHeight = 1024;
    /// A texture coordinate that is fully covered, for what is not a glyph, at every height.
    static inline const Vec2 kSolid{1.0f / kSize};

    /// In pixels, with a clear one all round. Empty for a space, or when the atlas is full.
    struct Entry {
        Vec2 corner;  ///< The lower left, from the pen.
        Vec2 size;
        Vec2 place;  ///< Of that corner in the atlas.
    };

    GlyphAtlas() { Clear(); }

    const Entry& Find(const GlyphKey& key);

    /// Some glyph found no room since the last `Clear`.
    bool IsFull() const { return full; }
    /// Forgets every glyph. An atlas that was full grows to twice the height, up to `kSize`, before it fills again.
    void Clear();
    /// In pixels, by which the places of its entries are divided for texture coordinates.
    Vec2 Extent() const { return {static_cast<float>(kSize), static_cast<float>(height)}; }

    /// Uploads what is new first.
    void Bind(int unit);

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    Entry Insert(const GlyphPicture& picture);
    Shelf* ShelfFor(glm::ivec2 size);

    /// A glyph that the texture lacks.
    struct Pending {
        glm::ivec2 place{0};
        glm::ivec2 size{0};
        std::vector<std::uint8_t> coverage;
    };

    std::map<GlyphKey, Entry> entries;
    std::vector<Shelf> shelves;
    /// Only what is new is kept in memory, until it is sent: the texture is the atlas.
    std::vector<Pending> pending;
    bool blank = true;  ///< The texture is to be cleared before the pending glyphs go to it.
    bool full = false;
    int height = kFirstHeight;
    Gpu::Texture texture;
};

}  // namespace kv
