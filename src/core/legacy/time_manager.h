#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "core/legacy/float_transition.h"
#include "core/time_smooth_damp.h"
#include "engine/scene/component.h"

namespace kv::HollowfenTools {

/// Runs delayed actions, eases the time scale, toggles a pause and advances smooth-damped values.
class TimeManager final : public Component {
public:
    using TimeSmoothDamp = HollowfenTools::TimeSmoothDamp;
    using FloatSmoothDamp = HollowfenTools::FloatSmoothDamp;
    using Vector2SmoothDamp = HollowfenTools::Vector2SmoothDamp;
    using Vector3SmoothDamp = HollowfenTools::Vector3SmoothDamp;
    using QuaternionSmoothDamp = HollowfenTools::QuaternionSmoothDamp;
    using FloatTransition = HollowfenTools::FloatTransition;

    struct DelayActionTask {
        Action action;
        float delay = 0.0f;  ///< Game seconds left.
    };

    struct TimeScaleChanger {
        TimeScaleChanger() = default;
        TimeScaleChanger(float target, float time, bool start) { ChangeTimeScale(target, time, start); }

        void ChangeTimeScale(float target, float time, bool start);
        void Update();

        float currentTimeScale = 1.0f;  ///< At the start of the change.
        float targetTimeScale = 1.0f;
        float translationTime = 0.0f;    ///< Real seconds that the change takes.
        float animationProgress = 0.0f;  ///< Real seconds left.
        bool isChanging = false;
    };

    void DelayAction(Action action, float delay) { delayActions.push_back({std::move(action), delay}); }
    /// Ignored during the pause.
    void ChangeTimeScale(float targetTimeScale, float translationTime);
    /// Time runs at full speed after a pause, whatever its scale was before.
    void TogglePause();
    void AddTimeSmothDamp(std::initializer_list<std::shared_ptr<TimeSmoothDamp>> items);
    void RemoveTimeSmoothDamp(const std::shared_ptr<TimeSmoothDamp>& item);

    std::vector<DelayActionTask> delayActions;
    TimeScaleChanger timeScaleChanger;
    std::vector<std::shared_ptr<TimeSmoothDamp>> timeSmoothDamps;
    bool inPause = false;
    float lastTime = 1.0f;  ///< The time scale before the last pause.

private:
    void OnFrame() override;

    void RunDueActions();
};

}  // namespace kv::HollowfenTools
