/*
 * Passes switching and destroying on to the world, and starts routines that are bound to the
 * component's `routines` lifetime.
 */
#include "engine/scene/component.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kv {
namespace {

// Takes both by value, so that the coroutine still has them after `After` has returned.
Routine RunAfter(Wait wait, Action action) {
    co_await wait;
    action();
}

}  // namespace

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (enabled) {
        World::Get().Wake(*this);
    } else {
        World::Get().Disable(*this);
    }
}

void Component::Destroy() {
    World::Get().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner->IsActive()) return {};
    return Routines::Start(std::move(routine), routines.Watched());
}

RoutineHandle Component::After(Wait wait, Action action) {
    return StartRoutine(RunAfter(wait, std::move(action)));
}

}  // namespace kv
