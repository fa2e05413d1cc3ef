/*
 * Runs one wheel: `AwakeMe` binds it to its car and sets up mass, friction and sound, and must
 * come before the rest. Each physics step then copies the collider's contact, steering and rpm
 * into fields and updates the squeal. Each frame poses the visible model from those copies.
 */
#include "vehicles/physics/legacy/kivo_wheel_collider_old.h"

#include "core/game_manager.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/terrain_collider.h"
#include "engine/time/time.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_create_audio_source.h"
#include "vehicles/physics/kivo_skidmarks.h"

namespace kv {
namespace {

constexpr float kCarMassPerWheelMass = 15.0f;
constexpr float kForceHeight = 0.15f;  ///< m.
constexpr float kDegreesPerSecondPerRpm = 4.0f;

constexpr float kSquealSlip = 0.25f;
constexpr float kSquealVolume = 0.25f;
constexpr float kLoudestSquealPitch = 0.85f;

}  // namespace

void Kivo_WheelCollider_old::AwakeMe(Kivo_CarControllerV3& controller) {
    Bind(controller);
    terrain = TerrainCollider::Active();
    skidmarksManager = Kivo_SkidmarksManager::FindOrCreate();
    timeOfDay = GameManager::Access->settings.TimeOfDay;

    WheelCollider& wheel = wheelCollider();
    // A car of 1500 kg gets wheels of 100 kg, so the wheels keep their proportion to any body.
    wheel.mass = rigid->Mass() / kCarMassPerWheelMass;
    wheel.forwardFriction = SetFrictionCurves(wheel.forwardFriction, 0.2f, 1.0f, 0.8f, 0.75f);
    wheel.sidewaysFriction = SetFrictionCurves(wheel.sidewaysFriction, 0.3f, 1.0f, 0.25f, 0.75f);
    wheel.forceAppPointDistance = kForceHeight;
    orgForwardStiffness = wheel.forwardFriction.stiffness;
    orgSidewaysStiffness = wheel.sidewaysFriction.stiffness;

    CreateSkidSound(/*shared=*/false);
    MyAwake();
    CreatePivot();
}

void Kivo_WheelCollider_old::OnPhysicsStep() {
    if (!inited) return;
    isGrounded = wheelCollider().IsGrounded();
    steerAngle = wheelCollider().steerAngle;
    rpm = wheelCollider().Rpm();
    FeelGround();
    Squeal();
}

void Kivo_WheelCollider_old::Squeal() {
    AudioSource& source = *audioSource;
    // The squeal fills the band between grip and a skid: slip must exceed 0.25 while
    // `isSkidding()` is still false.
    if (!GameManager::Access->GameSettings.Sounds || totalSlip <= kSquealSlip || isSkidding()) return source.Stop();
    source.clip = audioClip;
    source.volume = kSquealVolume;
    // The volume is the blend factor here, so 0.25 gives 1 - 0.15 * 0.25 = 0.9625.
    source.pitch = Lerp(1.0f, kLoudestSquealPitch, source.volume);
    if (!source.IsPlaying()) source.Play();
}

void Kivo_WheelCollider_old::OnFrame() {
    if (!IsWorked() || !wheelModel) return;
    // At 300 rpm a frame of 0.02 s adds 24 degrees. Wrapping at 360 keeps the angle small and so
    // precise.
    wheelRotation = Repeat(wheelRotation + rpm * kDegreesPerSecondPerRpm * Time::Delta(), 360.0f);
    // The position comes from the collider, but the rotation is built from the car's own, the spin
    // and the steering.
    wheelModel->SetPose(
        {wheelCollider().WorldPose().position, Owner().Rotation() * Euler(wheelRotation, steerAngle, 0.0f)});
}

}  // namespace kv
