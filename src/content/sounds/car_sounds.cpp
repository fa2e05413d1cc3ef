/*
 * Synthesises the cars' sounds from sines, noise and filters. The loops are written by FillLoop
 * and brought to a set loudness by SetLoudness, while the sounds that play once are written by
 * Fill and closed by FinishOneShot. Filters and oscillators carry state from one sample to the
 * next, so they are created outside the sample lambdas and captured by reference. SharedCarSounds
 * ties the recipes to clip names and lengths, and hands out one set for the whole program.
 */
#include "content/sounds/car_sounds.h"

#include <fmt/format.h>

#include "content/sounds/synthesis.h"
#include "engine/math/random.h"

namespace kv {
namespace {

using namespace Synthesis;

/// Tones in a loop have whole frequencies, and so come round in step.
constexpr float kLoopSeconds = 2.0f;
// Clips made of each one-shot. The number from 1 to 3 ends the clip's name and also seeds its
// random generator.
constexpr int kVariants = 3;

// Progress through the loop, from 0 up to just under 1: half a second in, it is 0.25.
float LapOf(std::size_t sample) {
    return TimeOf(sample) / kLoopSeconds;
}

/// The phase of a steady tone, exact however far into the loop.
float PhaseOf(int frequency, std::size_t sample) {
    // Whole turns are dropped in integers, before the conversion to float, so the fraction stays
    // as fine at the end of the loop as at its start. `frequency` is multiplied as an unsigned
    // number and must not be negative.
    return TimeOf(frequency * sample % kSampleRate);
}

// Loops

/// Rubber that sticks and slips: a wavering note with overtones, over the scrub of the road.
void Squeal(std::span<float> samples) {
    Filter scrub(900.0f, 0.8f);
    Filter howl(1050.0f, 14.0f);
    FillLoop(samples, [&](std::size_t i) {
        const float lap = LapOf(i);
        // The wandering shifts the phase and not the frequency, so the note sways about a steady
        // 880 Hz. The overtones below multiply this same phase, and so bend along with it.
        const float phase = PhaseOf(880, i) + 3.5f * Wander(lap, 15, 1) + 0.45f * Wander(lap, 260, 2);
        const float tone = Sine(phase) + 0.4f * Sine(2.0f * phase) + 0.14f * Sine(3.0f * phase);
        return tone * (0.3f + 0.12f * Wander(lap, 70, 3)) + 3.5f * howl.Band(Noise(i, 4)) +
               0.6f * scrub.Band(Noise(i, 5));
    });
    // The factors above only balance the parts against each other; the level of the clip is set
    // here, once the whole loop is written.
    SetLoudness(samples, 0.24f);
}

// Filled in by position, and every field is a float, so swapped values would still compile.
// Gravel's {900, 2400, 1400, 0.25, 0.22} means 900 stones a second ringing at 2400 Hz over a quiet
// hiss at 1400 Hz.
struct LooseGround {
    float grains;     ///< Stones thrown a second.
    float grainTone;  ///< (Hz)
    float hissTone;   ///< (Hz)
    float hiss;       ///< Beside the stones.
    float loudness;   ///< Root mean square.
};

// The generator keeps its own copy of `ground`, so it does not depend on the argument outliving
// this call.
AudioClipPtr Slide(std::string name, LooseGround ground) {
    return AudioClip::Create(std::move(name), kLoopSeconds, [ground](std::span<float> samples) {
        Filter stones(ground.grainTone, 2.0f);
        Filter clods(0.3f * ground.grainTone, 2.0f);
        Filter hiss(ground.hissTone, 0.9f);
        Filter rumble(110.0f, 1.2f);
        // A sample holds a stone when its noise falls within a threshold proportional to `grains`.
        // The stone's strength comes from a second seed, since the value that passed the test is
        // by then known to be close to zero. A call therefore uses up two seeds: 1 and 2 for the
        // stones, 3 and 4 for the clods, which leaves 5 to 7 for the rest.
        const auto grain = [&ground](std::size_t i, std::uint32_t seed) {
            return std::abs(Noise(i, seed)) < ground.grains * kSampleTime ? Noise(i, seed + 1) : 0.0f;
        };
        FillLoop(samples, [&](std::size_t i) {
            const float spray =
                3.0f * stones.Band(grain(i, 1)) + 7.0f * clods.Band(grain(i, 3)) + ground.hiss * hiss.Band(Noise(i, 5));
            // The spray comes in gusts while the rumble stays outside the bracket and holds
            // steady.
            return spray * (1.0f + 0.45f * Wander(LapOf(i), 44, 6)) + 1.4f * rumble.Band(Noise(i, 7));
        });
        SetLoudness(samples, ground.loudness);
    });
}

void Wind(std::span<float> samples) {
    Filter buffet(140.0f, 0.8f);
    Filter rush(620.0f, 0.9f);
    Filter whistle(1700.0f, 3.0f);
    // The two lower bands swell on different seeds and at different rates, so that the gusts do
    // not move in step.
    FillLoop(samples, [&](std::size_t i) {
        const float lap = LapOf(i);
        return 2.0f * buffet.Band(Noise(i, 1)) * (1.0f + 0.4f * Wander(lap, 19, 2)) +
               rush.Band(Noise(i, 3)) * (1.0f + 0.2f * Wander(lap, 7, 4)) + 0.3f * whistle.Band(Noise(i, 5));
    });
    SetLoudness(samples, 0.35f);
}

void Brake(std::span<float> samples) {
    Filter pads(1500.0f, 1.2f);
    FillLoop(samples, [&](std::size_t i) {
        const float squeak = Sine(PhaseOf(2900, i) + 0.8f * Wander(LapOf(i), 24, 1));
        // The rubbing pulses 13 times a second between 0.7 and 1.3 of its strength, which makes 26
        // whole pulses in the loop.
        return pads.Band(Noise(i, 2)) * (1.0f + 0.3f * Sine(PhaseOf(13, i))) + 0.1f * squeak;
    });
    SetLoudness(samples, 0.3f);
}

/// The whine of straight-cut gears.
void Reversing(std::span<float> samples) {
    FillLoop(samples, [](std::size_t i) {
        // The wobble of 38 Hz and the swell of 19 Hz both divide 760, so the regular part of the
        // pattern repeats every 40 turns of the note.
        const float phase = PhaseOf(760, i) + 0.06f * Sine(PhaseOf(38, i)) + 0.3f * Wander(LapOf(i), 11, 1);
        return (Sine(phase) + 0.45f * Sine(2.0f * phase) + 0.2f * Sine(3.0f * phase)) *
               (1.0f + 0.25f * Sine(PhaseOf(19, i)));
    });
    SetLoudness(samples, 0.12f);
}

void Nitro(std::span<float> samples) {
    Filter jet(3200.0f, 1.0f);
    Filter flame(260.0f, 1.0f);
    FillLoop(samples, [&](std::size_t i) {
        return jet.Band(Noise(i, 1)) + 3.0f * flame.Band(Noise(i, 2)) * (1.0f + 0.5f * Wander(LapOf(i), 90, 3));
    });
    SetLoudness(samples, 0.16f);
}

/// Played at two to three times its speed.
void Turbo(std::span<float> samples) {
    Filter air(2100.0f, 6.0f);
    FillLoop(samples, [&](std::size_t i) {
        // The whistle and the band of air share 2100 Hz, and are heard together at 4200 to 6300 Hz
        // at the speeds given above.
        return 0.25f * Sine(PhaseOf(2100, i) + Wander(LapOf(i), 9, 1)) + air.Band(Noise(i, 2));
    });
    SetLoudness(samples, 0.15f);
}

// Sounds that play once

/// The lever leaves one gear, and thumps into the next.
void GearShift(std::span<float> samples, RandomGenerator random) {
    // The draws below happen in a fixed order. A draw added or moved here changes the sound of all
    // the variants.
    const float engage = random.Range(0.05f, 0.08f);
    const float thump = random.Range(95.0f, 125.0f);
    Filter click(random.Range(2000.0f, 2800.0f), 4.0f);
    Filter clack(random.Range(600.0f, 850.0f), 4.0f);
    Fill(samples, [&](std::size_t i) {
        const float time = TimeOf(i);
        const float blow = Strike(time - engage, 0.012f);
        // The click sounds for both blows, the clack and the thump for the second. The thump's
        // phase counts from `engage`, so its sine starts from zero there whatever pitch was drawn.
        return 1.5f * click.Band(Noise(i, 1) * (Strike(time, 0.008f) + blow)) + 4.0f * clack.Band(Noise(i, 2) * blow) +
               0.7f * Sine(thump * (time - engage)) * Strike(time - engage, 0.035f);
    });
    FinishOneShot(samples, 0.9f);
}

/// A thud, crumpling sheet metal, and bits that fall off.
void Crash(std::span<float> samples, RandomGenerator random) {
    constexpr int kPanels = 6;

    std::vector<Filter> panels;
    for (int i = 0; i < kPanels; ++i) {
        // Each panel gets its own step of a scale that grows by 1.6, so chance cannot bunch them
        // together. With Value() from 0 to 1, the first rings between 210 and 336 Hz, the last
        // between about 2200 and 3520 Hz.
        panels.emplace_back(210.0f * std::pow(1.6f, static_cast<float>(i) + random.Value()), 14.0f);
    }
    const float secondBlow = random.Range(0.05f, 0.13f);
    // Gives each variant noise of its own, where GearShift uses the same noise seeds for all of
    // its variants.
    const auto seed = static_cast<std::uint32_t>(random.Next());
    Oscillator thud;
    Filter crunch(1800.0f);
    Filter debris(4300.0f, 25.0f);

    Fill(samples, [&](std::size_t i) {
        const float time = TimeOf(i);
        const float force = Strike(time, 0.07f) + 0.6f * Strike(time - secondBlow, 0.11f);
        const float crumple = Noise(i, seed) * force * (1.0f + Wander(time, 110, seed));
        const float bit = std::abs(Noise(i, seed + 1)) < 60.0f * kSampleTime ? Strike(time - 0.05f, 0.3f) : 0.0f;

        // The pitch drops towards 55 Hz as the strike dies away. The oscillator adds up the turns
        // made so far, which a plain frequency times time would get wrong for a moving pitch, so
        // Turn has to run once for each sample.
        float sum = 1.3f * Sine(thud.Turn(55.0f + 90.0f * Strike(time, 0.03f))) * Strike(time, 0.1f);
        // By reference, because a copied filter would lose its ringing after each sample.
        for (Filter& panel : panels) sum += 4.0f * panel.Band(crumple);
        return Saturate(sum + 1.6f * crunch.Low(crumple) + 14.0f * debris.Band(bit));
    });
    FinishOneShot(samples, 1.0f);
}

/// The turbo's valve lets go with a flutter.
void Blowout(std::span<float> samples, RandomGenerator random) {
    const float tone = random.Range(2600.0f, 3800.0f);
    const float flutter = random.Range(17.0f, 26.0f);
    Filter valve(tone);
    Fill(samples, [&](std::size_t i) {
        const float time = TimeOf(i);
        // The pitch falls in a straight line and would reach zero after one second, so the clip
        // has to be shorter. At its 0.55 seconds, a tone of 3000 Hz has come down to 1350 Hz.
        valve.Tune(tone * (1.0f - time), 3.0f);
        return valve.Band(Noise(i, 1)) * Strike(time, 0.13f, 0.01f) * (1.0f + 0.7f * Sine(flutter * time));
    });
    FinishOneShot(samples, 0.5f);
}

std::vector<AudioClipPtr> Variants(std::string_view name, float seconds,
                                   void (*synthesise)(std::span<float>, RandomGenerator)) {
    std::vector<AudioClipPtr> clips;
    for (int i = 1; i <= kVariants; ++i) {
        // The generator is seeded inside the lambda, so filling the same clip again draws the same
        // numbers. Capturing by value gives each clip its own `i`, which the loop goes on to
        // change.
        clips.push_back(AudioClip::Create(fmt::format("{}{}", name, i), seconds,
                                          [=](std::span<float> samples) { synthesise(samples, RandomGenerator(i)); }));
    }
    return clips;
}

}  // namespace

const CarSounds& SharedCarSounds() {
    // A local static is built once, on the first call, even if several threads arrive together.
    static const CarSounds sounds{
        .gearShifts = Variants("GearShift", 0.28f, GearShift),
        .crashes = Variants("Crash", 0.8f, Crash),
        .blowouts = Variants("Blowout", 0.55f, Blowout),
        .reversing = AudioClip::Create("Reversing", kLoopSeconds, Reversing),
        .wind = AudioClip::Create("Wind", kLoopSeconds, Wind),
        .brake = AudioClip::Create("Brake", kLoopSeconds, Brake),
        .nitro = AudioClip::Create("Nitro", kLoopSeconds, Nitro),
        .turbo = AudioClip::Create("Turbo", kLoopSeconds, Turbo),
        .skidAsphalt = AudioClip::Create("SkidAsphalt", kLoopSeconds, Squeal),
        .skidGravel = Slide("SkidGravel", {900.0f, 2400.0f, 1400.0f, 0.25f, 0.22f}),
        .skidGrass = Slide("SkidGrass", {120.0f, 900.0f, 2200.0f, 0.2f, 0.15f}),
        .skidSand = Slide("SkidSand", {300.0f, 3800.0f, 1300.0f, 0.7f, 0.18f}),
    };
    return sounds;
}

}  // namespace kv
