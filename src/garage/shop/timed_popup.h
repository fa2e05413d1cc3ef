#pragma once

#include <span>

#include "engine/base/containers.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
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

    /// Shows only the first window whose packs cover the shortfall, or else the last. `packSize(i)` is the most that
    /// window `i` covers, and grows with `i`.
    template <class PackSize>
    static void ShowWindowFor(std::span<const Ref<Object>> windows, int missing, PackSize packSize) {
        int shown = 0;
        while (shown + 1 < Count(windows) && missing > packSize(shown)) ++shown;
        for (int i = 0; i < Count(windows); ++i) windows[i]->SetActive(i == shown);
    }

    bool _isTimerOn = false;
    float _timer = 0.0f;  ///< Real seconds.
};

}  // namespace kv
