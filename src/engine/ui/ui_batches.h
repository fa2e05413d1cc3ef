#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/rect.h"

namespace kv {

class Texture;

/// The inputs of assets/shaders/ui.vert. Lengths are in pixels, colours premultiplied. The defaults cut nothing off.
struct UiVertex {
    static constexpr float kFar = 1.0e5f;

    Vec2 position;
    Vec2 uv = GlyphAtlas::kSolid;
    Vec2 fromCenter;
    Vec2 fromHoleCenter;
    Vec2 halfSize{kFar};
    float cornerRadius = 0.0f;
    float sharpness = 1.0f;         ///< One over the width of the edge.
    Vec2 cuts{1.0f};                ///< How far inside each of two straight cuts.
    float cutsNeeded = 2.0f;        ///< 2 keeps what is inside both, 1 what is inside either.
    float holeInset = 2.0f * kFar;  ///< What is further inside the shape than this is left out.
    float borderWidth = -1.0f;
    PackedColor color;
    PackedColor secondColor;  ///< Of the border; or, not premultiplied, of the wash over frosted glass.
};

/// Gathers a frame's UI triangles and draws them in order, in as few calls as their paints allow.
class UiBatches {
public:
    /// What triangles must share to be drawn together.
    struct Paint {
        enum class Source { Atlas, Picture, BlurredScene };

        Source source = Source::Atlas;
        Texture* picture = nullptr;
        bool edgeless = false;  ///< The inside of a large shape, which a far cheaper shader can fill.
        glm::ivec4 clip{0};     ///< Corner and size.

        bool operator==(const Paint&) const = default;
    };

    using Quad = std::array<UiVertex, 4>;  ///< Corners in order round it.

    GlyphAtlas& Atlas() { return atlas; }

    void Clear();
    void AddQuad(const Paint& paint, const Quad& quad);
    /// The band between two quads.
    void AddFrame(const Paint& paint, const Quad& outer, const Quad& inner);
    /// The band between two open lines of as many points, each point facing its partner.
    void AddBand(const Paint& paint, std::span<const UiVertex> outer, std::span<const UiVertex> inner);

    /// Into the target that is bound.
    void Draw();

private:
    struct Batch {
        Paint paint;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    std::uint32_t AddCorners(const Quad& quad);
    void Connect(const Paint& paint, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    Gpu::Program& ProgramFor(const Paint& paint);

    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    GlyphAtlas atlas;
    Gpu::Geometry geometry;
    std::array<std::optional<Gpu::Program>, 6> programs;  ///< By source, with and without edges.
};

}  // namespace kv
