#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace kv {

class Kivo_Camera;
class PlayerVehicle;
class TrackPresetManager;
class VehicleManager;

/// The head of a track scene that has layout presets.
class TrackManager : public Component {
public:
    Ref<TrackPresetManager> presetManager;

    /// Spawns the owned car on the current preset's spawn point as the player's, running but not yet under control.
    VehicleManager& SpawnVehicle(const std::shared_ptr<PlayerVehicle>& playerVehicle);

    // Nothing raises or reads these.
    static inline Event<> OnRaceStart;
    static inline Event<> OnRaceFinish;
    Ref<Kivo_Camera> cam;
};

}  // namespace kv
