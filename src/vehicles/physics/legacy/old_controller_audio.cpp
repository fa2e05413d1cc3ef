/*
 * Gives the car its looping engine, wind, brake and reversing sounds, and its one-shot effects.
 * `CreateAudios` must run before `EngineSounds` and `ReversingSound`, which dereference the
 * sources it stores. The sound setting is read again at each use, so a change needs no rebuilding:
 * engine loops are muted, the reversing whine is stopped and one-shots are skipped.
 */
#include "vehicles/physics/legacy/kivo_car_controller_v3_old.h"

#include "core/game_manager.h"
#include "engine/time/time.h"
#include "vehicles/physics/kivo_create_audio_source.h"
#include "vehicles/physics/kivo_settings.h"

namespace kv {
namespace {

using Kivo_CreateAudioSource::NewAudioSource;

constexpr float kNear = 5.0f;  ///< m.
constexpr float kFar = 50.0f;  ///< m.

constexpr float kLoudestMinimum = 0.4f;
constexpr float kLoudestMaximum = 0.5f;
constexpr float kHighestPitchRpm = 7000.0f;
constexpr float kPitchRate = 50.0f;            ///< 1/s.
constexpr float kLoudestReverseSpeed = 60.0f;  ///< km/h.

}  // namespace

bool Kivo_CarControllerV3_old::SoundsAreOn() const {
    // Without a game manager the car is silent.
    return gameManager && gameManager->GameSettings.Sounds;
}

void Kivo_CarControllerV3_old::CreateAudios() {
    const auto loop = [this](std::string name, AudioClipPtr clip, bool playNow = true) -> AudioSource& {
        AudioSource& source = NewAudioSource(Owner(), std::move(name), kNear, kFar, 0.0f, std::move(clip),
                                             /*loop=*/true, playNow, /*destroyAfterFinished=*/false);
        source.rolloff = AudioRolloff::Linear;
        return source;
    };
    const Kivo_Settings& settings = KivoSettings();
    engineSoundOn = loop("Engine Sound On AudioSource", engineClipOn);
    engineSoundOff = loop("Engine Sound Off AudioSource", engineClipOff);
    engineSoundIdle = loop("Engine Sound Idle AudioSource", engineClipIdle);
    // Not started here: `ReversingSound` plays it once the car is in reverse.
    reversingSound = loop("Reverse Sound AudioSource", settings.reversingClip, /*playNow=*/false);
    windSound = loop("Wind Sound AudioSource", settings.windClip);
    brakeSound = loop("Brake Sound AudioSource", settings.brakeClip);

    // Narrows the settings themselves, so `EngineSounds` can use their difference without checking
    // it further.
    minEngineSoundVolume = Clamp(minEngineSoundVolume, 0.0f, kLoudestMinimum);
    maxEngineSoundVolume = Clamp(maxEngineSoundVolume, 0.0f, kLoudestMaximum);
}

void Kivo_CarControllerV3_old::EngineSounds() {
    const float gas = _gasInput();
    // Fades from 1 at standstill to 0 at half the rev limit: with a limit of 7000, 1750 rpm gives
    // 0.5.
    const float idle = Lerp(1.0f, 0.0f, engineRPM / (maxEngineRPM * 0.5f));
    const float wantedPitch = Lerp(minEngineSoundPitch, maxEngineSoundPitch, engineRPM / kHighestPitchRpm);
    // The idle source's pitch doubles as the smoothing state, since all three loops are given the
    // same pitch below. A frame of 0.01 s closes half the gap.
    const float pitch = Lerp(engineSoundIdle->pitch, wantedPitch, Time::Delta() * kPitchRate);

    // The off-throttle loop takes what gas and idle leave: 0.2 and 0.5 leave 0.3. Together they
    // can exceed 1, and the clamp turns the negative rest into silence.
    const auto set = [&](AudioSource& source, float volume) {
        source.mute = !SoundsAreOn();
        source.volume = engineRunning ? Clamp01(volume) : 0.0f;
        source.pitch = pitch;
    };
    set(*engineSoundOn, gas * (maxEngineSoundVolume - minEngineSoundVolume));
    set(*engineSoundOff, 1.0f - gas - idle);
    set(*engineSoundIdle, idle);
}

void Kivo_CarControllerV3_old::ReversingSound() {
    AudioSource& whine = *reversingSound;
    if (direction != -1 || !SoundsAreOn()) return whine.Stop();
    // 30 km/h gives 0.5 for both volume and pitch; from 60 km/h on they stay at 1.
    whine.volume = whine.pitch = Clamp01(speed / kLoudestReverseSpeed);
    if (!whine.IsPlaying()) whine.Play();
}

// Each call makes a source of its own that goes when its clip ends, so effects can overlap without
// cutting each other off.
void Kivo_CarControllerV3_old::PlayOnce(std::string name, float minDistance, float maxDistance, AudioClipPtr clip) {
    if (!SoundsAreOn()) return;
    NewAudioSource(Owner(), std::move(name), minDistance, maxDistance, 1.0f, std::move(clip), /*loop=*/false,
                   /*playNow=*/true, /*destroyAfterFinished=*/true);
}

}  // namespace kv
