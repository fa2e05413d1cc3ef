#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kv {

/// The components at or under `root` that would be running if `root` were active.
template <class T>
std::vector<T*> SwitchedOn(Object& root) {
    std::vector<T*> all = root.FindAllInChildren<T>();
    std::erase_if(all, [&root](const T* component) {
        for (const Object* object = &component->Owner(); object != &root; object = object->Parent()) {
            if (!object->IsActiveSelf()) return true;
        }
        return !component->IsEnabled();
    });
    return all;
}

}  // namespace kv
