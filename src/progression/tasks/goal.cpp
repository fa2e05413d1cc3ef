/*
 * Judges a goal's amount, tells its task when it is first reached, and words the progress for
 * display.
 */
#include "progression/tasks/goal.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/math/math.h"
#include "engine/text/localization.h"
#include "progression/tasks/task.h"

namespace kv {

Goal::Goal(kv::Task& task, std::string description, bool completed, float currentAmount, float requiredAmount)
    : Task(&task),
      Description(std::move(description)),
      Completed(completed),
      CurrentAmount(currentAmount),
      RequiredAmount(requiredAmount) {}

void Goal::Evaluate() {
    // Falling short does not undo an earlier completion.
    if (CurrentAmount < RequiredAmount) return;
    if (!Completed) Complete();
    CurrentAmount = RequiredAmount;
}

void Goal::Complete() {
    // Set before the task is told, so that its check finds this goal done.
    Completed = true;
    Task->CheckTaskGoals();
}

float Goal::GetProgress() const {
    // Avoids dividing by zero.
    return RequiredAmount == 0.0f ? 0.0f : Clamp(CurrentAmount / RequiredAmount, 0.0f, 1.0f);
}

std::string Goal::ProgressText() const {
    // The format alone would round 999.7 up to 1000; cutting first gives 999.
    return fmt::format("{:.0f}/{:.0f}", std::trunc(CurrentAmount), std::trunc(RequiredAmount));
}

std::string Goal::Title(std::string_view term) const {
    return ReplaceAll(Localization::Translate(term), "[N]", fmt::to_string(RequiredAmount));
}

}  // namespace kv
