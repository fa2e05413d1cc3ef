#pragma once

#include "engine/scene/component.h"

namespace kv {

// What is left of the task system before the boards. Neither does anything.

class TaskManager final : public Component {};
class TaskGenerator final : public Component {};

}  // namespace kv
