#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <vector>

#include "engine/physics/internal/body.h"
#include "engine/physics/internal/convex_on_mesh.h"
#include "engine/physics/internal/reports.h"

namespace kv::physics {

/// Has Bullet find and solve the contacts of shapes that are near each other.
class Contacts {
public:
    Contacts();
    ~Contacts();

    /// Keeps the pair for this step and tells whether it touches. `first` is a part of a body, and a pair is always
    /// given in the same order.
    bool Test(Shape& first, Shape& second);
    /// Changes the motion of the bodies that touch, and drops the pairs that were not tested.
    void Solve(Reports& reports);
    void Forget(const Shape& shape);

private:
    struct Pair {
        Shape* first = nullptr;
        Shape* second = nullptr;
        btCollisionAlgorithm* algorithm = nullptr;
        btPersistentManifold* manifold = nullptr;
        bool tested = false;
        int hold = 0;  ///< For this many more steps apart, the two still count as one collision.

        bool Touches() const { return tested && manifold && manifold->getNumContacts() > 0; }
    };

    void Prepare(const Pair& pair);
    void Release(const Pair& pair);
    static Reports::Meeting Describe(const Pair& pair);

    btDefaultCollisionConfiguration configuration;
    ConvexOnMeshCreate convexOnMesh;
    btCollisionDispatcher dispatcher;
    btSequentialImpulseConstraintSolver solver;
    btContactSolverInfo solverSettings;

    std::vector<Pair> pairs;
    std::vector<Body*> solving;
    std::vector<btCollisionObject*> proxies;
    std::vector<btPersistentManifold*> manifolds;
};

}  // namespace kv::physics
