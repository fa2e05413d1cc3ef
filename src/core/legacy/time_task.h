#pragma once

#include "engine/base/event.h"

namespace kv {

/// Work that its owner advances every frame, and drops once it is `finished`.
class ObjectiveManager {
public:
    bool finished = false;

    virtual ~ObjectiveManager() = default;
    virtual void Update() = 0;
};

/// A countdown that calls `CycleFunction` in every step while it runs, and `EndFunction` in every step after that.
class TimeTask final : public ObjectiveManager {
public:
    /// Counts game seconds.
    TimeTask(Action action, float waitTime) : EndFunction(std::move(action)), totalTime(waitTime) {}
    /// Counts `time` and `delay` in units of `updateTime` seconds.
    TimeTask(Action action, float time, float delay, float updateTime, bool unscaledTime);

    void Update() override;

    Action CycleFunction;
    Action EndFunction;
    Action StartFunction;  ///< Never called.
    float delayBeforeStart = 0.0f;
    float updateInterval = 0.0f;
    float totalTime = 0.0f;     ///< What is left.
    bool unsclaedTime = false;  ///< Real time in place of game time.
    float deltaTime = 0.0f;     ///< The last step in seconds,
    float interval = 0.0f;      ///< and in the countdown's units.
    bool everyframeUpdate = true;
};

}  // namespace kv
