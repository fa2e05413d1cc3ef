#include "engine/ui/image.h"

#include <array>

#include "engine/render/texture.h"
#include "engine/ui/ui_painter.h"

namespace kv {
namespace {

Vec2 SizeOf(const Texture& texture) {
    return Vec2(texture.Width(), texture.Height());
}

Rect Shrunk(const Rect& rect, Vec2 share) {
    return {rect.At(0.5f - share * 0.5f), rect.At(0.5f + share * 0.5f)};
}

}  // namespace

void Image::Draw(UiPainter& painter, const Rect& rect) const {
    if (rect.IsEmpty()) return;
    if (sprite.glyph != 0) {
        painter.DrawIcon(rect, color * sprite.tint, *this, sprite.glyph);
    } else if (!sprite.texture) {
        painter.DrawBox(rect, color * sprite.tint, *this);
    } else if (slices.Total() == Vec2()) {
        DrawTexture(painter, rect);
    } else {
        DrawSlices(painter, rect);
    }
}

void Image::DrawTexture(UiPainter& painter, const Rect& rect) const {
    const Vec2 zoom = rect.Size() / SizeOf(*sprite.texture);
    const Rect box = scaling == Scaling::Contain ? Shrunk(rect, std::min(zoom.x, zoom.y) / zoom) : rect;
    const Vec2 shown = scaling == Scaling::Cover ? zoom / std::max(zoom.x, zoom.y) : Vec2(1.0f);
    painter.DrawPicture(box, color * sprite.tint, *this, *sprite.texture, Shrunk(UiPainter::kWholePicture, shown));
}

void Image::DrawSlices(UiPainter& painter, const Rect& rect) const {
    const Vec2 low(slices.left, slices.bottom);
    const Vec2 high(slices.right, slices.top);
    const Vec2 squeeze = rect.Size() / glm::max(rect.Size(), slices.Total());
    const Vec2 texels = SizeOf(*sprite.texture);
    const std::array lines = {rect.min, rect.min + low * squeeze, rect.max - high * squeeze, rect.max};
    const std::array cuts = {Vec2(0.0f), low / texels, 1.0f - high / texels, Vec2(1.0f)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [row, column](const std::array<Vec2, 4>& at) {
                return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            };
            painter.DrawPicture(cell(lines), color * sprite.tint, {}, *sprite.texture, cell(cuts));
        }
    }
}

void BlurImage::Draw(UiPainter& painter, const Rect& rect) const {
    painter.DrawFrostedGlass(rect, color, spriteBlending, cornerRadius);
}

}  // namespace kv
