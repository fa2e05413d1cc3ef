#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/sprite.h"

namespace kv {

class Image;
class PanelTween;
class Text;

/// A button that shrinks under the finger.
class MyButton final : public Button {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    Tween scaling;
};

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

/// Clicks when its object is pressed, and plays a panel tween open for as long as it is held.
class ButtonAnimation final : public Component, public PointerHandler {
public:
    Ref<PanelTween> tween;  ///< Open while pressed. May be empty: the click alone is feedback enough.

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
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
