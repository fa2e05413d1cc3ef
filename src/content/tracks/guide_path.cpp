/*
 * Assembles the guide path under one root: the spline component, a holder for its triggers, a
 * trail and a beacon. The spline is given its control points, trigger template and trail before it
 * is generated and set up, and only then are its positions read. Each late frame, the beacon reads
 * the spline's next point and the player's position to place and show itself.
 */
#include "content/tracks/guide_path.h"

#include "engine/base/containers.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail.h"
#include "engine/scene/scenes.h"
#include "race/level_manager.h"
#include "vehicles/vehicle_manager.h"
#include "world/guide/trajectory_spline.h"
#include "world/track_course.h"

namespace kv {

namespace {

constexpr Color kGuideColor = Color::Hex(0x35E0FF);
constexpr Color kBeaconColor = Color::Hex(0xFFC02E, 0.55f);
constexpr float kStrayDistance = 11.0f;  ///< From the next trigger (m); on the route it is never so far.
constexpr int kFirstHeadPosition = 10;

/// Stands over the next trigger while the player is too far from it, since the trail leads on regardless.
class Beacon final : public Component {
public:
    explicit Beacon(TrajectorySpline& guide) : path(guide) {}

private:
    void OnStart() override { race = Scenes::Find<LevelManager>(); }

    void OnLateFrame() override {
        // Past the last trigger the index is out of range, so the beacon hides. The same test
        // keeps the player's vehicle from being read outside a race.
        const bool racing = race && race->game && HasIndex(path->points, path->NextPoint);
        // Moved first, as the distance below is measured from the beacon's own place: at 12 m it
        // shows, at 9 m it hides.
        if (racing) Owner().SetPosition(path->points[path->NextPoint]->Owner().Position());
        Owner().Get<MeshRenderer>().SetEnabled(
            racing && glm::distance(race->playerVehicle->Owner().Position(), Owner().Position()) > kStrayDistance);
    }

    Ref<TrajectorySpline> path;
    Ref<LevelManager> race;
};

void AddGlow(Object& object, MeshPtr mesh, MaterialPtr material) {
    object.Add<MeshRenderer>(std::move(mesh), std::move(material)).castsShadows = false;
}

Builder TriggerTemplate() {
    // Made once and captured below, so the triggers made from one template share the mesh and
    // material.
    const MeshPtr mark = MeshBuilder().Disc({0.0f, 0.07f, 0.0f}, 0.3f, 12).Build();
    const MaterialPtr paint = Material::Unlit(kGuideColor);
    return [mark, paint](Object& trigger) {
        trigger.Add<SphereCollider>().SetTrigger();
        trigger.Add<PointTrigger>();
        AddGlow(trigger, mark, paint);
    };
}

}  // namespace

TrajectorySpline& BuildGuidePath(const TrackCourse& course) {
    Object& root = Object::Create("Guide path");
    root.SetActive(false);

    auto& path = root.Add<TrajectorySpline>();
    path.spline.controlPoints = course.guidePoints;
    path.TriggerPoints = root.AddChild("Triggers");
    path.PointTrigger = TriggerTemplate();
    path.sr = root.AddChild("Trail").Add<Trail>();
    path.inited = true;
    path.GenerateSpline();
    path.Setup();
    // With fewer than 11 positions the last one is taken: 6 of them give index 5. There must be at
    // least one.
    path.toPosition = path.positions.at(std::min(kFirstHeadPosition, Count(path.positions) - 1));
    path.sr->Owner().SetPosition(path.positions.front());

    Object& beacon = root.AddChild("Beacon");
    AddGlow(beacon, MeshBuilder().Cylinder({}, 0.7f, 30.0f).Build(),
            Material::Unlit(kBeaconColor, Material::Blend::Transparent));
    beacon.Add<Beacon>(path);
    return path;
}

}  // namespace kv
