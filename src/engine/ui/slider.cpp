/*
 * Holds a slider's value within its range and ties it to the parts on the track. New parts, a new
 * range and new values go through `SetValueSilently`, which clamps the value and moves the
 * anchors; `SetValue` adds the event when the value has really changed. Pointers take the opposite
 * way, from a screen position to a share of the track to a value.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/scene/object.h"

namespace kv {

void Slider::SetParts(RectTransform* fillPart, RectTransform* handlePart, bool upright) {
    fill = fillPart;
    handle = handlePart;
    axis = upright ? 1 : 0;
    if (handle) handle->pivot[axis] = 0.5f;
    SetValueSilently(value);
}

void Slider::SetRange(float min, float max, bool onlyWholeNumbers) {
    minValue = min;
    maxValue = max;
    wholeNumbers = onlyWholeNumbers;
    SetValueSilently(value);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    if (value != before) Fire();
}

void Slider::SetValueSilently(float newValue) {
    // A NaN becomes the minimum, so that it reaches neither the value nor the anchors.
    if (std::isnan(newValue)) newValue = minValue;
    value = Clamp(wholeNumbers ? std::nearbyint(newValue) : newValue, minValue, maxValue);

    const float fraction = InverseLerp(minValue, maxValue, value);
    if (fill) {
        fill->anchorMin[axis] = 0.0f;
        fill->anchorMax[axis] = fraction;
    }
    if (handle) handle->anchorMin[axis] = handle->anchorMax[axis] = fraction;
}

Vec2 Slider::PixelOf(float wanted) const {
    Vec2 place(0.5f);
    place[axis] = InverseLerp(minValue, maxValue, wanted);
    return Track().ToScreen()(Track().LocalRect().At(place));
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const Rect track = Track().LocalRect();
    const float fraction = InverseLerp(track.min[axis], track.max[axis], Track().ScreenToLocal(event.position)[axis]);
    // From the end of the track on, the maximum itself is taken, which interpolation could miss by
    // a rounding error.
    SetValue(fraction < 1.0f ? Lerp(minValue, maxValue, fraction) : maxValue);
}

RectTransform& Slider::Track() const {
    const Ref<RectTransform>& part = handle ? handle : fill;
    return part ? RectTransform::Of(*part->Owner().Parent()) : Transform();
}

}  // namespace kv
