/*
 * Builds and places a collider's form, and answers rays, nearest points, triangles in reach and
 * overlaps. Points and rays are taken into the form's frame, worked out there and turned back to
 * world space, while overlaps are tested with both poses. `Rebuild` has to come before `Place`,
 * which reads the geometry, and `Place` before the queries, which read the transform and bounds
 * that it stores.
 */
#include "engine/physics/internal/shape.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/scene/object.h"

namespace kv::physics {
namespace {

// In the form's own frame. A fraction of 1 stands for a miss, so a form met only at the very end
// of the ray does not count.
struct LocalHit {
    float fraction = 1.0f;
    btVector3 normal{0.0f, 0.0f, 0.0f};
};

/// Exact, where Bullet's general cast is a centimetre out: too much for a wheel.
LocalHit CastAtBox(const btBoxShape& box, const btVector3& from, const btVector3& to) {
    const btVector3 half = box.getHalfExtentsWithMargin();
    const btVector3 span = to - from;
    // The ray is inside the box between its last entry into a pair of faces and its first exit
    // from one. With half sizes of 1, a ray from x = -3 to x = 1 along the x axis enters at (-1 +
    // 3) / 4 = 0.5, with the normal along -x, and leaves at (1 + 3) / 4 = 1.
    LocalHit entry{-1.0f};
    float exit = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing by this span would fail. A ray that runs along these faces misses if it starts
        // outside them; otherwise the axis sets no limit.
        if (span[axis] == 0.0f) {
            if (std::abs(from[axis]) > half[axis]) return {};
            continue;
        }
        const float side = -Sign(span[axis]);
        exit = std::min(exit, (-side * half[axis] - from[axis]) / span[axis]);
        const float fraction = (side * half[axis] - from[axis]) / span[axis];
        if (fraction <= entry.fraction) continue;
        // Starts a new hit, which also clears the normal that an earlier axis set.
        entry = {fraction};
        entry.normal[axis] = side;
    }
    // An entry below 0 lies behind the start, so a ray that starts inside the box misses it. An
    // entry after the exit means that the ray left one pair of faces before it reached another.
    return entry.fraction >= 0.0f && entry.fraction <= exit ? entry : LocalHit{};
}

LocalHit CastAtForm(const btCollisionShape& form, const btVector3& from, const btVector3& to) {
    struct Nearest : btCollisionWorld::RayResultCallback {
        LocalHit hit;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool /*inWorldSpace*/) override {
            hit = {result.m_hitFraction, result.m_hitNormalLocal};
            // The returned fraction shortens the ray, so a later result can only replace this one
            // by being nearer.
            return m_closestHitFraction = result.m_hitFraction;
        }
    } nearest;
    nearest.m_flags = btTriangleRaycastCallback::kF_DisableHeightfieldAccelerator;

    const btMatrix3x3& upright = btMatrix3x3::getIdentity();
    // The ray is already in the form's frame, so the form itself gets the identity pose.
    btCollisionWorld::rayTestSingle(btTransform(upright, from), btTransform(upright, to), nullptr, &form,
                                    btTransform::getIdentity(), nearest);
    return nearest.hit;
}

btVector3 ClosestOnConvex(const btConvexShape& form, const btVector3& point) {
    const btSphereShape dot(0.0f);
    btGjkEpaSolver2::sResults results;
    const bool apart = btGjkEpaSolver2::Distance(&form, btTransform::getIdentity(), &dot,
                                                 btTransform(btMatrix3x3::getIdentity(), point), -point, results);
    // A point inside the form or within its margin is its own closest point.
    if (!apart || results.distance <= form.getMargin()) return point;
    // The solver measures to the form without its margin, so the witness is moved towards the
    // point by that much: with a margin of 0.04 and a distance of 0.2, a fifth of the way.
    return results.witnesses[0].lerp(point, form.getMargin() / results.distance);
}

std::optional<btVector3> ClosestOnTriangles(const btConcaveShape& form, const btVector3& point, float reach) {
    struct Nearest : btTriangleCallback {
        btVector3 point;
        std::optional<btVector3> best;
        void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
            const btVector3 candidate = ToBullet(ClosestOnTriangle(FromBullet(point), FromBullet(corners[0]),
                                                                   FromBullet(corners[1]), FromBullet(corners[2])));
            if (!best || candidate.distance2(point) < best->distance2(point)) best = candidate;
        }
    } nearest;
    nearest.point = point;
    const btVector3 half(reach, reach, reach);
    // The cube only narrows the search: a triangle in its corner can be farther away than `reach`,
    // so `ClosestPoint` measures the result again.
    form.processAllTriangles(&nearest, point - half, point + half);
    return nearest.best;
}

/// Room left for the rounding of the exact test, either way (m).
constexpr float kClearly = 0.01f;

/// Whether a box and a convex shape overlap or lie apart so clearly that the exact test can only agree; nothing
/// when it is close. A trigger is most often a box, and the exact test walks a car's hull many times.
std::optional<bool> ClearOverlap(const btBoxShape& box, const btTransform& boxAt, const btConvexShape& form,
                                 const btTransform& formAt, const btDbvtVolume& formBounds) {
    // Apart: the bounds of the other shape lie beyond one of the box's faces.
    const btMatrix3x3& axes = boxAt.getBasis();
    const btVector3 half = box.getHalfExtentsWithMargin();
    const btVector3 reach = formBounds.Extents();
    const btVector3 offset = formBounds.Center() - boxAt.getOrigin();
    for (int i = 0; i < 3; ++i) {
        const btVector3 axis = axes.getColumn(i);
        // The box's half size plus how far the bounds stretch along the same axis. For an unturned
        // box of half size 1 and bounds of half size 2 this is 3, and centres 3.02 apart on that
        // axis are clearly apart.
        const float spread =
            half[i] + std::abs(axis.x()) * reach.x() + std::abs(axis.y()) * reach.y() + std::abs(axis.z()) * reach.z();
        if (std::abs(axis.dot(offset)) > spread + kClearly) return false;
    }

    // Overlapping: the middle of a hull's corners, which lies inside it, lies well inside the box.
    if (form.getShapeType() != CONVEX_HULL_SHAPE_PROXYTYPE) return std::nullopt;
    const auto& hull = static_cast<const btConvexHullShape&>(form);
    // Without corners there is no middle, and the division below would be by zero.
    if (hull.getNumPoints() == 0) return std::nullopt;
    btVector3 sum(0.0f, 0.0f, 0.0f);
    for (int i = 0; i < hull.getNumPoints(); ++i) sum += hull.getScaledPoint(i);
    const btVector3 inBox = boxAt.invXform(formAt * (sum / static_cast<float>(hull.getNumPoints())));
    const btVector3 core = box.getHalfExtentsWithoutMargin();
    for (int i = 0; i < 3; ++i) {
        // Tested without the margin: a half size of 0.5 with a margin of 0.04 leaves 0.46, so the
        // middle has to lie within 0.45. Written as a negation, so that a NaN leaves the answer to
        // the exact test.
        if (!(std::abs(inBox[i]) < core[i] - kClearly)) return std::nullopt;
    }
    return true;
}

}  // namespace

Pose PoseUnder(const Object& object, const Object& root) {
    Pose pose;
    for (const Object* link = &object; link != &root && link != nullptr; link = link->Parent()) {
        // Each link scales first, then turns, then moves, as a child's position is given in its
        // parent's scaled axes.
        pose.position = link->LocalPosition() + link->LocalRotation() * (pose.position * link->LocalScale());
        pose.rotation = link->LocalRotation() * pose.rotation;
    }
    // The root adds its scale but not its position or rotation: a child at x = 1 under a root of
    // scale 2 comes out at x = 2.
    pose.position *= root.WorldScale();
    return pose;
}

int Shape::Layer() const {
    return collider.Owner().layer;
}

bool Shape::Fits(Vec3 objectScale, bool convex) const {
    // `outdated` has to be tested first: it starts out true, which keeps `geometry` from being
    // read before it is first built.
    return !outdated && scale == objectScale && geometry->mustBeConvex == convex;
}

// Leaves `transform` and `bounds` as they were for the old geometry, so `Place` has to follow.
void Shape::Rebuild(Vec3 objectScale, bool convex) {
    geometry.emplace();
    geometry->mustBeConvex = convex;
    collider.Build(*geometry, objectScale);
    // The anchor holds a bare pointer, and the form it pointed to went with the old geometry.
    anchor.setCollisionShape(geometry->form.get());
    scale = objectScale;
    outdated = false;
}

void Shape::Place(const Pose& pose) {
    transform = ToBullet(Pose{pose.position + pose.rotation * geometry->center, pose.rotation});
    // Compared exactly, since `Raycast` skips the transform altogether when this is true.
    upright =
        transform.getOrigin() == btVector3(0.0f, 0.0f, 0.0f) && transform.getBasis() == btMatrix3x3::getIdentity();
    anchor.setWorldTransform(transform);
    geometry->form->getAabb(transform, bounds.tMins(), bounds.tMaxs());
    if (leaf) tree->update(leaf, bounds);
}

std::optional<RaycastHit> Shape::Raycast(Vec3 from, Vec3 to) const {
    const btCollisionShape& form = *geometry->form;
    const btVector3 start = upright ? ToBullet(from) : transform.invXform(ToBullet(from));
    const btVector3 end = upright ? ToBullet(to) : transform.invXform(ToBullet(to));
    LocalHit hit;
    if (geometry->grid) {
        // Filed when a ray first needs them, which changes the grid although this method is const.
        if (!geometry->grid->HasCells()) geometry->grid->FileCells();
        if (const auto crossing = geometry->grid->Cast(FromBullet(start), FromBullet(end)))
            hit = {crossing->fraction, ToBullet(crossing->normal)};
    } else if (form.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        hit = CastAtBox(static_cast<const btBoxShape&>(form), start, end);
    } else {
        hit = CastAtForm(form, start, end);
    }
    if (hit.fraction >= 1.0f) return std::nullopt;
    return HitAt(from, to, hit.fraction, hit.normal);
}

// A pose keeps lengths, so the fraction found in the form's frame also holds between the world
// points: 0.25 of a ray 10 m long is a hit at 2.5 m. The normal is a direction and is only turned,
// not moved.
RaycastHit Shape::HitAt(Vec3 from, Vec3 to, float fraction, const btVector3& normal) const {
    return RaycastHit{&collider, Lerp(from, to, fraction), FromBullet(transform.getBasis() * normal),
                      glm::distance(from, to) * fraction};
}

std::optional<Vec3> Shape::ClosestPoint(Vec3 point, float reach) const {
    const btCollisionShape& form = *geometry->form;
    const btVector3 from = transform.invXform(ToBullet(point));
    std::optional<btVector3> closest;
    if (form.isConvex()) closest = ClosestOnConvex(static_cast<const btConvexShape&>(form), from);
    if (form.isConcave()) closest = ClosestOnTriangles(static_cast<const btConcaveShape&>(form), from, reach);
    // Also reached with nothing found, as when no triangle is near or the form is neither convex
    // nor concave.
    if (!closest || closest->distance(from) > reach) return std::nullopt;
    return FromBullet(transform * *closest);
}

bool Shape::Triangles(Vec3 center, float reach, std::vector<std::array<Vec3, 3>>& found) const {
    const btCollisionShape& form = *geometry->form;
    if (!form.isConcave()) return false;
    struct Gather : btTriangleCallback {
        const btTransform* toWorld = nullptr;
        std::vector<std::array<Vec3, 3>>* found = nullptr;
        void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
            found->push_back({FromBullet(*toWorld * corners[0]), FromBullet(*toWorld * corners[1]),
                              FromBullet(*toWorld * corners[2])});
        }
    } gather;
    gather.toWorld = &transform;
    gather.found = &found;
    // The cube lies along the form's axes, so it turns with the shape. What is found is added
    // after whatever the list already holds.
    const btVector3 local = transform.invXform(ToBullet(center));
    const btVector3 half(reach, reach, reach);
    static_cast<const btConcaveShape&>(form).processAllTriangles(&gather, local - half, local + half);
    return true;
}

bool Shape::Overlaps(const Shape& other) const {
    if (!geometry->form->isConvex() || !other.geometry->form->isConvex()) return false;
    const auto* own = static_cast<const btConvexShape*>(geometry->form.get());
    const auto* theirs = static_cast<const btConvexShape*>(other.geometry->form.get());
    // Only a box on this side takes the short way; a box as `other` goes through the exact test.
    if (own->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const auto clear =
            ClearOverlap(static_cast<const btBoxShape&>(*own), transform, *theirs, other.transform, other.bounds);
        if (clear) return *clear;
    }
    btGjkEpaSolver2::sResults results;
    const bool apart = btGjkEpaSolver2::Distance(own, transform, theirs, other.transform, {1.0f, 0.0f, 0.0f}, results);
    // The distance is between the forms without their margins, so they overlap once it is no more
    // than both margins together: with 0.04 each, a gap of 0.07 counts and one of 0.09 does not.
    return !apart || results.distance <= own->getMargin() + theirs->getMargin();
}

}  // namespace kv::physics
