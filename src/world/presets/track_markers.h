#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

// Components that only say what an object of a track scene is. Tags, layers and triggers give it its behaviour.

namespace kv {

class Mesh;
struct PhysicsMaterial;

/// An object that presets switch and place.
class TrackObject : public Component {};
/// The start pose of the player's car in a layout.
class TrackSpawnPoint : public Component {};
class SpawnPoint : public Component {};
class TrackRespawnZone : public Component {};
class TrackCanvas : public Component {};
class TrackFinish : public Component {};
class OffroadBlock : public Component {};

/// A piece of road.
class SplineRoad : public Component {
public:
    std::vector<std::shared_ptr<const Mesh>> Meshes;
    std::vector<const PhysicsMaterial*> Materials;
};

}  // namespace kv
