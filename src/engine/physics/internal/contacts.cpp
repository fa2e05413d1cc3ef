/*
 * Finds contacts between pairs of shapes with Bullet's collision algorithms and resolves them with
 * its solver, without a Bullet world. `Test` is called for the pairs of a step, then `Solve`
 * reports them, solves those that touch and drops the pairs that were not tested. Pairs live on
 * between steps, which is what tells a new touch from a lasting one. Body states go out through
 * `LoadProxy` and come back through `ReadProxy`.
 */
#include "engine/physics/internal/contacts.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <LinearMath/btPoolAllocator.h>

#include "engine/base/containers.h"
#include "engine/time/time.h"

namespace kv::physics {
namespace {

constexpr int kPooledPairs = 256;
constexpr int kStepsToPart = 10;           ///< Keeps a scrape along a wall from being a string of impacts.
constexpr float kLeastBounceSpeed = 2.0f;  ///< m/s.

/// Turns the normal of a contact with a triangle to that of its face. Otherwise a body that slides along a mesh
/// catches on the edges between triangles.
class SmoothedContacts final : public btManifoldResult {
public:
    using btManifoldResult::btManifoldResult;

    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar depth) override {
        const btCollisionShape& form = *m_body1Wrap->getCollisionShape();
        if (form.getShapeType() != TRIANGLE_SHAPE_PROXYTYPE)
            return btManifoldResult::addContactPoint(normal, point, depth);

        const btVector3* corners = static_cast<const btTriangleShape&>(form).m_vertices1;
        btVector3 face =
            m_body1Wrap->getWorldTransform().getBasis() * (corners[1] - corners[0]).cross(corners[2] - corners[0]);
        // A triangle without area has no face to take a normal from, so its contact is dropped.
        if (face.fuzzyZero()) return;
        // The normal is turned towards the first shape's origin, which makes a mesh solid from
        // both sides, whatever its winding.
        const float side = Sign(face.dot(m_body0Wrap->getWorldTransform().getOrigin() - point));
        btManifoldResult::addContactPoint(face.normalized() * side, point, depth);
    }
};

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
    return sizes;
}

/// What a manifold measures its points from: the body's centre of mass, or the scenery itself.
const btCollisionObject* AnchorOf(Shape& shape) {
    if (shape.body == nullptr) return &shape.anchor;
    // Manifolds store their points relative to this transform, so it must be up to date before a
    // test and not only in `LoadProxy`.
    shape.body->proxy.setWorldTransform(ToBullet(Pose{shape.body->motion.center, shape.body->motion.rotation}));
    return &shape.body->proxy;
}

Vec3 VelocityOf(const Shape& shape) {
    return shape.body ? shape.body->motion.velocity : Vec3();
}

}  // namespace

Contacts::Contacts()
    : configuration(PoolSizes()),
      convexOnMesh(configuration.getCollisionAlgorithmPool()->getElementSize()),
      dispatcher(&configuration) {
    dispatcher.registerCollisionCreateFunc(CONVEX_HULL_SHAPE_PROXYTYPE, TRIANGLE_MESH_SHAPE_PROXYTYPE, &convexOnMesh);
    dispatcher.setDispatcherFlags(0);  // Contacts break at a fixed distance, whatever the size of the shapes.
    solverSettings.m_timeStep = Time::kPhysicsStep;
    solverSettings.m_splitImpulsePenetrationThreshold = 0.0f;  // Pushing an overlap apart never adds speed.
    solverSettings.m_restitutionVelocityThreshold = kLeastBounceSpeed;
}

Contacts::~Contacts() {
    for (const Pair& pair : pairs) Release(pair);
}

bool Contacts::Test(Shape& first, Shape& second) {
    // The order counts: the same two shapes the other way round would make a second pair, so
    // callers must keep to one order.
    Pair* pair = FindIf(pairs, [&](const Pair& known) { return known.first == &first && known.second == &second; });
    if (pair == nullptr) pair = &pairs.emplace_back(Pair{&first, &second});
    if (std::exchange(pair->tested, true)) return pair->Touches();

    const btCollisionObjectWrapper one(nullptr, first.geometry->form.get(), AnchorOf(first), first.transform, -1, -1);
    const btCollisionObjectWrapper two(nullptr, second.geometry->form.get(), AnchorOf(second), second.transform, -1,
                                       -1);
    // Kept until `Release`, so that contact points can last from step to step. It is chosen for
    // the kinds of the two forms, so a change of kind calls for `Forget` first.
    if (pair->algorithm == nullptr)
        pair->algorithm = dispatcher.findAlgorithm(&one, &two, nullptr, BT_CONTACT_POINT_ALGORITHMS);

    SmoothedContacts result(&one, &two);
    result.setPersistentManifold(nullptr);
    pair->algorithm->processCollision(&one, &two, btDispatcherInfo(), &result);
    pair->manifold = result.getPersistentManifold();
    return pair->Touches();
}

void Contacts::Solve(Reports& reports) {
    // A first touch is described as Enter, since `hold` is still 0, and only then sets it to 10.
    // Further touches give Stay and set it again. Exit waits for the tenth step in a row without a
    // touch, or comes at once when the pair was not tested.
    for (Pair& pair : pairs) {
        if (pair.Touches()) {
            reports.Add(Describe(pair));
            Prepare(pair);
            pair.hold = kStepsToPart;
        } else if (pair.hold > 0 && (--pair.hold == 0 || !pair.tested)) {
            reports.Add(Describe(pair));
        }
        if (!pair.tested) Release(pair);
    }
    std::erase_if(pairs, [](const Pair& pair) { return !pair.tested; });
    for (Pair& pair : pairs) pair.tested = false;
    // A moving body is listed only along with a manifold, so when there are no manifolds the other
    // two lists are empty as well.
    if (manifolds.empty()) return;

    solver.solveGroup(proxies.data(), Count(proxies), manifolds.data(), Count(manifolds), nullptr, 0, solverSettings,
                      nullptr, &dispatcher);
    for (Body* body : solving) body->ReadProxy();
    solving.clear();
    proxies.clear();
    manifolds.clear();
}

void Contacts::Prepare(const Pair& pair) {
    bool anyMoves = false;
    for (Body* body : {pair.first->body, pair.second->body}) {
        if (body == nullptr) continue;
        body->LoadProxy();
        anyMoves |= body->IsMoving();
        // `touching` lets a body into the list once, however many pairs it is in; `Accelerate`
        // clears it for the next step.
        if (!body->IsMoving() || std::exchange(body->touching, true)) continue;
        solving.push_back(body);
        proxies.push_back(&body->proxy);
    }
    if (!anyMoves) return;

    const PhysicsMaterial& one = *pair.first->collider.material;
    const PhysicsMaterial& two = *pair.second->collider.material;
    for (int i = 0; i < pair.manifold->getNumContacts(); ++i) {
        btManifoldPoint& point = pair.manifold->getContactPoint(i);
        // Frictions of 0.5 and 0.8 give 0.4, so one slippery side is enough; for bounce the
        // livelier side decides.
        point.m_combinedFriction = one.friction * two.friction;
        point.m_combinedRestitution = std::max(one.bounciness, two.bounciness);
    }
    manifolds.push_back(pair.manifold);
}

// Must run before a shape goes away, because pairs hold its address. No Exit is reported for them.
void Contacts::Forget(const Shape& shape) {
    std::erase_if(pairs, [&](const Pair& pair) {
        const bool involved = pair.first == &shape || pair.second == &shape;
        if (involved) Release(pair);
        return involved;
    });
}

void Contacts::Release(const Pair& pair) {
    // The algorithm lies in memory that the dispatcher manages, so its destructor is called by
    // hand before the block is given back.
    pair.algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(pair.algorithm);
}

Reports::Meeting Contacts::Describe(const Pair& pair) {
    Reports::Meeting meeting{&pair.first->collider, &pair.second->collider, Phase::Exit};
    // `Solve` asks for this before the solver runs, so it is the speed of the impact and not of
    // the rebound.
    meeting.relativeVelocity = VelocityOf(*pair.second) - VelocityOf(*pair.first);
    if (!pair.Touches()) return meeting;

    meeting.phase = pair.hold > 0 ? Phase::Stay : Phase::Enter;
    for (int i = 0; i < pair.manifold->getNumContacts(); ++i) {
        const btManifoldPoint& point = pair.manifold->getContactPoint(i);
        meeting.points[meeting.pointCount++] = {FromBullet(point.m_positionWorldOnA),
                                                FromBullet(point.m_normalWorldOnB)};
    }
    return meeting;
}

}  // namespace kv::physics
