/*
 * Hands out deactivated objects again before building new ones; an object is free by its own
 * switch, so one merely under an inactive parent stays taken.
 */
#include "engine/scene/pool.h"

namespace kv {

Object& Pool::Take(Object* parent) {
    std::erase_if(objects, [](const Ref<Object>& object) { return !object; });
    for (const Ref<Object>& object : objects) {
        if (object->IsActiveSelf()) continue;
        // Moved while still inactive, so OnEnable already finds the new parent.
        object->SetParent(parent, false);
        object->SetActive(true);
        return *object;
    }
    Object& made = Object::Instantiate(name, parent, build);
    objects.emplace_back(made);
    return made;
}

void Pool::ReleaseAll() {
    for (const Ref<Object>& object : objects) {
        if (object) object->SetActive(false);
    }
}

}  // namespace kv
