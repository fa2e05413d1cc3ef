#pragma once

#include <array>

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace kv {

class RectTransform;

/// Moves or resizes a rectangle between two captured poses.
class RectAnimation final : public Component {
public:
    /// Which four values make up a pose, by how the rectangle is anchored.
    enum class AnimationType { strechVertical, strechHorizontal, strech, anchored };

    Ref<RectTransform> rect;
    AnimationType animationType = AnimationType::anchored;
    Vec2 Left, Right, PosX, PosY, Width, Height, Top, Bottom;  ///< Each: x in the start pose, y in the end pose.
    Curve animationCurve{{0.0f, 0.0f}, {1.0f, 1.0f}};
    float TranslationSpeed = 0.2f;   ///< Seconds for one transition.
    bool activeState = false;        ///< The state last asked for: true is the end pose.
    bool unscaledTime = false;       ///< Real time instead of game time.
    float animationProgress = 0.0f;  ///< The pose that `OnProgressChanged` previews.

    void ChangeState() { ChangeState(!activeState); }
    void ChangeState(bool isOn);
    void ChangeState(bool isOn, float newSpeed);

    /// Applies the pose at `progress`: 0 is the start, 1 the end.
    void Animation(float progress);

    // Authoring

    /// Capture the rectangle as it is now.
    void GetStart() { Capture(0); }
    void GetEnd() { Capture(1); }
    void SetStart() { Animation(0.0f); }
    void SetEnd() { Animation(1.0f); }
    void OnProgressChanged(float /*oldValue*/, float /*newValue*/) { Animation(animationProgress); }
    void CheckRectType();

private:
    /// The two values that place the rectangle on one axis: its margins when it stretches, else position and size.
    std::array<Vec2*, 2> ValuesOn(int axis);
    bool Stretches(int axis) const;
    void Capture(int pose);
    void OnFrame() override;

    Vec2 state{0.0f, 1.0f};  ///< The progress that the running transition starts from and ends at.
    float time = 0.0f;       ///< Seconds left.
};

}  // namespace kv
