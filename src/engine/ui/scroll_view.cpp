/*
 * Keeps the scroll offset in the content's `anchoredPosition` and moves it by drags, the wheel,
 * glides and coasting, all of which write through the clamping `SetOffset`. What a drag asks for
 * beyond an end is held in `overscroll`, which `Arrange` adds when it places the content. Drags
 * gather their steps in `dragged`; `OnFrame` turns these into a velocity while the view is held,
 * and `Coast` uses it up after the release.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_tree.h"

namespace kv {
namespace {

// Lengths are in canvas units, rates per second.
constexpr float kLeastRange = 0.5f;
constexpr float kMaxSpeed = 6000.0f;
constexpr float kFlungSpeed = 300.0f;
constexpr float kRestSpeed = 10.0f;
// Speed decays exponentially: after one second about 3% is left.
constexpr float kFriction = 3.5f;
constexpr float kSpeedTracking = 25.0f;
constexpr float kSpringBack = 14.0f;
constexpr float kMaxOverscroll = 120.0f;
constexpr float kWheelStep = 160.0f;
constexpr float kWheelTime = 0.18f;
constexpr float kBarWidth = 6.0f;
constexpr float kMinBarLength = 48.0f;

/// Between the UI's directions and the offset's: moving the content left or up scrolls on.
const Vec2 kToOffset{-1.0f, 1.0f};

}  // namespace

RectTransform& ScrollView::Content() const {
    if (!content) content = RectTransform::Create(Owner(), "Content");
    return *content;
}

Vec2 ScrollView::Offset() const {
    // Clamped on reading too, since the content or the view may have changed size since the offset
    // was set.
    return glm::clamp(Content().anchoredPosition * kToOffset, Vec2(), MaxOffset());
}

Vec2 ScrollView::MaxOffset() const {
    const RectTransform::Pass pass;
    return glm::max(Content().Size() + padding.Total() - Transform().Size(), Vec2());
}

Vec2 ScrollView::Progress() const {
    const Vec2 offset = Offset();
    const Vec2 range = MaxOffset();
    return {InverseLerp(0.0f, range.x, offset.x), InverseLerp(0.0f, range.y, offset.y)};
}

void ScrollView::ScrollTo(Vec2 offset, float seconds) {
    glide.Stop();
    // Otherwise `Coast` would go on moving the content against the glide.
    velocity = overscroll = {};
    if (seconds <= 0.0f) return SetOffset(offset);

    glideTarget = glm::clamp(offset, Vec2(), MaxOffset());
    const auto apply = [this, from = Offset()](float t) { SetOffset(Lerp(from, glideTarget, t)); };
    glide.Start(0.0f, 1.0f, seconds, apply).Eased(Ease::Out);
}

void ScrollView::ScrollIntoView(const RectTransform& item, float seconds) {
    const Rect place = InContent(item);
    // Scrolls no farther than needed. In a view of 400 without padding, at offset 0, an item from
    // 500 to 600 gives max(0, 200) = 200. The minimum comes last, so an item larger than the view
    // shows its beginning.
    ScrollTo(glm::min(glm::max(Offset(), place.max + padding.Total() - Transform().Size()), place.min), seconds);
}

void ScrollView::CenterOn(const RectTransform& item, float seconds) {
    ScrollTo(InContent(item).Center() + Vec2(padding.left, padding.top) - Transform().Size() * 0.5f, seconds);
}

bool ScrollView::Follows(Vec2 motion) const {
    const Vec2 range = MaxOffset();
    if (direction == Direction::Both) return range.x > kLeastRange || range.y > kLeastRange;
    // The stronger axis of the motion decides, so a sideways swipe over a vertical list is left to
    // a view further out.
    return range[std::abs(motion.x) > std::abs(motion.y) ? 0 : 1] > kLeastRange;
}

bool ScrollView::IsFlung() const {
    return !heldBy && glm::length(velocity) > kFlungSpeed;
}

bool ScrollView::TurnWheel(float notches) {
    const Vec2 range = MaxOffset();
    const int axis = range.y > kLeastRange ? 1 : 0;
    if (range[axis] <= kLeastRange) return false;

    // Notches add up: a second one during the glide counts from where the glide will end, not from
    // where it has got to.
    Vec2 target = glide.IsRunning() ? glideTarget : Offset();
    target[axis] -= notches * kWheelStep;
    ScrollTo(target, kWheelTime);
    return true;
}

void ScrollView::Describe(UiNode& node) {
    node.state.clip = node.state.clip.Intersection(node.transform->ScreenRect());
    node.state.scrolled |= !node.state.clip.IsEmpty();
}

float ScrollView::Measure(int axis) const {
    return Content().PreferredLength(axis) + padding.Total()[axis];
}

void ScrollView::Arrange(int axis, float length) const {
    const float room = length - padding.Total()[axis];
    const float size = Scrolls(axis) ? Content().PreferredLength(axis) : room;
    // `Offset` cannot serve here, because it asks for the content's size, which this call is about
    // to give.
    const float offset = Clamp(Content().anchoredPosition[axis] * kToOffset[axis], 0.0f, std::max(size - room, 0.0f));
    const float start = AlignedOffset(axis, length, std::min(size, room));
    PlaceChild(Content(), axis, start - offset - ShownOverscroll()[axis], size);
}

void ScrollView::OnPointerDown(const PointerEvent& event) {
    heldBy = event.id;
    // The overscroll stays, so that content caught while springing back does not jump.
    velocity = dragged = {};
    glide.Stop();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // With several fingers down, only the latest to press moves the content.
    if (heldBy != event.id) return;
    // 0 for an axis without range, which therefore does not overscroll either.
    const Vec2 movable = glm::step(Vec2(kLeastRange), MaxOffset());
    const Vec2 step = Transform().ToScreen().Inverse().Direction(event.delta) * kToOffset * movable;
    // At offset 90 of at most 100, a step of 30 wants 120: the offset becomes 100 and the
    // overscroll 20. The finger has to take back those 20 before the offset falls again.
    const Vec2 wanted = Offset() + overscroll + step;
    SetOffset(wanted);
    overscroll = wanted - Offset();
    dragged += step;
}

void ScrollView::OnPointerUp(const PointerEvent& event) {
    if (heldBy == event.id) heldBy.reset();
}

void ScrollView::OnFrame() {
    const float seconds = Time::RealDelta();
    if (seconds <= 0.0f) return;
    if (heldBy) {
        // A finger that rests yields 0 here, so the velocity dies away and a release after a pause
        // flings nothing.
        const Vec2 speed = ClampLength(std::exchange(dragged, {}) / seconds, kMaxSpeed);
        // The exponential makes the smoothing independent of the frame rate; at 60 frames per
        // second it closes about a third of the gap each frame.
        velocity = Lerp(velocity, speed, 1.0f - std::exp(-kSpeedTracking * seconds));
    } else if (velocity != Vec2() || overscroll != Vec2()) {
        Coast(seconds);
    }
}

void ScrollView::OnDisable() {
    heldBy.reset();
    velocity = overscroll = {};
}

void ScrollView::DrawOverChildren(UiPainter& painter, const Rect& rect) const {
    const Vec2 range = MaxOffset();
    const Vec2 progress = Progress();
    for (int axis = 0; axis < 2; ++axis) {
        if (range[axis] <= kLeastRange) continue;
        const float window = rect.Size()[axis];
        Vec2 size(kBarWidth);
        // The bar is to the window as the window is to the whole: a window of 400 with a range of
        // 1200 gives 400 * 400 / 1600 = 100.
        size[axis] = std::max(window * window / (window + range[axis]), kMinBarLength);
        // The rectangle's y points up, so a progress of 0 puts the vertical bar at the top.
        const Vec2 place = axis == 0 ? Vec2(progress.x, 0.0f) : Vec2(1.0f, 1.0f - progress.y);
        const Vec2 corner = rect.min + (rect.Size() - size) * place;
        painter.DrawBox({corner, corner + size}, barColor, {.cornerRadius = Shape::kRound});
    }
}

void ScrollView::SetOffset(Vec2 offset) {
    Content().anchoredPosition = glm::clamp(offset, Vec2(), MaxOffset()) * kToOffset;
}

Vec2 ScrollView::ShownOverscroll() const {
    // Resistance that grows: a small pull shows half of itself, 240 shows 60, and the limit of 120
    // is approached but not reached.
    return overscroll * kMaxOverscroll / (glm::abs(overscroll) + 2.0f * kMaxOverscroll);
}

void ScrollView::Coast(float seconds) {
    const Vec2 range = MaxOffset();
    const Vec2 wanted = Offset() + velocity * seconds;
    SetOffset(wanted);
    velocity *= std::exp(-kFriction * seconds);
    overscroll *= std::exp(-kSpringBack * seconds);
    for (int axis = 0; axis < 2; ++axis) {
        // Judged by the unclamped wish. Coasting stops dead at an end and adds no overscroll; what
        // a drag left only springs back.
        const bool atEnd = wanted[axis] < 0.0f || wanted[axis] > range[axis];
        if (atEnd || std::abs(velocity[axis]) < kRestSpeed) velocity[axis] = 0.0f;
        if (std::abs(overscroll[axis]) < kLeastRange) overscroll[axis] = 0.0f;
    }
}

/// Measured like the offset: rightwards and downwards from the content's upper left corner.
Rect ScrollView::InContent(const RectTransform& item) const {
    const RectTransform::Pass pass;
    const Rect place = (Content().ToScreen().Inverse() * item.ToScreen()).Around(item.LocalRect());
    const Rect whole = Content().LocalRect();
    // Flips y: in content reaching up to 500, an item from 300 to 400 lies 100 to 200 below the
    // top.
    return {{place.min.x - whole.min.x, whole.max.y - place.max.y},
            {place.max.x - whole.min.x, whole.max.y - place.min.y}};
}

}  // namespace kv
