#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace kv {

class CanvasGroup;

/// Opens and closes a whole menu screen by scale and fade, in real time. It works on an inactive object, and a
/// closing screen swallows input.
class ScreenFadeAnimation final : public Component {
public:
    bool isOpen = false;                 ///< Flips at once, even in mid-motion.
    bool ControlGameObjectState = true;  ///< The object is active only while the screen can be seen.
    Vec2 noramalScale{1.0f};
    Vec2 closedScale{0.9f};
    Vec2 min_maxOpacity{0.0f, 1.0f};  ///< Closed and open alpha.
    float animationSpeed = 0.4f;      ///< Seconds.

    void OpenClose();
    /// After `delay` seconds of real time.
    void OpenCloseDelay(float delay);

    /// Take on the closed or the open look at once.
    void SetMin() { ShowAtOnce(closedScale, min_maxOpacity.x); }
    void SetMax() { ShowAtOnce(noramalScale, min_maxOpacity.y); }

    /// Sets the state to start in, look and all.
    void Snap(bool open);

private:
    CanvasGroup& Group() const;
    void ShowAtOnce(Vec2 scale, float alpha);
    Routine ToggleAfter(float delay);

    Tween scaling;
    Tween fading;
};

}  // namespace kv
