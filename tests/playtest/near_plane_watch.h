#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace kv {

class Object;
struct Route;
struct RoutePoint;

/// Watches the chase view of a race, frame by frame after the camera has moved, for a near plane that cuts into the
/// scenery: a solid collider that is not a car, or a drawn triangle of the track (its props, signs, barriers and
/// ground). What is tested is the smallest ball around the near plane, which is a little stricter than the plane.
class NearPlaneWatch final : public Component {
public:
    /// After every camera.
    static constexpr int kStepOrder = 100;

    struct Sighting {
        std::string what;  ///< The collider's or the renderer's object.
        Vec3 camera;       ///< Where the camera stood.
    };

    /// Puts a watch into the loaded race; it ends with the race's scene.
    static NearPlaneWatch& Start();

    int chaseFrames = 0;              ///< Frames that the chase view drew.
    int colliderFrames = 0;           ///< Of those, the ones with a collider in the near plane,
    int propFrames = 0;               ///< and the ones with a drawn triangle of the track there.
    std::vector<Sighting> sightings;  ///< The first few of each kind.
    /// The least room that the near plane's ball had, up to a metre: negative when it cut in (m).
    float leastRoom = 1.0f;
    std::size_t trianglesWatched = 0;

private:
    struct Triangle {
        Vec3 a, b, c;
        const Object* owner;
    };

    void OnLateFrame() override;
    void IndexTrack();
    /// The nearest triangle closer than `reach`, and its distance.
    std::pair<const Triangle*, float> NearestTriangle(Vec3 center, float reach) const;
    static std::int64_t CellKey(int x, int y, int z);

    bool indexed = false;
    std::vector<Triangle> triangles;
    std::unordered_map<std::int64_t, std::vector<std::uint32_t>> cells;
    mutable std::vector<std::uint32_t> seen;  ///< Stamps against testing a triangle twice in one query.
    mutable std::uint32_t stamp = 0;
};

/// The sharpest bends of a route, at least `apart` metres from each other along it, the sharpest first.
std::vector<RoutePoint> SharpestBends(const Route& route, int count, float apart);

/// Puts the player's car of the running race out at the barrier 20 m before a bend, heading outwards at 61 km/h, and
/// holds the throttle and the key that turns it back in: the chase view, lagging behind the car's heading, swings
/// out over the barrier. Returns that key.
std::string_view RunWideBefore(const Route& route, const RoutePoint& apex);

}  // namespace kv
