#include "engine/physics/internal/convex_on_mesh.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConcaveCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kv::physics {
namespace {

/// How much farther than the contacts reach a triangle has to lie to be passed over: far more than the rounding of
/// the exact test, whose distances can only come out a few units in the last place short of the true one.
constexpr float kSlack = 0.02f;       ///< m.
constexpr float kSlackShare = 1e-5f;  ///< Of the distance from the origin.

/// The box around the convex shape, its margin included, in the mesh's frame, for one test of the pair.
struct Clearance {
    btVector3 center;
    btVector3 axes[3];
    btVector3 half;
    float reach = 0.0f;  ///< How far beyond a triangle's plane the box has to lie (m).

    /// Whether the whole box lies beyond the reach of the triangle's plane, on one side: then the shape and the
    /// triangle are farther apart than that, and the exact test can only find them apart.
    bool Beyond(const btVector3* corners) const {
        const btVector3 normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
        const float length = normal.length();
        if (!(length > 0.0f)) return false;
        const float side = normal.dot(center - corners[0]);
        const float spread = std::abs(normal.dot(axes[0])) * half.x() + std::abs(normal.dot(axes[1])) * half.y() +
                             std::abs(normal.dot(axes[2])) * half.z();
        return std::abs(side) - spread > reach * length;
    }
};

class ConvexOnMesh;

/// What a test needs to work out its `Clearance`, which waits for the first triangle: most tests meet none.
struct PendingClearance {
    ConvexOnMesh& pair;
    const btCollisionShape& form;
    const btCollisionObjectWrapper& convex;
    const btCollisionObjectWrapper& mesh;
    float triangleMargin;
    std::optional<Clearance> clearance;
};

class ClearingTriangles final : public btConvexTriangleCallback {
public:
    using btConvexTriangleCallback::btConvexTriangleCallback;

    void processTriangle(btVector3* corners, int part, int index) override;

    PendingClearance* pending = nullptr;
};

class ConvexOnMesh final : public btActivatingCollisionAlgorithm {
public:
    ConvexOnMesh(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* convex,
                 const btCollisionObjectWrapper* mesh)
        : btActivatingCollisionAlgorithm(info, convex, mesh), triangles(info.m_dispatcher1, convex, mesh, false) {}

    void processCollision(const btCollisionObjectWrapper* convex, const btCollisionObjectWrapper* mesh,
                          const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override {
        const btCollisionShape& form = *convex->getCollisionShape();
        if (!mesh->getCollisionShape()->isConcave() || !form.isConvex()) return;
        const auto& concave = static_cast<const btConcaveShape&>(*mesh->getCollisionShape());

        result->setPersistentManifold(triangles.m_manifoldPtr);
        triangles.setTimeStepAndCounters(concave.getMargin(), dispatchInfo, convex, mesh, result);
        triangles.m_manifoldPtr->setBodies(convex->getCollisionObject(), mesh->getCollisionObject());

        PendingClearance pending{*this, form, *convex, *mesh, concave.getMargin(), std::nullopt};
        triangles.pending = &pending;
        concave.processAllTriangles(&triangles, triangles.getAabbMin(), triangles.getAabbMax());
        triangles.pending = nullptr;

        result->refreshContactPoints();
        triangles.clearWrapperData();
    }

    btScalar calculateTimeOfImpact(btCollisionObject* /*one*/, btCollisionObject* /*other*/,
                                   const btDispatcherInfo& /*info*/, btManifoldResult* /*result*/) override {
        return 1.0f;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (triangles.m_manifoldPtr) manifolds.push_back(triangles.m_manifoldPtr);
    }

    /// The shape's box in the mesh's frame for this test, and how far beyond it a triangle has to lie.
    Clearance ClearanceOf(const btCollisionShape& form, const btCollisionObjectWrapper& convex,
                          const btCollisionObjectWrapper& mesh, float triangleMargin) {
        if (!boxKnown) {
            btVector3 low;
            btVector3 high;
            form.getAabb(btTransform::getIdentity(), low, high);
            boxCenter = (low + high) * 0.5f;
            boxHalf = (high - low) * 0.5f;
            boxKnown = true;
        }
        // Most scenery stands where it was built, and its frame is the world's.
        const btTransform& meshPose = mesh.getWorldTransform();
        const bool upright = meshPose.getOrigin().isZero() && meshPose.getBasis() == btMatrix3x3::getIdentity();
        const btTransform inMesh =
            upright ? convex.getWorldTransform() : meshPose.inverseTimes(convex.getWorldTransform());
        Clearance clearance;
        clearance.center = inMesh * boxCenter;
        for (int axis = 0; axis < 3; ++axis) clearance.axes[axis] = inMesh.getBasis().getColumn(axis);
        clearance.half = boxHalf;
        const btVector3& world = convex.getWorldTransform().getOrigin();
        const float far =
            std::max({std::abs(world.x()), std::abs(world.y()), std::abs(world.z()), std::abs(clearance.center.x()),
                      std::abs(clearance.center.y()), std::abs(clearance.center.z())});
        clearance.reach =
            triangleMargin + triangles.m_manifoldPtr->getContactBreakingThreshold() + kSlack + kSlackShare * far;
        return clearance;
    }

private:
    ClearingTriangles triangles;
    /// Of the convex shape's own box, which stays as it is while the pair lasts: a changed shape is a new pair.
    btVector3 boxCenter;
    btVector3 boxHalf;
    bool boxKnown = false;
};

void ClearingTriangles::processTriangle(btVector3* corners, int part, int index) {
    if (pending != nullptr) {
        if (!pending->clearance) {
            pending->clearance =
                pending->pair.ClearanceOf(pending->form, pending->convex, pending->mesh, pending->triangleMargin);
        }
        if (pending->clearance->Beyond(corners)) return;
    }
    btConvexTriangleCallback::processTriangle(corners, part, index);
}

}  // namespace

btCollisionAlgorithm* ConvexOnMeshCreate::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                   const btCollisionObjectWrapper* convex,
                                                                   const btCollisionObjectWrapper* mesh) {
    constexpr int kSize = static_cast<int>(sizeof(ConvexOnMesh));
    // The pool hands out blocks of one size, whatever is asked for.
    void* memory = kSize <= pooledSize ? info.m_dispatcher1->allocateCollisionAlgorithm(kSize)
                                       : btAlignedAlloc(static_cast<std::size_t>(kSize), 16);
    return new (memory) ConvexOnMesh(info, convex, mesh);
}

}  // namespace kv::physics
