/*
 * Measures one channel of interleaved stereo sound: its level, its jumps between samples and its
 * pitch.
 */
#include "support/waveform.h"

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/math/math.h"

namespace kv {

Waveform Waveform::Channel(std::span<const float> stereo, int channel) {
    Waveform wave;
    // Left and right alternate, so channel 1 takes samples 1, 3, 5 and so on.
    for (std::size_t i = channel; i < stereo.size(); i += 2) wave.samples.push_back(stereo[i]);
    return wave;
}

float Waveform::Peak() const {
    float peak = 0.0f;
    // std::max could drop a NaN, so it is turned into infinity, which no later sample can lower.
    for (const float sample : samples) peak = std::isnan(sample) ? kInfinity : std::max(peak, std::abs(sample));
    return peak;
}

float Waveform::Rms() const {
    double energy = 0.0;
    for (const float sample : samples) energy += sample * sample;
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

float Waveform::LargestStep() const {
    float largest = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

float Waveform::Frequency() const {
    int rises = 0;
    // A pure tone rises through zero once per cycle: 440 rises in one second of samples give 440
    // Hz.
    for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0.0f && samples[i] >= 0.0f;
    return static_cast<float>(rises) * kSampleRate / static_cast<float>(samples.size());
}

}  // namespace kv
