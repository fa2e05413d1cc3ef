/*
 * Runs a small Bullet world of fixed content and reports how fast the machine gets through it.
 * Scene builds a bumpy triangle ground and two ray-cast vehicles, and each Step sets their
 * steering and engine force before the world advances by one tick. RunYardstick keeps one Scene
 * for its whole run and times it in batches of 50 steps. Bullet holds bare pointers to the shapes,
 * bodies and arrays that Scene owns, so the order in which its members are declared and taken
 * apart matters.
 */
#include "yardstick.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "meters.h"

namespace kv::bench {
namespace {

constexpr int kQuadsAlong = 100;   ///< Two triangles each, so 20,000 of them.
constexpr float kQuadSize = 4.0f;  ///< m.
constexpr float kBumps = 0.3f;     ///< The ground's rise and fall (m).
constexpr float kStep = 0.02f;     ///< s, as the game's.
// Times kStep this has to make one second, or the speeds from RunYardstick would no longer be
// multiples of real time.
constexpr int kStepsPerSecond = 50;

constexpr float kCarMass = 1200.0f;       ///< kg.
constexpr float kCruise = 80.0f;          ///< km/h.
constexpr float kMostEngineForce = 4000;  ///< N, on each driven wheel.
constexpr float kSteer = 0.12f;           ///< rad, so that each car drives a ring of about 25 m.
constexpr float kWheelRadius = 0.33f;     ///< m.
constexpr float kTravel = 0.2f;           ///< m.
constexpr float kHalfTrack = 0.78f;       ///< m.
constexpr float kHalfBase = 1.3f;         ///< m.

float Height(float x, float z) {
    return kBumps * std::sin(x * 0.05f) * std::cos(z * 0.07f);
}

/// One bare world, built afresh for each round so that every round simulates the same.
class Scene {
public:
    Scene() {
        constexpr int kAlong = kQuadsAlong + 1;
        // Centres the ground on the origin: 100 quads of 4 m reach from -200 to 200 m on both
        // axes, with 101 vertices along each.
        constexpr float kHalf = 0.5f * kQuadsAlong * kQuadSize;
        for (int z = 0; z < kAlong; ++z) {
            for (int x = 0; x < kAlong; ++x) {
                const float px = static_cast<float>(x) * kQuadSize - kHalf;
                const float pz = static_cast<float>(z) * kQuadSize - kHalf;
                vertices.insert(vertices.end(), {px, Height(px, pz), pz});
            }
        }
        for (int z = 0; z < kQuadsAlong; ++z) {
            for (int x = 0; x < kQuadsAlong; ++x) {
                const int corner = z * kAlong + x;
                // Both triangles are wound so that their normals point up. The first quad gives 0,
                // 101, 1 and then 1, 101, 102.
                indices.insert(indices.end(), {corner, corner + kAlong, corner + 1});
                indices.insert(indices.end(), {corner + 1, corner + kAlong, corner + kAlong + 1});
            }
        }
        // Bullet reads the two vectors in place instead of copying them, so they must be full by
        // now and must not grow or shrink while the mesh exists.
        mesh = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(indices.size() / 3), indices.data(), 3 * static_cast<int>(sizeof(int)),
            static_cast<int>(vertices.size() / 3), vertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
        groundShape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
        // A mass of zero makes the body static in Bullet, so it needs neither inertia nor a motion
        // state.
        ground = std::make_unique<btRigidBody>(0.0f, nullptr, groundShape.get());
        world.addRigidBody(ground.get());

        // Bullet takes half extents, so the box is 1.8 m wide, 0.8 m high and 4.2 m long.
        chassisShape = std::make_unique<btBoxShape>(btVector3(0.9f, 0.4f, 2.1f));
        // The cars start 160 m apart, well over the width of their rings, so they keep clear of
        // each other. With springs at rest length the wheels reach 0.2 + 0.2 + 0.33 = 0.73 m below
        // the centre. From 1.2 m that leaves them at 0.47 m, above the highest bump of 0.3 m, and
        // the cars drop onto the ground.
        cars.push_back(std::make_unique<Car>(world, *chassisShape, btVector3(-80.0f, 1.2f, 0.0f), kSteer));
        cars.push_back(std::make_unique<Car>(world, *chassisShape, btVector3(80.0f, 1.2f, 0.0f), -kSteer));
    }

    // The bodies are members declared after the world and so are destroyed before it. Unless they
    // are taken out here, the world's destructor would go through pointers to dead bodies.
    ~Scene() {
        for (const auto& car : cars) car->Leave(world);
        world.removeRigidBody(ground.get());
    }

    // A copy's world would still point at the bodies and arrays of the first scene.
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    void Step() {
        for (const auto& car : cars) car->Drive();
        // The time passed equals the fixed step and one substep is allowed, so each call does one
        // full tick without interpolation.
        world.stepSimulation(kStep, 1, kStep);
    }

private:
    // Its body points at the motion state inside it, so a car must not move in memory. The scene
    // therefore holds cars by pointer, and its vector may grow freely.
    class Car {
    public:
        Car(btDiscreteDynamicsWorld& world, btCollisionShape& shape, const btVector3& start, float steer)
            : motion(btTransform(btQuaternion::getIdentity(), start)), steering(steer) {
            btVector3 inertia;
            shape.calculateLocalInertia(kCarMass, inertia);
            body = std::make_unique<btRigidBody>(kCarMass, &motion, &shape, inertia);
            // Bullet puts slow bodies to sleep, and a sleeping car would make the measured work
            // smaller.
            body->setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(body.get());

            raycaster = std::make_unique<btDefaultVehicleRaycaster>(&world);
            vehicle = std::make_unique<btRaycastVehicle>(tuning, body.get(), raycaster.get());
            // Right, up and forward are the x, y and z axes.
            vehicle->setCoordinateSystem(0, 1, 2);
            world.addAction(vehicle.get());
            const btVector3 down(0.0f, -1.0f, 0.0f);
            const btVector3 axle(-1.0f, 0.0f, 0.0f);
            // The order fixes the wheel numbers that Drive relies on: 0 and 1 in front, 2 and 3
            // behind.
            for (const float z : {kHalfBase, -kHalfBase}) {
                for (const float x : {-kHalfTrack, kHalfTrack}) {
                    btWheelInfo& wheel =
                        vehicle->addWheel({x, -0.2f, z}, down, axle, kTravel, kWheelRadius, tuning, z > 0.0f);
                    wheel.m_suspensionStiffness = 30.0f;
                    wheel.m_wheelsDampingRelaxation = 2.3f;
                    wheel.m_wheelsDampingCompression = 4.4f;
                    wheel.m_frictionSlip = 1.2f;
                    wheel.m_rollInfluence = 0.1f;
                }
            }
        }

        void Drive() {
            const float speed = vehicle->getCurrentSpeedKmHour();
            // The force follows the gap to the cruising speed: at 70 km/h it is 10 * 200 = 2000 N,
            // at 60 or less it stays at the limit of 4000 N, and above 80 it turns negative and
            // slows the car.
            const float force = std::clamp((kCruise - speed) * 200.0f, -kMostEngineForce, kMostEngineForce);
            for (int wheel = 0; wheel < 2; ++wheel) vehicle->setSteeringValue(steering, wheel);
            for (int wheel = 2; wheel < 4; ++wheel) vehicle->applyEngineForce(force, wheel);
        }

        void Leave(btDiscreteDynamicsWorld& world) {
            world.removeAction(vehicle.get());
            world.removeRigidBody(body.get());
        }

    private:
        // Declared before the body that points at it, as the body and raycaster are before the
        // vehicle that uses them, so each is destroyed after its user.
        btDefaultMotionState motion;
        std::unique_ptr<btRigidBody> body;
        btRaycastVehicle::btVehicleTuning tuning;
        std::unique_ptr<btVehicleRaycaster> raycaster;
        std::unique_ptr<btRaycastVehicle> vehicle;
        float steering;
    };

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
    std::unique_ptr<btBvhTriangleMeshShape> groundShape;
    std::unique_ptr<btRigidBody> ground;
    std::unique_ptr<btBoxShape> chassisShape;
    std::vector<std::unique_ptr<Car>> cars;
};

}  // namespace

// Building the scene is not timed, but the first second includes the drop and the start from rest.
// Zero seconds give an empty list.
std::vector<double> RunYardstick(int seconds) {
    Scene scene;
    std::vector<double> speeds;
    for (int second = 0; second < seconds; ++second) {
        const Cost cost = CostOf([&scene] {
            for (int step = 0; step < kStepsPerSecond; ++step) scene.Step();
        });
        // A simulated second is 1000 ms, so one that took 25 ms of processor time ran at 40 times
        // real time.
        speeds.push_back(1000.0 / cost.processorMs);
    }
    return speeds;
}

}  // namespace kv::bench
