#pragma once

#include <memory>

#include "engine/base/ref.h"

namespace kv {

class AudioClip;
class AudioSource;

/// The car controller's clips and the sources that play them.
struct CarAudio {
    /// How many engine loops are blended over the engine's speed.
    enum class AudioType { OneSource, TwoSource, ThreeSource, Off };

    AudioType audioType = AudioType::OneSource;
    bool autoCreateEngineOffSounds = true;  ///< Off the throttle, the same clips are played muffled.
    std::shared_ptr<const AudioClip> engineStartClip, engineClipIdle;
    std::shared_ptr<const AudioClip> engineClipLow, engineClipMed, engineClipHigh;
    std::shared_ptr<const AudioClip> engineClipLowOff, engineClipMedOff, engineClipHighOff;

    float minEngineSoundPitch = 0.75f;
    float maxEngineSoundPitch = 1.75f;
    float minEngineSoundVolume = 0.05f;
    float maxEngineSoundVolume = 0.85f;
    float idleEngineSoundVolume = 0.85f;

    // Those that the car has no use for stay empty.
    Ref<AudioSource> engineStartSound, engineSoundIdle;
    Ref<AudioSource> engineSoundLow, engineSoundMed, engineSoundHigh;
    Ref<AudioSource> engineSoundLowOff, engineSoundMedOff, engineSoundHighOff;
    Ref<AudioSource> gearShiftingSound, crashSound, reversingSound, windSound, brakeSound;
    Ref<AudioSource> NOSSound, turboSound, blowSound;
};

}  // namespace kv
