/*
 * Puts boxes, probes and paths into a scene, lets the physics run for fractions of a second and
 * checks how the zone components respond. Overlaps are noticed only while the simulation runs, so
 * each move of a body is followed by a short wait.
 */
#include "engine/math/bezier_spline.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/trail.h"
#include "race/zones/obstacles.h"
#include "race/zones/probes.h"
#include "support/engine_test.h"
#include "world/guide/trail_paths.h"
#include "world/guide/trajectory_spline.h"
#include "world/layers.h"

namespace kv {
namespace {

class ZonesTest : public EngineTest {
protected:
    static Object& FloatingBox(Vec3 position, int layer = Layer::kDefault) {
        return Object::Instantiate("Box", nullptr, [&](Object& box) {
            box.layer = layer;
            box.SetPosition(position);
            box.Add<BoxCollider>();
            // Without gravity a box stays where the test puts it, so it leaves a zone only when it
            // is moved.
            box.Add<RigidBody>().useGravity = false;
        });
    }
};

TEST_F(ZonesTest, AMeshIsSolidUntilTheLastCarHasLeftItsZone) {
    const auto& solid =
        Object::Instantiate("Rock", nullptr, [](Object& rock) {
            // The mesh lies at a height of -5 and below, clear of the boxes near the origin, so
            // switching it on doesn't push them out of the zone.
            rock.Add<MeshCollider>(std::vector<Vec3>{{0, -5, 0}, {1, -5, 0}, {0, -5, 1}, {0, -6, 0}}).SetEnabled(false);
            rock.Add<BoxCollider>(Vec3(8.0f));
            rock.Add<ColliderDisabler>().activate();
        }).Get<MeshCollider>();
    // A box that is not on the car layer must not make the mesh solid.
    FloatingBox({0, 2, 0});
    Run(0.1);
    EXPECT_FALSE(solid.IsEnabled());

    Object &first = FloatingBox({-2, 0, 0}, Layer::kCar), &second = FloatingBox({2, 0, 0}, Layer::kCar);
    Run(0.1);
    // One of the two cars is still inside, so the first exit alone must not switch the mesh off.
    first.SetPosition({-50, 0, 0});
    Run(0.1);
    EXPECT_TRUE(solid.IsEnabled());
    second.SetPosition({50, 0, 0});
    Run(0.1);
    EXPECT_FALSE(solid.IsEnabled());
}

TEST_F(ZonesTest, AnObstacleSleepsOnlyOnceItHasSettled) {
    Object& cone = FloatingBox({});
    auto& body = cone.Get<RigidBody>();
    body.SetVelocity({0.6f, 0, 0});
    auto& obstacle = cone.Add<DynamicObstacle>();
    obstacle.MakeSleep();
    Run(0.6);
    EXPECT_FALSE(body.IsSleeping());
    // At 0.6 the body was still too fast to be put to sleep; at 0.4 the pending request goes
    // through without a second call.
    body.SetVelocity({0.4f, 0, 0});
    Run(0.3);
    EXPECT_TRUE(body.IsSleeping());
    // The cone drifted about 0.6 × 0.6 = 0.36 before it slowed down, so its start position was
    // taken after the drift and not at the origin.
    EXPECT_GT(obstacle.StartPos.x, 0.3f);
}

TEST_F(ZonesTest, TheFloorProbeReportsAPointPartWayToTheGround) {
    Object::Create("Ground").Add<BoxCollider>(Vec3(10, 1, 10), Vec3(0, -1.3f, 0));
    const auto& probe = Object::Create("Probe").Add<FloorDetection>();
    Run(0.1);
    EXPECT_TRUE(probe.isTouching);
    // The ground is 1 high around -1.3, so its top is at -0.8. The reported point is halfway
    // between there and the probe at 0.
    EXPECT_NEAR(probe.maximumPosition.y, -0.4f, 0.03f);
}

TEST_F(ZonesTest, APathWithFewTriggersAndAStrayControlPointUsesWhatIsThere) {
    Object& root = Object::Instantiate("Path", nullptr, [](Object& object) {
        auto& path = object.Add<TrajectorySpline>();
        // Four points make one cubic segment and each further segment needs three more. The fifth
        // point completes none, so the path must end at 10 and not at 99.
        path.spline.controlPoints = {{0, 0, 0}, {0, 0, 3}, {0, 0, 7}, {0, 0, 10}, {0, 0, 99}};
        path.TriggerPoints = object.AddChild("Triggers");
        path.PointTrigger = [](Object& trigger) {
            trigger.Add<SphereCollider>().SetTrigger();
            trigger.Add<PointTrigger>();
        };
        path.sr = object.AddChild("Trail").Add<Trail>();
        path.GenerateSpline();
        EXPECT_TRUE(path.isPathGenerated());
        path.Setup();
    });
    const auto& path = root.Get<TrajectorySpline>();
    ASSERT_EQ(path.positions.size(), 3u);
    EXPECT_EQ(path.positions.back(), Vec3(0, 0, 10));

    auto& waypoints = root.Add<WaypointsPath>();
    waypoints.spline = path.spline;
    waypoints.AwakeMe();
    EXPECT_EQ(waypoints.points, path.positions);

    // It enters both triggers in the same step.
    FloatingBox({0, 0, 8.5f});
    Run(0.1);
    // Both triggers count although they were entered together; 2 is the index of the last of the
    // three positions.
    EXPECT_EQ(path.NextPoint, 2);
}

}  // namespace
}  // namespace kv
