/*
 * Takes objects out of their tree at once and runs bare physics steps for the tools.
 */
#include "tools/editing.h"

#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace kv {

void RemoveNow(Object& object) {
    object.SetActive(false);
    object.SetParent(nullptr);
    object.Destroy();
}

// Ends only because `RemoveNow` detaches the child; `Destroy` alone would leave it in the list.
void RemoveChildrenNow(Object& parent) {
    while (!parent.Children().empty()) RemoveNow(*parent.Children().back());
}

void SettlePhysics(int steps) {
    for (int step = 0; step < steps; ++step) {
        Physics::BeginStep();
        Physics::Step();
    }
}

}  // namespace kv
