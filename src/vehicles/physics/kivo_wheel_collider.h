#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/physics/wheel_collider.h"
#include "vehicles/physics/kivo_ground_materials.h"

namespace kv {

class AudioSource;
class Kivo_CarControllerV3;
class Kivo_SkidmarksManager;
class ParticleSystem;
class TerrainCollider;

/// One wheel of a car, beside the engine's `WheelCollider`. It applies the controller's torque, steering and brakes,
/// takes its grip from the ground, makes skid marks, smoke and squeal, and moves the wheel's model.
class Kivo_WheelCollider : public Component {
public:
    /// After the controller.
    static constexpr int kStepOrder = 20;

    using Ground = Kivo_GroundMaterials::GroundMaterialFrictions;

    void AwakeMe(Kivo_CarControllerV3& controller);
    /// In the garage only the model moves.
    void AwakeGarage(Kivo_CarControllerV3& controller);
    /// Sets the smoke up, and lets the physics step run.
    void MyAwake();

    /// Asked for many times in each physics step.
    WheelCollider& wheelCollider() const {
        if (WheelCollider* found = _wheelCollider.Get()) return *found;
        return FindWheelCollider();
    }

    /// Puts the model where `compression` says.
    void HardAlign();
    /// Eases the model to the suspension's position, and spins and steers it.
    void WheelAlign();

    /// Takes the friction curves of the settings' selected behaviour, if there is one.
    void CheckBehavior();
    static WheelFrictionCurve SetFrictionCurves(WheelFrictionCurve curve, float extremumSlip, float extremumValue,
                                                float asymptoteSlip, float asymptoteValue);

    /// Into the ground materials' `frictions`; 0 in the air and on unknown ground.
    int GetGroundMaterialIndex() const;
    static const Ground& GetCurrentMaterial(const PhysicsMaterial* material);
    Color GetCurrentColor(float t) const { return currentGround->Color.Evaluate(t); }
    /// Another wheel of the car slips more than this one.
    bool isSkidding() const;
    /// The smoke follows the options instead, in `MyCheck`.
    void ChangeSmoke(float /*value*/) {}

    /// `torque` is this wheel's share of the engine's.
    void ApplyMotorTorque(float torque);
    void ApplySteering();
    void ApplyBrakeTorque(float torque);

    Ref<Object> wheelModel;  ///< After the race wake-up, the pivot that holds the model.
    float camber = 0.0f;     ///< Degrees.
    bool canSteer = false;   ///< The front pair steers anyway.
    float steeringMultiplier = 1.0f;

    float compression = 0.0f;      ///< Of the model: 0 extended .. 1.
    float wheelRPMToSpeed = 0.0f;  ///< Roughly km/h.
    float totalSlip = 0.0f;        ///< The smoothed mean of both slips.
    int groundIndex = 0;
    float tractionHelpedSidewaysStiffness = 1.0f;
    WheelFrictionCurve forwardFrictionCurve;  ///< What was last written to the collider, like the next.
    WheelFrictionCurve sidewaysFrictionCurve;

protected:
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    void Bind(Kivo_CarControllerV3& controller);
    void CreatePivot();
    bool IsFront() const;
    bool IsRear() const;
    bool IsLeft() const;
    /// The controller is there, enabled and awake.
    bool IsWorked() const;
    Vec3 HubPosition() const;
    /// Before a frame is drawn: eases the model to the suspension, and spins and steers it.
    void ShowModel();
    void MoveModel(float deltaTime);
    void SetCamber();
    const Ground& GroundUnder() const;
    int SplatTextureUnder() const;

    /// Grip, marks and smoke, from what the wheel touched in the last step.
    void FeelGround();
    void Frictions();
    void Drive();
    float TractionControlled(float torque);
    void Brake();
    void StabilityBrake();

    // kivo_wheel_effects.cpp
    /// A `shared` one serves all of the car's wheels.
    void CreateSkidSound(bool shared);
    void MeasureSlip();
    void SkidMarks();
    void Audio();
    void MyCheck();

    Ref<Kivo_CarControllerV3> carController;
    Ref<RigidBody> rigid;
    std::vector<Ref<Kivo_WheelCollider>> allWheelColliders;
    WheelCollider& FindWheelCollider() const;

    mutable Ref<WheelCollider> _wheelCollider;
    Ref<TerrainCollider> terrain;  ///< The one that was active at the wake-up.
    bool inited = false;
    bool inGarage = false;
    float wheelRotation = 0.0f;  ///< The model's spin (degrees).
    float modelLag = 0.0f;       ///< Game time that the model has yet to catch up on (s).
    bool modelBehind = false;    ///< A frame ran since the model last moved.

    std::optional<std::uint32_t> tiltedBy;  ///< The bits of the camber last turned to, signed for the side.
    Quat tilt;                              ///< That turn.

    float wheelSlipAmountForward = 0.0f;
    float wheelSlipAmountSideways = 0.0f;

    Ref<Kivo_SkidmarksManager> skidmarksManager;
    int lastSkidmark = -1;  ///< -1: the next mark starts a strip.

    Ref<AudioSource> audioSource;
    std::shared_ptr<const AudioClip> audioClip;
    float audioVolume = 1.0f;

    Ref<ParticleSystem> ps;
    const Ground* currentGround = nullptr;  ///< The last one touched, which colours the smoke.
    bool groundWasChanged = false;

    // Nothing in the game reads these.
    std::vector<Ref<ParticleSystem>> allWheelParticles;
    float minForwardStiffness = 0.75f;
    float maxForwardStiffness = 1.0f;
    float minSidewaysStiffness = 0.75f;
    float maxSidewaysStiffness = 1.0f;
    float checkTimer = 2.0f;
};

}  // namespace kv
