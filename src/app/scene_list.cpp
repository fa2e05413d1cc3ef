#include "app/scene_list.h"

namespace kv {

void RegisterScenes() {}

}  // namespace kv
