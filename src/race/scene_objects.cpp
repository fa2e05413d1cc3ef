/*
 * Sets the race camera from the options, answers where a car spawns, and arranges a scene's replay
 * zones and root obstacles. The methods share only the references that the scene holds.
 */
#include "race/scene_objects.h"

#include <array>

#include "core/game_manager.h"
#include "engine/base/containers.h"
#include "engine/scene/scenes.h"
#include "race/replay/gif_zone.h"
#include "vehicles/physics/kivo_camera.h"
#include "world/cameras/cam_follow.h"
#include "world/layers.h"

namespace kv {

void SceneObjects::SetupCamera() {
    using Mode = Kivo_Camera::CameraMode;
    constexpr std::array kViews = {Mode::TPS, Mode::FPS, Mode::TOP};

    const int camType = GameManager::Access->GameSettings.CamType;
    // Types 0, 1 and 2 pick a view. Another value leaves the camera as it is, but the event is
    // still raised with it.
    if (HasIndex(kViews, camType)) {
        cam->cameraMode = kViews[camType];
        cam->ResetCamera();
        cam->SnapCamera(kViews[camType]);
    }
    CamChanged.Raise(camType);
}

Pose SceneObjects::GetSpawnPose(int index) const {
    return (HasIndex(spawnPoints, index) ? spawnPoints[index] : spawnPoint)->WorldPose();
}

void SceneObjects::SetupGifZones() {
    // Each call appends, so a second one would list the race camera twice.
    for (const Ref<GifZone>& zone : gifZones) zone->cams.push_back({.cam = cam ? cam->thisCam : camFollow->cam});
}

void SceneObjects::SortGameobjects() {
    Object& fixed = Object::Create("Static GameObjects");
    Object& loose = Object::Create("Dynamic Gameobjects");
    // Loops over a copy, since SetParent takes objects out of the scene's roots.
    for (Object* root : std::vector(Scenes::Roots())) {
        if (root->layer == Layer::kHeavyObstacle) root->SetParent(&fixed);
        if (root->layer == Layer::kMediumObstacle || root->layer == Layer::kLightObstacle) root->SetParent(&loose);
    }
}

}  // namespace kv
