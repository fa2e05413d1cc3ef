/*
 * Builds clips as recipes: each factory stores either a synthesiser or a stream opener, and which
 * one is set decides how the samples are made later.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <utility>

#include "engine/math/math.h"

namespace kv {

// Rounded to whole samples and never fewer than one: 0.5 s gives 22050 frames, and 0 s still gives
// 1.
AudioClip::AudioClip(std::string clipName, float seconds)
    : name(std::move(clipName)), frames(std::max(1, RoundToInt(seconds * kSampleRate))) {}

AudioClipPtr AudioClip::Create(std::string name, float seconds, Synthesiser synthesise) {
    AudioClip clip(std::move(name), seconds);
    clip.synthesise = std::move(synthesise);
    return std::make_shared<const AudioClip>(std::move(clip));
}

AudioClipPtr AudioClip::CreateStreamed(std::string name, float seconds, StreamOpener open) {
    AudioClip clip(std::move(name), seconds);
    clip.open = std::move(open);
    return std::make_shared<const AudioClip>(std::move(clip));
}

std::vector<float> AudioClip::Synthesise() const {
    std::vector<float> samples(frames);
    synthesise(samples);
    return samples;
}

}  // namespace kv
