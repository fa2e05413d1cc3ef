/*
 * Answers ray, ball and overlap queries against the physics space, keeps the matrix of colliding
 * layers, and passes the application's step calls on to the bodies. The queries share one path:
 * `VisitShapes` syncs the space and hands over the shapes near a box that pass the filter, and the
 * query then tests each of them more closely. The casts reuse the buffers in `castScratch`, so one
 * cast must end before another begins. Around a step, `BeginStep` gives the objects exact poses,
 * `Step` moves the bodies, and `BlendPoses` sets the poses to draw.
 */
#include "engine/physics/physics.h"

#include "engine/base/app_local.h"
#include "engine/physics/internal/space.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace kv::Physics {
namespace {

using physics::Shape;
using physics::Space;
using physics::ToBullet;

constexpr float kLongestRay = 10000.0f;  ///< m.

/// A triangle of a mesh near a cast ball's path.
struct Piece {
    std::array<Vec3, 3> corners;
    Collider* collider;
};

/// Kept from one cast to the next, so that casts allocate nothing once these have grown.
struct CastScratch {
    std::vector<const Shape*> solids;
    std::vector<Piece> pieces;
    std::vector<std::array<Vec3, 3>> triangles;
    std::vector<int> sceneryOrder;  ///< Of each scenery mesh that a ray may hit, from 1; 0 for the others.
    // The meshes that the present cast gave an order, so that only their entries need zeroing
    // afterwards.
    std::vector<int> sceneryMet;
};
AppLocal<CastScratch> castScratch;

// The box only gathers candidates; the caller still has to test each shape. `min` must not exceed
// `max` on any axis, as the corners are taken as they come.
template <class Visitor>
void VisitShapes(Vec3 min, Vec3 max, const QueryFilter& filter, Visitor&& visit) {
    Space& space = Space::Get();
    space.Sync();
    const btDbvtVolume box = btDbvtVolume::FromMM(ToBullet(min), ToBullet(max));
    const auto filtered = [&](Shape& shape) {
        const bool ignored = filter.ignored && shape.collider.Owner().IsUnder(*filter.ignored);
        if (!ignored && HasLayer(filter.layers, shape.Layer())) visit(shape);
    };
    space.VisitScenery(box, filtered);
    if (filter.bodies) space.VisitBodyParts(box, filtered);
    if (filter.triggers) space.VisitTriggers(box, filtered);
}

}  // namespace

void SetLayersCollide(int first, int second, bool collide) {
    // Both rows are written to keep the matrix symmetric, so a lookup needs only one of them:
    // parting layers 1 and 3 clears bit 3 of row 1 and bit 1 of row 3. Layer numbers wrap at 32,
    // so 33 means 1.
    for (const auto& [row, column] : {std::pair(first, second), std::pair(second, first)}) {
        LayerMask& mask = Space::Get().layerMatrix[row & 31];
        mask = collide ? mask | MaskOf(column) : mask & ~MaskOf(column);
    }
}

bool LayersCollide(int first, int second) {
    return HasLayer(LayersCollidingWith(first), second);
}

LayerMask LayersCollidingWith(int layer) {
    return Space::Get().layerMatrix[layer & 31];
}

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, const QueryFilter& filter) {
    // The cap keeps the end point finite: an endless `maxDistance` times a zero component of the
    // direction would give NaN.
    return Linecast(origin, origin + Normalized(direction) * std::min(maxDistance, kLongestRay), filter);
}

std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, const QueryFilter& filter) {
    std::optional<RaycastHit> nearest;
    if (from == to) return nearest;
    Space& space = Space::Get();
    // `VisitShapes` syncs too, but the grid and the number of meshes are read before it runs, and
    // both must be those of the synced space.
    space.Sync();
    const physics::SceneryGrid* scenery = space.Scenery();
    CastScratch& scratch = *castScratch;
    scratch.sceneryOrder.resize(space.SceneryMeshes().size());

    // Of two hits as far away, the one met first counts, whether in the scenery's grid or not.
    int met = 0;
    // Means something only once `nearest` is set.
    int nearestMet = 0;
    VisitShapes(glm::min(from, to), glm::max(from, to), filter, [&](const Shape& shape) {
        ++met;
        // Scenery meshes are only marked here. The grid then tests all the marked ones in a single
        // walk, with their order at hand to settle ties.
        if (shape.sceneryMesh >= 0) {
            scratch.sceneryOrder[static_cast<std::size_t>(shape.sceneryMesh)] = met;
            scratch.sceneryMet.push_back(shape.sceneryMesh);
            return;
        }
        const std::optional<RaycastHit> hit = shape.Raycast(from, to);
        if (hit && (!nearest || hit->distance < nearest->distance)) {
            nearest = hit;
            nearestMet = met;
        }
    });
    if (scratch.sceneryMet.empty()) return nearest;

    const std::optional<physics::SceneryGrid::Hit> hit =
        scenery->Cast(from, to, glm::distance(from, to), scratch.sceneryOrder);
    // With a shape met second and a mesh met third, both hit at 4 m, the shape stays, as 3 is not
    // below 2. Had the mesh been met first, it would replace the shape.
    if (hit && (!nearest || hit->distance < nearest->distance ||
                (hit->distance == nearest->distance && hit->order < nearestMet))) {
        const Shape& shape = *space.SceneryMeshes()[static_cast<std::size_t>(hit->mesh)];
        nearest = shape.HitAt(from, to, hit->fraction, ToBullet(scenery->NormalOf(*hit, from)));
    }
    // The next cast relies on finding only zeros here, since an order left behind would make its
    // mesh a candidate again. Zeroing just the marked entries spares a pass over all the meshes.
    for (const int mesh : scratch.sceneryMet) scratch.sceneryOrder[static_cast<std::size_t>(mesh)] = 0;
    scratch.sceneryMet.clear();
    return nearest;
}

std::optional<RaycastHit> SphereCast(Vec3 from, Vec3 to, float radius, const QueryFilter& filter) {
    // The ball goes on by its gap to the nearest shape, which it cannot have touched on the way. A mesh is read once,
    // as the triangles that come near the ball's path.
    constexpr float kTouching = 0.002f;  // m
    constexpr int kMostSteps = 64;

    const Vec3 low = glm::min(from, to) - radius, high = glm::max(from, to) + radius;
    const Vec3 middle = (low + high) * 0.5f;
    const Vec3 size = high - low;
    // `Triangles` takes a cube, so the longest side counts. A ball of radius 0.5 going 10 m along
    // x has a box of 11 by 1 by 1 and a cube with a half side of 5.5, which can bring in many
    // triangles far from the path; the plane test below drops some of these.
    const float halfSide = std::max({size.x, size.y, size.z}) * 0.5f;
    CastScratch& scratch = *castScratch;
    std::vector<const Shape*>& solids = scratch.solids;
    std::vector<Piece>& pieces = scratch.pieces;
    std::vector<std::array<Vec3, 3>>& triangles = scratch.triangles;
    solids.clear();
    pieces.clear();
    VisitShapes(low, high, filter, [&](const Shape& shape) {
        triangles.clear();
        // A shape that gives no triangles is measured as a whole, through `ClosestPoint`.
        if (!shape.Triangles(middle, halfSide, triangles)) return solids.push_back(&shape);
        for (const std::array<Vec3, 3>& corners : triangles) {
            const Vec3 normal = Normalized(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
            const float start = glm::dot(normal, from - corners[0]), end = glm::dot(normal, to - corners[0]);
            // A path that stays beyond the ball's reach from the triangle's plane, on one side, never touches it.
            if ((start > radius && end > radius) || (start < -radius && end < -radius)) continue;
            pieces.push_back({corners, &shape.collider});
        }
    });

    const float length = glm::distance(from, to);
    const Vec3 direction = length > 0.0f ? (to - from) / length : Vec3(0.0f);
    float travelled = 0.0f;
    std::optional<RaycastHit> nearest;
    for (int step = 0; step < kMostSteps; ++step) {
        const Vec3 center = from + direction * travelled;
        // Starts at the farthest that a surface can be and still be touched before the path ends,
        // so that anything beyond is passed over.
        float gap = radius + (length - travelled);
        bool seen = false;
        const auto consider = [&](Vec3 point, Collider* collider) {
            const float distance = glm::distance(point, center);
            if (distance >= gap) return;
            gap = distance;
            seen = true;
            nearest = RaycastHit{collider, point, distance > 0.0f ? (center - point) / distance : -direction};
        };
        for (const Piece& piece : pieces) {
            consider(ClosestOnTriangle(center, piece.corners[0], piece.corners[1], piece.corners[2]), piece.collider);
        }
        for (const Shape* shape : solids) {
            // The gap shrinks with each nearer surface, which narrows the search for the shapes
            // that follow.
            if (const std::optional<Vec3> point = shape->ClosestPoint(center, gap)) consider(*point, &shape->collider);
        }
        // Without `seen`, the last 2 mm of a free path would pass for a touch, because the gap
        // starts out as the radius plus what is left to go. A ball that starts in a surface stops
        // here at once, having travelled 0.
        if (seen && gap <= radius + kTouching) break;
        // With a radius of 0.5 and the nearest point 3.5 m from the middle, the ball can go 3 m.
        // The steps shorten as it nears a surface at a slant, hence the tolerance and the limit on
        // steps.
        travelled += gap - radius;
        if (travelled >= length) return std::nullopt;
    }
    // Out of steps, the ball is creeping along the last surface that it came near: as good as touching it.
    if (nearest) nearest->distance = travelled;
    return nearest;
}

void OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& found, const QueryFilter& filter) {
    found.clear();
    VisitShapes(center - radius, center + radius, filter, [&](const Shape& shape) {
        if (shape.ClosestPoint(center, radius)) found.push_back(&shape.collider);
    });
}

void BeginStep() {
    // Replaces the blended poses that the last `BlendPoses` left on the objects.
    for (physics::Body* body : Space::Get().Bodies()) body->ShowExactPose();
}

void Step() {
    Space::Get().Step();
}

void BlendPoses() {
    const float blend = Time::PhysicsBlend();
    for (physics::Body* body : Space::Get().Bodies()) body->ShowBlendedPose(blend);
}

}  // namespace kv::Physics
