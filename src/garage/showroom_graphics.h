#pragma once

#include "engine/scene/component.h"

namespace kv {

class Camera;
class Light;

/// Keeps the showroom to the player's graphics options.
class ShowroomGraphics final : public Component {
public:
    Ref<Camera> camera;
    Ref<Light> keyLight;

private:
    void OnLateFrame() override;
};

}  // namespace kv
