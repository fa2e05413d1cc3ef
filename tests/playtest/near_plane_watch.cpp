/*
 * Measures, on each late frame of the chase view, how near the camera's near plane comes to
 * colliders and to the drawn triangles of the track. The triangles are sorted once into a grid of
 * cells, so that a frame looks only at those around the camera. Frames in which something is too
 * near are counted, the first few are noted with a name and a place, and the least room is kept.
 * The two free functions help to provoke such frames, by finding sharp bends and sending the car
 * wide before one.
 */
#include "playtest/near_plane_watch.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "playtest/race_start.h"
#include "race/level_manager.h"
#include "vehicles/physics/kivo_camera.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/vehicle_manager.h"
#include "world/route.h"

namespace kv {
namespace {

constexpr float kCell = 4.0f;          ///< m.
constexpr int kWidestTriangle = 64;    ///< Cells along an axis; wider ones (the sky) are never near a camera.
constexpr std::size_t kSightings = 8;  ///< Kept of each kind.
constexpr float kRoomWatched = 1.0f;   ///< m.

glm::ivec3 CellOf(Vec3 point) {
    // Rounds down rather than towards zero, which would merge the cells on both sides of an axis:
    // -1 m lies in cell -1, and 1 m in cell 0.
    return glm::ivec3(glm::floor(point / kCell));
}

}  // namespace

NearPlaneWatch& NearPlaneWatch::Start() {
    return Object::Create("Near plane watch").Add<NearPlaneWatch>();
}

// Packs three cell numbers of 21 bits each into 63 bits. The mask keeps the low bits of a negative
// number, so -1 becomes 2097151. Keys stay distinct while each number lies from -1048576 to
// 1048575.
std::int64_t NearPlaneWatch::CellKey(int x, int y, int z) {
    const auto part = [](int value) { return static_cast<std::int64_t>(value & 0x1FFFFF); };
    return part(x) << 42 | part(y) << 21 | part(z);
}

void NearPlaneWatch::IndexTrack() {
    // Set before the search, so that a scene without a track is not searched again on every frame.
    indexed = true;
    Object* track = Scenes::FindByName("Track");
    if (track == nullptr) return;
    for (const MeshRenderer* renderer : track->FindAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->Owner().IsActive()) continue;
        // Corners are stored in world space as they stand now; later frames compare against these
        // positions.
        const Mat4 matrix = renderer->Owner().WorldMatrix();
        const std::vector<Vertex>& vertices = renderer->mesh->vertices;
        const std::vector<std::uint32_t> indices = renderer->mesh->AllIndices();
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            Triangle triangle{Vec3(matrix * Vec4(vertices[indices[i]].position, 1.0f)),
                              Vec3(matrix * Vec4(vertices[indices[i + 1]].position, 1.0f)),
                              Vec3(matrix * Vec4(vertices[indices[i + 2]].position, 1.0f)), &renderer->Owner()};
            const glm::ivec3 low = CellOf(glm::min(triangle.a, glm::min(triangle.b, triangle.c)));
            const glm::ivec3 high = CellOf(glm::max(triangle.a, glm::max(triangle.b, triangle.c)));
            // A triangle goes into every cell of its bounding box, so a span of 64 along all three
            // axes already means 65 * 65 * 65 = 274625 entries. Skipping comes before the index is
            // taken, which keeps the indices in `cells` in step with `triangles`.
            if (glm::any(glm::greaterThan(high - low, glm::ivec3(kWidestTriangle)))) continue;
            const auto index = static_cast<std::uint32_t>(triangles.size());
            triangles.push_back(triangle);
            for (int x = low.x; x <= high.x; ++x)
                for (int y = low.y; y <= high.y; ++y)
                    for (int z = low.z; z <= high.z; ++z) cells[CellKey(x, y, z)].push_back(index);
        }
    }
    seen.assign(triangles.size(), 0);
    trianglesWatched = triangles.size();
}

// Gives null and `reach` itself when no triangle is nearer than `reach`. Looking through the cells
// of the box around the sphere is enough: the closest point of a triangle within reach lies in
// that box and in the triangle's own, so they share a cell.
std::pair<const NearPlaneWatch::Triangle*, float> NearPlaneWatch::NearestTriangle(Vec3 center, float reach) const {
    ++stamp;
    std::pair<const Triangle*, float> nearest{nullptr, reach};
    const float radius = reach;
    const glm::ivec3 low = CellOf(center - radius);
    const glm::ivec3 high = CellOf(center + radius);
    for (int x = low.x; x <= high.x; ++x) {
        for (int y = low.y; y <= high.y; ++y) {
            for (int z = low.z; z <= high.z; ++z) {
                const auto cell = cells.find(CellKey(x, y, z));
                if (cell == cells.end()) continue;
                for (const std::uint32_t index : cell->second) {
                    // A triangle is listed in several cells. Marking it with this search's stamp
                    // means that its distance is worked out once, and no marks need clearing
                    // between searches.
                    if (std::exchange(seen[index], stamp) == stamp) continue;
                    const Triangle& triangle = triangles[index];
                    const float gap =
                        glm::distance(ClosestOnTriangle(center, triangle.a, triangle.b, triangle.c), center);
                    if (gap < nearest.second) nearest = {&triangle, gap};
                }
            }
        }
    }
    return nearest;
}

void NearPlaneWatch::OnLateFrame() {
    const Kivo_Camera* rig = Scenes::Find<Kivo_Camera>();
    if (rig == nullptr || rig->cameraMode != Kivo_Camera::CameraMode::TPS || !rig->isRendering || !rig->thisCam) return;
    const Camera& camera = *rig->thisCam;
    if (!camera.Owner().IsActive() || camera.orthographic) return;
    if (!indexed) IndexTrack();

    const Object& eye = camera.Owner();
    const Vec3 center = eye.Position() + eye.Forward() * camera.nearClip;
    // Half the diagonal of the near plane, so the sphere around its centre takes in all four
    // corners. Half extents of 0.4 and 0.3 m give 0.5 m. The sphere also bulges beyond the
    // rectangle, so the test is stricter than a true cut through the plane.
    const float radius = glm::length(camera.HalfExtent(camera.nearClip, camera.Aspect()));
    ++chaseFrames;

    const float reach = radius + kRoomWatched;
    std::vector<Collider*> found;
    Physics::OverlapSphere(center, reach, found, {.bodies = false});
    // Starting at `reach`, which is larger than `radius`, guarantees that a gap below `radius`
    // comes with a collider, so the pointer can be followed without a check. The same holds for
    // the triangle further down.
    float colliderGap = reach;
    const Collider* nearestCollider = nullptr;
    for (Collider* collider : found) {
        const float gap = glm::distance(collider->ClosestPoint(center), center);
        if (gap < colliderGap) std::tie(colliderGap, nearestCollider) = std::pair(gap, collider);
    }
    if (colliderGap < radius) {
        ++colliderFrames;
        // The count goes up first, so the first eight frames are noted and later ones only
        // counted. Frames in a row may note the same object.
        if (colliderFrames <= static_cast<int>(kSightings))
            sightings.push_back({"collider " + nearestCollider->Owner().name, eye.Position()});
    }
    const auto [triangle, triangleGap] = NearestTriangle(center, reach);
    if (triangleGap < radius) {
        ++propFrames;
        if (propFrames <= static_cast<int>(kSightings))
            sightings.push_back({"drawn " + triangle->owner->name, eye.Position()});
    }
    // Negative when something reaches into the sphere: a gap of 0.45 m with a radius of 0.5 m
    // gives -0.05. With nothing in reach, the frame's room is `kRoomWatched`.
    leastRoom = std::min(leastRoom, std::min(colliderGap, triangleGap) - radius);
}

// Picks the sharpest point left in each round, so the bends come in falling order of sharpness and
// may be fewer than `count`. `apart` must be above zero, since a chosen point is kept out only by
// its distance of 0 to itself. With 50 m, a bend at 100 m rules out the points between 50 and 150
// m.
std::vector<RoutePoint> SharpestBends(const Route& route, int count, float apart) {
    std::vector<RoutePoint> bends;
    while (static_cast<int>(bends.size()) < count) {
        const RoutePoint* sharpest = nullptr;
        for (const RoutePoint& point : route.points) {
            const bool taken = std::any_of(bends.begin(), bends.end(), [&](const RoutePoint& bend) {
                return std::abs(bend.distance - point.distance) < apart;
            });
            if (!taken && (!sharpest || std::abs(point.curvature) > std::abs(sharpest->curvature))) sharpest = &point;
        }
        // If even the sharpest point left is straight, so are the others.
        if (!sharpest || sharpest->curvature == 0.0f) break;
        bends.push_back(*sharpest);
    }
    return bends;
}

// Needs a race with the player's car in place. Both keys are still down on return, and only the
// steering key is given back, so the caller has to release `Keys::kUp` as well.
std::string_view RunWideBefore(const Route& route, const RoutePoint& apex) {
    constexpr float kRunUp = 20.0f;       // m
    constexpr float kOutwards = 12.0f;    // Degrees.
    constexpr float kFromBarrier = 1.6f;  // m, of the car's middle.
    constexpr float kSpeed = 17.0f;       // m/s
    const RoutePoint before = route.At(apex.distance - kRunUp);
    // One sign serves the offset, the heading and the key. A curvature of -0.02 gives 1: with a
    // corridor of 8 m the car stands 6.4 m right of the middle, turned 12 degrees outwards, and
    // steers left.
    const float outside = -Sign(apex.curvature);
    const Quat heading = before.Rotation() * AngleAxis(outside * kOutwards, kUp);
    RigidBody& body = *CurrentRace()->playerVehicle->vehicle->rigid;
    body.Teleport({before.Beside(outside * (before.Corridor() - kFromBarrier), 0.5f), heading});
    // Along the turned heading and not the road, so the car is already running wide as the keys go
    // down.
    body.SetVelocity(heading * kForward * kSpeed);
    const std::string_view inwards = outside > 0.0f ? Keys::kLeft : Keys::kRight;
    Input::FeedKey(Keys::kUp, true);
    Input::FeedKey(inwards, true);
    return inwards;
}

}  // namespace kv
