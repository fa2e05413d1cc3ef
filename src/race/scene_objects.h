#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace kv {

class CamFollow;
class GameCanvas;
class GifZone;
class Kivo_AIWaypointsContainer;
class Kivo_Camera;
class Kivo_Skidmarks;
class LevelManager;
class PoliceSpawner;
class Sky;
class SlomoZone;
class Sun;
class TrackManager;
class TrajectorySpline;
struct LevelTargetResults;

/// The race objects of a track scene, gathered in one place by the scene's builder.
class SceneObjects final : public Component {
public:
    using OnCamChangged = Event<int>;

    /// Raised with the options' camera type whenever the race camera is set from it.
    static inline OnCamChangged CamChanged;

    const LevelTargetResults* levelSettings = nullptr;
    Ref<LevelManager> levelManager;
    Ref<GameCanvas> gameCanvas;
    Ref<TrackManager> trackManager;  ///< Empty on a track without presets.

    Ref<Kivo_Camera> cam;
    Ref<CamFollow> camFollow;  ///< Watches Drag races.
    Ref<Sun> sun;
    Ref<Sky> reflection;  ///< What glossy surfaces mirror.
    Ref<Kivo_Skidmarks> skidmarks;

    Ref<Object> finish;
    Ref<Object> spawnPoint;  ///< Stands in for an index that `spawnPoints` lacks.
    std::vector<Ref<Object>> spawnPoints;
    Ref<TrajectorySpline> gymkhanaSpline;  ///< Inactive until the Gymkhana mode wants it.

    std::vector<Ref<Kivo_AIWaypointsContainer>> waypoints;
    std::vector<Ref<GifZone>> gifZones;
    std::vector<Ref<SlomoZone>> slomoZones;
    Ref<PoliceSpawner> policeSpawner;

    /// Snaps the car camera into the view that the options choose.
    void SetupCamera();
    /// On the ground.
    Pose GetSpawnPose(int index) const;
    Vec3 GetSpawnPosition(int index) const { return GetSpawnPose(index).position; }
    Quat GetSpawnRotation(int index) const { return GetSpawnPose(index).rotation; }

    /// Gives every replay zone the race camera as its last one.
    void SetupGifZones();

    /// For tidying a scene: gathers the root obstacles under one object for fixed and one for loose ones.
    void SortGameobjects();
};

}  // namespace kv
