/*
 * Plays small scenes through the engine's physics and compares what comes out with figures worked
 * out by hand. A test builds its scene from the shared helpers for sheets, crates and carts, lets
 * time pass with Run, RunUntil or Frames, then reads bodies, wheels, queries or the lines that a
 * listening component wrote down. The order matters: poses, speeds and torques are set first, time
 * passes, and only then do bodies and contacts show the result, while ray and sphere queries are
 * also asked without any time between. Several expected numbers rest on a physics step of 0.02 s
 * and a frame of 1/60 s.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/terrain_collider.h"
#include "engine/physics/wheel_collider.h"
#include "support/engine_test.h"

namespace kv {
namespace {

using testing::ElementsAre;

// Writes down contact events in the order they come. The lines name the object that holds the
// other collider, so a crate appears as "shape", its child, and not as "crate". The two impact
// vectors are overwritten by each new hit and so describe the latest one.
struct ContactLog final : Component {
    std::vector<std::string> lines;
    Vec3 impactNormal;
    Vec3 impactVelocity;

    void OnTriggerEnter(Collider& other) override { lines.push_back("enter " + other.Owner().name); }
    void OnTriggerExit(Collider& other) override { lines.push_back("exit " + other.Owner().name); }
    void OnCollisionEnter(const Collision& collision) override {
        lines.push_back("hit " + collision.other.Owner().name);
        impactNormal = collision.contacts.front().normal;
        impactVelocity = collision.relativeVelocity;
    }
};

Object& Place(std::string name, Vec3 position, Quat rotation = {}) {
    Object& object = Object::Create(std::move(name));
    object.SetPose({position, rotation});
    return object;
}

/// A square in the object's xz plane, cut into strips along z.
MeshCollider& AddSheet(Object& object, float halfSize, int strips = 1) {
    // Row i holds vertices 2i and 2i + 1, so one strip gives the triangles 0, 2, 1 and 1, 2, 3.
    // That winding makes the sheet face the object's +y, which callers count on when they turn it
    // into a wall. The strip count is a divisor and must be at least 1.
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
    for (int i = 0; i <= strips; ++i) {
        const float z = Lerp(-halfSize, halfSize, static_cast<float>(i) / static_cast<float>(strips));
        vertices.insert(vertices.end(), {{-halfSize, 0.0f, z}, {halfSize, 0.0f, z}});
        const auto at = static_cast<std::uint32_t>(2 * i);
        // The last row only closes the strip before it and starts none, so it adds vertices but no
        // triangles.
        if (i < strips) indices.insert(indices.end(), {at, at + 2, at + 1, at + 1, at + 2, at + 3});
    }
    return object.Add<MeshCollider>(vertices, indices);
}

// The collider sits on a child while the body sits on the parent, so tests that use a crate also
// cover shapes found below their body. The default box is one unit wide, which is why a crate at
// rest has its middle at 0.5.
RigidBody& Crate(Vec3 position) {
    Object& crate = Place("crate", position);
    crate.AddChild("shape").Add<BoxCollider>();
    return crate.Add<RigidBody>(10.0f);
}

// A four-wheeled car whose wheels are listed front left, front right, rear left, rear right, with
// +z as forward. Tests pick wheels by these indexes, so the order of the corners must stay.
struct Cart {
    RigidBody& body;
    std::vector<WheelCollider*> wheels;

    // The start offset is turned along with the car, so on a slope the car stands 0.33 off the
    // surface along its normal, already at its resting height.
    explicit Cart(Quat rotation = {})
        : body(Place("cart", rotation * Vec3(0, 0.33f, 0), rotation).Add<RigidBody>(1200.0f)) {
        static constexpr PhysicsMaterial kSlick{"Slick", 0.1f};
        // The box reaches from 0.1 below the body's origin to 0.9 above it. At the resting height
        // of 0.33 that leaves 0.23 of clearance, so on flat ground the wheels alone carry the car.
        body.Owner().Add<BoxCollider>(Vec3(1.8f, 1.0f, 4.2f), Vec3(0, 0.4f, 0)).SetMaterial(kSlick);
        // The centre lies 1.0 behind the front axle and 1.6 ahead of the rear one, so at rest the
        // front wheels bear about 1.6 times the load of the rear ones.
        body.SetCenterOfMass({0.0f, -0.08f, 0.3f});
        body.continuousCollision = true;
        for (const Vec2& corner : {Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
            auto& wheel =
                body.Owner().AddChild("wheel", {0.78f * corner.x, 0.1f, 1.3f * corner.y}).Add<WheelCollider>();
            wheel.forwardFriction.stiffness = wheel.sidewaysFriction.stiffness = 2.0f;
            wheels.push_back(&wheel);
        }
    }

    // Spins the wheels to match the forward part of the velocity, so that the car does not start
    // with its tyres dragging. Speed over radius gives radians per second, and 30 / pi turns that
    // into rpm: 10 m/s on a radius of 0.5 is 20 rad/s, or about 191 rpm. A car launched sideways
    // gets wheels at rest.
    void Launch(Vec3 velocity) {
        body.SetVelocity(velocity);
        const float rolling = glm::dot(velocity, body.Owner().Forward());
        for (WheelCollider* wheel : wheels) wheel->SetRpm(rolling / wheel->radius * 30.0f / kPi);
    }
};

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, ACrateLandsReportsToItsBodyAndSleepsUntilKnocked) {
    AddSheet(Place("floor", {}), 20.0f);
    RigidBody& crate = Crate({3.0f, 2.5f, 0.0f});
    // The log sits beside the body, not on the child that has the collider, so it stays empty
    // unless hits are passed up to the body's object.
    const auto& log = crate.Owner().Add<ContactLog>();
    Run(4.0);
    EXPECT_EQ(log.lines.at(0), "hit floor");
    EXPECT_NEAR(log.impactNormal.y, 1.0f, 0.01f);
    // The crate's middle drops 2 m, from 2.5 to 0.5, which gives sqrt(2 * 9.81 * 2), about 6.3.
    // The sign is positive although the crate falls, because the velocity is that of the floor as
    // seen from the crate.
    EXPECT_NEAR(log.impactVelocity.y, 6.3f, 0.4f);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.03f);
    EXPECT_TRUE(crate.IsSleeping());

    const Vec3 rest = crate.Position();
    // Leaves a gap of 0.5 between the two boxes, so the sleeping crate must be woken by the blow
    // itself.
    Crate(rest + Vec3(-1.5f, 0.1f, 0.0f)).SetVelocity({10.0f, 0.0f, 0.0f});
    Run(1.0);
    EXPECT_GT(crate.Position().x, rest.x + 0.5f);
    EXPECT_GT(crate.Position().y, 0.4f);
}

TEST_F(PhysicsTest, ForceModesAndDragFollowTheirLaws) {
    // Speeds expected from a push of 100 on a mass of 10. Force gives 100 / 10 * 0.02 = 0.2 and
    // Acceleration 100 * 0.02 = 2, while Impulse gives 100 / 10 = 10 and VelocityChange the full
    // 100. Time runs for five steps, so a force that was kept beyond one step would show up as a
    // larger speed.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.2f},
                                                 {ForceMode::Acceleration, 2.0f},
                                                 {ForceMode::Impulse, 10.0f},
                                                 {ForceMode::VelocityChange, 100.0f}};
    RigidBody& crate = Crate({});
    crate.useGravity = false;
    for (const auto& [mode, speed] : cases) {
        crate.SetVelocity({});
        crate.AddForce({100.0f, 0.0f, 0.0f}, mode);
        Run(0.1);
        EXPECT_NEAR(crate.Velocity().x, speed, 1e-3f);
    }
    crate.drag = 5.0f;
    crate.frozenRotation.y = true;
    crate.AddTorque({50.0f, 50.0f, 0.0f}, ForceMode::VelocityChange);
    Run(0.1);
    // The crate still has the 100 of the last case. A drag of 5 takes 5 * 0.02 = 0.1 of the speed
    // in each of the five steps, which leaves 100 * 0.59, about 59.
    EXPECT_NEAR(crate.Velocity().x, 100.0f * std::pow(0.9f, 5.0f), 0.01f);
    EXPECT_NEAR(crate.AngularVelocity().x, crate.maxAngularVelocity, 0.1f);
    EXPECT_EQ(crate.AngularVelocity().y, 0.0f);
}

// At 6 m/s a frame of 1/60 s covers 0.1, but a step of 0.02 s covers 0.12. Frames and steps do not
// line up, so an object that merely copied its body would jump by 0.12 in some frames and stand
// still in others.
TEST_F(PhysicsTest, DrawnPosesMoveEvenlyBetweenSteps) {
    RigidBody& crate = Crate({});
    crate.useGravity = false;
    crate.SetVelocity({0.0f, 0.0f, 6.0f});
    Frames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = crate.Owner().Position().z;
        Frames(1);
        EXPECT_NEAR(crate.Owner().Position().z - before, 0.1f, 1e-4f);
    }
}

TEST_F(PhysicsTest, TriggersSeeBodiesOnceAndNeverTheGround) {
    Place("floor", {0.0f, -0.5f, 0.0f}).Add<BoxCollider>(Vec3(100.0f, 1.0f, 100.0f));
    Object& zone = Place("zone", {});
    zone.Add<SphereCollider>(3.0f).SetTrigger();
    const auto& zoneLog = zone.Add<ContactLog>();
    RigidBody& crate = Crate({0.0f, 0.5f, 0.0f});
    // The floor reaches into the sphere too, yet only the crate may be listed. Falling asleep
    // inside the zone must not count as leaving it.
    Run(2.0);
    ASSERT_TRUE(crate.IsSleeping());
    EXPECT_THAT(zoneLog.lines, ElementsAre("enter shape"));

    // The crate's nearest edge is at (2.4, 2.4) in the plane, about 3.39 from the middle and so
    // beyond the radius of 3.
    crate.Owner().SetPosition({2.9f, 0.5f, 2.9f});  // Inside the sphere's bounds, outside the sphere.
    Run(2.0);
    EXPECT_THAT(zoneLog.lines, ElementsAre("enter shape", "exit shape"));

    zone.SetPosition(crate.Position());
    Run(0.1);
    EXPECT_EQ(zoneLog.lines.size(), 3u);
    // A destroyed body leaves no exit line, so listeners cannot count on every enter being paired
    // with an exit.
    crate.Owner().Destroy();
    Run(0.1);
    EXPECT_EQ(zoneLog.lines.size(), 3u);
}

TEST_F(PhysicsTest, ABoxTriggerSeesAHullJustWhereItIs) {
    // Turned, so that its bounds reach well past its sides.
    constexpr Vec3 kHalf(2.0f, 1.0f, 1.0f);
    const Quat turn = AngleAxis(30.0f, kUp);
    Object& zone = Place("zone", {}, turn);
    zone.Add<BoxCollider>(kHalf * 2.0f).SetTrigger();
    // Keeps its state from one probe position to the next, so a missed enter or exit spoils the
    // positions that follow.
    struct Presence final : Component {
        bool inside = false;
        void OnTriggerEnter(Collider& /*other*/) override { inside = true; }
        void OnTriggerExit(Collider& /*other*/) override { inside = false; }
    };
    const auto& presence = zone.Add<Presence>();

    constexpr float kProbe = 0.1f;  // Half the side of a cube of a hull.
    std::vector<Vec3> corners;
    for (const float x : {-kProbe, kProbe})
        for (const float y : {-kProbe, kProbe})
            for (const float z : {-kProbe, kProbe}) corners.emplace_back(x, y, z);
    Object& probe = Place("probe", {});
    // The hull is built from the corner points alone, hence the empty index list.
    probe.Add<MeshCollider>(corners, std::vector<std::uint32_t>{}).SetConvex(true);
    RigidBody& body = probe.Add<RigidBody>(1.0f);
    body.useGravity = false;

    // Surely inside or surely outside, beyond the probe's size and both shapes' margins.
    constexpr float kUnsure = 0.3f;
    int surelyIn = 0;
    for (float x = -3.5f; x <= 3.5f; x += 0.25f) {
        for (float z = -3.0f; z <= 3.0f; z += 0.25f) {
            const Vec3 at(x, 0.4f, z);
            body.Teleport({at});
            body.SetVelocity({});
            Frames(2);  // At least one step.
            // Undoing the turn brings the point into the box's own frame, where the largest
            // overshoot on the three axes tells the side: negative is inside, positive outside.
            // The zone's middle, at height 0.4, gives -2, -0.6 and -1, so beyond is -0.6 and the
            // probe counts as inside.
            const Vec3 local = glm::conjugate(turn) * at;
            const Vec3 outside = glm::abs(local) - kHalf;
            const float beyond = std::max({outside.x, outside.y, outside.z});
            if (std::abs(beyond) < kUnsure) continue;
            surelyIn += beyond < 0.0f ? 1 : 0;
            EXPECT_EQ(presence.inside, beyond < 0.0f) << x << ", " << z;
        }
    }
    // Guards against a sweep that passes because hardly any position was counted as inside.
    EXPECT_GT(surelyIn, 20);
}

TEST_F(PhysicsTest, LayersAndSwitchesDecideWhatIsSolid) {
    Object& floor = Place("floor", {});
    floor.layer = 11;
    Collider& sheet = AddSheet(floor, 20.0f);
    RigidBody& crate = Crate({});
    // Starts every round from the same pose at rest, with the crate's underside 0.1 above the
    // sheet, so the rounds don't depend on how far the crate fell before. After a second it is
    // either lying near 0.5 or metres below zero.
    const auto fallsThrough = [&] {
        crate.Teleport({{1.0f, 0.6f, 5.0f}});
        crate.SetVelocity({});
        Run(1.0);
        return crate.Position().y < 0.0f;
    };
    EXPECT_FALSE(fallsThrough());
    Physics::SetLayersCollide(11, 0, false);
    EXPECT_TRUE(fallsThrough());
    // Names the layers in the other order than the call that parted them, since the setting
    // belongs to the pair.
    Physics::SetLayersCollide(0, 11, true);
    EXPECT_FALSE(fallsThrough());
    sheet.SetEnabled(false);
    EXPECT_TRUE(fallsThrough());
    sheet.SetEnabled(true);
    floor.SetPosition({100.0f, 0.0f, 0.0f});
    EXPECT_TRUE(fallsThrough());
}

TEST_F(PhysicsTest, QueriesFindTheNearestColliderThatTheFilterAllows) {
    auto terrain = std::make_shared<TerrainData>(TerrainData{{10.0f, 20.0f}, 2, 2, {0.0f, 0.0f, 0.0f, 4.0f}});
    Collider& ground = Place("terrain", {-8.0f, 1.0f, -15.0f}).Add<TerrainCollider>(terrain);
    Object& block = Place("block", {0.0f, 6.0f, 0.0f});
    block.layer = 3;
    block.SetLocalScale(Vec3(2.0f));
    Collider& box = block.Add<BoxCollider>();
    Place("zone", {0.0f, 9.0f, 0.0f}).Add<BoxCollider>().SetTrigger();

    // No surface in this scene lies below 1, so -1 can only mean that nothing was hit.
    const auto heightSeen = [](const QueryFilter& filter) {
        const auto hit = Physics::Raycast({0.0f, 20.0f, 0.0f}, -kUp, kInfinity, filter);
        return hit ? hit->point.y : -1.0f;
    };
    EXPECT_NEAR(heightSeen({}), 7.0f, 0.01f);
    EXPECT_NEAR(heightSeen({.triggers = true}), 9.5f, 0.01f);
    // The ray meets the terrain at 0.8 of its width and 0.75 of its length. Only the far corner is
    // raised, so beyond the diagonal the triangle's height is 4 * (0.8 + 0.75 - 1) = 2.2, or 3.2
    // with the object's own height. Blending all four corners would give 3.4, so this also pins
    // down how the cell is split.
    EXPECT_NEAR(heightSeen({.layers = ~MaskOf(3)}), 1.0f + 4.0f * (0.8f + 0.75f - 1.0f), 0.01f);
    EXPECT_EQ(heightSeen({.layers = MaskOf(3), .ignored = &block}), -1.0f);

    std::vector<Collider*> found;
    Physics::OverlapSphere({0.0f, 4.6f, 0.0f}, 0.5f, found);
    EXPECT_THAT(found, ElementsAre(&box));
    EXPECT_NEAR(box.ClosestPoint({0.2f, 0.0f, 0.0f}).y, 5.0f, 0.01f);
    EXPECT_NEAR(glm::distance(ground.ClosestPoint({-7.0f, 3.0f, -14.0f}), Vec3(-7.0f, 1.0f, -14.0f)), 0.0f, 0.01f);
}

TEST_F(PhysicsTest, RaysMeetUprightMeshesAsTheyWouldOneByOne) {
    // Floors laid out where they stand, as the scenery is, so that rays meet them in the scenery's shared grid.
    const auto floor = [](std::string name, float height, float halfSize) -> Collider& {
        const std::vector<Vec3> vertices = {{-halfSize, height, -halfSize},
                                            {-halfSize, height, halfSize},
                                            {halfSize, height, -halfSize},
                                            {halfSize, height, halfSize}};
        return Place(std::move(name), {}).Add<MeshCollider>(vertices, std::vector<std::uint32_t>{0, 1, 2, 2, 1, 3});
    };
    Collider& low = floor("low", 0.0f, 30.0f);
    Collider& high = floor("high", 2.0f, 10.0f);
    Collider& twin = floor("twin", 2.0f, 10.0f);
    const auto down = [](Vec3 from, const QueryFilter& filter = {}) {
        return Physics::Linecast(from, from - Vec3(0.0f, 10.0f, 0.0f), filter);
    };

    // Of the two floors as far away, the one that the scenery lists first counts, as when each was asked alone.
    std::vector<Collider*> listed;
    Physics::OverlapSphere({1.0f, 2.0f, 1.0f}, 0.1f, listed);
    ASSERT_EQ(listed.size(), 2u);
    const auto fromAbove = down({1.0f, 5.0f, 1.0f});
    ASSERT_TRUE(fromAbove);
    EXPECT_EQ(fromAbove->collider, listed.front());
    EXPECT_EQ(fromAbove->point, Vec3(1.0f, 2.0f, 1.0f));
    EXPECT_EQ(fromAbove->normal, Vec3(0.0f, 1.0f, 0.0f));
    EXPECT_FLOAT_EQ(fromAbove->distance, 3.0f);
    // From below the same floor is met on its back, and the normal turns to face the ray.
    const auto fromBelow = Physics::Linecast({1.0f, 1.0f, 1.0f}, {1.0f, 5.0f, 1.0f});
    ASSERT_TRUE(fromBelow);
    EXPECT_EQ(fromBelow->normal, Vec3(0.0f, -1.0f, 0.0f));

    // A filtered floor is passed, and beyond the upper floors only the lower one is met.
    EXPECT_EQ(down({1.0f, 5.0f, 1.0f}, {.ignored = &listed.front()->Owner()})->collider, listed.back());
    high.Owner().layer = twin.Owner().layer = 5;
    EXPECT_EQ(down({1.0f, 5.0f, 1.0f}, {.layers = ~MaskOf(5)})->collider, &low);
    EXPECT_EQ(down({20.0f, 5.0f, 1.0f})->collider, &low);
    EXPECT_FALSE(down({40.0f, 5.0f, 1.0f}));

    // A floor that moves is met where it went, and again in the shared grid once it is back.
    twin.Owner().Destroy();
    Run(0.1);
    // The floor now spans x from 5 to 25 at height 2 + 1 = 3. No time passes between the moves and
    // the rays that follow, so queries must see a new pose at once.
    high.Owner().SetPosition({15.0f, 1.0f, 0.0f});
    const auto moved = down({20.0f, 5.0f, 1.0f});
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->collider, &high);
    EXPECT_FLOAT_EQ(moved->point.y, 3.0f);
    EXPECT_EQ(down({1.0f, 5.0f, 1.0f})->collider, &low);
    high.Owner().SetPosition({});
    EXPECT_EQ(down({1.0f, 5.0f, 1.0f})->collider, &high);
    EXPECT_EQ(down({20.0f, 5.0f, 1.0f})->collider, &low);
}

TEST_F(PhysicsTest, ABallStopsWhereItFirstTouchesAndPassesWhatItClears) {
    AddSheet(Place("wall", {0.0f, 0.0f, 10.0f}, Euler(-90.0f, 0.0f, 0.0f)), 5.0f, 20);  // Faces -z.
    Place("post", {3.0f, 2.0f, 5.0f}).Add<BoxCollider>(Vec3(0.2f, 4.0f, 0.2f));
    Crate({-3.0f, 0.5f, 5.0f});

    struct Case {
        Vec3 from, to;
        QueryFilter filter;
        float distance;  ///< -1: nothing is touched.
    };
    // With the ball's middle 0.4 beside the edge and a radius of 0.5, it touches when it is
    // sqrt(0.25 - 0.16) = 0.3 short of the post's front face at 4.9, so after 4.6.
    const float postClear = std::sqrt(0.5f * 0.5f - 0.4f * 0.4f);  // The ball's middle passes 0.4 beside its edge.
    for (const auto& [from, to, filter, distance] : {
             // In order: the wall ahead, a start that already touches it, a path that ends 0.5
             // short of touching, a graze of the post, a miss of it by 0.1, the crate, and the
             // crate with bodies filtered out.
             Case{{0.0f, 2.0f, 0.0f}, {0.0f, 2.0f, 20.0f}, {}, 9.5f},
             Case{{0.0f, 2.0f, 9.8f}, {0.0f, 2.0f, 0.0f}, {}, 0.0f},
             Case{{0.0f, 2.0f, 0.0f}, {0.0f, 2.0f, 9.0f}, {}, -1.0f},
             Case{{3.5f, 2.0f, 0.0f}, {3.5f, 2.0f, 9.0f}, {}, 5.0f - 0.1f - postClear},
             Case{{3.7f, 2.0f, 0.0f}, {3.7f, 2.0f, 9.0f}, {}, -1.0f},
             Case{{-3.0f, 0.5f, 0.0f}, {-3.0f, 0.5f, 9.0f}, {}, 5.0f - 0.5f - 0.5f},
             Case{{-3.0f, 0.6f, 0.0f}, {-3.0f, 0.6f, 9.0f}, {.bodies = false}, -1.0f},
         }) {
        const auto hit = Physics::SphereCast(from, to, 0.5f, filter);
        SCOPED_TRACE(testing::Message() << "from " << from.x << "," << from.z << " to " << to.z);
        ASSERT_EQ(hit.has_value(), distance >= 0.0f);
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, distance, 0.01f);
        // A ball that touches from the start may have the contact point nearer than its radius, so
        // only real travel is held to this.
        if (distance > 0.0f) {
            EXPECT_NEAR(glm::distance(hit->point, from + Normalized(to - from) * hit->distance), 0.5f, 0.01f);
        }
    }
}

TEST_F(PhysicsTest, ACarRestsLevelAtItsTargetWithoutShaking) {
    AddSheet(Place("road", {}), 50.0f);
    Cart cart;
    Run(3.0);
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        ASSERT_LT(cart.body.Speed() + glm::length(cart.body.AngularVelocity()), 1e-3f);
    }
    for (const WheelCollider* wheel : cart.wheels) EXPECT_NEAR(wheel->Compression(), 0.5f, 0.01f);
    EXPECT_GT(cart.wheels[0]->Contact().load, cart.wheels[2]->Contact().load * 1.3f);
}

TEST_F(PhysicsTest, ACarSettlesAgainOnWheelsThatAreMovedOnIt) {
    AddSheet(Place("road", {}), 50.0f);
    Cart cart;
    Run(3.0);
    const float height = cart.body.Position().y;
    // Raising the wheels by 0.1 within the body must let the body sink by the same amount, because
    // the springs settle at the same compression as before.
    for (WheelCollider* wheel : cart.wheels) {
        Object& hub = wheel->Owner();
        hub.SetLocalPosition(hub.LocalPosition() + Vec3(0.0f, 0.1f, 0.0f));
    }
    Run(3.0);
    EXPECT_NEAR(cart.body.Position().y, height - 0.1f, 0.01f);

    Object& hub = cart.wheels[0]->Owner();
    hub.SetLocalPosition(hub.LocalPosition() + Vec3(-0.2f, 0.0f, 0.0f));
    Run(0.05);
    EXPECT_NEAR(cart.wheels[0]->Contact().point.x, hub.Position().x, 0.01f);
}

TEST_F(PhysicsTest, AKinematicCarFollowsItsObjectAndStillFeelsTheFloor) {
    AddSheet(Place("floor", {}), 50.0f);
    Cart cart;
    cart.body.SetKinematic(true);
    cart.body.Owner().SetPosition({4.0f, 0.38f, 0.0f});
    // The push must neither move the kinematic car nor be saved up: once it is released below, it
    // has to settle at the same x and z.
    cart.body.AddForce({0.0f, 0.0f, 9.0f}, ForceMode::VelocityChange);
    Run(1.0);
    EXPECT_EQ(cart.body.Owner().Position(), Vec3(4.0f, 0.38f, 0.0f));
    // The car is held 0.05 above its resting height, and the compression falls from 0.5 to 0.25,
    // which fits a spring travel of 0.2.
    EXPECT_NEAR(cart.wheels[0]->Compression(), 0.25f, 0.01f);

    cart.body.SetKinematic(false);
    Run(2.0);
    EXPECT_NEAR(glm::distance(cart.body.Position(), Vec3(4.0f, 0.33f, 0.0f)), 0.0f, 0.01f);
}

TEST_F(PhysicsTest, ACarSetDownTooLowRisesWithoutJumping) {
    AddSheet(Place("road", {}), 50.0f);
    Cart cart;
    cart.body.Owner().SetPosition({});
    // RunUntil must run out of time here. Starting 0.33 too low, the springs may push the car up,
    // but never 0.12 above its resting height of 0.33.
    EXPECT_FALSE(RunUntil([&] { return cart.body.Position().y > 0.45f; }, 2.0));
    EXPECT_NEAR(cart.body.Position().y, 0.33f, 0.01f);
}

TEST_F(PhysicsTest, ABrakedCarHoldsOnASlopeAndRollsWhenReleased) {
    const Quat slope = Euler(-15.0f, 0.0f, 0.0f);
    AddSheet(Place("hill", {}, slope), 50.0f);
    // The hill climbs towards +z, so the headings face uphill, straight across and mostly
    // downhill.
    for (const float heading : {0.0f, 90.0f, 140.0f}) {
        SCOPED_TRACE(heading);
        Cart cart(slope * Euler(0.0f, heading, 0.0f));
        for (WheelCollider* wheel : {cart.wheels[2], cart.wheels[3]}) wheel->brakeTorque = 2000.0f;
        Run(3.0);
        const Vec3 parked = cart.body.Position();
        Run(10.0);
        EXPECT_LT(glm::distance(cart.body.Position(), parked), 0.002f);

        for (WheelCollider* wheel : cart.wheels) wheel->brakeTorque = 0.0f;
        Run(2.0);
        // Across the slope the wheels do not point downhill, so no rolling is demanded there.
        if (heading != 90.0f) {
            EXPECT_GT(cart.body.Speed(), 2.0f);
        }
        cart.body.Owner().Destroy();
        Frames(1);
    }
}

TEST_F(PhysicsTest, SlipsHaveTheirSignsAndAreZeroInTheAir) {
    AddSheet(Place("road", {}), 100.0f);
    Cart cart;
    // The velocity has a part to the car's right, so the free rear wheel must show positive
    // sideways slip. The braked and the driven wheel then give the two signs of forward slip, with
    // -1 for a locked wheel.
    cart.Launch({6.0f, 0.0f, 20.0f});
    cart.wheels[0]->brakeTorque = 50000.0f;
    cart.wheels[3]->motorTorque = 9000.0f;
    Run(0.1);
    EXPECT_GT(cart.wheels[2]->Contact().sidewaysSlip, 0.1f);
    EXPECT_FLOAT_EQ(cart.wheels[0]->Contact().forwardSlip, -1.0f);
    EXPECT_EQ(cart.wheels[0]->Rpm(), 0.0f);
    EXPECT_GT(cart.wheels[3]->Contact().forwardSlip, 0.3f);

    cart.body.Teleport({{0.0f, 5.0f, 0.0f}});
    Run(0.1);
    EXPECT_FALSE(cart.wheels[0]->IsGrounded());
    // A wheel in the air must clear its contact and not keep the last one from the road.
    EXPECT_EQ(cart.wheels[0]->Contact().normal, Vec3());
    EXPECT_EQ(cart.wheels[0]->Contact().forwardSlip, 0.0f);
}

TEST_F(PhysicsTest, NoCarPassesAThinBarrierAt400) {
    AddSheet(Place("road", {}), 500.0f);
    for (int attempt = 0; attempt < 24; ++attempt) {
        SCOPED_TRACE(attempt);
        // At 400 km/h a car covers about 2.2 m per step, far more than the barrier's thickness.
        // Shifting the wall by 0.37 each time changes where between two steps the impact falls.
        Object& wall = Place("wall", {0.0f, 0.0f, 20.0f + 0.37f * static_cast<float>(attempt)});
        if (attempt % 2 == 0) {
            wall.Add<BoxCollider>(Vec3(600.0f, 2.4f, 0.1f));
        } else {
            // This sheet has no thickness and faces +z, away from the car, so it must stop the car
            // from its back as well.
            AddSheet(wall.AddChild("sheet", {}, Euler(90.0f, 0.0f, 0.0f)), 300.0f);
        }
        // Steps through approach angles of 0, 25, 50 and 75 degrees, each for a box and a sheet.
        // From attempt 16 on the car is also turned by 90 degrees against its travel, so it meets
        // the wall while sliding broadside.
        const float approach = 25.0f * static_cast<float>(attempt / 2 % 4);
        const float sideways = attempt >= 16 ? 90.0f : 0.0f;
        Cart cart(Euler(0.0f, approach + sideways, 0.0f));
        cart.Launch(Euler(0.0f, approach, 0.0f) * kForward * (400.0f / kKmhPerMps));
        Run(1.5);
        EXPECT_LT(cart.body.Position().z, wall.Position().z);
        EXPECT_GT(cart.body.Position().y, 0.0f);
        wall.Destroy();
        cart.body.Owner().Destroy();
        Frames(1);
    }
}

TEST_F(PhysicsTest, ACarSlidesAlongAWallOfManyTrianglesWithoutCatching) {
    AddSheet(Place("road", {}), 200.0f);
    // The sheet is turned to face -x, towards the car, and its 200 strips put a seam every 2 m. At
    // over 26 m/s the car crosses about 40 of them in the 3 s, and each could catch the box's
    // edge.
    AddSheet(Place("wall", {2.0f, 0.0f, 0.0f}, Euler(0.0f, 0.0f, 90.0f)), 200.0f, 200);
    Cart cart(Euler(0.0f, 8.0f, 0.0f));
    cart.Launch(cart.body.Owner().Forward() * 30.0f);
    // A slight steer to the right keeps the car pressed against the wall instead of letting it
    // bounce off and roll free.
    cart.wheels[0]->steerAngle = cart.wheels[1]->steerAngle = 1.0f;
    Run(3.0);
    EXPECT_GT(cart.body.Velocity().z, 26.0f);
    // Half the box's width is 0.9, so a car lying flat against the wall at x = 2 has its middle
    // near 1.1.
    EXPECT_NEAR(cart.body.Position().x, 1.0f, 0.2f);
}

}  // namespace
}  // namespace kv
