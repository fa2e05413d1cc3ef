#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"

namespace kv {

class RigidBody;

namespace physics {
struct Geometry;
struct Shape;
}  // namespace physics

/// A solid shape or a trigger volume, scaled with its object and on its object's layer.
///
/// Under a `RigidBody` it is a part of that body; otherwise it is scenery, which may still be moved and switched.
/// A trigger reports the solid colliders of rigid bodies that enter it, and nothing else.
class Collider : public Component {
public:
    const PhysicsMaterial* material = &kDefaultMaterial;  ///< Never null.

    ~Collider() override;

    bool IsTrigger() const { return trigger; }
    Collider& SetTrigger(bool value = true);
    Collider& SetMaterial(const PhysicsMaterial& value);

    /// The body on this object or above it; null for scenery.
    RigidBody* Body() const;

    /// The corners of the box around it in world space. Like `ClosestPoint`, also right while disabled.
    struct Extent {
        Vec3 min;
        Vec3 max;
    };
    Extent WorldExtent();
    /// `point` itself when it lies inside.
    Vec3 ClosestPoint(Vec3 point);

    /// Adds a collider of the same shape, material and kind to another object.
    Collider& CopyTo(Object& object) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

protected:
    Collider();

    /// To be called when the shape's dimensions have changed.
    void Reshape();

private:
    friend struct physics::Shape;

    virtual void Build(physics::Geometry& geometry, Vec3 scale) const = 0;
    virtual Collider& AddSameShape(Object& object) const = 0;

    std::unique_ptr<physics::Shape> shape;
    bool trigger = false;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 boxSize = Vec3(1.0f), Vec3 boxCenter = {}) : size(boxSize), center(boxCenter) {}

    Vec3 Size() const { return size; }
    Vec3 Center() const { return center; }
    void SetSize(Vec3 value);
    void SetCenter(Vec3 value);

private:
    void Build(physics::Geometry& geometry, Vec3 scale) const override;
    Collider& AddSameShape(Object& object) const override;

    Vec3 size;
    Vec3 center;
};

/// Takes the largest of its object's three scales.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float sphereRadius = 0.5f, Vec3 sphereCenter = {})
        : radius(sphereRadius), center(sphereCenter) {}

    float Radius() const { return radius; }
    Vec3 Center() const { return center; }
    void SetRadius(float value);

private:
    void Build(physics::Geometry& geometry, Vec3 scale) const override;
    Collider& AddSameShape(Object& object) const override;

    float radius;
    Vec3 center;
};

/// Stands along its object's y axis. The height includes both caps.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float capsuleRadius = 0.5f, float capsuleHeight = 2.0f, Vec3 capsuleCenter = {})
        : radius(capsuleRadius), height(capsuleHeight), center(capsuleCenter) {}

private:
    void Build(physics::Geometry& geometry, Vec3 scale) const override;
    Collider& AddSameShape(Object& object) const override;

    float radius;
    float height;
    Vec3 center;
};

/// Triangles, solid from both sides, or the convex hull of points. On a rigid body and as a trigger it is always
/// the hull.
class MeshCollider final : public Collider {
public:
    /// Three indices to a triangle.
    MeshCollider(std::vector<Vec3> meshVertices, std::vector<std::uint32_t> meshIndices)
        : vertices(std::move(meshVertices)), indices(std::move(meshIndices)) {}
    /// The hull of the points; keep them few.
    explicit MeshCollider(std::vector<Vec3> points) : vertices(std::move(points)), convex(true) {}

    const std::vector<Vec3>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    bool IsConvex() const { return convex; }
    void SetConvex(bool value);

private:
    void Build(physics::Geometry& geometry, Vec3 scale) const override;
    Collider& AddSameShape(Object& object) const override;

    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
    bool convex = false;
};

}  // namespace kv
