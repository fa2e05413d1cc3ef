#include "progression/task_catalogue.h"

#include "core/shared_asset.h"

namespace kv {

const TaskCatalogue& TaskCatalogue::Shared() {
    return SharedAsset<TaskCatalogue>("catalogue/tasks.json");
}

}  // namespace kv
