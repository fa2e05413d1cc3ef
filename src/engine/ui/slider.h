#pragma once

#include <string>
#include <utility>

#include "engine/ui/control.h"

namespace kv {

/// For a bar that only shows a value, disable the component: the parts still follow.
class Slider : public Control {
public:
    /// On every real change, by the player or by `SetValue`.
    Event<float> onValueChanged;

    /// Like `Button::Bind`; the handler takes the new value.
    template <class Target, class Handler>
    Slider& Bind(std::string actionName, Target& target, Handler handler) {
        action = std::move(actionName);
        onValueChanged.Subscribe(&target, std::move(handler));
        return *this;
    }

    /// The slider moves the anchors of both along their parent, which is the track: the fill stretches from the start
    /// to the value, and the handle sits there. Either may be null.
    void SetParts(RectTransform* fillPart, RectTransform* handlePart, bool upright = false);

    /// 0..1 at first. The value is brought into the range silently.
    void SetRange(float min, float max, bool onlyWholeNumbers = false);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueSilently(float newValue);
    /// Raises the event with the present value.
    void Fire() { onValueChanged.Raise(value); }

    /// Where a pointer must be to choose that value: screen pixels, y up.
    Vec2 PixelOf(float wanted) const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool KeepsDrags() const override { return interactable; }

private:
    RectTransform& Track() const;

    float value = 0.0f;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    int axis = 0;
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
};

}  // namespace kv
