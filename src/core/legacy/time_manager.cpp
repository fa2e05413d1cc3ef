/*
 * Advances timed work once per frame: due actions first, then the time scale, then the damped
 * values. Actions count down in game time, but a scale change counts real time, so its length does
 * not depend on the scale it is altering. The pause and the scale changes share one changer, which
 * pausing switches off.
 */
#include "core/legacy/time_manager.h"

#include "engine/time/time.h"

namespace kv::HollowfenTools {

void TimeManager::TimeScaleChanger::ChangeTimeScale(float target, float time, bool start) {
    isChanging = start;
    currentTimeScale = Time::Scale();
    targetTimeScale = target;
    translationTime = animationProgress = time;
}

void TimeManager::TimeScaleChanger::Update() {
    if (!isChanging) return;
    // The share done before this step: with 2 seconds in total and 0.5 left it is 0.75.
    const float elapsedShare = InverseLerp(translationTime, 0.0f, animationProgress);
    animationProgress -= Time::RealDelta();
    isChanging = animationProgress > 0.0f;
    // The last step sets the target itself, so no rounding error stays in the scale.
    Time::SetScale(isChanging ? Lerp(currentTimeScale, targetTimeScale, elapsedShare) : targetTimeScale);
}

void TimeManager::ChangeTimeScale(float targetTimeScale, float translationTime) {
    if (!inPause) timeScaleChanger.ChangeTimeScale(targetTimeScale, translationTime, true);
}

void TimeManager::TogglePause() {
    inPause = !inPause;
    if (inPause) lastTime = Time::Scale();
    timeScaleChanger.isChanging = !inPause;
    timeScaleChanger.targetTimeScale = 1.0f;
    Time::SetScale(inPause ? 0.0f : 1.0f);
}

void TimeManager::AddTimeSmothDamp(std::initializer_list<std::shared_ptr<TimeSmoothDamp>> items) {
    timeSmoothDamps.insert(timeSmoothDamps.end(), items);
}

void TimeManager::RemoveTimeSmoothDamp(const std::shared_ptr<TimeSmoothDamp>& item) {
    // Takes out the first match only, so an item added twice needs two removals.
    const auto found = std::find(timeSmoothDamps.begin(), timeSmoothDamps.end(), item);
    if (found != timeSmoothDamps.end()) timeSmoothDamps.erase(found);
}

void TimeManager::OnFrame() {
    RunDueActions();
    timeScaleChanger.Update();
    for (const auto& value : timeSmoothDamps) value->UpdateIfActive();
}

/// An action may add more; those wait for the next frame.
void TimeManager::RunDueActions() {
    // Due actions are moved out before one runs, because an action that calls `DelayAction` would
    // otherwise grow the vector during the loop over it.
    std::vector<Action> due;
    for (DelayActionTask& task : delayActions) {
        task.delay -= Time::Delta();
        if (task.delay <= 0.0f) due.push_back(std::move(task.action));
    }
    // The same test as in the loop, so exactly the tasks whose actions were moved out go.
    std::erase_if(delayActions, [](const DelayActionTask& task) { return task.delay <= 0.0f; });
    for (const Action& action : due) {
        if (action) action();
    }
}

}  // namespace kv::HollowfenTools
