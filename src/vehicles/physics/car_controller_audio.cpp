/*
 * Makes the car's sound sources and then drives their volume and pitch from engine speed, pedals,
 * wheels and direction. CreateAudios has to come before Sounds and ReversingSound, which use its
 * sources without a check, while EngineSounds skips the bands that the chosen audio type left
 * empty. The continuous sounds are loops that are turned up and down; the starter, gear shifts and
 * crashes get a new source for each event. Nitro and turbo share blowSound for their burst.
 */
#include "engine/base/containers.h"
#include "engine/time/time.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_create_audio_source.h"
#include "vehicles/physics/kivo_settings.h"
#include "vehicles/physics/kivo_wheel_collider.h"

namespace kv {
namespace {

using namespace Kivo_CreateAudioSource;

/// The distances between which a sound fades (m).
struct Reach {
    float min;
    float max;
};

constexpr Reach kFar{5.0f, 50.0f};
constexpr Reach kMiddle{5.0f, 25.0f};
constexpr Reach kNear{1.0f, 10.0f};
constexpr Reach kCrashReach{5.0f, 20.0f};
constexpr Reach kNitroReach{5.0f, 10.0f};
constexpr Reach kGearReach{1.0f, 5.0f};
constexpr Reach kTurboReach{0.1f, 0.5f};

constexpr float kMuffleCutoff = 3000.0f;  ///< Hz.
constexpr float kTurboCutoff = 10000.0f;  ///< Hz.
constexpr int kTurboResonance = 10;
constexpr float kTurboSoundRate = 5.0f;      ///< 1/s.
constexpr float kLoudestWindSpeed = 300.0f;  ///< km/h.
constexpr float kLowestWindPitch = 0.9f;
constexpr float kLoudestBrakeRpm = 50.0f;

/// It plays from now on, at first unheard.
AudioSource& NewLoop(Object& car, std::string name, Reach reach, AudioClipPtr clip) {
    return NewAudioSource(car, std::move(name), reach.min, reach.max, 0.0f, std::move(clip), true, true, false);
}

/// It waits to be played.
AudioSource& NewStandby(Object& car, std::string name, Reach reach, float volume, AudioClipPtr clip, bool loop) {
    return NewAudioSource(car, std::move(name), reach.min, reach.max, volume, std::move(clip), loop, false, false);
}

AudioSource& NewOneShot(Object& car, std::string name, Reach reach, float volume, AudioClipPtr clip) {
    return NewAudioSource(car, std::move(name), reach.min, reach.max, volume, std::move(clip), false, true, true);
}

// The list must not be empty, which the callers check first. It counts on Range leaving out its
// upper bound, or the index could run one past the end.
const AudioClipPtr& AnyOf(const std::vector<AudioClipPtr>& clips, RandomGenerator& dice) {
    return clips[dice.Range(0, Count(clips))];
}

}  // namespace

void Kivo_CarControllerV3::CreateAudios() {
    // The idle loop is made for every audio type, even Off, so it can stand for the whole set; a
    // second call would otherwise double the loops.
    if (engineSoundIdle) return;
    Object& car = Owner();
    const auto addPair = [&](const std::string& band, Reach reach, Ref<AudioSource>& on, const AudioClipPtr& clip,
                             Ref<AudioSource>& off, const AudioClipPtr& offClip) {
        on = NewLoop(car, "Engine Sound " + band + " AudioSource", reach, clip);
        off = NewLoop(car, "Engine Sound " + band + " Off AudioSource", reach,
                      autoCreateEngineOffSounds ? clip : offClip);
        if (autoCreateEngineOffSounds) NewLowPassFilter(off.Get(), kMuffleCutoff);
    };
    // High is the band that every type but Off has: OneSource uses it alone, TwoSource adds Low,
    // and ThreeSource adds Low and Medium.
    if (audioType != AudioType::Off)
        addPair("High", kFar, engineSoundHigh, engineClipHigh, engineSoundHighOff, engineClipHighOff);
    if (audioType == AudioType::ThreeSource)
        addPair("Medium", kFar, engineSoundMed, engineClipMed, engineSoundMedOff, engineClipMedOff);
    if (audioType == AudioType::TwoSource || audioType == AudioType::ThreeSource) {
        addPair("Low", kMiddle, engineSoundLow, engineClipLow, engineSoundLowOff, engineClipLowOff);
    }

    const Kivo_Settings& settings = KivoSettings();
    engineSoundIdle = NewLoop(car, "Engine Sound Idle AudioSource", kMiddle, engineClipIdle);
    reversingSound = NewStandby(car, "Reverse Sound AudioSource", kNear, 0.0f, settings.reversingClip, /*loop=*/true);
    windSound = NewLoop(car, "Wind Sound AudioSource", kNear, settings.windClip);
    brakeSound = NewLoop(car, "Brake Sound AudioSource", kNear, settings.brakeClip);
    if (useNOS) CreateNitroSounds();
    if (useTurbo) CreateTurboSounds();
}

// BurnNitro calls this in every run, so what exists is kept; nitro that is switched on after
// CreateAudios gets its sounds that way.
void Kivo_CarControllerV3::CreateNitroSounds() {
    if (!NOSSound)
        NOSSound =
            NewStandby(Owner(), "NOS Sound AudioSource", kNitroReach, 1.0f, KivoSettings().NOSClip, /*loop=*/true);
    CreateBlowSound();
}

void Kivo_CarControllerV3::CreateTurboSounds() {
    CreateBlowSound();
    if (turboSound) return;
    turboSound = NewLoop(Owner(), "Turbo Sound AudioSource", kTurboReach, KivoSettings().turboClip);
    NewHighPassFilter(turboSound.Get(), kTurboCutoff, kTurboResonance);
}

void Kivo_CarControllerV3::CreateBlowSound() {
    // It has no clip until PlayBlowout picks one right before playing.
    if (!blowSound) blowSound = NewStandby(Owner(), "NOS Blow", kNear, 1.0f, nullptr, /*loop=*/false);
}

void Kivo_CarControllerV3::EngineSounds() {
    if (audioType == AudioType::Off) return;
    const float revs = engineRPM / maxEngineRPM;
    // Reaches 1 at half of the top engine speed, where the low and medium bands turn from fading
    // in to fading out. At 2000 of 8000 rpm it is 0.5, which gives low 0.5, medium 0.25 and, with
    // more than one band, high -0.5.
    const float rising = engineRPM / (maxEngineRPM * 0.5f);
    const float low = rising < 1.0f ? Lerp(0.0f, 1.0f, rising) : Lerp(1.0f, 0.25f, revs);
    const float medium = rising < 1.0f ? Lerp(-0.5f, 1.0f, rising) : Lerp(1.0f, 0.5f, revs);
    const float high = audioType == AudioType::OneSource ? 1.0f : Lerp(-1.0f, 1.0f, revs);
    const float gas = _gasInput();
    const float pitch = engineRunning ? Lerp(minEngineSoundPitch, maxEngineSoundPitch, revs) : 0.0f;

    const auto set = [pitch](const Ref<AudioSource>& source, float volume) {
        if (!source) return;
        source->volume = volume;
        source->pitch = pitch;
    };
    const auto setPair = [&](const Ref<AudioSource>& on, const Ref<AudioSource>& off, float level) {
        // Levels below zero are cut to silence: medium is heard from a sixth of the top engine
        // speed, high from half of it. The throttle then splits the volume, so gas at 0.25 puts a
        // quarter on the first source and the rest on the off-throttle one.
        const float volume = Clamp01(level) * maxEngineSoundVolume;
        set(on, gas * volume);
        set(off, (1.0f - gas) * volume);
    };
    setPair(engineSoundLow, engineSoundLowOff, low);
    setPair(engineSoundMed, engineSoundMedOff, medium);
    setPair(engineSoundHigh, engineSoundHighOff, high);
    set(engineSoundIdle, Lerp(engineRunning ? idleEngineSoundVolume : 0.0f, 0.0f, revs));

    for (AudioSource* source :
         {engineSoundLow.Get(), engineSoundMed.Get(), engineSoundHigh.Get(), engineSoundIdle.Get()}) {
        // The return ends the search, so one call restarts at most one stopped loop and the next
        // waits for a later call.
        if (source && !source->IsPlaying()) return source->Play();
    }
}

void Kivo_CarControllerV3::Sounds() {
    const Kivo_Settings& settings = KivoSettings();
    windSound->volume = Lerp(0.0f, settings.maxWindSoundVolume, speed / kLoudestWindSpeed);
    windSound->pitch = soundDice.Range(kLowestWindPitch, 1.0f);

    const WheelCollider& left = FrontLeftWheelCollider->wheelCollider();
    const float applied = left.brakeTorque + FrontRightWheelCollider->wheelCollider().brakeTorque;
    // Both front wheels at full brakeTorque make the first factor 1, hence the doubling. With 1500
    // on each of a possible 3000 it is 0.5, and at 25 rpm the second factor halves that to 0.25.
    const float squeal = InverseLerp(0.0f, 2.0f * brakeTorque, applied) * Clamp01(left.Rpm() / kLoudestBrakeRpm);
    brakeSound->volume = direction == 1 ? settings.maxBrakeSoundVolume * squeal : 0.0f;
}

void Kivo_CarControllerV3::ReversingSound() {
    AudioSource& whine = *reversingSound;
    const bool reversing = direction == -1;
    if (reversing && !whine.IsPlaying()) whine.Play();
    if (!reversing && whine.IsPlaying()) whine.Stop();
    // One value serves both: silent and at zero pitch at a standstill, 1 at the first gear's top
    // speed. The lookup needs gears to be filled before the car reverses.
    whine.volume = whine.pitch = reversing ? InverseLerp(0.0f, static_cast<float>(gears.at(0).maxSpeed), speed) : 0.0f;
}

void Kivo_CarControllerV3::TurboSound() {
    constexpr float kBlend = Time::kPhysicsStep * kTurboSoundRate;
    // The volume trails the boost, and Turbo compares the two to notice that the boost is falling,
    // so a quicker blend here would also change when the blow-off plays.
    turboSound->volume = Lerp(turboSound->volume, turboBoost / kFullBoost, kBlend);
    turboSound->pitch = Lerp(Clamp(turboSound->pitch, 2.0f, 3.0f), turboBoost / kFullBoost * 2.0f, kBlend);
}

void Kivo_CarControllerV3::PlayBlowout() {
    const Kivo_Settings& settings = KivoSettings();
    if (settings.blowoutClip.empty()) return;
    blowSound->clip = AnyOf(settings.blowoutClip, soundDice);
    blowSound->Play();
}

void Kivo_CarControllerV3::PlayStarter() {
    engineStartSound = NewOneShot(Owner(), "Engine Start AudioSource", kNear, 1.0f, engineStartClip);
}

void Kivo_CarControllerV3::PlayGearShift() {
    const Kivo_Settings& settings = KivoSettings();
    if (settings.gearShiftingClips.empty()) return;
    gearShiftingSound = NewOneShot(Owner(), "Gear Shifting AudioSource", kGearReach,
                                   settings.maxGearShiftingSoundVolume, AnyOf(settings.gearShiftingClips, soundDice));
}

void Kivo_CarControllerV3::PlayCrash() {
    const Kivo_Settings& settings = KivoSettings();
    if (settings.crashClips.empty()) return;
    crashSound = NewOneShot(Owner(), "Crash Sound AudioSource", kCrashReach, settings.maxCrashSoundVolume,
                            AnyOf(settings.crashClips, soundDice));
}

}  // namespace kv
