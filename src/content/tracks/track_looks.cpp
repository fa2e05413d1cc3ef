#include "content/tracks/track_looks.h"

#include "content/tracks/looks/barrier_looks.h"
#include "content/tracks/looks/land.h"
#include "content/tracks/looks/road_looks.h"
#include "content/tracks/looks/scenery.h"
#include "content/tracks/looks/scenery_batches.h"
#include "content/tracks/looks/track_signs.h"

namespace kv {

Environment EnvironmentOf(const LightData& light) {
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

void BuildTrackLooks(const TrackPlan& plan, Object& root, const MapArea& focus) {
    BuildTrackLooks(Land(plan, focus), root, focus);
}

void BuildTrackLooks(const Land& land, Object& root, const MapArea& focus) {
    BuildTrackLooks(land, land.MakeFacets(), root, focus);
}

void BuildTrackLooks(const Land& land, Land::Facets facets, Object& root, const MapArea& focus) {
    const TrackPlan& plan = land.Plan();
    land.Build(root, std::move(facets));
    BuildRoadLooks(plan, focus, root);

    SceneryBatches batches;
    AddBarrierLooks(plan, focus, batches);
    AddTrackSigns(plan, batches);
    AddScenery(plan, land, focus, batches, root);
    batches.Build(root);
}

}  // namespace kv
