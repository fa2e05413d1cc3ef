/*
 * Clamps a dragged handle to its box, so (300, -20) becomes (256, 0) at the default size, then
 * raises the position.
 */
#include "ui/widgets/legacy/color_circle.h"

#include "engine/ui/rect_transform.h"

namespace kv {

void ColorCircle::OnDrag(const PointerEvent& event) {
    RectTransform::Of(Owner()).anchoredPosition = glm::clamp(event.position, Vec2(0.0f), Vec2(width, height));
    setShowColor();
}

void ColorCircle::setShowColor() {
    getPos.Raise(RectTransform::Of(Owner()).anchoredPosition);
}

}  // namespace kv
