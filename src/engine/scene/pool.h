#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/object.h"

namespace kv {

/// Reuses the objects made from one template. An object is free again as soon as it is deactivated.
class Pool {
public:
    Pool() = default;
    Pool(std::string objectName, Builder builder) : name(std::move(objectName)), build(std::move(builder)) {}

    /// An active object under `parent`, with the local transform it was built with or last had.
    Object& Take(Object* parent);
    void ReleaseAll();

private:
    std::string name;
    Builder build;
    std::vector<Ref<Object>> objects;
};

}  // namespace kv
