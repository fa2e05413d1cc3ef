/*
 * Leads a replay through a list of zones, one looping at a time. `Start` and `Step` move
 * `currentZoneId`, each zone keeps its own camera index, and `Announce` then gives the race the
 * transform of the camera now in use. Only the index is stored, so callers must pass the same list
 * each time.
 */
#include "ui/race/legacy/zone_replay.h"

#include "engine/base/containers.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "race/level_manager.h"
#include "race/replay/gif_zone.h"
#include "race/scene_objects.h"
#include "vehicles/physics/kivo_camera.h"
#include "world/cameras/cam_follow.h"

namespace kv {

void ZoneReplay::Start(std::span<const Ref<GifZone>> zones, LevelManager& race) {
    // A zone that is told to loop twice would stop.
    if (HasIndex(zones, currentZoneId)) {
        zones[currentZoneId]->Stop();
        zones[currentZoneId]->disableAll();
    }
    const SceneObjects& scene = *race.sceneObjects;
    scene.camFollow->cam->SetEnabled(false);
    if (scene.cam) scene.cam->thisCam->SetEnabled(false);

    currentZoneId = 0;
    zones.front()->NextCam(/*fromFirst=*/true);
    zones.front()->LoopReplay();
    Announce(zones, race);
}

void ZoneReplay::Step(std::span<const Ref<GifZone>> zones, LevelManager& race, bool forward) {
    if (!HasIndex(zones, currentZoneId)) return;
    const auto stepCamera = [&](bool fromEnd) {
        GifZone& zone = *zones[currentZoneId];
        return forward ? zone.NextCam(fromEnd) : zone.PrevCam(fromEnd);
    };
    // False means that the zone has no further camera in this direction, so the neighbouring zone
    // takes over.
    if (!stepCamera(false)) {
        zones[currentZoneId]->Stop();
        // Adding `Count - 1` steps back without going negative: of three zones, 0 leads back to (0
        // + 2) % 3 = 2, and 2 leads on to 0.
        currentZoneId = (currentZoneId + (forward ? 1 : Count(zones) - 1)) % Count(zones);
        zones[currentZoneId]->LoopReplay();
        stepCamera(true);
    }
    Announce(zones, race);
}

Camera* ZoneReplay::CurrentCamera(std::span<const Ref<GifZone>> zones) const {
    if (!HasIndex(zones, currentZoneId)) return nullptr;
    const GifZone& zone = *zones[currentZoneId];
    return HasIndex(zone.cams, zone.currentCamId) ? zone.cams[zone.currentCamId].cam.Get() : nullptr;
}

void ZoneReplay::Announce(std::span<const Ref<GifZone>> zones, LevelManager& race) const {
    if (Camera* camera = CurrentCamera(zones)) race.SetCurrentCameraTransform(camera->Owner());
}

}  // namespace kv
