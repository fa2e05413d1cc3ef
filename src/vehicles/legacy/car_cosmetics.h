#pragma once

#include "engine/scene/component.h"

namespace kv {

class MeshRenderer;

/// Lights a material slot while the player's throttle axis is pulled back.
class BrakeLights final : public Component {
public:
    Ref<MeshRenderer> lightRenderer;
    int materialIndex = 0;

private:
    void OnFrame() override;
};

/// Flashes a light bar by mirroring it once a second.
class PoliceSignals final : public Component {
private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Object> t;
    float timeSinceLastUpdate = 0.0f;  ///< Counts down to the next flash (s).
};

/// Keeps a blob shadow at its target. The first child projects it.
class ShadowFollow final : public Component {
public:
    Ref<Object> target;

private:
    void OnCreate() override { AimProjector(); }
    void OnFrame() override;

    void AimProjector() const;
};

}  // namespace kv
