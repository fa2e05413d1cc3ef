#pragma once

#include <optional>

#include "engine/text/font.h"
#include "engine/ui/shape.h"
#include "engine/ui/ui_batches.h"

namespace kv {

/// What a widget draws with, in canvas units about its object's pivot.
class UiPainter {
public:
    static inline const Rect kWholePicture{Vec2(0.0f), Vec2(1.0f)};

    /// Where and how the present object is drawn.
    struct Look {
        Affine toScreen;
        Rect clip;                  ///< Screen pixels.
        float restingScale = 1.0f;  ///< The canvas's; glyphs at any other scale are taken to be in motion.
        float alpha = 1.0f;
        float brightness = 1.0f;
        float highlight = 0.0f;  ///< 0..1 towards white.
        float greyness = 0.0f;   ///< 0..1.
    };

    explicit UiPainter(UiBatches& output) : batches(output) {}

    void SetLook(const Look& newLook);
    /// False when all of the rectangle is cut off.
    bool Shows(const Rect& rect) const;

    void DrawBox(const Rect& rect, Color color, const Shape& shape = {});
    /// `part` is in texture coordinates.
    void DrawPicture(const Rect& rect, Color tint, const Shape& shape, Texture& picture,
                     const Rect& part = kWholePicture);
    void DrawFrostedGlass(const Rect& rect, Color color, float blending, float cornerRadius);
    void DrawIcon(const Rect& rect, Color color, const Shape& shape, unsigned glyph);
    /// `pen` is on the baseline and `size` is the em's. The key's size and shift are filled in here.
    void DrawGlyph(GlyphKey key, Vec2 pen, float size, Color color);

private:
    class Stencil;

    Color Shaded(Color color) const;
    UiBatches::Paint PaintOf(UiBatches::Paint::Source source, Texture* picture = nullptr) const;
    void DrawShape(const Rect& rect, Color color, const Shape& shape, const UiBatches::Paint& paint, const Rect& part);
    void DrawShadow(const Rect& rect, Color color, const Shape& shape);
    void Emit(const Stencil& stencil, UiBatches::Paint paint, float reach, float rim, bool hollow);
    bool EmitWedge(const Stencil& stencil, const UiBatches::Paint& paint);
    std::optional<UiBatches::Quad> GlyphQuad(GlyphKey key, Vec2 pen, float size);

    UiBatches& batches;
    Look look;
    Vec2 scale{1.0f};  ///< Pixels per unit along the object's axes.
    bool upright = true;
    glm::ivec4 clip{0};
};

}  // namespace kv
