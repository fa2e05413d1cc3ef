#pragma once

#include "engine/time/date_time.h"
#include "progression/tasks/task.h"

namespace kv {

class TrialUI;

/// A task that runs in a window of time counted from the player's first launch. It shows its goals, and never pays.
class TrialTask : public Task {
public:
    bool isAvailable = false;  ///< The window was open at the last check.
    double StartHoursFromLaunch = 0.0;
    double HoursToEnd = 0.0;  ///< The window's length.
    DateTime startTime;
    DateTime endTime;
    Ref<TrialUI> TrialUi;  ///< Nothing reads it.

    void InitTask() override;
    void UpdateTaskData() override;

    void SetupStartEndTime(DateTime firstLaunch);
    void CheckTime(DateTime now) { isAvailable = IsRunningAt(now); }
    bool IsRunningAt(DateTime time) const { return startTime < time && time < endTime; }
    /// Goals reached of all: "1/4". The screen does not evaluate goals, so one that is reached counts too.
    std::string GetTrialProgress() const;

protected:
    /// Adds one set of the trial's goals.
    virtual void AddGoals(float /*currentAmount*/) {}
};

/// Own tuning, styling and cars.
class CollectingTrial final : public TrialTask {
public:
    static constexpr std::string_view kClassName = "CollectingTrial";
    std::string_view ClassName() const override { return kClassName; }

private:
    void AddGoals(float currentAmount) override;
};

/// Drift in any car, and in one model.
class TestTrial final : public TrialTask {
public:
    std::string_view ClassName() const override { return "TestTrial"; }

private:
    void AddGoals(float currentAmount) override;
};

}  // namespace kv
