#pragma once

#include "engine/scene/component.h"

namespace kv {

/// An editing aid that spreads its object's children, or draws them together.
class PivotScale : public Component {
public:
    float multiplyer = 1.0f;

    /// To be called once after each edit: multiplies every child's local position.
    void OnValidate();
};

}  // namespace kv
