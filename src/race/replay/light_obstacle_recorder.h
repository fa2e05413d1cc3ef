#pragma once

#include <vector>

#include "vehicles/physics/kivo_recorder.h"

namespace kv {

/// Puts a loose obstacle of a replay zone back as it was, for the replay's next round.
class LightObstacleRecorder final : public Component {
public:
    /// Notes the pose and the motion that `Play` restores.
    void Record();
    void Play();
    void Stop();
    /// Gives the body its recorded motion step by step, and then puts it back.
    Routine Revel();

    bool record = false;  ///< Every physics step adds to `RigidBodies`.
    std::vector<Kivo_Recorder::PlayerRigidBody> RigidBodies;
    Kivo_Recorder::PlayerTransform startPos;  ///< Until `Record`, where the obstacle was found.
    Kivo_Recorder::PlayerRigidBody startVelocity;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    Ref<RigidBody> r;
};

}  // namespace kv
