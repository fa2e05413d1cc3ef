#include "ui/widgets/color_widgets.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace kv {

void ColorCircle::OnDrag(const PointerEvent& event) {
    RectTransform::Of(Owner()).anchoredPosition = glm::clamp(event.position, Vec2(0.0f), Vec2(width, height));
    setShowColor();
}

void ColorCircle::setShowColor() {
    getPos.Raise(RectTransform::Of(Owner()).anchoredPosition);
}

void CheckTextColor::ChangeColor(Color color) {
    image->color = color;
    icon->color = GreyValue(color) >= 0.5f ? kBlack : kWhite;
}

float GreyValue(Color color) {
    // In thousandths, so that an even grey keeps its exact value.
    return (299.0f * color.r + 587.0f * color.g + 114.0f * color.b) / 1000.0f;
}

}  // namespace kv
