/*
 * Compares the engine's convex-against-mesh collision algorithm with the one Bullet dispatches by
 * itself. Ground supplies a triangle mesh and CarHull a convex body, and the test moves the body
 * through 240 poses. In each pose two Pair objects, one of each kind, get the same wrappers, and
 * their contact manifolds must agree bit for bit. Each Pair keeps its algorithm from step to step,
 * so the history of contacts is compared along with the single poses.
 */
#include "engine/physics/internal/convex_on_mesh.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btPoolAllocator.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kv::physics {
namespace {

// 24 quads of 2 m make a square of 48 m with 25 vertices along each side.
constexpr int kQuads = 24;
constexpr float kQuadSize = 2.0f;  ///< m.

/// Rolling ground with a wall along one side, as a track's road and barrier.
struct Ground {
    // Vertices and indices are filled completely before the mesh is made, because Bullet's
    // index-vertex array keeps pointers to them and copies nothing. Adding to either vector
    // afterwards could move its storage away from under the shape.
    Ground() {
        for (int z = 0; z <= kQuads; ++z) {
            for (int x = 0; x <= kQuads; ++x) {
                const float px = static_cast<float>(x) * kQuadSize;
                const float pz = static_cast<float>(z) * kQuadSize;
                // The test computes the surface under the body with this same formula, so the two
                // must change together.
                vertices.insert(vertices.end(), {px, 0.8f * std::sin(0.3f * px) * std::cos(0.2f * pz), pz});
            }
        }
        for (int z = 0; z < kQuads; ++z) {
            for (int x = 0; x < kQuads; ++x) {
                // A row has 25 vertices, so the quad at x = 2, z = 1 starts at vertex 27 and the
                // one behind it in z is 52.
                const int corner = z * (kQuads + 1) + x;
                indices.insert(indices.end(), {corner, corner + kQuads + 1, corner + 1});
                indices.insert(indices.end(), {corner + 1, corner + kQuads + 1, corner + kQuads + 2});
            }
        }
        // The wall stands at x = 30, from z = 0 to the far edge, 2 m high.
        const int first = static_cast<int>(vertices.size() / 3);
        const float far = kQuads * kQuadSize;
        vertices.insert(vertices.end(), {30.0f, -1.0f, 0.0f, 30.0f, 2.0f, 0.0f, 30.0f, -1.0f, far, 30.0f, 2.0f, far});
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});

        mesh = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(indices.size() / 3), indices.data(), 3 * static_cast<int>(sizeof(int)),
            static_cast<int>(vertices.size() / 3), vertices.data(), 3 * static_cast<int>(sizeof(float)));
        // The flag asks for quantised bounds in the tree over the triangles.
        shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
        object.setCollisionShape(shape.get());
    }

    // Members are destroyed from the last to the first: the object goes before its shape, the
    // shape before the mesh and the mesh before the arrays it points into. Keep this order.
    std::vector<float> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
    btCollisionObject object;
};

/// A car's body: a box narrowing to the roof.
std::unique_ptr<btConvexHullShape> CarHull() {
    // The points are added without updating the bounds, which are computed once at the end, after
    // the margin that they include has been set.
    auto hull = std::make_unique<btConvexHullShape>();
    for (const float x : {-0.9f, 0.9f}) {
        for (const float z : {-2.1f, 2.1f}) {
            hull->addPoint({x, -0.35f, z}, false);
            // The roof corners lie at x = 0.72 and z = 1.26, inside the floor's 0.9 and 2.1.
            hull->addPoint({x * 0.8f, 0.45f, z * 0.6f}, false);
        }
    }
    hull->setMargin(0.01f);
    hull->recalcLocalAabb();
    return hull;
}

/// One pair's algorithm and manifold, from Bullet's own dispatch or with ours in it.
class Pair {
public:
    explicit Pair(bool ours)
        : create(configuration.getCollisionAlgorithmPool()->getElementSize()), dispatcher(&configuration) {
        // Clears Bullet's default flag, so that both dispatchers use the fixed contact breaking
        // threshold and not one relative to the shapes' size.
        dispatcher.setDispatcherFlags(0);
        // The registration covers a convex hull as first and a triangle mesh as second shape; Test
        // has to pass them in that order to reach it.
        if (ours)
            dispatcher.registerCollisionCreateFunc(CONVEX_HULL_SHAPE_PROXYTYPE, TRIANGLE_MESH_SHAPE_PROXYTYPE, &create);
    }
    // The dispatcher allocated the algorithm, so it is destroyed by hand and its memory handed
    // back. That happens in the destructor's body, while the dispatcher and its pools still exist.
    // Without a call of Test there is nothing to release.
    ~Pair() {
        if (algorithm == nullptr) return;
        algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(algorithm);
    }

    // The algorithm is found on the first call, which has the shapes it is chosen by, and then
    // kept, for it owns the manifold in which contacts persist. The returned pointer is therefore
    // good until the Pair goes, but the next call changes what it points to.
    const btPersistentManifold* Test(const btCollisionObjectWrapper& convex, const btCollisionObjectWrapper& mesh) {
        if (algorithm == nullptr)
            algorithm = dispatcher.findAlgorithm(&convex, &mesh, nullptr, BT_CONTACT_POINT_ALGORITHMS);
        btManifoldResult result(&convex, &mesh);
        result.setPersistentManifold(nullptr);
        algorithm->processCollision(&convex, &mesh, btDispatcherInfo(), &result);
        return result.getPersistentManifold();
    }

private:
    // Order matters here: the create function takes its element size from the configuration's
    // pool, and the dispatcher is built on the configuration.
    btDefaultCollisionConfiguration configuration;
    ConvexOnMeshCreate create;
    btCollisionDispatcher dispatcher;
    btCollisionAlgorithm* algorithm = nullptr;
};

// Comparing bits is stricter than comparing floats: 0 and -0 count as different, and two equal NaN
// patterns as the same.
std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

void ExpectSame(const btVector3& theirs, const btVector3& ours, const char* what, int step) {
    for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(Bits(theirs[axis]), Bits(ours[axis])) << what << " at step " << step;
}

// The body drives over the rolling ground, hovering, touching, sinking in, tilted, and into the wall: each step's
// contacts, which build on the last step's, are Bullet's own to the bit.
TEST(ConvexOnMeshTest, ContactsAreBulletsOwnToTheBit) {
    const Ground ground;
    const std::unique_ptr<btConvexHullShape> hull = CarHull();
    btCollisionObject body;
    body.setCollisionShape(hull.get());
    const btCollisionObjectWrapper mesh(nullptr, ground.shape.get(), &ground.object, ground.object.getWorldTransform(),
                                        -1, -1);

    Pair theirs(false);
    Pair ours(true);
    int touching = 0;
    int apart = 0;
    constexpr int kSteps = 240;
    for (int step = 0; step < kSteps; ++step) {
        const float share = static_cast<float>(step) / kSteps;
        const float x = 4.0f + 27.0f * share;  // Ends against the wall.
        const float z = 6.0f + 30.0f * share;
        // Exact at the grid's vertices and only close between them, where the ground is made of
        // flat triangles.
        const float surface = 0.8f * std::sin(0.3f * x) * std::cos(0.2f * z);
        // Its floor from 0.65 m above the surface to 0.25 m into it and back, twice over.
        const float height = surface + 0.55f + 0.45f * std::cos(4.0f * btScalar(SIMD_PI) * share);
        btTransform pose(btQuaternion(btVector3(0.0f, 1.0f, 0.0f), 2.0f * share), btVector3(x, height, z));
        // Multiplying on the right rolls the body about its own long axis, by up to 0.3 rad either
        // way, after the yaw.
        pose.setRotation(pose.getRotation() * btQuaternion(btVector3(0.0f, 0.0f, 1.0f), 0.3f * std::sin(9.0f * share)));
        body.setWorldTransform(pose);
        // The wrapper holds a reference to the pose, which has to live as long as the wrapper
        // does.
        const btCollisionObjectWrapper convex(nullptr, hull.get(), &body, pose, -1, -1);

        const btPersistentManifold& one = *theirs.Test(convex, mesh);
        const btPersistentManifold& other = *ours.Test(convex, mesh);
        // The loop below indexes both manifolds by one count, so a difference must end the test
        // here. Contacts are compared by position in the manifold, so their order has to agree
        // too.
        ASSERT_EQ(one.getNumContacts(), other.getNumContacts()) << "at step " << step;
        (one.getNumContacts() > 0 ? touching : apart) += 1;
        for (int i = 0; i < one.getNumContacts(); ++i) {
            const btManifoldPoint& a = one.getContactPoint(i);
            const btManifoldPoint& b = other.getContactPoint(i);
            ExpectSame(a.m_positionWorldOnA, b.m_positionWorldOnA, "point on the body", step);
            ExpectSame(a.m_positionWorldOnB, b.m_positionWorldOnB, "point on the ground", step);
            ExpectSame(a.m_normalWorldOnB, b.m_normalWorldOnB, "normal", step);
            ExpectSame(a.m_localPointA, b.m_localPointA, "local point", step);
            EXPECT_EQ(Bits(a.m_distance1), Bits(b.m_distance1)) << "depth at step " << step;
            EXPECT_EQ(a.m_index1, b.m_index1) << "triangle at step " << step;
        }
    }
    // Both kinds of step were met, so that the triangles passed over were passed over where nothing touched.
    EXPECT_GT(touching, kSteps / 5);
    EXPECT_GT(apart, kSteps / 5);
}

}  // namespace
}  // namespace kv::physics
