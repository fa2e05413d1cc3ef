#pragma once

#include <array>
#include <memory>
#include <vector>

#include "content/tracks/track_data.h"

namespace kv {

/// The side of a road, as a factor for distances to the right.
inline constexpr float kLeftSide = -1.0f;
inline constexpr float kRightSide = 1.0f;
inline constexpr float kBothSides[] = {kLeftSide, kRightSide};

/// What stands beside one point of the route.
struct Roadside {
    BarrierKind left = BarrierKind::Rail;
    BarrierKind right = BarrierKind::Rail;
    float lean = 0.0f;  ///< -1 the land climbs to the left .. +1 it climbs to the right.

    BarrierKind Barrier(float side) const { return side < 0.0f ? left : right; }
};

inline Vec2 OnMap(Vec3 position) {
    return {position.x, position.z};
}

inline Vec3 AtHeight(Vec2 place, float height) {
    return {place.x, height, place.y};
}

/// A rectangle of the map, as (x, z).
struct MapArea {
    Vec2 low{kInfinity};
    Vec2 high{-kInfinity};

    static MapArea Everywhere() { return {Vec2(-kInfinity), Vec2(kInfinity)}; }

    Vec2 Centre() const { return (low + high) / 2.0f; }
    Vec2 Size() const { return high - low; }
    MapArea Grown(float margin) const { return {low - margin, high + margin}; }
    bool Contains(Vec2 point) const { return DistanceTo(point) == 0.0f; }
    /// 0 inside.
    float DistanceTo(Vec2 point) const { return glm::distance(point, glm::clamp(point, low, high)); }
    /// At height 0, clockwise as seen from above.
    std::array<Vec3, 4> Corners() const {
        return {Vec3(low.x, 0, low.y), Vec3(low.x, 0, high.y), Vec3(high.x, 0, high.y), Vec3(high.x, 0, low.y)};
    }
};

/// A span over the road.
struct Gateway {
    Pose pose;              ///< Upright, in the middle of the road.
    float halfSpan = 0.0f;  ///< To the middle of each leg (m).
};

/// A layout worked out from its data: everything that is built for it, solid or visible, derives from this.
struct TrackPlan {
    TrackPlan(std::shared_ptr<const SceneData> sceneData, int layoutIndex);

    std::shared_ptr<const SceneData> scene;
    const LayoutData& layout;
    // The layout's own, or else the scene's.
    const LightData& light;
    const PaletteData& palette;
    const std::vector<PropScatter>& scatter;

    Route route;
    std::vector<Roadside> roadsides;  ///< One for each point of the route.
    MapArea bounds;                   ///< Of the centre line.
    float startDistance = 0.0f;       ///< Along the route (m).
    float finishDistance = 0.0f;

    bool IsConeCourse() const { return layout.kind == LayoutKind::Cones; }
    bool HasFinishLine() const { return layout.kind == LayoutKind::Road || layout.kind == LayoutKind::Strip; }
    /// The walled yard that a cone course lies in.
    MapArea Yard() const;
    /// Whether the place `across` metres beside a point lies nearer to some other stretch of the route.
    bool IsCrossed(const RoutePoint& point, float across) const;
    /// Where the start gantry and the finish arch stand.
    Gateway StartGantry() const;
    Gateway FinishArch() const;
    /// Of the left (0) or the right (1) car.
    Pose SpawnPose(int index) const;
};

/// The plan of a level id's layout, or of its scene's first one when the id names no layout.
std::shared_ptr<const TrackPlan> LoadTrackPlan(std::string_view levelId);

}  // namespace kv
