#pragma once

namespace kv {

class Object;
class Tasks;

enum class TaskSelection { Lifetime, Daily, All };

/// A scrolling board of those tasks of the catalogue, which fills `parent`. Set its owner before `InitTasks`.
Tasks& BuildTaskBoard(Object& parent, TaskSelection selection);

}  // namespace kv
