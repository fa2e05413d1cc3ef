/*
 * Fills the badges both home screens share from the current task and prize state.
 */
#include "ui/menus/home_buttons.h"

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "progression/tasks/tasks.h"

namespace kv {
namespace {

void ShowBadge(Text& text, int count) {
    text.SetText(std::to_string(count));
    // At zero the whole badge is hidden, not just its number.
    text.Owner().Parent()->SetActive(count > 0);
}

}  // namespace

void HomeButtons::UpdateBadges() {
    ShowBadge(*TasksCountText, garageUI->tasks->CheckTasks());
    ShowBadge(*DailyTasksCountText, garageUI->tasksDaily->CheckTasks());
    // A prize is a yes or no, shown as a count of 1 or 0.
    ShowBadge(*EverydayCountText, garageUI->IsPrizeAvailible ? 1 : 0);
}

}  // namespace kv
