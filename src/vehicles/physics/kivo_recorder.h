#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/record.h"
#include "vehicles/physics/kivo_car_controller_v3.h"

namespace kv {

/// Records a car in every physics step, and replays the drive by feeding the controller the same inputs and the
/// body the same velocities.
class Kivo_Recorder final : public Component {
public:
    enum class Mode { Neutral, Play, Record };

    struct PlayerInput {
        float gasInput = 0.0f;
        float brakeInput = 0.0f;
        float steerInput = 0.0f;
        float handbrakeInput = 0.0f;
        float clutchInput = 0.0f;
        float boostInput = 0.0f;
        float idleInput = 0.0f;
        float fuelInput = 0.0f;
        int direction = 1;
        bool canGoReverse = false;
        int currentGear = 0;
        bool changingGear = false;
        Kivo_CarControllerV3::IndicatorsOn indicatorsOn = Kivo_CarControllerV3::IndicatorsOn::Off;
        bool lowBeamHeadLightsOn = false;
        bool highBeamHeadLightsOn = false;

        static PlayerInput Of(const Kivo_CarControllerV3& car);
        void ApplyTo(Kivo_CarControllerV3& car) const;

        KV_FIELDS(gasInput, brakeInput, steerInput, handbrakeInput, clutchInput, boostInput, idleInput, fuelInput,
                  direction, canGoReverse, currentGear, changingGear, indicatorsOn, lowBeamHeadLightsOn,
                  highBeamHeadLightsOn)
    };

    struct PlayerTransform {
        Vec3 position;
        Quat rotation;

        static PlayerTransform Of(const RigidBody& body);
        void ApplyTo(RigidBody& body) const;

        KV_FIELDS(position, rotation)
    };

    struct PlayerRigidBody {
        Vec3 velocity;
        Vec3 angularVelocity;

        static PlayerRigidBody Of(const RigidBody& body);
        void ApplyTo(RigidBody& body) const;

        KV_FIELDS(velocity, angularVelocity)
    };

    /// One entry of each list to a physics step.
    struct Recorded {
        std::vector<PlayerInput> inputs;
        std::vector<PlayerTransform> transforms;
        std::vector<PlayerRigidBody> rigids;
        std::string recordName;

        KV_FIELDS(recordName, inputs, transforms, rigids)
    };

    /// Starts a recording, or ends and saves the one under way.
    void Record();
    /// Makes the recording `recorded`, and adds it to the shared records. Without a car it does nothing.
    void SaveRecord();

    /// Starts the replay from its first pose, or ends the one under way. It needs a record and a car.
    void Play();
    void Play(bool repeat);
    void Play(std::shared_ptr<Recorded> record);
    void Stop();

    /// Holds a replaying car to the recorded poses, one to a frame.
    Routine Repos();

    std::shared_ptr<Recorded> recorded;
    Ref<Kivo_CarControllerV3> carController;

    // The recording under way
    std::vector<PlayerInput> Inputs;
    std::vector<PlayerTransform> Transforms;
    std::vector<PlayerRigidBody> RigidBodies;

    Mode mode = Mode::Neutral;
    float Duration = 0.0f;  ///< Of all recordings together (s).

private:
    void OnPhysicsStep() override;

    void RecordStep();
    void ReplayStep();
    void EndReplay();

    bool _isRepeating = false;
    int nextStep = 0;  ///< Of the replay.
};

/// The records that ship with the game, and after them those saved in this run.
struct Kivo_Records {
    static Kivo_Records& Instance();

    std::vector<std::shared_ptr<Kivo_Recorder::Recorded>> records;

    KV_FIELDS(records)
};

}  // namespace kv
