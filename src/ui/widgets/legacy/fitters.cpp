/*
 * Derives sizes from measurements: a rectangle's from its content on every late frame, a grid's
 * cells from a panel's width on request, and a canvas's scaling from the screen's aspect at start.
 */
#include "ui/widgets/legacy/fitters.h"

#include "engine/platform/screen.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace kv {

void MyContentFitter::OnLateFrame() {
    Fit(0, horizontalFit, horizontalClamp, targetHorizontalSize);
    Fit(1, verticalFit, verticalClamp, targetVerticalSize);
}

void MyContentFitter::Fit(int axis, FitMode mode, Vec2 range, float& target) {
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = RectTransform::Of(Owner());
    target = mode == FitMode::MinSize ? rect.minSize[axis] : rect.ContentLength(axis);
    if (useClamp) target = Clamp(target, range.x, range.y);
    // The glide starts at the current length and keeps a velocity per axis, so a target that
    // changes midway bends the motion instead of restarting it.
    rect.SetLength(axis,
                   useAnimation ? SmoothDamp(rect.Length(axis), target, velocity[axis], speed, Time::Delta()) : target);
}

void GridLayoutAutoWidth::Calculate() {
    const auto cellFor = [this](int columns) {
        const auto count = static_cast<float>(std::max(columns, 1));
        // Five columns have four gaps: width 900 with spacing 10 gives (900 - 40) / 5 = 172.
        return (rect->Length(0) - gridLayout->spacing.x * (count - 1.0f)) / count;
    };
    const float cell = cellFor(wCount);
    // At width 800 five columns give 152, below 165, so four are used: (800 - 30) / 4 = 192.5.
    gridLayout->cellSize = Vec2(cell < minSize ? cellFor(wCount - 1) : cell);
}

void AspectRatioSetter::OnStart() {
    constexpr float kVeryWide = 1.8f;
    canvasScaler->matchWidthOrHeight = Screen::Aspect() < kVeryWide ? 0.0f : 1.0f;
}

}  // namespace kv
