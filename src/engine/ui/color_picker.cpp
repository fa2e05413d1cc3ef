#include "engine/ui/color_picker.h"

#include "engine/base/app_local.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_painter.h"

namespace kv {
namespace {

constexpr float kStripHeight = 48.0f;
constexpr float kGap = 24.0f;
constexpr float kCornerRadius = 10.0f;
constexpr float kKnobRadius = 20.0f;

Rect FieldOf(const Rect& picker) {
    return {picker.min + Vec2(0.0f, kStripHeight + kGap), picker.max};
}

Rect StripOf(const Rect& picker) {
    return {picker.min, {picker.max.x, picker.min.y + kStripHeight}};
}

Color PureHue(float hue) {
    return Color::FromHsv({hue, 1.0f, 1.0f});
}

Texture& HueTexture() {
    constexpr int kWidth = 256;
    static AppLocal<TexturePtr> texture;
    if (!*texture) {
        *texture = Texture::FromBitmap(
            Bitmap::Painted(kWidth, 1, [](int x, int) { return PureHue((static_cast<float>(x) + 0.5f) / kWidth); }),
            {});
    }
    return **texture;
}

void DrawKnob(UiPainter& painter, Vec2 center, Color color) {
    const Shape knob{.cornerRadius = Shape::kRound, .borderWidth = 4.0f, .shadow = {kBlack.WithAlpha(0.6f), {}, 10.0f}};
    painter.DrawBox(Rect{center, center}.Grown(Vec2(kKnobRadius)), color, knob);
}

}  // namespace

void ColorPicker::SetColor(Color value) {
    if (value == color) return;
    SetColorSilently(value);
    onColorChanged.Raise(color);
}

void ColorPicker::SetColorSilently(Color value) {
    if (value == color) return;
    color = value;
    const Vec3 read = value.ToHsv();
    hsv = {read.y > 0.0f ? read.x : hsv.x, read.y, read.z};
}

void ColorPicker::OnPointerDown(const PointerEvent& event) {
    const float split = StripOf(Transform().LocalRect()).max.y + kGap * 0.5f;
    draggingHue = Transform().ScreenToLocal(event.position).y < split;
    OnDrag(event);
}

void ColorPicker::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const Rect field = FieldOf(Transform().LocalRect());
    const Vec2 point = Transform().ScreenToLocal(event.position);
    const float across = InverseLerp(field.min.x, field.max.x, point.x);
    hsv =
        draggingHue ? Vec3(across, hsv.y, hsv.z) : Vec3(hsv.x, across, InverseLerp(field.min.y, field.max.y, point.y));

    const Color picked = Color::FromHsv(hsv, color.a);
    if (std::exchange(color, picked) != picked) onColorChanged.Raise(picked);
}

void ColorPicker::Draw(UiPainter& painter, const Rect& rect) const {
    const Rect field = FieldOf(rect);
    const Rect strip = StripOf(rect);
    painter.DrawBox(field, kWhite,
                    {.cornerRadius = kCornerRadius, .gradientTo = PureHue(hsv.x), .gradient = Shape::Gradient::Right});
    painter.DrawBox(field, kClear, {.cornerRadius = kCornerRadius, .gradientTo = kBlack});
    painter.DrawPicture(strip, kWhite, {.cornerRadius = kCornerRadius}, HueTexture());
    DrawKnob(painter, field.At({hsv.y, hsv.z}), color.WithAlpha(1.0f));
    DrawKnob(painter, strip.At({hsv.x, 0.5f}), PureHue(hsv.x));
}

}  // namespace kv
