/*
 * Turns each collider's dimensions and its object's scale into Bullet collision shapes, and tells
 * the physics space when they need attention. A changed dimension goes through `Reshape`, which
 * marks the shape outdated and queues it if the collider is running; the `Build` overrides fill a
 * `Geometry` from the current values. Queries call `MakeCurrent` first, so they need not wait for
 * the queue. Disabling takes the shape out of the space, but the collider still owns it.
 */
#include "engine/physics/collider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/base/containers.h"
#include "engine/physics/internal/space.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace kv {
namespace {

using physics::FromBullet;
using physics::Space;
using physics::ToBullet;

constexpr float kHullMargin = 0.01f;      ///< m.
constexpr float kFarthestPoint = 1.0e6f;  ///< m.

std::unique_ptr<btCollisionShape> HullOf(const std::vector<Vec3>& points) {
    auto hull = std::make_unique<btConvexHullShape>(&points[0].x, Count(points), static_cast<int>(sizeof(Vec3)));
    hull->setMargin(kHullMargin);
    hull->recalcLocalAabb();
    return hull;
}

}  // namespace

Collider::Collider() : shape(std::make_unique<physics::Shape>(*this)) {}

Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool value) {
    if (std::exchange(trigger, value) != value) Reshape();
    return *this;
}

Collider& Collider::SetMaterial(const PhysicsMaterial& value) {
    // Only the address is kept, so the material must outlive the collider.
    material = &value;
    return *this;
}

RigidBody* Collider::Body() const {
    return Owner().FindInParents<RigidBody>();
}

Collider::Extent Collider::WorldExtent() {
    Space::Get().MakeCurrent(*shape);
    return {FromBullet(shape->bounds.Mins()), FromBullet(shape->bounds.Maxs())};
}

Vec3 Collider::ClosestPoint(Vec3 point) {
    Space::Get().MakeCurrent(*shape);
    // The search widens, so that a large mesh is not gone through whole.
    for (float reach = 1.0f; reach < kFarthestPoint; reach *= 4.0f) {
        // The reaches run 1, 4, 16 and so on to 262144 m; the next, 1048576, is past the limit and
        // ends the search.
        if (const auto closest = shape->ClosestPoint(point, reach)) return *closest;
    }
    return Owner().Position();
}

Collider& Collider::CopyTo(Object& object) const {
    return AddSameShape(object).SetTrigger(trigger).SetMaterial(*material);
}

void Collider::OnEnable() {
    Space::Get().Queue(*shape);
}

void Collider::OnDisable() {
    Space::Get().Remove(*shape);
}

void Collider::OnMoved() {
    // A body sets `posing` while it moves its object itself. Its shapes already stand at the exact
    // pose then, and a blended pose meant for display must not shift them.
    if (shape->body == nullptr || !shape->body->posing) Space::Get().Queue(*shape);
}

void Collider::Reshape() {
    shape->outdated = true;
    if (IsRunning()) Space::Get().Queue(*shape);
}

void BoxCollider::SetSize(Vec3 value) {
    size = value;
    Reshape();
}

void BoxCollider::SetCenter(Vec3 value) {
    center = value;
    Reshape();
}

void BoxCollider::Build(physics::Geometry& geometry, Vec3 scale) const {
    // The centre keeps the sign of the scale and the size loses it: size 2 at scale -3 gives a
    // half-extent of 3, with the centre mirrored.
    geometry.center = center * scale;
    geometry.form = std::make_unique<btBoxShape>(ToBullet(glm::abs(size * scale) * 0.5f));
}

Collider& BoxCollider::AddSameShape(Object& object) const {
    return object.Add<BoxCollider>(size, center);
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    Reshape();
}

void SphereCollider::Build(physics::Geometry& geometry, Vec3 scale) const {
    const Vec3 size = glm::abs(scale);
    geometry.center = center * scale;
    geometry.form = std::make_unique<btSphereShape>(radius * std::max({size.x, size.y, size.z}));
}

Collider& SphereCollider::AddSameShape(Object& object) const {
    return object.Add<SphereCollider>(radius, center);
}

void CapsuleCollider::Build(physics::Geometry& geometry, Vec3 scale) const {
    const Vec3 size = glm::abs(scale);
    const float scaledRadius = radius * std::max(size.x, size.z);
    geometry.center = center * scale;
    // Bullet wants the length between the cap centres: radius 0.5 and height 2 give 1. Where the
    // caps alone exceed the height, 0 leaves a sphere.
    geometry.form =
        std::make_unique<btCapsuleShape>(scaledRadius, std::max(0.0f, height * size.y - 2.0f * scaledRadius));
}

Collider& CapsuleCollider::AddSameShape(Object& object) const {
    return object.Add<CapsuleCollider>(radius, height, center);
}

void MeshCollider::SetConvex(bool value) {
    convex = value;
    Reshape();
}

void MeshCollider::Build(physics::Geometry& geometry, Vec3 scale) const {
    const bool hull = convex || geometry.mustBeConvex;
    // A hull needs at least one point, as `HullOf` takes the address of the first; triangles need
    // three indices. Otherwise an empty shape stands in, so that `form` is still set.
    if (hull ? vertices.empty() : indices.size() < 3) {
        geometry.form = std::make_unique<btEmptyShape>();
        return;
    }

    // The scaled copy lives in `geometry` because Bullet's triangle array points at the vertices
    // rather than copying them. The indices are read straight from this collider and must stay in
    // place as long.
    geometry.vertices = vertices;
    for (Vec3& vertex : geometry.vertices) vertex *= scale;
    if (hull) {
        geometry.form = HullOf(geometry.vertices);
        return;
    }

    btIndexedMesh mesh;
    mesh.m_numTriangles = Count(indices) / 3;
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    mesh.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    mesh.m_numVertices = Count(vertices);
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(geometry.vertices.data());
    mesh.m_vertexStride = sizeof(Vec3);
    auto triangles = std::make_unique<btTriangleIndexVertexArray>();
    triangles->addIndexedMesh(mesh);
    geometry.form = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), /*useQuantizedAabbCompression=*/true);
    geometry.triangles = std::move(triangles);
    geometry.grid = std::make_unique<physics::TriangleGrid>(geometry.vertices, indices);
}

Collider& MeshCollider::AddSameShape(Object& object) const {
    MeshCollider& copy = object.Add<MeshCollider>(vertices, indices);
    // The two-vector constructor leaves `convex` false even when there are no indices, so the flag
    // is carried over here.
    copy.SetConvex(convex);
    return copy;
}

}  // namespace kv
