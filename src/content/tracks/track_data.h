#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/record.h"
#include "world/route.h"

// The files of assets/tracks, one for each scene. Lengths are in metres and angles in degrees; a `Vec2` is (x, z).

namespace kv {

/// What lines one side of a road. All of them collide as the same smooth wall.
enum class BarrierKind { Rail, Rock, Stone, Timber, Concrete, Tyres };

enum class VergeKind { Grass, Sand, Paved };

enum class LayoutKind { Road, Strip, Loop, Cones };

/// A corner of the polygon that the road follows. What a knot leaves out stays as at the knot before.
struct RouteKnot {
    Vec3 at;
    float radius = 0.0f;  ///< Of the arc that rounds the corner.
    std::optional<float> width;
    std::optional<float> verge;  ///< A wide one is an off-road zone.
    std::optional<float> lean;   ///< -1 the land climbs to the left .. +1 it climbs to the right.
    std::optional<RoadSurface> surface;
    std::optional<BarrierKind> left;
    std::optional<BarrierKind> right;
    KV_FIELDS(at, radius, width, verge, lean, surface, left, right)
};

/// Props along the road, turned to face it.
struct PropRow {
    std::string prop;
    float from = 0.0f;    ///< Past the start line.
    float to = 1e5f;      ///< Cut off at the road's end.
    float every = 0.0f;   ///< 0 for a single prop.
    float offset = 5.0f;  ///< Beyond the right barrier; negative for beyond the left one.
    float jitter = 0.0f;  ///< Random extra offset.
    float yaw = 0.0f;
    float scale = 1.0f;
    bool bothSides = false;
    KV_FIELDS(prop, from, to, every, offset, jitter, yaw, scale, bothSides)
};

/// One prop at a place on the map, on the ground or on the water.
struct Landmark {
    std::string prop;
    Vec2 at;
    float yaw = 0.0f;
    float scale = 1.0f;
    KV_FIELDS(prop, at, yaw, scale)
};

/// Props strewn over the land in a band along the road.
struct PropScatter {
    std::string prop;
    Vec2 cell{12.0f, 12.0f};  ///< At most one prop stands in each cell of this size.
    Vec2 band{2.0f, 200.0f};  ///< Nearest and farthest distance beyond the barriers.
    Vec2 scale{0.8f, 1.25f};  ///< Smallest and largest.
    float cover = 0.6f;       ///< The share of the land that its clumps cover, 0..1.
    float maxSlope = 0.8f;    ///< Rise over run.
    bool aligned = false;     ///< In ranks along the map's axes instead of at random.
    KV_FIELDS(prop, cell, band, scale, cover, maxSlope, aligned)
};

struct LightData {
    Vec2 sun{40.0f, 30.0f};  ///< Its height above the horizon, and its bearing from +z.
    Color sunColor;
    float sunIntensity = 1.0f;
    Color skyAmbient;
    Color groundAmbient;
    Color zenith;
    Color horizon;  ///< Also the colour of the haze.
    float hazeDistance = 1500.0f;
    float clouds = 0.4f;  ///< Cover, 0..1.
    KV_FIELDS(sun, sunColor, sunIntensity, skyAmbient, groundAmbient, zenith, horizon, hazeDistance, clouds)
};

/// The shape of the land around the roads.
struct LandformData {
    float plain = 0.0f;        ///< The land stays level this far from the road.
    float hills = 0.0f;        ///< Their height.
    float banks = 0.0f;        ///< How far the land climbs and falls beside a leaning road.
    float mountains = 0.0f;    ///< Their height, on the horizon.
    float terraces = 0.0f;     ///< 0 pointed peaks .. 1 flat-topped mesas.
    float snowLine = 0.0f;     ///< Above the road; 0 for no snow.
    float shoreWidth = 30.0f;  ///< Of the slope down into the water; 0 for a quay wall.
    VergeKind verge = VergeKind::Grass;
    KV_FIELDS(plain, hills, banks, mountains, terraces, snowLine, shoreWidth, verge)
};

struct PaletteData {
    Color ground;
    Color patches;  ///< Mixed into the ground.
    Color farGround;
    Color rock;
    Color strata;  ///< Bands in the rock.
    Color shore;
    Color water;
    Color verge;
    Color centreLine;
    Color accent;        ///< Kerbs, banners and painted barriers.
    bool snowy = false;  ///< Snow lies on the pines.
    KV_FIELDS(ground, patches, farGround, rock, strata, shore, water, verge, centreLine, accent, snowy)
};

/// Where a layout's menu picture is taken from.
struct PictureSpot {
    float at = 0.0f;      ///< Past the start line.
    float across = 0.0f;  ///< To the right of the road's middle.
    float height = 9.0f;
    float yaw = 0.0f;  ///< Turns the view from the road ahead.
    KV_FIELDS(at, across, height, yaw)
};

struct LayoutData {
    std::string id;
    LayoutKind kind = LayoutKind::Road;
    int seed = 0;         ///< Of its land and scenery.
    float length = 0.0f;  ///< From the start line to the finish of a road or strip.
    PictureSpot picture;
    Vec2 crests{0.0f, 100.0f};  ///< Height and length of the waves laid over the road.
    std::vector<RouteKnot> knots;
    std::vector<Vec2> water;  ///< The outline of its sea, lake or dock.
    float waterLevel = 0.0f;
    std::vector<PropRow> rows;
    std::vector<Landmark> landmarks;

    // In place of the scene's: another hour or season.
    std::optional<LightData> light;
    std::optional<PaletteData> palette;
    std::optional<std::vector<PropScatter>> scatter;
    KV_FIELDS(id, kind, seed, length, picture, crests, knots, water, waterLevel, rows, landmarks, light, palette,
              scatter)
};

struct SceneData {
    LightData light;
    LandformData landform;
    PaletteData palette;
    std::vector<PropRow> rows;  ///< Along every layout.
    std::vector<PropScatter> scatter;
    std::vector<LayoutData> layouts;
    KV_FIELDS(light, landform, palette, rows, scatter, layouts)
};

/// Throws `AssetError`.
SceneData LoadSceneData(std::string_view scene);

}  // namespace kv
