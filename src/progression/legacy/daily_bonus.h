#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/time/date_time.h"

namespace kv {

class Boxes;
class Button;
class Text;

/// The older login reward, with a fixed cycle of 18 days. It shares its two saved values with `EverydayPrize`, so a
/// scene must not have both.
class DailyBonus final : public Component {
public:
    Ref<Object> OpenButton;  ///< Shown while a bonus waits; it has a `PanelTween`.
    Ref<Object> RemindMeButton;
    std::vector<Ref<Button>> DaysButtons;  ///< Each has an `Image` and a `TweenAction`.
    Color DaysThatWasGiven;
    Color Original;  ///< Of the days to come.
    Ref<Boxes> boxes;
    Event<> close;  ///< A bonus has been taken.

    int day = 0;     ///< Index of the next bonus.
    DateTime Timer;  ///< When the last one was taken.
    bool isBonusAwalible = false;
    bool isShowen = false;

    void Init();
    void Check();
    void Show();
    void Hide();
    /// Moves the open button while a bonus waits.
    void ToggleNotification();
    void RemindMe();
    /// Grants and saves bonus `d`, if that is the one due.
    void GetReward(int d);

    // Nothing reads these.
    TimeSpan nextBonus;
    Ref<Object> FortuneWheel, FreePresents, NextBonusT, GetYourBonusT;
    Ref<Text> TimerTxt;
    bool TimerWasSet = false;

private:
    void OnStart() override { Init(); }
    void Grant(int d) const;
    /// Starts or stops the motion of today's button.
    void SetLooping(bool looping) const;
};

}  // namespace kv
