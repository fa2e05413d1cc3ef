#pragma once

#include "engine/scene/component.h"

namespace kv {

class PanelTween;

/// Toggles a panel tween when its object is enabled, or over and over. It counts game time.
class TweenAction final : public Component {
public:
    Ref<PanelTween> Tween;
    bool ActivateOnEnable = false;
    bool Looping = false;
    float loopTime = 1.0f;  ///< Seconds between two toggles of the loop.
    float delay = 0.0f;     ///< Seconds before the first toggle.

    void StartLoop(float seconds);
    void StopLoop();
    /// Toggles now, if the object is active.
    void StartAnimation();

private:
    void OnEnable() override;
    Routine Loop(float seconds);

    RoutineHandle loopCoroutine;
};

}  // namespace kv
