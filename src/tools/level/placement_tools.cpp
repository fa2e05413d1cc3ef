/*
 * Fills the scene from the edit tools: scattered rocks, copies in a grid, children in a row, and
 * waypoints for a road. The scatter and the grid create children from templates, while the row
 * only moves the children it finds. The road tool uses the order of its children as the order of
 * the road, so a change in sibling order changes the road on the next import. The grid and the
 * export first remove all children of their object, including those added by hand.
 */
#include "tools/level/placement_tools.h"

#include "engine/base/log.h"
#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/time/time.h"

namespace kv {

namespace {

constexpr int kCubeLayer = 16;
constexpr int kWaypointLayer = 18;
constexpr float kWaypointRadius = 10.0f;  // m.

/// Unlike `DestroyChildren`, leaves the list empty at once.
void RemoveChildren(Object& parent) {
    // Walks a copy of the list, because clearing a child's parent takes it out of the list being
    // walked.
    for (Object* child : std::vector(parent.Children())) {
        child->SetParent(nullptr);
        child->Destroy();
    }
}

RigidBody& DropCube(Object& pool, Vec3 position) {
    return Object::Instantiate("Cube", &pool,
                               [position](Object& cube) {
                                   cube.layer = kCubeLayer;
                                   cube.SetPosition(position);
                                   cube.Add<RigidBody>();
                                   cube.Add<BoxCollider>();
                               })
        .Get<RigidBody>();
}

}  // namespace

void SettlePhysics(int steps) {
    for (int step = 0; step < steps; ++step) {
        Physics::BeginStep();
        Physics::Step();
    }
}

void LevelObjectsSpawner::SpawnMe() {
    // Stops before anything is created: the step is a divisor below, and a rock is picked by an
    // index into the list.
    if (minDistanceBetween <= 0.0f || Rocks.empty()) return Log::Error("The scatter needs rocks and a step above 0");
    Object& pool = Object::Create("Pool");
    pool.SetPosition(Owner().Position());
    const auto shift = static_cast<float>(Random::Range(-100, 100));
    const Vec3 corner = Owner().Position() - Vec3(SpawnerSize.x, 0.0f, SpawnerSize.y) / 2.0f;
    std::vector<RigidBody*> cubes;
    // Both edges are included: 10 m with a step of 1 gives 11 points along the axis, and with a
    // step of 3 gives 4, at 0, 3, 6 and 9 m.
    for (int x = 0; x <= FloorToInt(SpawnerSize.x / minDistanceBetween); ++x) {
        for (int z = 0; z <= FloorToInt(SpawnerSize.y / minDistanceBetween); ++z) {
            const Vec3 point = corner + Vec3(x, 0, z) * minDistanceBetween;
            if (Noise::Perlin(Vec2(point.x, point.z) + shift) >= sensetivity) cubes.push_back(&DropCube(pool, point));
        }
    }
    // Runs once all cubes are there, so that they settle together and can come to rest on each
    // other.
    SettlePhysics(MaxSimulationSteps);
    for (RigidBody* cube : cubes) {
        Object& rock = Object::Instantiate("Rock", &pool, Rocks[Random::Range(0, static_cast<int>(Rocks.size()))]);
        // Takes only the place where the cube came to rest, not its tilt, so rocks stand
        // unrotated.
        rock.SetPose({cube->Position(), Quat()});
        rock.SetLocalScale(rock.LocalScale() * Random::Range(0.9f, 1.15f));
        cube->Owner().Destroy();
    }
}

void GridLayout3D::Calculate() {
    RemoveChildren(Owner());
    // A zero in the layout makes the product zero, so the divisions by it below are never reached
    // and the object just ends up empty.
    for (int i = 0; i < layout.x * layout.y * layout.z; ++i) {
        Object& copy = Object::Instantiate("Cell", &Owner(), Prefab);
        const int place = i % layout.x + 1;
        const int side = place < (layout.x + 1) / 2 ? -place : place;
        copy.SetLocalScale(1.0f / Vec3(layout.x, layout.z, layout.y));
        copy.SetLocalPosition(kRight * (copy.LocalScale().x / layout.x * side));
    }
}

void Layout3D::SetOffset(Vec3 value) {
    offset = value;
    if (IsEnabled()) UpdateChildrens();
}

void Layout3D::UpdateChildrens() {
    float index = 0.0f;
    for (Object* child : Owner().Children()) child->SetLocalPosition(offset * index++);
}

void Layout3D::RandomizeIerarhcy() {
    const int count = static_cast<int>(Owner().Children().size());
    // Reads the list afresh for each move, since every move reorders it. One child may be moved
    // twice and another not at all.
    for (int i = 0; i < count; ++i) Owner().Children()[i]->SetSiblingIndex(Random::Range(0, count));
    UpdateChildrens();
}

void Layout3D::RandomizeRotation() {
    for (Object* child : Owner().Children()) {
        if (Random::Value() > 0.5f) child->SetLocalRotation(AngleAxis(180.0f, kUp) * child->LocalRotation());
    }
}

void lay::OnFrame() {
    if (!target) return;
    const Vec3 forward = Owner().Forward();
    const Vec3 wanted = target->Position() - Owner().Position();
    // In radians, to match the speed: 1 rad to go at 2 rad/s over 0.02 s turns by 0.04 of the way.
    // At zero there is nothing to turn, and the division is skipped.
    const float angle = Angle(forward, wanted) * kDegToRad;
    if (angle > 0.0f)
        Owner().SetRotation(
            LookRotation(Slerp(Quat(), FromToRotation(forward, wanted), speed * Time::Delta() / angle) * forward));
}

void RoadImportExport::ExportFromRoad() {
    const std::vector<Vec3>& markers = road->positions;
    RemoveChildren(Owner());
    for (std::size_t i = 0; i < markers.size(); ++i) {
        Object& marker = Owner().AddChild(fmt::format("Marker {}", i));
        marker.layer = kWaypointLayer;
        marker.tag = "Waypoint";
        marker.SetPosition(markers[i]);
        marker.LookAt(markers[(i + 1) % markers.size()]);
        marker.Add<SphereCollider>(kWaypointRadius).SetTrigger();
    }
}

void RoadImportExport::ImportToRoad() {
    road->positions.clear();
    for (const Object* child : Owner().Children()) road->positions.push_back(child->Position());
}

void RoadImportExport::Reorder() {
    if (Owner().Children().size() < 3) return;
    // Moving each child to the front in turn reverses them: A B C becomes B A C, then C B A. The
    // copy keeps the walk in the old order meanwhile.
    for (Object* child : std::vector(Owner().Children())) child->SetSiblingIndex(0);
}

}  // namespace kv
