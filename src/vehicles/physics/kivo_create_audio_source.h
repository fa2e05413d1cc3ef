#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"

namespace kv::Kivo_CreateAudioSource {

/// The child of the owner under which all its sources hang.
inline constexpr std::string_view kContainerName = "All Audio Sources";

/// With both distances 0 the sound has no place.
AudioSource& NewAudioSource(Object& owner, std::string name, float minDistance, float maxDistance, float volume,
                            AudioClipPtr clip, bool loop, bool playNow, bool destroyAfterFinished);

// Both do nothing for a null source. Frequencies are in Hz.
void NewHighPassFilter(AudioSource* source, float frequency, int resonance);
void NewLowPassFilter(AudioSource* source, float frequency);

}  // namespace kv::Kivo_CreateAudioSource
