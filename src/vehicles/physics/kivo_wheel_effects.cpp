/*
 * Turns a wheel's slip into skid marks, squeal and smoke. MeasureSlip smooths the contact's slip
 * into totalSlip, which the other effects hold against the limit of the ground, so it has to run
 * before them in a step. The sound source and the first ground must be set up before the physics
 * step is let through, as the effects use both without a check.
 */
#include "core/game_manager.h"
#include "core/settings_events.h"
#include "engine/base/containers.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_create_audio_source.h"
#include "vehicles/physics/kivo_settings.h"
#include "vehicles/physics/kivo_skidmarks.h"
#include "vehicles/physics/kivo_wheel_collider.h"

namespace kv {
namespace {

constexpr const char* kSkidSoundName = "Skid Sound AudioSource";
constexpr float kSkidMinDistance = 5.0f;   ///< m.
constexpr float kSkidMaxDistance = 50.0f;  ///< m.
constexpr float kLoudestSkidPitch = 0.8f;

constexpr float kSlipRate = 5.0f;        ///< 1/s.
constexpr float kLeastSkidSpeed = 1.0f;  ///< m/s.
constexpr float kMarkLeadSteps = 2.0f;

}  // namespace

void Kivo_WheelCollider::CreateSkidSound(bool shared) {
    Object& car = carController->Owner();
    // With a shared source the first wheel to wake creates it on the car, and the others find it
    // by name.
    if (const Object* existing = shared ? car.FindChild(kSkidSoundName) : nullptr) {
        audioSource = existing->Get<AudioSource>();
        return;
    }
    audioSource =
        Kivo_CreateAudioSource::NewAudioSource(car, kSkidSoundName, kSkidMinDistance, kSkidMaxDistance, 0.0f, audioClip,
                                               /*loop=*/true, /*playNow=*/true, /*destroyAfterFinished=*/false);
    if (!shared) audioSource->Owner().SetPosition(Owner().Position());
}

void Kivo_WheelCollider::MyAwake() {
    currentGround = &Kivo_GroundMaterials::Instance().frictions.front();
    const GameManager* hub = GameManager::Access.Get();
    if (hub && hub->wheelsParticles && !ps) {
        ps = Object::Instantiate("Smoke", &Owner(), hub->wheelsParticles).FindInChildren<ParticleSystem>();
    }
    Listen(SettingsEvents::SmokeChanged, &Kivo_WheelCollider::ChangeSmoke);
    // Set last, because it opens the physics step, where MyCheck reads currentGround.
    inited = true;
}

void Kivo_WheelCollider::MeasureSlip() {
    const WheelContact& contact = wheelCollider().Contact();
    wheelSlipAmountForward = std::abs(contact.forwardSlip);
    wheelSlipAmountSideways = std::abs(contact.sidewaysSlip);
    // Slips of 0.6 and -0.2 have a mean size of 0.4. With a step of 0.02 s a tenth of the gap is
    // closed, so a wheel at 0 goes to 0.04.
    totalSlip =
        Lerp(totalSlip, (wheelSlipAmountForward + wheelSlipAmountSideways) * 0.5f, Time::kPhysicsStep * kSlipRate);
}

bool Kivo_WheelCollider::isSkidding() const {
    // The comparison is strict, so the wheel never counts against itself, and with a shared source
    // the one that slips most is left to play it.
    return FindIf(allWheelColliders,
                  [this](const Ref<Kivo_WheelCollider>& other) { return other->totalSlip > totalSlip; });
}

void Kivo_WheelCollider::SkidMarks() {
    if (!skidmarksManager || Kivo_Settings::Instance().dontUseSkidmarks) return;
    const Ground& ground = GroundUnder();
    // The smoothed slip outlasts the contact, and in the air there is no point to mark.
    if (totalSlip <= ground.slip || !ground.hasSkid || !wheelCollider().IsGrounded() ||
        rigid->Speed() <= kLeastSkidSpeed) {
        // Forgetting the section here keeps the next mark from being joined to the last one across
        // the gap.
        lastSkidmark = GroundMarks::kNone;
        return;
    }
    const WheelContact& contact = wheelCollider().Contact();
    // Puts the mark ahead by two steps of travel: at 20 m/s and a step of 0.02 s that is 0.8 m.
    const Vec3 point = contact.point + rigid->Velocity() * (kMarkLeadSteps * Time::kPhysicsStep);
    Kivo_Skidmarks& marks = *skidmarksManager->skidmark;
    marks.color = ground.skidmark;
    lastSkidmark = marks.AddSkidMark(point, contact.normal, totalSlip - ground.slip, lastSkidmark);
    skidmarksManager->lastSkidmark = lastSkidmark;
}

void Kivo_WheelCollider::Audio() {
    if (Kivo_Settings::Instance().useSharedAudioSources && isSkidding()) return;
    AudioSource& source = *audioSource;
    // Silenced first, so that a car too slow to squeal returns below with the source playing but
    // unheard.
    source.volume = 0.0f;
    if (totalSlip <= GroundUnder().slip) {
        if (source.IsPlaying()) source.Stop();
        return;
    }
    source.clip = audioClip;
    if (!source.IsPlaying()) source.Play();
    if (rigid->Speed() <= kLeastSkidSpeed) return;
    source.volume = Lerp(0.0f, audioVolume, totalSlip);
    // The louder, the lower: an audioVolume of 0.5 and a slip of 0.4 give a volume of 0.2 and a
    // pitch of 0.96.
    source.pitch = Lerp(1.0f, kLoudestSkidPitch, source.volume);
}

void Kivo_WheelCollider::MyCheck() {
    const WheelCollider& wheel = wheelCollider();
    if (wheel.IsGrounded() && wheel.Contact().material != currentGround->groundMaterial) {
        currentGround = &GetCurrentMaterial(wheel.Contact().material);
        groundWasChanged = true;
    }
    if (!ps) return;

    const GameManager* hub = GameManager::Access.Get();
    ps->emitting = hub && hub->GameSettings.SmokeCount != 0 && wheel.IsGrounded() && totalSlip > currentGround->slip;
    // The change is used up only while smoke is coming out, so a new ground touched without smoke
    // still colours the next puff.
    if (ps->emitting && std::exchange(groundWasChanged, false)) {
        ps->settings.colorA = GetCurrentColor(0.0f);
        ps->settings.colorB = GetCurrentColor(1.0f);
    }
}

}  // namespace kv
