/*
 * Turns a track plan into colliders: meshes for floors and walls, and trigger boxes that mark
 * places. Quads are gathered in sheets while the route's points are walked, and a finished sheet
 * becomes one object with one layer and one material. A cone course gets a walled yard and solid
 * gateway legs, other plans a road with verges, barriers and off-road zones. Checkpoints and the
 * zone below the world are laid from the route in both cases, so a cone course needs its route
 * too.
 */
#include "content/tracks/track_solids.h"

#include <map>

#include "engine/base/containers.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "world/barrier.h"
#include "world/layers.h"
#include "world/presets/track_markers.h"
#include "world/road_material.h"

namespace kv {
namespace {

constexpr float kWallHeight = 8.0f;  ///< Far above what is drawn, so that no jump clears it.
constexpr float kWallDepth = 1.5f;
constexpr float kGroundBeyondWall = 2.0f;
constexpr float kCheckpointInterval = 60.0f;
constexpr float kCheckpointLift = 0.1f;  ///< Also keeps it off the world's origin, which stands for "none".
constexpr float kZoneHeight = 6.0f;
constexpr float kOffRoadSlack = 4.0f;  ///< This much of a verge is free, so that only a car wholly off the road counts.
constexpr float kNarrowestZone = 2.0f;
constexpr int kPointsPerZone = 4;
constexpr float kHardZoneDrop = 6.0f;
constexpr float kHardZoneThickness = 40.0f;
constexpr float kHardZoneMargin = 600.0f;

/// Collects quads into one mesh collider.
class Sheet {
public:
    // The corners go clockwise as seen from the side that the quad faces: for a floor near left,
    // far left, far right, near right. Quads share no vertices, so the second one starts at vertex
    // 4 and adds the triangles 4, 5, 6 and 4, 6, 7.
    void Add(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    /// Faces to the right of the way from one to the other.
    void AddWall(Vec3 from, Vec3 to) {
        Add(from - kUp * kWallDepth, from + kUp * kWallHeight, to + kUp * kWallHeight, to - kUp * kWallDepth);
    }

    // Moves the collected mesh into the collider, so a sheet is spent after one call.
    Object& Build(Object& root, std::string name, int layer, const PhysicsMaterial& material) {
        return Object::Instantiate(std::move(name), &root, [&](Object& object) {
            object.layer = layer;
            object.Add<MeshCollider>(std::move(vertices), std::move(indices)).SetMaterial(material);
        });
    }

private:
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
};

Object& AddTrigger(Object& root, std::string name, int layer, const Pose& pose, Vec3 size) {
    return Object::Instantiate(std::move(name), &root, [&](Object& object) {
        object.layer = layer;
        object.SetLocalPose(pose);
        object.Add<BoxCollider>(size).SetTrigger();
    });
}

void BuildRoad(const TrackPlan& plan, Object& root) {
    // A sheet has a single material, so the road is split by surface. A stretch takes the surface
    // of its first point.
    std::map<RoadSurface, Sheet> roads;
    Sheet verges;
    const std::vector<RoutePoint>& points = plan.route.points;
    // Nothing joins the last point to the first, so a loop closes only if its points end where
    // they began.
    for (int i = 0; i + 1 < Count(points); ++i) {
        const RoutePoint& a = points[i];
        const RoutePoint& b = points[i + 1];
        // The ground runs on under the wall, so that the wall does not stand on its very edge.
        const float outerA = a.Corridor() + kGroundBeyondWall;
        const float outerB = b.Corridor() + kGroundBeyondWall;
        // Two halves: where a sloping road bends, one quad across it would fold noticeably.
        roads[a.surface].Add(a.Beside(-a.halfWidth), b.Beside(-b.halfWidth), b.position, a.position);
        roads[a.surface].Add(a.position, b.position, b.Beside(b.halfWidth), a.Beside(a.halfWidth));
        verges.Add(a.Beside(-outerA), b.Beside(-outerB), b.Beside(-b.halfWidth), a.Beside(-a.halfWidth));
        verges.Add(a.Beside(a.halfWidth), b.Beside(b.halfWidth), b.Beside(outerB), a.Beside(outerA));
    }
    for (auto& [surface, sheet] : roads) {
        const PhysicsMaterial& material = MaterialOf(surface);
        sheet.Build(root, "Road", Layer::kDriftSurface, material).Add<SplineRoad>().Materials = {&material};
    }

    const VergeKind verge = plan.scene->landform.verge;
    if (verge == VergeKind::Paved) {
        verges.Build(root, "Verges", Layer::kDriftSurface, Surface::kAsphalt);
    } else {
        verges.Build(root, "Verges", Layer::kDefault, verge == VergeKind::Sand ? Surface::kSand : Surface::kGrass);
    }
}

void BuildBarriers(const Route& route, Object& root) {
    const auto left = [](const RoutePoint& point) { return point.Beside(-point.Corridor()); };
    const auto right = [](const RoutePoint& point) { return point.Beside(point.Corridor()); };
    Sheet walls;
    for (int i = 0; i + 1 < Count(route.points); ++i) {
        walls.AddWall(left(route.points[i]), left(route.points[i + 1]));
        // Taken backwards, because a wall faces the right of its way: going forwards, the
        // right-hand one would look away from the road.
        walls.AddWall(right(route.points[i + 1]), right(route.points[i]));
    }
    // An open route is shut at both ends, again with the faces inwards. It needs at least one
    // point for this.
    if (!route.loop) {
        walls.AddWall(right(route.points.front()), left(route.points.front()));
        walls.AddWall(left(route.points.back()), right(route.points.back()));
    }
    walls.Build(root, "Barriers", Layer::kBarrier, Surface::kBarrier).Add<Barrier>();
}

void BuildYard(const MapArea& yard, Object& root) {
    const std::array<Vec3, 4> floor = yard.Grown(kGroundBeyondWall).Corners();
    Sheet ground;
    ground.Add(floor[0], floor[1], floor[2], floor[3]);
    ground.Build(root, "Yard", Layer::kDriftSurface, Surface::kAsphalt);

    const std::array<Vec3, 4> corners = yard.Corners();
    Sheet walls;
    // The corners have to run clockwise seen from above for the walls to face inwards. The
    // remainder joins corner 3 back to corner 0.
    for (int i = 0; i < 4; ++i) walls.AddWall(corners[i], corners[(i + 1) % 4]);
    walls.Build(root, "Barriers", Layer::kBarrier, Surface::kBarrier);
}

/// In a yard, no barrier keeps the cars off them.
void BuildLegs(const Gateway& gateway, Object& root) {
    constexpr float kLegWidth = 1.3f;
    Object::Instantiate("Legs", &root, [&](Object& object) {
        object.layer = Layer::kBarrier;
        object.SetLocalPose(gateway.pose);
        for (const float side : kBothSides) {
            object.Add<BoxCollider>(Vec3(kLegWidth, kWallHeight, kLegWidth), kRight * (side * gateway.halfSpan))
                .SetMaterial(Surface::kBarrier);
        }
    });
}

void BuildCheckpoints(const TrackPlan& plan, Object& root) {
    constexpr float kFirstPastStart = 5.0f;
    constexpr float kLastBeforeEnd = 20.0f;
    const float end = plan.route.Length() - kLastBeforeEnd;
    // With a start at 0 and a route of 200, `end` is 180 and the checkpoints stand at 5, 65 and
    // 125. A route too short for the first one gets none.
    for (float distance = plan.startDistance + kFirstPastStart; distance < end; distance += kCheckpointInterval) {
        const RoutePoint point = plan.route.At(distance);
        AddTrigger(root, "Checkpoint", Layer::kCheckpoint, {point.Beside(0.0f, kCheckpointLift), point.Rotation()},
                   {2.0f * point.Corridor(), 2.0f * kZoneHeight, 3.0f});
    }
}

void BuildOffRoadZones(const Route& route, Object& root) {
    const float length = route.spacing * kPointsPerZone;
    for (int i = 0; i < Count(route.points); i += kPointsPerZone) {
        const RoutePoint& point = route.points[i];
        // A verge of 10 gives a zone 6 wide; a verge under 6 gives none.
        const float width = point.verge - kOffRoadSlack;
        if (width < kNarrowestZone) continue;
        for (const float side : kBothSides) {
            // Puts the zone's outer edge on the barrier: with a corridor of 15 and a width of 6,
            // the centre is at 12 and the zone covers 9 to 15.
            const float across = side * (point.Corridor() - width / 2.0f);
            // The outside of a bend is longer than its middle.
            const float stretch = 1.0f - point.curvature * across;
            // With a curvature of 0.01, which bends to the right, the zone at 12 is 0.88 of
            // `length` long and the one at -12 is 1.12 of it, so that neighbours meet on both
            // sides.
            AddTrigger(root, "Off-road zone", Layer::kOffRoadZone, {point.Beside(across), point.Rotation()},
                       {width, kZoneHeight, length * stretch})
                .Add<OffroadBlock>();
        }
    }
}

/// Catches whatever falls out of the world.
void BuildHardZone(const TrackPlan& plan, Object& root) {
    float lowest = kInfinity;
    for (const RoutePoint& point : plan.route.points) lowest = std::min(lowest, point.position.y);
    const MapArea area = plan.bounds.Grown(kHardZoneMargin);
    // With the lowest point at 10, the box is centred at -16 and spans -36 to 4, so its top lies 6
    // below the road. Without points `lowest` would stay infinite, so the route must have some.
    const Vec3 centre = AtHeight(area.Centre(), lowest - kHardZoneDrop - kHardZoneThickness / 2.0f);
    AddTrigger(root, "Hard zone", Layer::kHardZone, {centre}, AtHeight(area.Size(), kHardZoneThickness))
        .Add<TrackRespawnZone>();
}

}  // namespace

void BuildTrackSolids(const TrackPlan& plan, Object& root) {
    if (plan.IsConeCourse()) {
        BuildYard(plan.Yard(), root);
        BuildLegs(plan.StartGantry(), root);
        BuildLegs(plan.FinishArch(), root);
    } else {
        BuildRoad(plan, root);
        BuildBarriers(plan.route, root);
        BuildOffRoadZones(plan.route, root);
    }
    BuildCheckpoints(plan, root);
    BuildHardZone(plan, root);
}

}  // namespace kv
