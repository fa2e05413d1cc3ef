/*
 * Places rocks by letting physics find their resting places. `SpawnMe` walks a grid over the area,
 * drops a plain cube wherever noise is high enough, runs the physics to let the cubes settle, and
 * then swaps each cube for a random rock. Cubes and rocks share one new pool object, which is
 * returned with only the rocks left in it.
 */
#include "tools/level/level_objects_spawner.h"

#include <stdexcept>

#include "engine/base/containers.h"
#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "tools/editing.h"
#include "world/layers.h"

namespace kv {

namespace {

// Only the height of the box from `Area`; spawning uses just the x and z of its corner.
constexpr float kAreaHeight = 5.0f;  ///< m
constexpr int kNoiseShift = 100;
constexpr float kSmallestRock = 0.9f;
constexpr float kLargestRock = 1.15f;

RigidBody& DropCube(Object& pool, Vec3 position) {
    const Object& cube = Object::Instantiate("Cube", &pool, [position](Object& object) {
        object.layer = Layer::kLightObstacle;
        object.SetPosition(position);
        object.Add<BoxCollider>();
        object.Add<RigidBody>();
    });
    return cube.Get<RigidBody>();
}

/// 0..1, about 0.5 on average.
float Density(Vec2 point) {
    // Gradient noise is flat on whole numbers, which is just where the default grid lies.
    constexpr float kOffLattice = 0.37f;
    return Noise::Perlin(point + kOffLattice);
}

}  // namespace

Object& LevelObjectsSpawner::SpawnMe() {
    // Written as a negation so that NaN is refused too. Both checks come before the pool is
    // created, so a failed call leaves no empty object behind.
    if (!(minDistanceBetween > 0.0f)) throw std::invalid_argument("LevelObjectsSpawner: the step must be above 0");
    if (Rocks.empty()) throw std::invalid_argument("LevelObjectsSpawner: there are no rocks to place");

    Object& pool = Object::Create("Pool");
    pool.SetPosition(Owner().Position());
    // Moves the grid to another patch of the noise, so that calls differ. Being whole, it does not
    // undo the offset in `Density`.
    const auto shift = static_cast<float>(Random::Range(-kNoiseShift, kNoiseShift));
    const Vec3 corner = Area().min;

    std::vector<RigidBody*> cubes;
    // `<=` includes both edges: a size of 10 with a step of 1 gives 11 columns, and with a step of
    // 3 gives 4, the last one 9 from the corner.
    for (int column = 0; column <= FloorToInt(SpawnerSize.x / minDistanceBetween); ++column) {
        for (int row = 0; row <= FloorToInt(SpawnerSize.y / minDistanceBetween); ++row) {
            const Vec2 point = Vec2(corner.x, corner.z) + Vec2(column, row) * minDistanceBetween;
            if (Density(point + shift) < sensetivity) continue;
            cubes.push_back(&DropCube(pool, {point.x, pool.Position().y, point.y}));
        }
    }
    // Runs the full number of steps even if the cubes rest sooner, so `MaxSimulationSteps` sets
    // the cost of each call.
    SettlePhysics(MaxSimulationSteps);

    for (RigidBody* cube : cubes) {
        Object& rock = Object::Instantiate("Rock", &pool, Rocks[Random::Range(0, Count(Rocks))]);
        // Takes only the cube's position. The cube may have tumbled, but the rock starts without
        // rotation.
        rock.SetPose({cube->Position(), Quat()});
        // Multiplies the scale the template came with, so rocks of different sizes keep their
        // proportions to each other.
        rock.SetLocalScale(rock.LocalScale() * Random::Range(kSmallestRock, kLargestRock));
        RemoveNow(cube->Owner());
    }
    return pool;
}

Bounds LevelObjectsSpawner::Area() const {
    const Vec3 half = Vec3(SpawnerSize.x, kAreaHeight, SpawnerSize.y) * 0.5f;
    return {Owner().Position() - half, Owner().Position() + half};
}

}  // namespace kv
