#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace kv {

class CanvasGroup;

/// Fades a group in and out, each time over the whole way.
class FadeAnimation final : public Component {
public:
    Ref<CanvasGroup> alphaController;
    float TranslationSpeed = 0.2f;   ///< Seconds for one transition.
    bool activeState = false;        ///< The state last asked for: true is shown.
    bool unscaledTime = false;       ///< Real time instead of game time.
    bool disableOnMin = false;       ///< The object is active only while it can be seen.
    Vec2 MinMaxOpacity{0.0f, 1.0f};  ///< Hidden and shown alpha.

    void ChangeState() { ChangeState(!activeState); }
    void ChangeState(bool isOn);
    void ChangeState(bool isOn, float newSpeed);

    /// Set the alpha at once.
    void SetMin();
    void SetMax();

private:
    void OnFrame() override;

    Vec2 state;         ///< Target and source alpha of the running transition.
    float time = 0.0f;  ///< Seconds left.
};

}  // namespace kv
