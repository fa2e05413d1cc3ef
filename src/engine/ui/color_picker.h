#pragma once

#include "engine/ui/control.h"

namespace kv {

/// Draws itself: a field of saturation and brightness above a strip of hues.
class ColorPicker final : public Control {
public:
    /// On every real change, by the player or by `SetColor`.
    Event<Color> onColorChanged;

    /// Exactly what was set, until the player picks another; picking keeps the alpha.
    Color GetColor() const { return color; }
    void SetColor(Color value);
    void SetColorSilently(Color value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool KeepsDrags() const override { return interactable; }
    void Draw(UiPainter& painter, const Rect& rect) const override;

private:
    Color color = kWhite;
    Vec3 hsv{0.0f, 0.0f, 1.0f};  ///< Kept apart, since a grey has no hue to read back.
    bool draggingHue = false;
};

}  // namespace kv
