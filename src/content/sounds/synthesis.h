#pragma once

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/math/math.h"

/// The pieces that every sound is made from. Frequencies are in Hz, times in seconds and phases in turns.
namespace kv::Synthesis {

inline constexpr float kSampleTime = 1.0f / kSampleRate;

inline float TimeOf(std::size_t sample) {
    return static_cast<float>(sample) * kSampleTime;
}

inline std::size_t SampleAt(float time) {
    return static_cast<std::size_t>(time * kSampleRate);
}

/// Within 0.1% of the true one, at a fraction of its cost.
inline float Sine(float phase) {
    const float centred = phase - static_cast<float>(static_cast<int>(phase + (phase < 0.0f ? -0.5f : 0.5f)));
    const float parabola = 8.0f * centred * (1.0f - 2.0f * std::abs(centred));
    return parabola * (0.775f + 0.225f * std::abs(parabola));
}

/// White noise, -1..1. It depends on nothing but its arguments, so a loop hears the same on every lap.
inline float Noise(std::size_t sample, std::uint32_t seed) {
    std::uint32_t bits = static_cast<std::uint32_t>(sample) * 0x9E3779B1u + seed * 0x85EBCA77u;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6Du;
    bits = (bits ^ (bits >> 12)) * 0x297A2D39u;
    return static_cast<float>(static_cast<std::int32_t>(bits ^ (bits >> 15))) * 0x1p-31f;
}

/// A smooth random curve, -1..1, through `points` points. It repeats as `lap` goes from 0 to 1.
float Wander(float lap, int points, std::uint32_t seed);

/// Leaves quiet samples alone, and bends loud ones into -1..1.
inline float Saturate(float sample) {
    const float x = Clamp(sample, -3.0f, 3.0f);
    return x * (27.0f + x * x) / (27.0f + 9.0f * x * x);
}

/// A struck sound's loudness `time` after the blow: a quick rise, then a fall to a third in every `decay`.
inline float Strike(float time, float decay, float attack = 0.001f) {
    constexpr float kInaudibleAfter = 12.0f;
    if (time <= 0.0f || time > kInaudibleAfter * decay) return 0.0f;
    return std::min(time / attack, 1.0f) * std::exp(-time / decay);
}

class Oscillator {
public:
    explicit Oscillator(float startPhase = 0.0f) : phase(startPhase) {}

    /// Moves on by one sample, and gives the phase.
    float Turn(float frequency) {
        phase += frequency * kSampleTime;
        if (phase >= 1.0f) phase -= 1.0f;
        return phase;
    }

    /// With its jump rounded off, so that it does not alias.
    float Saw(float frequency) {
        const float step = frequency * kSampleTime;
        const float saw = 2.0f * Turn(frequency) - 1.0f;
        if (phase < step) return saw + Square(1.0f - phase / step);
        return phase > 1.0f - step ? saw - Square(1.0f - (1.0f - phase) / step) : saw;
    }

private:
    float phase;
};

/// A resonant filter of 12 dB an octave. Each of its three operations takes the next sample: use one of them.
class Filter {
public:
    static constexpr float kFlat = 0.707f;

    explicit Filter(float frequency, float q = kFlat) { Tune(frequency, q); }

    /// Keeps what is ringing.
    void Tune(float frequency, float q = kFlat);

    float Low(float sample) {
        Step(sample);
        return low;
    }
    /// Passes its own frequency unchanged.
    float Band(float sample) {
        Step(sample);
        return band * damping;
    }
    float High(float sample) {
        Step(sample);
        return sample - band * damping - low;
    }

private:
    void Step(float sample) {
        // The tiny offset keeps a filter that has rung out away from denormal numbers, which are very slow.
        band = scale * (bandState + gain * (sample + 1e-15f - lowState));
        low = lowState + gain * band;
        bandState = 2.0f * band - bandState;
        lowState = 2.0f * low - lowState;
    }

    float gain = 0.0f, damping = 0.0f, scale = 0.0f;
    float bandState = 0.0f, lowState = 0.0f;
    float band = 0.0f, low = 0.0f;
};

class Delay {
public:
    explicit Delay(float seconds) : line(SampleAt(seconds) + 1) {}

    /// What went in one length ago.
    float Out() const { return line[at]; }
    void In(float sample) {
        line[at] = sample;
        if (++at == line.size()) at = 0;
    }

private:
    std::vector<float> line;
    std::size_t at = 0;
};

/// Sets every sample to `next(index)`.
template <class Next>
void Fill(std::span<float> samples, Next next) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = next(i);
}

/// Like `Fill`, but first runs through the end of the loop, so that its filters enter it as they leave it.
template <class Next>
void FillLoop(std::span<float> samples, Next next) {
    constexpr float kRunUp = 0.25f;
    for (std::size_t i = samples.size() - SampleAt(kRunUp); i < samples.size(); ++i) next(i);
    Fill(samples, next);
}

/// Centres a loop on zero.
void RemoveOffset(std::span<float> samples);
void SetPeak(std::span<float> samples, float peak);
/// Sets the root mean square, and rounds off the peaks that this would push too far.
void SetLoudness(std::span<float> samples, float loudness);
/// Sets the peak of a sound that plays once, and fades its end to silence.
void FinishOneShot(std::span<float> samples, float peak);

}  // namespace kv::Synthesis
