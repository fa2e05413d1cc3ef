#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kv {

/// The root of the objects that presets switch and place.
class TrackObjects : public Component {
public:
    std::vector<Ref<Object>> trackObjectsList;

    /// Lists every `TrackObject` under this root, inactive ones too.
    void CollectObjects();
};

}  // namespace kv
