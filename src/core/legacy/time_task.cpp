/*
 * Steps a countdown through its delay, its running time and its end, with one of the three handled
 * in each `Update`.
 */
#include "core/legacy/time_task.h"

#include "engine/time/time.h"

namespace kv {

TimeTask::TimeTask(Action action, float time, float delay, float updateTime, bool unscaledTime)
    : EndFunction(std::move(action)),
      delayBeforeStart(delay),
      updateInterval(updateTime),
      totalTime(time),
      unsclaedTime(unscaledTime),
      everyframeUpdate(false) {}

void TimeTask::Update() {
    deltaTime = unsclaedTime ? Time::RealDelta() : Time::Delta();
    // With an `updateInterval` of 0.5, a frame of 0.1 seconds takes off 0.2 units, so a
    // `totalTime` of 10 lasts about 5 seconds.
    interval = everyframeUpdate || updateInterval <= 0.0f ? deltaTime : deltaTime / updateInterval;

    if (delayBeforeStart > 0.0f) {
        delayBeforeStart -= interval;
    } else if (totalTime > 0.0f) {
        totalTime -= interval;
        if (CycleFunction) CycleFunction();
    } else {
        if (EndFunction) EndFunction();
        finished = true;
    }
}

}  // namespace kv
