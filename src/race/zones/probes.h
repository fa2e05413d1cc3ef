#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"

namespace kv {

class MeshCollider;

/// Keeps its object's mesh collider solid only while a car is inside its trigger.
class ColliderDisabler final : public Component {
public:
    bool AlwaysEnable = false;
    int GameObjectsInZone = 0;

    /// For building a scene: gives the object a trigger box around its mesh.
    void activate();

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool Counts(const Collider& other) const;

    Ref<MeshCollider> mc;
};

/// Draws other objects only while they are inside its trigger.
class MeshDetector final : public Component {
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Feels for anything solid around its object, in every physics step.
class FloorDetection final : public Component {
public:
    float radius = 1.0f;               ///< m
    LayerMask layerMask = kAllLayers;  ///< Not applied.

    std::vector<Collider*> hitColliders;  ///< Valid only within the step that found them.
    bool isTouching = false;
    Vec3 maximumPosition;  ///< Between the nearest point of the first collider and the probe.

private:
    void OnPhysicsStep() override;
};

}  // namespace kv
