/*
 * Synthesises the drums as plain arrays of samples. Each recipe sets up its oscillators and
 * filters, then passes Drum a function of sample and time, which Drum runs in order and finishes
 * at the given peak. Those peaks set the balance between the drums.
 */
#include "content/sounds/drum_kit.h"

#include "content/sounds/synthesis.h"

namespace kv {
namespace {

using namespace Synthesis;

// `next` refers to locals of the recipe that calls this. That holds because it is run to the end
// before Drum returns.
template <class Next>
std::vector<float> Drum(float seconds, float peak, Next next) {
    std::vector<float> samples(SampleAt(seconds));
    Fill(samples, [&next](std::size_t i) { return next(i, TimeOf(i)); });
    FinishOneShot(samples, peak);
    return samples;
}

std::vector<float> Kick() {
    Oscillator skin;
    Filter beater(2500.0f, 1.0f);
    return Drum(0.28f, 0.55f, [&](std::size_t i, float time) {
        const float boom = Sine(skin.Turn(52.0f + 170.0f * Strike(time, 0.022f))) * Strike(time, 0.075f);
        // The beater's tick is added after the saturation, so that the boom does not squash it.
        return Saturate(1.8f * boom) + 0.5f * beater.Band(Noise(i, 1)) * Strike(time, 0.004f);
    });
}

std::vector<float> Snare() {
    Oscillator skin;
    Filter wires(3000.0f, 0.6f);
    return Drum(0.3f, 0.45f, [&](std::size_t i, float time) {
        return 0.55f * Sine(skin.Turn(185.0f + 90.0f * Strike(time, 0.012f))) * Strike(time, 0.04f) +
               1.3f * wires.Band(Noise(i, 2)) * Strike(time, 0.065f);
    });
}

std::vector<float> Cymbal(float decay, float tone, float peak) {
    Filter shimmer(tone, 1.2f);
    Filter thin(0.6f * tone);
    // The length follows the decay: 0.07 gives an open hi-hat of 0.315 seconds, 0.4 a cymbal of
    // 1.8 seconds.
    return Drum(4.5f * decay, peak,
                [&](std::size_t i, float time) { return thin.High(shimmer.Band(Noise(i, 3))) * Strike(time, decay); });
}

}  // namespace

const DrumKit& DrumKit::Shared() {
    static const DrumKit kit{.kick = Kick(),
                             .snare = Snare(),
                             .closedHiHat = Cymbal(0.016f, 9000.0f, 0.16f),
                             .openHiHat = Cymbal(0.07f, 8500.0f, 0.14f),
                             .cymbal = Cymbal(0.4f, 6000.0f, 0.2f)};
    return kit;
}

}  // namespace kv
