/*
 * Plays a rectangle between two stored poses. `Capture` writes the current geometry into one
 * component of each value, `ChangeState` sets a direction and a countdown, and `OnFrame` turns the
 * time left into progress for `Animation`. Capturing and applying both pick their values through
 * `ValuesOn`, by the type `CheckRectType` last set, so a change of anchors calls for capturing
 * both poses again.
 */
#include "ui/widgets/legacy/rect_animation.h"

#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"

namespace kv {

void RectAnimation::ChangeState(bool isOn) {
    activeState = isOn;
    // Each transition runs from one end to the other in the full time, whatever pose the rectangle
    // is in when asked.
    state = isOn ? Vec2(0.0f, 1.0f) : Vec2(1.0f, 0.0f);
    time = TranslationSpeed;
}

void RectAnimation::ChangeState(bool isOn, float newSpeed) {
    TranslationSpeed = newSpeed;
    ChangeState(isOn);
}

void RectAnimation::Animation(float progress) {
    const float factor = animationCurve.Evaluate(progress);
    for (const int axis : {0, 1}) {
        const auto [firstRange, secondRange] = ValuesOn(axis);
        const float first = Lerp(firstRange->x, firstRange->y, factor);
        const float second = Lerp(secondRange->x, secondRange->y, factor);
        if (Stretches(axis)) {
            // Both offsets are read afresh, so that writing the pair back leaves the other axis as
            // it was.
            Vec2 min = rect->OffsetMin();
            Vec2 max = rect->OffsetMax();
            min[axis] = first;
            // The far margin is stored with its sign turned: a right margin of 20 is an offset of
            // -20. `Capture` negates it in the same way.
            max[axis] = -second;
            rect->SetOffsets(min, max);
        } else {
            rect->anchoredPosition[axis] = first;
            rect->sizeDelta[axis] = second;
        }
    }
}

void RectAnimation::CheckRectType() {
    const auto spans = [this](int axis) {
        constexpr float kTolerance = 1e-6f;
        return std::abs(rect->anchorMin[axis]) < kTolerance && std::abs(rect->anchorMax[axis] - 1.0f) < kTolerance;
    };
    if (rect->anchorMin == Vec2(0.0f) && rect->anchorMax == Vec2(1.0f)) {
        animationType = AnimationType::strech;
    } else if (spans(1)) {
        animationType = AnimationType::strechVertical;
    } else {
        animationType = spans(0) ? AnimationType::strechHorizontal : AnimationType::anchored;
    }
}

std::array<Vec2*, 2> RectAnimation::ValuesOn(int axis) {
    if (axis == 0) return Stretches(0) ? std::array{&Left, &Right} : std::array{&PosX, &Width};
    return Stretches(1) ? std::array{&Bottom, &Top} : std::array{&PosY, &Height};
}

bool RectAnimation::Stretches(int axis) const {
    return animationType == AnimationType::strech ||
           animationType == (axis == 0 ? AnimationType::strechHorizontal : AnimationType::strechVertical);
}

void RectAnimation::Capture(int pose) {
    CheckRectType();
    for (const int axis : {0, 1}) {
        const auto [first, second] = ValuesOn(axis);
        (*first)[pose] = Stretches(axis) ? rect->OffsetMin()[axis] : rect->anchoredPosition[axis];
        (*second)[pose] = Stretches(axis) ? -rect->OffsetMax()[axis] : rect->sizeDelta[axis];
    }
}

void RectAnimation::OnFrame() {
    if (time <= 0.0f) return;
    // Time runs down, so the lerp starts from the end value. Opening with 0.15 of 0.2 seconds left
    // gives Lerp(1, 0, 0.75) = 0.25.
    Animation(Lerp(state.y, state.x, time / TranslationSpeed));
    time -= unscaledTime ? Time::RealDelta() : Time::Delta();
    // The countdown rarely lands on zero exactly, so the end pose is applied here; later frames
    // return early.
    if (time <= 0.0f) Animation(state.y);
}

}  // namespace kv
