#pragma once

#include <span>
#include <vector>

namespace kv {

/// Measurements of a stretch of one channel.
struct Waveform {
    std::vector<float> samples;

    /// 0 is the left channel.
    static Waveform Channel(std::span<const float> stereo, int channel);

    /// Infinite when a sample is not a number.
    float Peak() const;
    float Rms() const;
    /// The largest difference between neighbouring samples.
    float LargestStep() const;
    /// Of a pure tone (Hz).
    float Frequency() const;
};

}  // namespace kv
