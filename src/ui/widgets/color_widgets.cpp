#include "ui/widgets/color_widgets.h"

#include "engine/ui/image.h"

namespace kv {

void CheckTextColor::ChangeColor(Color color) {
    image->color = color;
    icon->color = GreyValue(color) >= 0.5f ? kBlack : kWhite;
}

float GreyValue(Color color) {
    // In thousandths, so that an even grey keeps its exact value.
    return (299.0f * color.r + 587.0f * color.g + 114.0f * color.b) / 1000.0f;
}

}  // namespace kv
