/*
 * Holds the larger building blocks of a sound: a looping random curve, the tuning of the filter,
 * and the finishing passes that work in place on a whole buffer of samples.
 */
#include "content/sounds/synthesis.h"

#include <algorithm>
#include <numeric>

namespace kv::Synthesis {

float Wander(float lap, int points, std::uint32_t seed) {
    const float position = lap * static_cast<float>(points);
    const int before = static_cast<int>(position);
    // The wrap with `% points` makes the last stretch lead back to point 0, so a loop closes
    // without a jump.
    return LerpUnclamped(Noise(before % points, seed), Noise((before + 1) % points, seed),
                         SmoothRamp(0.0f, 1.0f, position - static_cast<float>(before)));
}

void Filter::Tune(float frequency, float q) {
    constexpr float kHighest = 0.45f * kSampleRate;
    // The tangent grows without bound towards half the sample rate, so the frequency is capped
    // just below it.
    gain = std::tan(kPi * std::min(frequency, kHighest) * kSampleTime);
    damping = 1.0f / q;
    scale = 1.0f / (1.0f + gain * (gain + damping));
}

void RemoveOffset(std::span<float> samples) {
    const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
    for (float& sample : samples) sample -= static_cast<float>(mean);
}

void SetPeak(std::span<float> samples, float peak) {
    float largest = 0.0f;
    for (const float sample : samples) largest = std::max(largest, std::abs(sample));
    for (float& sample : samples) sample *= peak / largest;
}

void SetLoudness(std::span<float> samples, float loudness) {
    double energy = 0.0;
    for (const float sample : samples) energy += sample * sample;
    const float gain = loudness / static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
    for (float& sample : samples) sample = Saturate(sample * gain);
}

void FinishOneShot(std::span<float> samples, float peak) {
    const std::size_t fade = samples.size() / 5;
    for (std::size_t i = 0; i < fade; ++i) {
        samples[samples.size() - 1 - i] *= SmoothRamp(0.0f, static_cast<float>(fade), static_cast<float>(i));
    }
    // The peak is set after the fade, so it holds even if the loudest sample was in the faded
    // fifth.
    SetPeak(samples, peak);
}

}  // namespace kv::Synthesis
