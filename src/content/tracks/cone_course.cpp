/*
 * Stands obstacles along a cone course and works out the curve that its guide path follows. One
 * mesh is made for each kind of obstacle, then shared by the copies placed gate by gate down the
 * route. Cones and barrels get rigid bodies and are handed back by kind, while blocks stay fixed
 * and are not reported. The guide curve is worked out separately from the same plan, between the
 * start and finish distances.
 */
#include "content/tracks/cone_course.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "world/layers.h"
#include "world/surfaces.h"

namespace kv {
namespace {

constexpr float kGateInterval = 11.0f;
constexpr float kTightBend = 1.0f / 24.0f;  ///< Curvature (1/m).
constexpr float kBarrelGap = 0.8f;          ///< Beyond the lane's edge (m), like the next.
constexpr float kBlockGap = 5.0f;
constexpr float kGuideSegment = 11.5f;  ///< Just under a multiple of the guide path's 4 m between triggers.
constexpr float kDrawDistance = 95.0f;

constexpr Color kOrange = Color::Hex(0xFF6A14);
constexpr Color kStripe = Color::Hex(0xF6F4EE);

struct ObstacleKind {
    const char* name;
    int layer;
    Vec3 size;
    float mass;  ///< kg; 0 stands fast.
    MeshPtr mesh;
};

// The collider is not scaled with the mesh, so its height is given at full size: 0.92 * 1.25 =
// 1.15 m. It is narrower than the base, which is 0.775 m wide.
ObstacleKind Cone() {
    MeshBuilder kit;
    kit.Scale(Vec3(1.25f)).Tint(kOrange).Box({0.0f, 0.03f, 0.0f}, {0.62f, 0.06f, 0.62f});
    kit.Lathe({{0.25f, 0.06f}, {0.17f, 0.42f}}, 8).Lathe({{0.12f, 0.64f}, {0.05f, 0.92f}, {0.0f, 0.92f}}, 8);
    kit.Tint(kStripe).Lathe({{0.17f, 0.42f}, {0.12f, 0.64f}}, 8);
    return {"Cone", Layer::kLightObstacle, {0.5f, 1.15f, 0.5f}, 4.0f, kit.Build()};
}

ObstacleKind Barrel() {
    constexpr float kRadius = 0.42f;
    MeshBuilder kit;
    kit.Tint(Color::Hex(0x1F6FD0)).Lathe({{kRadius, 0.0f}, {kRadius, 0.45f}}, 10);
    kit.Lathe({{kRadius, 0.75f}, {kRadius, 1.2f}, {0.0f, 1.2f}}, 10);
    kit.Tint(kStripe).Lathe({{kRadius, 0.45f}, {kRadius, 0.75f}}, 10);
    // Closes the underside, which shows once the barrel is knocked over. This profile runs
    // outwards from the axis to face down, where the lid's runs inwards to face up.
    kit.Lathe({{0.0f, 0.0f}, {kRadius, 0.0f}}, 10);
    return {"Barrel", Layer::kMediumObstacle, {0.75f, 1.2f, 0.75f}, 25.0f, kit.Build()};
}

ObstacleKind Block() {
    const std::vector<Vec2> outline{{-0.4f, 0.0f}, {-0.2f, 1.1f}, {0.2f, 1.1f}, {0.4f, 0.0f}};
    MeshBuilder kit;
    kit.Tint(Color::Hex(0xF2C230)).Extrude(outline, -1.5f, -0.5f).Extrude(outline, 0.5f, 1.5f);
    kit.Tint(Color::Hex(0x2A2C31)).Extrude(outline, -0.5f, 0.5f);
    return {"Block", Layer::kHeavyObstacle, {0.7f, 1.2f, 3.0f}, 0.0f, kit.Build()};
}

/// Null where the obstacle would stand in the way of another stretch of the course.
Object* Place(const ObstacleKind& kind, const TrackPlan& plan, const RoutePoint& point, float across, Object& root) {
    const Vec3 position = point.Beside(across);
    if (plan.IsCrossed(point, across)) return nullptr;

    return &Object::Instantiate(kind.name, &root, [&](Object& object) {
        object.layer = kind.layer;
        object.SetLocalPose({position, point.Rotation()});
        MeshRenderer& renderer = object.Add<MeshRenderer>(kind.mesh);
        renderer.drawDistance = kDrawDistance;
        renderer.castsShadows = false;  // Each one is a draw call of its own already.
        // The object's origin is at its foot, so the box is raised by half its height: 0.575 m for
        // a cone.
        Collider& collider = object.Add<BoxCollider>(kind.size, kUp * (kind.size.y / 2.0f));
        if (kind.mass > 0.0f) {
            object.Add<RigidBody>(kind.mass);
        } else {
            collider.SetMaterial(Surface::kBarrier);
        }
    });
}

}  // namespace

LooseObstacles BuildObstacles(const TrackPlan& plan, Object& root) {
    const ObstacleKind cone = Cone();
    const ObstacleKind barrel = Barrel();
    const ObstacleKind block = Block();
    const Route& route = plan.route;

    LooseObstacles loose;
    for (float distance = plan.startDistance + kGateInterval; distance < route.Length(); distance += kGateInterval) {
        const RoutePoint point = route.At(distance);
        // A bend of 20 m radius has a curvature of 0.05 and is tight; one of 30 m, at 0.033, is
        // not.
        const bool tight = std::abs(point.curvature) > kTightBend;
        const float inside = Sign(point.curvature);
        if (Object* outer = Place(cone, plan, point, -inside * point.halfWidth, root)) loose.cones.emplace_back(outer);
        const float innerGap = point.halfWidth + (tight ? kBarrelGap : 0.0f);
        if (Object* inner = Place(tight ? barrel : cone, plan, point, inside * innerGap, root)) {
            (tight ? loose.barrels : loose.cones).emplace_back(inner);
        }
        // With a half width of 4 m, the block stands 9 m from the route's line and the barrel
        // opposite at 4.8 m.
        if (tight) Place(block, plan, point, -inside * (point.halfWidth + kBlockGap), root);
    }
    return loose;
}

std::vector<Vec3> GuidePoints(const TrackPlan& plan) {
    const float length = plan.finishDistance - plan.startDistance;
    // Rounded up, so that equal segments end on the finish and none is longer than 11.5 m: 100 m
    // gives 9 of about 11.1 m.
    const int segments = CeilToInt(length / kGuideSegment);
    const float step = length / static_cast<float>(segments);

    RoutePoint from = plan.route.At(plan.startDistance);
    std::vector<Vec3> points{from.position};
    for (int i = 1; i <= segments; ++i) {
        const RoutePoint to = plan.route.At(plan.startDistance + step * static_cast<float>(i));
        // Handles a third of the segment long keep the pace along the curve nearly even. Segments
        // share the forward direction at their joint, so the curve has no kink there.
        const float handle = step / 3.0f;
        points.insert(points.end(),
                      {from.position + from.forward * handle, to.position - to.forward * handle, to.position});
        from = to;
    }
    return points;
}

}  // namespace kv
