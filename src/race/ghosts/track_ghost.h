#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/storage/record.h"

namespace kv {

class Kivo_CarControllerV3;
class VehicleManager;

/// A drive over one track, as an asset.
struct TrackGhost {
    /// One physics step.
    struct GhostState {
        Vec3 bodyPosition;
        Quat bodyRotation;
        float wheelsAngle = 0.0f;  ///< The steering lock (degrees).

        // Nothing records these.
        std::array<float, 4> suspensionLength{};
        bool smoke = false;
        bool skid = false;

        void PlayState(Kivo_CarControllerV3& vehicle) const;

        KV_FIELDS(bodyPosition, bodyRotation, wheelsAngle, suspensionLength, smoke, skid)
    };

    /// Begins a recording with the car's present state.
    void Init(const Kivo_CarControllerV3& vehicle);
    void AddState(const Kivo_CarControllerV3& vehicle);
    /// The recording replaces `states`.
    void FinishRecord(float raceResult);

    std::string trackID;
    float result = 0.0f;
    std::vector<GhostState> states;
    std::vector<GhostState> recordStates;  ///< The recording under way.

    KV_FIELDS(trackID, result, states)
};

/// Records a car into a `TrackGhost`, or moves it along one.
class TrackGhostManager final : public Component {
public:
    /// Rewinds, and puts the car on the first state. It runs on only while `replaying` is set.
    void StartReplay();
    void FinishReplay() {}

    std::shared_ptr<TrackGhost> ghost;
    Ref<VehicleManager> vehicleManager;
    bool recording = false;
    bool replaying = false;
    int currentState = 0;  ///< The next to be played.

    // Nothing reads these.
    bool recordOnEvents = false;
    bool replayOnEvents = false;

private:
    void OnPhysicsStep() override;
};

}  // namespace kv
