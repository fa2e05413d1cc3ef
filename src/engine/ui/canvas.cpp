#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/base/app_local.h"
#include "engine/platform/screen.h"

namespace kv {
namespace {

AppLocal<std::vector<Canvas*>> canvases;

Vec2 ScalesToMatch() {
    return Vec2(Screen::Size()) / Canvas::kReferenceSize;
}

}  // namespace

float Canvas::Scale() const {
    if (!matchWidthOrHeight) return FittingScale();
    const Vec2 scales = ScalesToMatch();
    return Lerp(scales.x, scales.y, *matchWidthOrHeight);
}

float Canvas::FittingScale() {
    const Vec2 scales = ScalesToMatch();
    return std::min(scales.x, scales.y);
}

const std::vector<Canvas*>& Canvas::All() {
    const auto behind = [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; };
    if (!std::is_sorted(canvases->begin(), canvases->end(), behind)) {
        std::stable_sort(canvases->begin(), canvases->end(), behind);
    }
    return *canvases;
}

void Canvas::OnEnable() {
    canvases->push_back(this);
}

void Canvas::OnDisable() {
    std::erase(*canvases, this);
}

}  // namespace kv
