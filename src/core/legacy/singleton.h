#pragma once

#include "engine/scene/scenes.h"

namespace kv {

/// Base of a component `T` of which a scene has one.
template <class T>
class Singleton : public Component {
public:
    /// Searches the scene until one is found, and again when that one is gone. Null while there is none.
    static T* instance() {
        if (!_instance) _instance = Scenes::Find<T>();
        return _instance.Get();
    }

private:
    static inline Ref<T> _instance;
};

}  // namespace kv
