/*
 * Applies and records the layouts of a track scene. Choosing one first switches off the whole list
 * of marked objects, then lets the preset switch on and place its own. Saving goes the other way,
 * from the active objects into the current preset. Both depend on the list in `trackObjects` being
 * filled beforehand.
 */
#include "world/presets/track_preset_manager.h"

#include "engine/base/app_local.h"
#include "engine/base/containers.h"
#include "engine/scene/scenes.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "world/presets/track_markers.h"
#include "world/presets/track_objects.h"

namespace kv {
namespace {

struct PresetOptions {
    bool useLocalSpace = true;
};

AppLocal<PresetOptions> options;

constexpr float kZeroScale = 1e-5f;

}  // namespace

bool& TrackPresetManager::useLocalSpace() {
    return options->useLocalSpace;
}

void TrackPresetManager::PresetObject::Set() const {
    activeObject->SetActive(true);
    if (!useLocalSpace() || isStatic) return;
    activeObject->SetLocalPose({local_pos, local_rot});
    // The length is tested, so only a scale near zero on all axes is replaced: {0, 1, 1} is
    // applied as it is.
    activeObject->SetLocalScale(glm::length(localScale) < kZeroScale ? Vec3(1.0f) : localScale);
}

int TrackPresetManager::IndexOf(std::string_view trackID) const {
    return IndexIf(presets, [trackID](const Preset& preset) { return preset.trackID == trackID; });
}

void TrackPresetManager::ChoosePreset(int p) {
    // With three presets and the last one current, `NextPreset` asks for 3, which is ignored, and
    // preset 2 is applied again.
    if (HasIndex(presets, p)) currentPreset = p;
    if (!HasIndex(presets, currentPreset)) return;
    for (const Ref<Object>& object : trackObjects->trackObjectsList) object->SetActive(false);
    for (const PresetObject& object : CurrentPreset().presetObjects) object.Set();
}

void TrackPresetManager::SaveCurrentPreset() {
    Preset& preset = CurrentPreset();
    preset.presetObjects.clear();
    for (const Ref<Object>& object : trackObjects->trackObjectsList) {
        if (!object->IsActive()) continue;
        preset.presetObjects.push_back(
            {object, object->LocalPosition(), object->LocalScale(), object->LocalRotation()});
    }
    const std::vector<TrackSpawnPoint*> points = trackObjects->Owner().FindAllInChildren<TrackSpawnPoint>();
    // The first active spawn point wins; with none active the preset is left without one.
    TrackSpawnPoint* const* active = FindIf(points, [](const auto* point) { return point->Owner().IsActive(); });
    preset.spawnPoint = active ? *active : nullptr;
}

void TrackPresetManager::AddPreset() {
    // The count before the append is the new preset's index, and `SaveCurrentPreset` fills
    // whichever preset is current.
    currentPreset = Count(presets);
    presets.emplace_back();
    SaveCurrentPreset();
}

void TrackPresetManager::TestCurrentPreset() {
    if (const auto* car = Scenes::Find<Kivo_CarControllerV3>()) {
        car->Owner().SetPosition(CurrentPreset().spawnPoint->Owner().Position());
    }
}

}  // namespace kv
