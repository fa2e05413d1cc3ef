#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace kv {

class TrackObjects;
class TrackSpawnPoint;
struct LevelTargetResults;

/// The layouts of a track scene: which of its marked objects each one uses, and where they stand.
class TrackPresetManager : public Component {
public:
    /// An object and its place relative to its parent.
    struct PresetObject {
        Ref<Object> activeObject;
        Vec3 local_pos;
        Vec3 localScale;  ///< Zero stands for one.
        Quat local_rot;
        bool isStatic = false;  ///< Built where it stands: activated, but never moved.

        /// Activates and places the object.
        void Set() const;
    };

    struct Preset {
        std::string trackID;  ///< What follows the '.' of a level id.
        const LevelTargetResults* levelSetting = nullptr;
        std::vector<PresetObject> presetObjects;
        Ref<TrackSpawnPoint> spawnPoint;
    };

    /// When false, choosing a preset only activates its objects. True at first.
    static bool& useLocalSpace();

    int currentPreset = 0;
    Ref<TrackObjects> trackObjects;
    std::vector<Preset> presets;

    /// -1 when no preset has that id.
    int IndexOf(std::string_view trackID) const;
    /// An index that names no preset applies the current one again. Without presets the scene stays as it is.
    void ChoosePreset(int p);
    Preset& CurrentPreset() { return presets.at(currentPreset); }

    // For building presets.

    void NextPreset() { ChoosePreset(currentPreset + 1); }
    void PrevPreset() { ChoosePreset(currentPreset - 1); }
    /// Records the marked objects that are active now, as they stand.
    void SaveCurrentPreset();
    void AddPreset();
    /// Puts the scene's first car on the current preset's spawn point.
    void TestCurrentPreset();
    bool canToggle() const { return presets.size() > 1; }
    bool notZero() const { return !presets.empty(); }
};

}  // namespace kv
