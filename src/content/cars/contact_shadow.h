#pragma once

#include "engine/render/mesh_renderer.h"

namespace kv {

class Kivo_CarControllerV3;

/// The soft shade right under a car, which seats it on the road with or without the sun's shadows. It lies in the
/// plane that the wheels touch, and fades as they leave it.
class ContactShadow final : public MeshRenderer {
public:
    /// `low` and `high` are the corners of the car's plan: x across, y along (m).
    ContactShadow(Kivo_CarControllerV3& owner, Vec2 low, Vec2 high);

private:
    void OnEnable() override;
    /// Only counts the time: the shade moves when a frame is going to be drawn.
    void OnLateFrame() override;
    void Show();

    Ref<Kivo_CarControllerV3> car;
    float unshownTime = 0.0f;  ///< Game time that the shade has yet to catch up on (s).
    bool behind = false;
};

}  // namespace kv
