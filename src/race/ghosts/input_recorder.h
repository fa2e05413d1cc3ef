#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "race/ghosts/ghost_file.h"

namespace kv {

/// Beside a car's controller: records where its body and wheels go, keeps that in the scene's ghost file, and plays
/// a ghost back on a car without physics.
class InputRecorder final : public Component {
public:
    using PlayerPositions = GhostFrame;
    using SavedDataToGame = GhostFrame;
    using Ghost = StoredGhost;

    struct PlayerInput {
        float gasInput = 0.0f;
        float brakeInput = 0.0f;
        float steerInput = 0.0f;
        float handbrakeInput = 0.0f;
    };

    static Ghost SaveNewGhost(std::span<const PlayerPositions> frames) { return {GhostPath::Of(frames)}; }
    static std::vector<SavedDataToGame> GetData(const GhostPath& path) { return path.Frames(); }
    /// Replaces the scene's ghost file. False when it could not be written.
    [[nodiscard]] static bool SaveData(std::span<const PlayerPositions> frames);
    /// None when the file is missing or damaged.
    static std::optional<Ghost> LoadData();

    // Each plays one list, an entry to a physics step, for as long as `play` is set, and then clears it.
    Routine Replay();
    Routine Replay2();
    Routine Replay3();

    // Set by the scene
    bool record = false;  ///< The finish clears it.
    bool Load = false;    ///< At the start, turn the car into the scene's ghost.
    bool play = false;

    std::vector<PlayerInput> Inputs;       ///< For `Replay`.
    std::vector<PlayerPositions> Inputs2;  ///< What has been recorded; for `Replay2`.
    std::vector<SavedDataToGame> Inputs3;  ///< The loaded ghost; for `Replay3`.

    // Nothing reads these.
    std::vector<PlayerPositions> SavedGhost;
    Vec3 startPos;
    Quat startRot;
    float time = 0.0f;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

    void BecomeGhost(const Ghost& ghost);

    Ref<Kivo_CarControllerV3> carController;
    Ref<Object> car;  ///< The chassis.
};

}  // namespace kv
