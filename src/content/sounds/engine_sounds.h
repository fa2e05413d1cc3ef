#pragma once

#include "engine/audio/audio_clip.h"

namespace kv {

/// The kind of engine that each kind of body carries.
enum class EngineVoice { Hatchback, Saloon, Limousine, Muscle, Classic, Coupe, Suv, OffRoader, Supercar };

/// One engine's clips, for a controller with three sources that does not make its own off-throttle sounds.
struct EngineSounds {
    /// The pitches at standstill and at the top engine speed that the loops are tuned for.
    static constexpr float kMinPitch = 0.28f;
    static constexpr float kMaxPitch = 1.75f;

    AudioClipPtr start;
    AudioClipPtr idle;
    AudioClipPtr low;
    AudioClipPtr medium;
    AudioClipPtr high;
    AudioClipPtr lowOff;
    AudioClipPtr mediumOff;
    AudioClipPtr highOff;
};

const EngineSounds& EngineSoundsOf(EngineVoice voice);

}  // namespace kv
