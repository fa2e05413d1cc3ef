/*
 * Saves and reapplies track layouts, checking which objects are active, where they stand and how
 * they are scaled. The fixture builds a track with one direct and one nested object, and collects
 * them into the list the manager works from. Presets come either from AddPreset, which captures
 * the current scene, or from hand-written entries.
 */
#include "support/engine_test.h"
#include "world/presets/track_markers.h"
#include "world/presets/track_objects.h"
#include "world/presets/track_preset_manager.h"

namespace kv {
namespace {

class TrackPresets : public EngineTest {
protected:
    TrackPresets() {
        for (Object* object : {&bridge, &ramp}) object->Add<TrackObject>();
        ramp.Add<TrackSpawnPoint>();
        manager.trackObjects = root.Add<TrackObjects>();
        // Collecting must follow the loop above, since the objects need their TrackObject first.
        manager.trackObjects->CollectObjects();
    }

    Object& root = Object::Create("Track");
    Object& bridge = root.AddChild("Bridge", {1.0f, 0.0f, 0.0f});
    Object& group = root.AddChild("Group");
    Object& ramp = group.AddChild("Ramp");
    TrackPresetManager& manager = root.Add<TrackPresetManager>();
};

TEST_F(TrackPresets, SavedLayoutsComeBackAndChoosingStopsAtTheEnds) {
    // Switching off the parent is enough for the ramp to be saved as inactive and its spawn point
    // left out.
    group.SetActive(false);
    manager.AddPreset();
    group.SetActive(true);
    bridge.SetLocalPosition({5.0f, 0.0f, 0.0f});
    manager.AddPreset();
    EXPECT_FALSE(manager.presets[0].spawnPoint);
    EXPECT_TRUE(manager.presets[1].spawnPoint);

    manager.PrevPreset();
    // The second step back has nowhere to go, so the index stays at 0.
    manager.PrevPreset();
    EXPECT_EQ(manager.currentPreset, 0);
    EXPECT_FALSE(ramp.IsActive());
    EXPECT_EQ(bridge.LocalPosition().x, 1.0f);

    manager.NextPreset();
    manager.NextPreset();
    EXPECT_EQ(manager.currentPreset, 1);
    EXPECT_TRUE(ramp.IsActive());
    EXPECT_EQ(bridge.LocalPosition().x, 5.0f);
}

TEST_F(TrackPresets, OnlyAZeroScaleStandsForOneAndStaticObjectsStayPut) {
    manager.presets = {{.presetObjects = {{bridge, kUp, Vec3(0.0f)}, {ramp, kUp, {2.0f, 0.0f, 0.0f}}}},
                       {.presetObjects = {{.activeObject = bridge, .isStatic = true}}}};
    // An index of -1 applies the first preset.
    manager.ChoosePreset(-1);
    EXPECT_EQ(bridge.LocalScale(), Vec3(1.0f));
    // A scale with just some zero components is kept as written.
    EXPECT_EQ(ramp.LocalScale(), Vec3(2.0f, 0.0f, 0.0f));

    manager.ChoosePreset(1);
    EXPECT_TRUE(bridge.IsActive());
    // The static entry carries no position, so the bridge keeps the one from the first preset.
    EXPECT_EQ(bridge.LocalPosition(), kUp);
}

TEST_F(TrackPresets, ASceneWithoutPresetsStaysAsAuthored) {
    manager.ChoosePreset(manager.IndexOf("pass"));
    EXPECT_TRUE(bridge.IsActive());
}

}  // namespace
}  // namespace kv
