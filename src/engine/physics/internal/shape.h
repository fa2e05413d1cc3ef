#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btStridingMeshInterface.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/internal/convert.h"
#include "engine/physics/internal/triangle_grid.h"
#include "engine/physics/physics.h"

namespace kv::physics {

struct Body;

/// A collider's form at one scale.
struct Geometry {
    bool mustBeConvex = false;  ///< Given to `Collider::Build`, which fills in the rest.
    Vec3 center;                ///< Of `form`, from the object's position along its axes (m).
    std::vector<Vec3> vertices;
    std::unique_ptr<btStridingMeshInterface> triangles;
    std::unique_ptr<btCollisionShape> form;
    std::unique_ptr<TriangleGrid> grid;  ///< Answers rays at a mesh of triangles, when it is one.
};

/// The pose of `object` from `root`'s position along its axes, in metres. It is put together from local poses, so
/// that it does not depend on where the root stands.
Pose PoseUnder(const Object& object, const Object& root);

/// A collider as the simulation holds it.
struct Shape {
    explicit Shape(Collider& owner) : collider(owner) {}

    static Shape& Of(Collider& collider) { return *collider.shape; }

    int Layer() const;
    bool Fits(Vec3 objectScale, bool convex) const;
    void Rebuild(Vec3 objectScale, bool convex);
    /// Takes the pose of the collider's object.
    void Place(const Pose& pose);

    std::optional<RaycastHit> Raycast(Vec3 from, Vec3 to) const;
    /// The hit `fraction` of the way from `from` to `to`, with the normal in the form's frame.
    RaycastHit HitAt(Vec3 from, Vec3 to, float fraction, const btVector3& normal) const;
    /// Nothing when the shape is farther away than `reach`.
    std::optional<Vec3> ClosestPoint(Vec3 point, float reach) const;
    /// Of a mesh: adds the triangles that reach into the cube around `center` with half its side `reach`, in world
    /// space. Returns false for a shape of another form.
    bool Triangles(Vec3 center, float reach, std::vector<std::array<Vec3, 3>>& found) const;
    /// For convex shapes.
    bool Overlaps(const Shape& other) const;

    btDbvtVolume bounds;
    btTransform transform;  ///< Of the geometry's form.
    bool upright = false;   ///< `transform` does nothing, as with most scenery: rays need not be turned into the form.
    Collider& collider;
    std::optional<Geometry> geometry;  ///< Rebuilt in place.
    Vec3 scale;
    bool outdated = true;  ///< The collider's dimensions changed since the geometry was built.
    bool queued = false;   ///< Waits for `Space::Sync`.

    Body* body = nullptr;
    Pose local;  ///< Under the body's object.

    btDbvt* tree = nullptr;  ///< Scenery and triggers are filed in one.
    btDbvtNode* leaf = nullptr;
    btCollisionObject anchor;  ///< What contacts with scenery hold on to.
    int sceneryMesh = -1;      ///< Its place in the space's `SceneryGrid`, when rays meet it there.
};

}  // namespace kv::physics
