#pragma once

#include "engine/scene/component.h"
#include "engine/time/time.h"

namespace kv {

class PanelTween;

/// A pop-up that tells analytics how long it has been open. Its object stays active while `animation` is closed.
class TimedPopup : public Component {
public:
    Ref<PanelTween> animation;

    void StartTimer() { _isTimerOn = true; }
    void StopTimer() { _isTimerOn = false; }

    void OnFrame() override {
        if (_isTimerOn) _timer += Time::RealDelta();
    }

protected:
    /// A callback is run from a copy, since it may replace itself.
    static void Run(Action callback) {
        if (callback) callback();
    }

    bool _isTimerOn = false;
    float _timer = 0.0f;  ///< Real seconds.
};

}  // namespace kv
