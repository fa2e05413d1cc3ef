#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "engine/ui/pointer.h"
#include "engine/ui/sprite.h"

namespace kv {

class Image;
class Text;

/// Scales its object while it is pressed.
class TapAnimationScale final : public Component, public PointerHandler {
public:
    Vec2 noramalScale{1.0f};
    Vec2 pressedScale{0.9f};
    float animationSpeed = 0.1f;  ///< Seconds.

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    Tween scaling;
};

/// A button with several looks.
class ButtonState final : public Component {
public:
    struct State {
        Color backgroundColor;
        Sprite stateIcon;
        std::string locKey;
    };

    Ref<Image> background;
    Ref<Image> icon;
    Ref<Text> text;
    std::vector<State> states;

    /// `i` is brought into range.
    void SetState(int i);
};

}  // namespace kv
