/*
 * Builds a track scene around one registry, which the world, cameras, level manager and canvas are
 * all recorded in. The level is settled first, because the world is built from its id. The cameras
 * follow, and then the links that need both a world and a camera.
 */
#include "content/scenes/track_scene.h"

#include "content/cars/car_templates.h"
#include "content/scenes/race_cameras.h"
#include "content/screens/race/race_canvas.h"
#include "content/tracks/guide_path.h"
#include "content/tracks/track_world.h"
#include "core/game_manager.h"
#include "engine/render/environment.h"
#include "race/level_manager.h"
#include "race/scene_objects.h"
#include "race/zones/obstacles.h"
#include "ui/race/game_canvas.h"
#include "ui/race/vehicle_speed.h"
#include "vehicles/physics/kivo_camera.h"
#include "vehicles/physics/kivo_skidmarks.h"
#include "world/all_levels.h"
#include "world/cameras/cam_follow.h"
#include "world/guide/trajectory_spline.h"
#include "world/layers.h"
#include "world/presets/track_manager.h"
#include "world/sky/sun.h"
#include "world/track_course.h"

namespace kv {

namespace {

/// The session's level when it lies in this scene; else the scene as it is authored.
std::string LevelIn(std::string_view sceneName) {
    const std::string wanted = GameManager::Access ? GameManager::Access->settings.SceneNameToLoad : "";
    // The part before the first dot names the scene. With "Harbour.2" wanted, the scene "Harbour"
    // gets the full "Harbour.2", while any other scene gets its own name back. An id without a dot
    // is compared whole, and an empty one falls back to the scene's name.
    return wanted.substr(0, wanted.find('.')) == sceneName ? wanted : std::string(sceneName);
}

void AddWorld(SceneObjects& registry, const std::string& levelId) {
    const TrackWorld world = BuildTrackWorld(levelId);
    registry.levelSettings = AllLevels::Shared().Find(levelId);
    registry.trackManager = world.trackManager;
    registry.sun = world.sun;
    registry.reflection = world.sun->sunSprite;
    registry.spawnPoints.assign(world.spawnPoints.begin(), world.spawnPoints.end());
    // The first spawn point doubles as the default one, so the world must supply at least one.
    registry.spawnPoint = world.spawnPoints.front();
    // An inactive finish is not registered, so code that reads the registry has to cope with a
    // track that has none.
    if (world.finish->IsActive()) registry.finish = world.finish;

    const TrackCourse& course = *world.course;
    for (const Ref<Object>& cone : course.cones) cone->Add<StreetCone>();
    for (const Ref<Object>& barrel : course.barrels) {
        auto& obstacle = barrel->Add<DynamicObstacle>();
        obstacle.type = DynamicObstacle::ObstacleType::Block;
        obstacle.Immidenantly = true;
    }
    // The spline is likewise set just for courses with guide points.
    if (!course.guidePoints.empty()) registry.gymkhanaSpline = BuildGuidePath(course);
}

}  // namespace

void BuildTrackScene(std::string_view sceneName) {
    Object& race = Object::Create("Race");
    race.tag = Tag::kLevelManager;
    auto& registry = race.Add<SceneObjects>();
    auto& manager = race.Add<LevelManager>();
    manager.sceneObjects = registry;
    manager.allVehicles = &CarTemplates();
    registry.levelManager = manager;

    AddWorld(registry, LevelIn(sceneName));
    BuildRaceCameras(registry);
    // Needs both calls above: the world supplies the track manager, and the cameras supply `cam`
    // and the `camFollow` used below.
    registry.trackManager->cam = registry.cam;
    if (const auto* marks = Kivo_SkidmarksManager::FindOrCreate()) registry.skidmarks = marks->skidmark;
    registry.camFollow->vehicleSpeed = BuildWorldSpeedometer(registry.camFollow->Owner());
    registry.gameCanvas = BuildRaceCanvas();
}

}  // namespace kv
