#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kv {

/// A directional light is the scene's sun, shining along its object's forward axis (of several, the one enabled
/// last). Point lights are lit by the vertex and cast no shadows; each mesh takes the strongest one that reaches it.
class Light : public Component {
public:
    enum class Type { Directional, Point };

    Type type = Type::Directional;
    Color color;
    float intensity = 1.0f;
    float range = 10.0f;  ///< m, of a point light.
    bool shadows = true;

    /// Those that are running.
    static const std::vector<Light*>& All();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kv
