#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/time/date_time.h"

namespace kv {

class GarageUI;
class Image;
class PanelTween;
class Slider;
class Text;
class TrialTask;
class TrialsGoalManager;

/// A trial's button.
class TrialUI final : public Component {
public:
    Ref<Image> buttonBG;  ///< Tinted by the trial's state.
    Ref<Object> prize;    ///< Shown while it is the chosen one.
    Ref<TrialTask> trial;
};

/// The trials screen: the chosen trial's goals, and the time to its start or end.
class Trials final : public Component {
public:
    Ref<GarageUI> garageUI;
    Ref<PanelTween> Animation;
    Ref<TrialsGoalManager> GoalManager;
    Ref<Text> statusInfo;
    Ref<Text> timer;  ///< Its parent is shown only while there is something to count down to.
    Ref<Text> trialProgress;
    Ref<Slider> progressSlider;
    Ref<Object> tooltip;
    Ref<Object> getRewardButton;  ///< Never shown.
    std::vector<Ref<TrialUI>> trials;

    /// Once in a garage scene.
    void Init();
    /// An id that is no index of `trials` does nothing.
    void ChooseTrial(int id);
    /// "1d 2h 5s"; empty once the time has run out.
    std::string GetTrialTime();

    // Trials pay nothing.
    void GetTrialReward() {}
    void InitialSetup() {}
    int currentCompleted = 0;

private:
    void OnEnable() override { ChooseTrial(CurrentTrial); }
    void OnFrame() override;
    void ShowStatus(const TrialTask& trial);

    TimeSpan trialTimerTime;  ///< What was left at the last look.
    DateTime trialTimer;      ///< What is counted down to.
    float time = 0.0f;        ///< Seconds until the countdown is written again.
    int CurrentTrial = 0;
};

}  // namespace kv
