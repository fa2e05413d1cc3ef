/*
 * Replaces the engine's toggle groups under a canvas in two stages. `Setup` takes over each engine
 * group's setting, destroys that group, collects the members and lists the helper. `OnStart` then
 * subscribes just the listed helpers, so `Setup` has to run before it.
 */
#include "ui/widgets/legacy/all_toggle_groups.h"

#include "engine/scene/object.h"
#include "engine/ui/toggle.h"
#include "ui/widgets/toggle_group_helper.h"

namespace kv {

void AllToggleGroups::ReplaceOldToggleGroup() {
    for (Toggle* toggle : CanvasAround(Owner()).FindAllInChildren<Toggle>()) {
        if (toggle->Group() == nullptr || toggle->Owner().Find<ToggleHelper>()) continue;
        // This marker is written while the engine group still exists, because `Setup` destroys the
        // group and finds members by their markers.
        toggle->Owner().Add<ToggleHelper>().toggleGroupHelper = toggle->Group()->Owner().GetOrAdd<ToggleGroupHelper>();
    }
    Setup();
}

void AllToggleGroups::Setup() {
    tempToggleGroups.clear();
    for (ToggleGroupHelper* group : CanvasAround(Owner()).FindAllInChildren<ToggleGroupHelper>()) {
        if (auto* engineGroup = group->Owner().Find<ToggleGroup>()) {
            group->allowSwitchOff = engineGroup->allowSwitchOff;
            engineGroup->Destroy();
        }
        group->GetAllToggles();
        tempToggleGroups.emplace_back(group);
    }
}

void AllToggleGroups::OnStart() {
    for (const Ref<ToggleGroupHelper>& group : tempToggleGroups) group->AddListener();
}

}  // namespace kv
