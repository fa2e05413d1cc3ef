#pragma once

#include <memory>
#include <string>

#include "engine/physics/terrain_collider.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace kv::samples {

/// Keeps a texture's size whatever its object's scale, and levels the terrain under the object.
class TextureResize final : public Component {
public:
    Ref<Object> terr;                        ///< The terrain's corner.
    std::shared_ptr<TerrainData> heightmap;  ///< Its heights.
    float scaleFactor = 5.0f;                ///< Units of scale to one repeat of the texture.
    MaterialPtr mat;                         ///< Without one, the texture is left as it is.
    float desiredHeight = 0.1f;              ///< Nothing reads this.

    /// Sets the samples under the object's collider to a whole metre below its centre.
    void UpdateHeightsOfTerrain();

private:
    void OnCreate() override;
};

class PhysicsSimulation final : public Component {
public:
    /// Lets loose objects settle.
    void StartSimulation();
    /// Removes every rigid body under the object, with its colliders.
    void PrepareForBaking();
    void UnpackPrefabs(Object& /*root*/) {}
};

/// Plants copies of a template, of uneven height, on a disc around the world's origin.
class MassInstantiator final : public Component {
public:
    Builder VegetationPrefab;
    int Amount = 10;
    float Radius = 4.0f;  ///< m

private:
    void OnCreate() override;
};

/// Hangs a body's weight far below it.
class DonutMaker final : public Component {
public:
    Ref<RigidBody> rigid;

private:
    void OnCreate() override;
};

class ReplaceTextMesh final : public Component {
public:
    Ref<Object> target;

    /// Replaces every text under the target by a plain one that keeps only its words and size.
    void UpdateFont();
};

/// Raises its event at every press of a finger or the mouse.
class temp1 final : public Component {
public:
    using RaceFinished = Event<int>;

    static inline RaceFinished OnRaceFinished;

private:
    void OnFrame() override;
};

class temp2 final : public Component {
    void OnCreate() override { temp1::OnRaceFinished.Subscribe(this, &temp2::temper); }
    void temper(int /*place*/) {}
};

class TestLog final : public Component {
public:
    /// Gives the line that it logs.
    static std::string Pr();
};

}  // namespace kv::samples
