#pragma once

#include "engine/scene/component.h"

namespace kv {

class GarageCamera;

/// Turns its object, with the cars on it, while the camera is cinematic. For the other views it comes to rest facing
/// about +z, or the other way round when the spoiler is on view.
class Turntable final : public Component {
public:
    Ref<GarageCamera> garageCamera;
    float showSpeed = 9.0f;  ///< Degrees per second.

private:
    void OnFrame() override;

    float yaw = 0.0f;
    float speed = 0.0f;
};

}  // namespace kv
