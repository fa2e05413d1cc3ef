/*
 * Works out where a UI rectangle lies, on demand and one axis at a time. The public queries open a
 * `Pass`, within which `Known` remembers results for each object; the private helpers count on one
 * being open. A length asks for the parent's length first, up to a canvas or the screen, and then
 * comes from the parent's layout or from the anchors. `ToScreen` chains the resulting maps down
 * from the root.
 */
#include "engine/ui/rect_transform.h"

#include "engine/base/app_local.h"
#include "engine/platform/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/text.h"

namespace kv {
namespace {

struct Passes {
    std::uint64_t number = 0;
    int depth = 0;
};

AppLocal<Passes> passes;

template <class T>
T* FindEnabled(const Object& object) {
    // A disabled layout, text or panel counts as absent.
    T* found = object.Find<T>();
    return found && found->IsEnabled() ? found : nullptr;
}

}  // namespace

RectTransform::Pass::Pass() {
    // Only the outermost pass takes a new number, which makes all memos stale at once without
    // visiting them. The first number is 1, so a fresh memo, with 0, is stale too.
    if (passes->depth++ == 0) ++passes->number;
}

RectTransform::Pass::~Pass() {
    --passes->depth;
}

RectTransform& RectTransform::Of(Object& object) {
    return object.GetOrAdd<RectTransform>();
}

RectTransform& RectTransform::Create(Object& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<RectTransform>();
}

RectTransform& RectTransform::Place(Align anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = FractionOf(anchor);
    anchoredPosition = position;
    sizeDelta = size;
    return *this;
}

RectTransform& RectTransform::Stretch(Insets margins) {
    anchorMin = Vec2(0.0f);
    anchorMax = Vec2(1.0f);
    SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
    return *this;
}

RectTransform& RectTransform::Dock(Align side, float thickness, Insets margins) {
    // Set first, because `Stretch` derives the position from the pivot. For `Top` with a thickness
    // of 50 and margins of 10, the pivot's y is 1 and the position's y becomes 10 - 20 * 1 = -10;
    // the band's upper edge then lies 10 below the parent's.
    pivot = FractionOf(side);
    Stretch(margins);
    const int across = side == Align::Left || side == Align::Right ? 0 : 1;
    anchorMin[across] = anchorMax[across] = pivot[across];
    sizeDelta[across] = thickness;
    return *this;
}

RectTransform& RectTransform::Sized(Vec2 size) {
    for (int axis = 0; axis < 2; ++axis) {
        // Anchors that lie apart would add their distance to the size, so they are joined at the
        // pivot's fraction: 0 and 1 with a pivot of 0.5 both become 0.5. An axis of size 0 keeps
        // its anchors.
        if (size[axis] > 0.0f) anchorMin[axis] = anchorMax[axis] = Lerp(anchorMin[axis], anchorMax[axis], pivot[axis]);
    }
    sizeDelta = size;
    return *this;
}

RectTransform& RectTransform::Flexible(float weight) {
    flexible = weight;
    return *this;
}

RectTransform& RectTransform::Fit(bool width, bool height) {
    fitWidth = width;
    fitHeight = height;
    return *this;
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // Margins of 16 all round give a min of 16 and a max of -16: the size is -32 and, with a
    // centred pivot, the position 16 - 32 * 0.5 = 0.
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
}

void RectTransform::SetLength(int axis, float length) {
    const Pass pass;
    // In a layout `sizeDelta` is the size itself. Otherwise this reverses `AnchoredSpan`: a length
    // of 300 in a parent of 800, with anchors at 0 and 1, needs -500.
    sizeDelta[axis] = Placer() ? length : length - ParentLength(axis) * (anchorMax[axis] - anchorMin[axis]);
}

float RectTransform::Length(int axis) const {
    const Pass pass;
    return SpanOf(axis).length;
}

Vec2 RectTransform::Size() const {
    const Pass pass;
    return {SpanOf(0).length, SpanOf(1).length};
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-size * pivot, size * (1.0f - pivot)};
}

float RectTransform::ContentLength(int axis) const {
    const Pass pass;
    Memo& known = Known();
    std::optional<float>& content = known.axes[axis].content;
    if (!content) {
        content = std::max(known.layout ? known.layout->Measure(axis) : 0.0f,
                           known.text ? known.text->PreferredLength(axis) : 0.0f);
    }
    return *content;
}

float RectTransform::PreferredLength(int axis) const {
    const Pass pass;
    return Limited(axis, sizeDelta[axis] > 0.0f && !Fits(axis) ? sizeDelta[axis] : ContentLength(axis));
}

Affine RectTransform::ToScreen() const {
    const Pass pass;
    Memo& known = Known();
    if (!known.toScreen) {
        const auto screen = [scale = ScreenScale()] { return Affine{{scale, 0.0f}, {0.0f, scale}}; };
        known.toScreen = (known.parent ? known.parent->ToScreen() : screen()) * ToParent();
    }
    return *known.toScreen;
}

Rect RectTransform::ScreenRect() const {
    const Pass pass;
    return ToScreen().Around(LocalRect());
}

bool RectTransform::ContainsScreenPoint(Vec2 pixel) const {
    const Pass pass;
    const Rect rect = LocalRect();
    // The inverse of a flat map takes every pixel to the pivot, which would usually count as
    // inside, hence the test.
    return !rect.IsEmpty() && !ToScreen().IsFlat() && rect.Contains(ScreenToLocal(pixel));
}

void RectTransform::SetScreenPosition(Vec2 pixel) {
    const Pass pass;
    const Vec2 step = pixel - ScreenPosition();
    const RectTransform* parent = Known().parent;
    // A step has no origin, so only the direction part of the parent's map is undone.
    anchoredPosition += parent ? parent->ToScreen().Inverse().Direction(step) : step / ScreenScale();
}

RectTransform::Memo& RectTransform::Known() const {
    if (memo.pass == passes->number) return memo;
    const Object& object = Owner();
    memo = {.pass = passes->number,
            .canvas = object.Find<Canvas>(),
            .layout = FindEnabled<LayoutGroup>(object),
            .text = FindEnabled<Text>(object),
            .panel = FindEnabled<PanelTween>(object)};
    // A canvas keeps a null parent wherever it sits in the scene, which ends the chain there.
    if (!memo.canvas && object.Parent()) memo.parent = &Of(*object.Parent());
    return memo;
}

bool RectTransform::Fits(int axis) const {
    // Without a text or layout there is nothing to fit, and the ordinary size applies.
    return (axis == 0 ? fitWidth : fitHeight) && (Known().layout || Known().text);
}

LayoutGroup* RectTransform::Placer() const {
    const RectTransform* parent = Known().parent;
    return parent && !ignoreLayout ? parent->Known().layout : nullptr;
}

float RectTransform::ScreenScale() const {
    return Known().canvas ? Known().canvas->Scale() : Canvas::FittingScale();
}

float RectTransform::ParentLength(int axis) const {
    const RectTransform* parent = Known().parent;
    return parent ? parent->SpanOf(axis).length : static_cast<float>(Screen::Size()[axis]) / ScreenScale();
}

RectTransform::Span RectTransform::SpanOf(int axis) const {
    std::optional<Span>& span = Known().axes[axis].span;
    if (span) return *span;

    if (const LayoutGroup* layout = Placer()) {
        // Marked before the call, so that a child's span asked for during `Arrange` does not start
        // it again. One call serves all siblings for the rest of the pass.
        const bool arranged = std::exchange(memo.parent->Known().axes[axis].arranged, true);
        if (!arranged) layout->Arrange(axis, ParentLength(axis));
    }
    // Also the way out for a child that the layout has given no place.
    if (!span) span = memo.canvas ? Span{0.0f, ParentLength(axis)} : AnchoredSpan(axis);
    return *span;
}

RectTransform::Span RectTransform::AnchoredSpan(int axis) const {
    const float parent = ParentLength(axis);
    const float between = parent * (anchorMax[axis] - anchorMin[axis]);
    const float length = Limited(axis, Fits(axis) ? ContentLength(axis) : between + sizeDelta[axis]);
    // A length of 200 in a parent of 800, with both anchors and the pivot at 0.5, starts at 400 +
    // (0 - 200) * 0.5 = 300.
    return {parent * anchorMin[axis] + (between - length) * pivot[axis] + anchoredPosition[axis], length};
}

Affine RectTransform::ToParent() const {
    const Memo& known = Known();
    Vec2 position = Vec2(SpanOf(0).start, SpanOf(1).start) + Size() * pivot;
    // Spans count from the parent's lower left corner, but maps from its pivot.
    if (known.parent) position -= known.parent->Size() * known.parent->pivot;

    Vec2 scale(Owner().LocalScale());
    // The panel's motion enters only here, so sizes and layouts do not notice it.
    if (known.panel) {
        position += known.panel->Offset();
        scale *= known.panel->Scale();
    }
    const Quat& rotation = Owner().LocalRotation();
    if (rotation == Quat()) return {{scale.x, 0.0f}, {0.0f, scale.y}, position};
    return {Vec2(rotation * kRight) * scale.x, Vec2(rotation * kUp) * scale.y, position};
}

}  // namespace kv
