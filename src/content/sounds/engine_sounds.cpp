#include "content/sounds/engine_sounds.h"

#include <fmt/format.h>

#include <map>
#include <string_view>
#include <vector>

#include "content/sounds/synthesis.h"
#include "engine/base/containers.h"
#include "engine/base/enum_names.h"

// An engine is heard as a train of firings, each a puff of pressure and hiss, that rings through an exhaust pipe.

namespace kv {
namespace {

using namespace Synthesis;

constexpr float kLoopSeconds = 1.2f;
constexpr float kStartSeconds = 1.9f;

struct EngineDesign {
    /// The strength of each firing in two turns of the crank, a digit for each cylinder. Uneven ones burble.
    std::string_view firings;
    float topRpm;
    float pipe;   ///< The exhaust's lowest resonance (Hz).
    float growl;  ///< The silencer's resonance (Hz).
    float snarl;  ///< The intake's resonance (Hz).
    float bite;   ///< How sharp a firing is (Hz).
    float rasp;   ///< The hiss in a firing, 0..1.
};

// clang-format off
const std::map<EngineVoice, EngineDesign> kDesigns{
    //                       firings          rpm   pipe  growl  snarl  bite  rasp
    {EngineVoice::Hatchback, {"9787",         7200, 135,  430,   1500,  900,  0.45f}},
    {EngineVoice::Saloon,    {"978879",       6500, 105,  380,   1100,  700,  0.30f}},
    {EngineVoice::Limousine, {"98988989",     5400, 75,   260,   750,   420,  0.15f}},
    {EngineVoice::Muscle,    {"94893934",     6000, 68,   240,   820,   750,  0.45f}},
    {EngineVoice::Classic,   {"958694",       5400, 88,   330,   1250,  800,  0.60f}},
    {EngineVoice::Coupe,     {"979687",       7800, 120,  520,   1700,  1100, 0.35f}},
    {EngineVoice::Suv,       {"96895867",     5200, 72,   290,   900,   520,  0.30f}},
    {EngineVoice::OffRoader, {"97586",        4600, 62,   270,   1900,  850,  0.75f}},
    {EngineVoice::Supercar,  {"9686979586",   8600, 150,  680,   2100,  1500, 0.30f}},
};
// clang-format on

/// How hard the engine is working in one clip.
struct Load {
    float bite;         ///< Times the design's.
    float drive;        ///< Into the saturation: higher is harsher.
    float roughness;    ///< How much one firing differs from the next, 0..1.
    float loudness;     ///< Root mean square.
    float tone = 1.0f;  ///< Times the design's resonances.
};

// clang-format off
constexpr Load kIdle      {1.00f, 0.30f, 0.30f, 0.12f, 1.8f};  // Mostly heard at half its pitch.
constexpr Load kLow       {0.75f, 0.45f, 0.18f, 0.21f};
constexpr Load kMedium    {1.00f, 0.60f, 0.14f, 0.21f};
constexpr Load kHigh      {1.40f, 0.85f, 0.10f, 0.22f};
constexpr Load kLowOff    {0.40f, 0.25f, 0.35f, 0.12f};
constexpr Load kMediumOff {0.50f, 0.30f, 0.45f, 0.12f};
constexpr Load kHighOff   {0.65f, 0.35f, 0.55f, 0.13f};
// clang-format on

float FiringsPerSecond(const EngineDesign& design, float rpm) {
    return rpm / 120.0f * static_cast<float>(design.firings.size());
}

/// Marks firing number `index`, which is due at the sample `due`, `gap` samples before the next one. Past the end it
/// wraps around.
void Fire(std::span<float> sparks, const EngineDesign& design, const Load& load, std::size_t index, float due,
          float gap) {
    constexpr float kLongestDetour = 0.45f;  // Of the gap: a weak cylinder is one with a longer way to the pipe.

    const float share = static_cast<float>(design.firings[index % design.firings.size()] - '0') / 9.0f;
    const float strength = share * (1.0f + load.roughness * Noise(index, 1));
    const float position = due + kLongestDetour * (1.0f - share) * gap;
    const auto sample = static_cast<std::size_t>(position);
    const float late = position - static_cast<float>(sample);
    sparks[sample % sparks.size()] += strength * (1.0f - late);
    sparks[(sample + 1) % sparks.size()] += strength * late;
}

/// Turns sparks into sound.
class Exhaust {
public:
    Exhaust(const EngineDesign& design, const Load& load)
        : rasp(design.rasp),
          puff(design.bite * load.bite, 0.6f),
          burn(0.35f * design.bite * load.bite, 0.5f),
          hiss(2.0f * design.snarl * load.bite),
          pipe(0.5f / (design.pipe * load.tone)),
          growl(design.growl * load.tone, 2.5f),
          snarl(design.snarl * load.tone, 3.0f) {}

    float Next(float spark, std::size_t sample) {
        constexpr float kReflection = 0.55f;

        const float gas = puff.Low(spark) + 4.0f * rasp * burn.Low(spark) * hiss.Low(Noise(sample, 2));
        const float inPipe = gas - kReflection * pipeLoss.Low(pipe.Out());
        pipe.In(inPipe);
        return offset.High(inPipe + 1.2f * growl.Band(inPipe) + snarl.Band(gas));
    }

private:
    float rasp;
    Filter puff, burn, hiss;
    Delay pipe;
    Filter pipeLoss{900.0f};
    Filter growl, snarl;
    Filter offset{25.0f};
};

void Overdrive(std::span<float> samples, const Load& load) {
    SetLoudness(samples, load.drive);
    SetLoudness(samples, load.loudness);
}

/// Every loop of one speed fires at the same instants, so that they blend into one engine.
AudioClipPtr Loop(std::string name, const EngineDesign& design, const Load& load, float rpm) {
    const int count = RoundToInt(kLoopSeconds * rpm / 120.0f) * Count(design.firings);
    const float seconds = static_cast<float>(count) / FiringsPerSecond(design, rpm);

    return AudioClip::Create(std::move(name), seconds, [&design, &load, count](std::span<float> samples) {
        constexpr float kSway = 0.08f;  // Of the gap between firings: no engine turns perfectly evenly.

        std::vector<float> sparks(samples.size());
        const float gap = static_cast<float>(samples.size()) / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            const float lap = static_cast<float>(i) / static_cast<float>(count);
            Fire(sparks, design, load, i, (static_cast<float>(i) + 0.5f + kSway * Wander(lap, 9, 3)) * gap, gap);
        }
        Exhaust exhaust(design, load);
        FillLoop(samples, [&](std::size_t i) { return exhaust.Next(sparks[i], i); });
        Overdrive(samples, load);
        RemoveOffset(samples);
    });
}

/// The starter churns, the engine catches and flares, and settles.
void Start(std::span<float> samples, const EngineDesign& design) {
    constexpr float kCatch = 0.6f;
    constexpr float kChurn = 9.0f;  // Compressions a second.

    std::vector<float> sparks(samples.size());
    std::size_t index = 0;
    for (float time = kCatch; time < kStartSeconds - 0.05f; ++index) {
        const float flare = SmoothRamp(kCatch, kCatch + 0.22f, time) * SmoothRamp(1.7f, kCatch + 0.3f, time);
        const float gap = 1.0f / FiringsPerSecond(design, design.topRpm * Lerp(0.15f, 0.45f, flare));
        Fire(sparks, design, kMedium, index, time * kSampleRate, gap * kSampleRate);
        time += gap;
    }
    Exhaust exhaust(design, kMedium);
    Fill(samples, [&](std::size_t i) { return exhaust.Next(sparks[i], i); });
    Overdrive(samples, kMedium);

    Oscillator motor;
    Filter housing(1100.0f, 1.5f);
    Filter chug(160.0f, 2.0f);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = TimeOf(i);
        const float strain = 0.5f + 0.5f * Sine(kChurn * time);
        const float whine = housing.Band(motor.Saw(Lerp(330.0f, 250.0f, strain)) + 0.5f * Noise(i, 4));
        const float starter = whine * Lerp(0.5f, 0.25f, strain) + 2.5f * chug.Band(Noise(i, 5)) * Square(strain);
        samples[i] *= Lerp(1.0f, 0.3f, SmoothRamp(1.1f, 1.7f, time));
        samples[i] += starter * SmoothRamp(0.0f, 0.04f, time) * SmoothRamp(kCatch + 0.15f, kCatch, time);
    }
    FinishOneShot(samples, 0.9f);
}

EngineSounds Build(EngineVoice voice, const EngineDesign& design) {
    const auto name = [voice](std::string_view role) { return fmt::format("{}{}", EnumName(voice), role); };
    const float rpm = design.topRpm / EngineSounds::kMaxPitch;
    return {
        .start = AudioClip::Create(name("Start"), kStartSeconds,
                                   [&design](std::span<float> samples) { Start(samples, design); }),
        // An octave under the others, so that it is in tune with them while it fades.
        .idle = Loop(name("Idle"), design, kIdle, 0.5f * rpm),
        .low = Loop(name("Low"), design, kLow, rpm),
        .medium = Loop(name("Medium"), design, kMedium, rpm),
        .high = Loop(name("High"), design, kHigh, rpm),
        .lowOff = Loop(name("LowOff"), design, kLowOff, rpm),
        .mediumOff = Loop(name("MediumOff"), design, kMediumOff, rpm),
        .highOff = Loop(name("HighOff"), design, kHighOff, rpm),
    };
}

}  // namespace

const EngineSounds& EngineSoundsOf(EngineVoice voice) {
    static const auto all = [] {
        std::map<EngineVoice, EngineSounds> built;
        for (const auto& [kind, design] : kDesigns) built.emplace(kind, Build(kind, design));
        return built;
    }();
    return all.at(voice);
}

}  // namespace kv
