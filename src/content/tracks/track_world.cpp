/*
 * Builds a track scene from its description as one object tree: a sun, a course, two spawn points,
 * a finish and the scene's layouts. The spawn points and the finish exist once and are shared; the
 * preset made for a layout records where they go and which layout to show. The sun and the course
 * must exist before the presets, because the layouts are given both. At the end the layout that
 * the level id names is chosen and opened.
 */
#include "content/tracks/track_world.h"

#include <filesystem>

#include "content/tracks/track_layout.h"
#include "engine/base/containers.h"
#include "engine/base/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/render/flare.h"
#include "engine/render/light.h"
#include "engine/storage/assets.h"
#include "world/layers.h"
#include "world/presets/track_manager.h"
#include "world/presets/track_markers.h"
#include "world/presets/track_objects.h"
#include "world/presets/track_preset_manager.h"
#include "world/sky/sun.h"
#include "world/track_course.h"

namespace kv {
namespace {

// The trigger is centred on the line's height, so 8 of this stand above the road.
constexpr float kFinishHeight = 16.0f;
/// Deep enough that the fastest car cannot step over it.
constexpr float kFinishDepth = 6.0f;

/// Each layout aims and colours it.
Sun& BuildSun(Object& root) {
    Object& object = root.AddChild("Sun");
    Sun& sun = object.Add<Sun>();
    sun.sunSprite = object.Add<Sky>();
    sun.sun = object.Add<Light>();
    sun.sunFlare = object.Add<Flare>();
    sun.sunFlare->directional = true;
    return sun;
}

Object& AddTrackObject(Object& parent, std::string name) {
    Object& object = parent.AddChild(std::move(name));
    // Inactive until a chosen preset lists it, which is how the finish stays out of a loop.
    object.SetActive(false);
    object.Add<TrackObject>();
    return object;
}

/// The spawn points and the finish, which every layout shares.
void AddSharedObjects(Object& parent, TrackWorld& world) {
    for (Ref<Object>& point : world.spawnPoints) {
        point = AddTrackObject(parent, "Spawn point");
        point->Add<SpawnPoint>();
    }
    // `PresetOf` asks the first point for this component, so it must be here before the presets
    // are made.
    world.spawnPoints[0]->Add<TrackSpawnPoint>();

    world.finish = AddTrackObject(parent, "Finish");
    world.finish->tag = Tag::kFinish;
    world.finish->Add<TrackFinish>();
    // The trigger begins on the line, and presets stretch it across their road.
    world.finish->Add<BoxCollider>(Vec3(1.0f, kFinishHeight, kFinishDepth), kForward * (kFinishDepth / 2.0f))
        .SetTrigger();
}

TrackPresetManager::Preset PresetOf(const TrackPlan& plan, Object& layout, const TrackWorld& world) {
    TrackPresetManager::Preset preset{.trackID = plan.layout.id};
    preset.spawnPoint = world.spawnPoints[0]->Get<TrackSpawnPoint>();
    for (int i = 0; i < Count(world.spawnPoints); ++i) {
        const Pose pose = plan.SpawnPose(i);
        preset.presetObjects.push_back({world.spawnPoints[i], pose.position, Vec3(1.0f), pose.rotation});
    }
    if (plan.HasFinishLine()) {
        const RoutePoint line = plan.route.At(plan.finishDistance);
        // The trigger is 1 wide, so the scale is its width: a corridor of 12 to either side gives
        // 24.
        const Vec3 scale(2.0f * line.Corridor(), 1.0f, 1.0f);
        preset.presetObjects.push_back({world.finish, line.position, scale, line.Rotation()});
    }
    // Last, so that whoever hears of the changed course finds the rest in place.
    preset.presetObjects.push_back({.activeObject = layout, .isStatic = true});
    // `BuildTrackWorld` takes the last entry for the layout, so nothing may be appended after it.
    return preset;
}

TrackPresetManager& BuildPresets(const std::shared_ptr<const SceneData>& scene, Object& root, TrackWorld& world) {
    Object& objects = root.AddChild("Track objects");
    AddSharedObjects(objects, world);

    TrackPresetManager& presets = root.Add<TrackPresetManager>();
    for (int i = 0; i < Count(scene->layouts); ++i) {
        const auto plan = std::make_shared<const TrackPlan>(scene, i);
        Object& layout = AddTrackObject(objects, plan->layout.id);
        layout.Add<TrackLayout>(plan, *world.course, *world.sun);
        presets.presets.push_back(PresetOf(*plan, layout, world));
    }
    presets.trackObjects = objects.Add<TrackObjects>();
    // After the loop, when the shared objects and all the layouts hang below `objects`.
    presets.trackObjects->CollectObjects();
    return presets;
}

}  // namespace

std::vector<std::string> TrackSceneNames() {
    std::vector<std::string> names;
    for (const std::string& file : Assets::List("tracks")) names.push_back(std::filesystem::path(file).stem());
    return names;
}

TrackWorld BuildTrackWorld(std::string_view levelId) {
    // "Coast.village" gives "Coast" and "village". With "Coast" alone, front and back are the same
    // name, and the search for a layout falls back to the first. The names are views into
    // `levelId`, which must outlive the build.
    const std::vector<std::string_view> names = Split(levelId, '.');
    // Read before any object is made, so that a scene that cannot be loaded leaves nothing half
    // built.
    const auto scene = std::make_shared<const SceneData>(LoadSceneData(names.front()));

    TrackWorld world;
    Object::Instantiate("Track", nullptr, [&](Object& root) {
        world.sun = BuildSun(root);
        world.course = root.Add<TrackCourse>();
        TrackPresetManager& presets = BuildPresets(scene, root, world);
        world.trackManager = root.Add<TrackManager>();
        world.trackManager->presetManager = presets;

        presets.ChoosePreset(presets.IndexOf(names.back()));
        // Components wake only when the whole scene is built, and its builder needs the course before that.
        presets.CurrentPreset().presetObjects.back().activeObject->Get<TrackLayout>().Open();
    });
    return world;
}

}  // namespace kv
