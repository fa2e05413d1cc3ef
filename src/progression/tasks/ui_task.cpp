/*
 * Draws a task's row and handles its two buttons. GetPrize has the task pay, then opens the offer
 * to double; DoubleReward starts a video, and OnVideoPaid pays again once its callback runs. The
 * flag doubleOffered links these steps: GetPrize sets it, and a payment or a redraw with the prize
 * not taken clears it.
 */
#include "progression/tasks/ui_task.h"

#include "core/game_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "progression/tasks/task.h"
#include "progression/tasks/task_reward.h"
#include "progression/tasks/tasks.h"
#include "services/analytics/analytics_manager.h"
#include "ui/widgets/prize_pool.h"

namespace kv {
namespace {

constexpr float kOfferCloseDelay = 0.2f;  ///< Real seconds.

auto VideoPurpose() {
    using enum VORLAN::AnalyticsVocabulary::ParameterVideoAdPurposeType;
    return TaskReward::CurrentSource() == TaskReward::Source::home ? task_home : task_game;
}

void ShowPrize(TaskReward reward, Text& count, PrizeIcon& icon) {
    count.SetText("+" + std::to_string(reward.amount));
    reward.kind == TaskReward::Kind::cash ? icon.SetCashSprite() : icon.SetCrystalSprite();
}

}  // namespace

void UITask::ShowReward() {
    const TaskReward reward = TaskReward::Of(TaskRewardType);
    // The offer shows the same amount as the row, because doubling pays the whole prize once more.
    ShowPrize(reward, *TaskPrizeCount, *PrizeIcon);
    ShowPrize(reward, *TaskAnimation->prizeCount, *TaskAnimation->PrizeIcon);
}

void UITask::Show(const Task& state) {
    TaskProgressTextUI->SetText(state.Goals.at(0)->ProgressText());
    TaskProgressSliderUI->SetValue(state.GetGoalsProgress());
    PrizeButton->interactable = state.IsPrizeReady();
    PrizeButton->Owner().SetActive(!state.PrizeReceived);
    Received->SetActive(state.PrizeReceived);

    // A row whose prize is not taken, such as a daily task on a new day, can have no offer left
    // over from before. GiveReward redraws with the prize taken, so a doubling passes this by.
    if (!state.PrizeReceived) {
        doubleOffered = false;
        TaskAnimation->animation->Snap(false);
    }
}

void UITask::FlyPrize() const {
    PrizePool* pool = tasks->GetPrizePool();
    if (pool == nullptr) return;
    const Vec2 start = PrizeIcon->icon->Transform().ScreenPosition();
    const bool cash = TaskReward::Of(TaskRewardType).kind == TaskReward::Kind::cash;
    cash ? pool->ShowMoneyPrize(start) : pool->ShowCrystalsPrize(start);
}

void UITask::GetPrize() {
    // GiveReward does not tell whether it paid, so this check keeps the event and the offer from
    // following a payment that never happened.
    if (!task->IsPrizeReady()) return;
    task->GiveReward();
    tasks->OnPrizeTaken.Raise();

    doubleOffered = true;
    TaskAnimation->doubleButton->interactable = true;
    TaskAnimation->animation->Open();
}

void UITask::DoubleReward() {
    // The flag is only read here. It stays set until the callback, so a video that does not pay
    // leaves the offer open.
    if (!doubleOffered) return;

    GameManager& hub = *GameManager::Access;
    const auto [kind, amount] = TaskReward::Of(TaskRewardType);
    hub.AnalyticsManager->OnVideoAdStarted(VideoPurpose());
    hub.AnalyticsManager->OnTaskDoublePrizeStart(task->taskID, kind, amount, TaskReward::CurrentSource());
    // The callback may come after the row is gone, so it holds a reference that it tests first.
    hub.ShowVideo([row = Ref<UITask>(this)] {
        if (row) row->OnVideoPaid();
    });
}

void UITask::OnVideoPaid() {
    // Reads and clears the flag in one step, so that of two callbacks for one offer only the first
    // pays.
    if (!std::exchange(doubleOffered, false)) return;
    TaskAnimation->doubleButton->interactable = false;

    GameManager& hub = *GameManager::Access;
    const auto [kind, amount] = TaskReward::Of(TaskRewardType);
    hub.AnalyticsManager->OnVideoAdCompleted(VideoPurpose());
    hub.AnalyticsManager->OnTaskDoublePrizeGet(task->taskID, kind, amount, TaskReward::CurrentSource());
    task->DoubleReward();

    // Captures the panel alone, so the delayed call does not need the row.
    const auto close = [panel = TaskAnimation->animation] {
        if (panel) panel->Close();
    };
    hub.InvokeFunction(close, kOfferCloseDelay, /*realtime=*/true);
}

}  // namespace kv
