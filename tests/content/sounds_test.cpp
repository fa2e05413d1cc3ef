/*
 * Synthesises the car, engine, interface and music clips and judges their samples directly. Loops
 * must join at the ends as smoothly as they run inside, one-shots must start and end near zero,
 * notes must have the right pitch, and tunes must still sound shortly before the end and then fade
 * out. Loops, one-shots and tunes also share one check of loudness, peak and balance around zero.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "content/sounds/car_sounds.h"
#include "content/sounds/engine_sounds.h"
#include "content/sounds/instrument.h"
#include "content/sounds/interface_sounds.h"
#include "content/sounds/tunes.h"
#include "engine/base/enum_names.h"
#include "support/waveform.h"

namespace kv {
namespace {

using Clips = std::vector<AudioClipPtr>;

void Append(Clips& clips, const Clips& more) {
    clips.insert(clips.end(), more.begin(), more.end());
}

void ExpectAudibleAndUnclipped(const Waveform& wave) {
    EXPECT_GT(wave.Rms(), 0.03f);
    EXPECT_LE(wave.Peak(), 1.0001f);
    // A mean away from zero would be a constant offset, which is not heard but takes up headroom.
    // Starting from 0.0 makes the sum a double.
    EXPECT_NEAR(std::accumulate(wave.samples.begin(), wave.samples.end(), 0.0) / wave.samples.size(), 0.0, 0.025);
}

/// How sharply the wave bends at a sample, taking it as a loop. A click is a sharp bend.
float BendAt(const std::vector<float>& loop, std::size_t i) {
    // Adding the size first keeps the unsigned index from wrapping below zero at sample 0, whose
    // neighbour is the last sample.
    const std::size_t size = loop.size();
    return std::abs(loop[(i + size - 1) % size] - 2.0f * loop[i] + loop[(i + 1) % size]);
}

TEST(Sounds, LoopsJoinWithoutAClick) {
    const CarSounds& car = SharedCarSounds();
    Clips loops{car.reversing,   car.wind,       car.brake,     car.nitro,   car.turbo,
                car.skidAsphalt, car.skidGravel, car.skidGrass, car.skidSand};
    for (const EngineVoice voice : EnumValues<EngineVoice>()) {
        const EngineSounds& e = EngineSoundsOf(voice);
        Append(loops, {e.idle, e.low, e.medium, e.high, e.lowOff, e.mediumOff, e.highOff});
        EXPECT_EQ(e.low->Frames(), e.highOff->Frames()) << "the layers would drift apart";
    }

    for (const AudioClipPtr& clip : loops) {
        SCOPED_TRACE(clip->Name());
        const Waveform wave{clip->Synthesise()};
        ExpectAudibleAndUnclipped(wave);

        float sharpestInside = 0.0f;
        // The first and last samples are left out, since their bends reach across the join. The
        // join is then held against the loop's own sharpest bend, so a noisy loop is allowed a
        // rougher one than a smooth loop.
        for (int i = 1; i < clip->Frames() - 1; ++i) sharpestInside = std::max(sharpestInside, BendAt(wave.samples, i));
        EXPECT_LE(BendAt(wave.samples, 0), sharpestInside);
    }
}

TEST(Sounds, OneShotsBeginAndEndInSilence) {
    const CarSounds& car = SharedCarSounds();
    Clips shots{ClickSound()};
    for (const Clips& more : {car.gearShifts, car.crashes, car.blowouts, PaletteSounds()}) Append(shots, more);
    for (const EngineVoice voice : EnumValues<EngineVoice>()) shots.push_back(EngineSoundsOf(voice).start);

    for (const AudioClipPtr& clip : shots) {
        SCOPED_TRACE(clip->Name());
        const Waveform wave{clip->Synthesise()};
        ExpectAudibleAndUnclipped(wave);
        EXPECT_NEAR(wave.samples.front(), 0.0f, 0.01f);
        EXPECT_NEAR(wave.samples.back(), 0.0f, 0.001f);
    }
}

TEST(Sounds, NotesAreInTune) {
    constexpr Instrument kPure{.wave = Instrument::Wave::Tine, .brightness = 0.0f};
    const std::pair<std::string_view, float> keys[] = {{"A4", 440.0f}, {"C4", 261.6f}, {"Bb1", 58.3f}, {"F#5", 740.0f}};
    for (const auto& [name, hertz] : keys) {
        Waveform wave{std::vector<float>(2 * kSampleRate)};
        Note(kPure, ParseKey(name), 2.0f).AddTo(wave.samples);
        EXPECT_NEAR(wave.Frequency(), hertz, 1.0f) << name;
    }
}

TEST(Sounds, EveryTunePlaysToItsEndAndRingsOut) {
    Clips tunes = GarageTunes();
    Append(tunes, RaceTunes());
    ASSERT_EQ(tunes.size(), 4u);

    for (const AudioClipPtr& tune : tunes) {
        SCOPED_TRACE(tune->Name());
        std::vector<float> stereo(2 * static_cast<std::size_t>(tune->Frames()));
        tune->OpenStream()->Render(stereo);

        ExpectAudibleAndUnclipped(Waveform::Channel(stereo, 0));
        // Samples of the two channels alternate, so 10 * kSampleRate of them are the last five
        // seconds, and the last 1000 are 500 frames.
        EXPECT_GT(Waveform::Channel(std::span(stereo).last(10 * kSampleRate), 1).Rms(), 0.02f);
        EXPECT_LT(Waveform::Channel(std::span(stereo).last(1000), 1).Peak(), 0.005f);
    }
}

}  // namespace
}  // namespace kv
