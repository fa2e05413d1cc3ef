/*
 * Turns a plan and its land into what is seen, either in one go or in two steps:
 * `PrepareTrackLooks` gathers and merges, and the last `BuildTrackLooks` puts the result under a
 * root. Both ways add barriers, signs and scenery in the same order.
 */
#include "content/tracks/track_looks.h"

#include "content/tracks/looks/barrier_looks.h"
#include "content/tracks/looks/land.h"
#include "content/tracks/looks/road_looks.h"
#include "content/tracks/looks/scenery.h"
#include "content/tracks/looks/scenery_batches.h"
#include "content/tracks/looks/track_signs.h"

namespace kv {

Environment EnvironmentOf(const LightData& light) {
    // The rotated forward vector points up to the sun, and the minus makes it the way the light
    // travels. A sun at (40, 0) lies towards (0, 0.64, 0.77) and shines along (0, -0.64, -0.77).
    return {.sunDirection = -(Euler(-light.sun.x, light.sun.y, 0.0f) * kForward),
            .sunColor = light.sunColor,
            .sunIntensity = light.sunIntensity,
            .skyAmbient = light.skyAmbient,
            .groundAmbient = light.groundAmbient,
            .zenith = light.zenith,
            .horizon = light.horizon,
            .hazeDistance = light.hazeDistance,
            .cloudCover = light.clouds,
            .cloudColor = Lerp(kWhite, light.sunColor, 0.6f)};
}

PreparedLooks PrepareTrackLooks(const Land& land, const MapArea& focus) {
    const TrackPlan& plan = land.Plan();
    PreparedLooks looks{land.MakeFacets(), PrepareRoadLooks(plan, focus), {}, Undergrowth(plan.bounds)};
    AddBarrierLooks(plan, focus, looks.scenery);
    AddTrackSigns(plan, looks.scenery);
    AddScenery(plan, land, focus, looks.scenery, looks.undergrowth);
    // Only after the last of the calls that add to the batches, since it merges what they hold.
    looks.scenery.Prepare();
    looks.undergrowth.Prepare();
    return looks;
}

void BuildTrackLooks(const TrackPlan& plan, Object& root, const MapArea& focus) {
    // The temporary land lives until the call returns, so it outlasts the build.
    BuildTrackLooks(Land(plan, focus), root, focus);
}

void BuildTrackLooks(const Land& land, Object& root, const MapArea& focus) {
    // As `PrepareTrackLooks` and then the build, but each part is built, and so sent to the graphics card and let go
    // of, before the next is made: they are not all held in memory at once.
    const TrackPlan& plan = land.Plan();
    land.Build(root);
    BuildRoadLooks(PrepareRoadLooks(plan, focus), root);
    SceneryBatches scenery;
    // `AddScenery` fills both collections in one pass, so these two do have to be held together.
    Undergrowth undergrowth(plan.bounds);
    AddBarrierLooks(plan, focus, scenery);
    AddTrackSigns(plan, scenery);
    AddScenery(plan, land, focus, scenery, undergrowth);
    undergrowth.Build(root);
    scenery.Build(root);
}

void BuildTrackLooks(const Land& land, PreparedLooks looks, Object& root) {
    // The facets must come from this same land. `looks` is the function's own copy, so its parts
    // can be moved out.
    land.Build(root, std::move(looks.facets));
    BuildRoadLooks(std::move(looks.road), root);
    looks.undergrowth.Build(root);
    looks.scenery.Build(root);
}

}  // namespace kv
