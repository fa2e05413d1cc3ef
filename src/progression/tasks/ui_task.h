#pragma once

#include "engine/scene/component.h"
#include "progression/task_catalogue.h"

namespace kv {

class Button;
class PanelTween;
class PrizeIcon;
class Slider;
class Task;
class Tasks;
class Text;

/// A row's offer of the same prize again for a video.
class TaskAnimation final : public Component {
public:
    Ref<PanelTween> animation;
    Ref<Text> prizeCount;
    Ref<kv::PrizeIcon> PrizeIcon;
    Ref<Button> doubleButton;

    // The row moves the panel itself.
    void ShowAnimation() {}
    void CloseAnimation() {}
    void ResetAnimation() {}
};

/// The widgets and the two buttons of a task's row.
class UITask final : public Component {
public:
    RewardType TaskRewardType = RewardType::LittleCash;
    Ref<Text> TaskNameUI;
    Ref<Text> TaskProgressTextUI;
    Ref<Text> TaskPrizeCount;
    Ref<Slider> TaskProgressSliderUI;
    Ref<kv::PrizeIcon> PrizeIcon;
    Ref<kv::TaskAnimation> TaskAnimation;
    Ref<Button> PrizeButton;
    Ref<Object> Received;
    Ref<Tasks> tasks;
    Ref<Task> task;

    /// Takes the prize, and offers to double it.
    void GetPrize();
    /// Plays a video that pays the prize again. No save records a doubling, so the offer ends with the scene.
    void DoubleReward();

    /// Writes the reward's amount and icon into the row and into its offer.
    void ShowReward();
    void Show(const Task& state);
    /// Sends the reward to the player's counter, where the scene has one.
    void FlyPrize() const;

private:
    void OnVideoPaid();

    bool doubleOffered = false;
};

}  // namespace kv
