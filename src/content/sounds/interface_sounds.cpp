/*
 * Makes the sounds of menus and rewards, some as small tunes and some as raw synthesis. Jingle
 * parses its voices, lays their notes over each other in one buffer and levels the sum. Click,
 * BoxOpen and Install shape noise and oscillators sample by sample, and BoxOpen adds notes on top.
 */
#include "content/sounds/interface_sounds.h"

#include <string>

#include "content/sounds/instrument.h"
#include "services/audio/sound_names.h"

namespace kv {
namespace {

using namespace Synthesis;
using Wave = Instrument::Wave;

// Fields not named in these tones keep the defaults of Instrument.
constexpr Instrument kBeep{
    .wave = Wave::Tine, .sustain = 0.9f, .release = 0.04f, .brightness = 0.14f, .tineRatio = 2.0f};
// With a sustain of zero the note dies away by its decay, even while it is held.
constexpr Instrument kCoin{.wave = Wave::Tine,
                           .attack = 0.001f,
                           .decay = 0.12f,
                           .sustain = 0.0f,
                           .release = 0.12f,
                           .brightness = 0.05f,
                           .flash = 3.0f,
                           .flashDecay = 0.03f,
                           .tineRatio = 3.0f};
// The shaking starts at 0.03 * (1 + 4) = 0.15 turns and sinks towards 0.03, so a note opens bright
// and ends almost as a pure sine.
constexpr Instrument kGlass{.wave = Wave::Tine,
                            .attack = 0.001f,
                            .decay = 0.3f,
                            .sustain = 0.0f,
                            .release = 0.3f,
                            .brightness = 0.03f,
                            .flash = 4.0f,
                            .flashDecay = 0.08f,
                            .tineRatio = 3.5f};
// No wave is named, so this one uses the filtered saws. Their cut-off starts near 1700 * 2.5 =
// 4250 Hz and closes towards 1700 Hz.
constexpr Instrument kBrass{.attack = 0.015f,
                            .sustain = 0.7f,
                            .release = 0.1f,
                            .brightness = 1700.0f,
                            .flash = 1.5f,
                            .detune = 0.002f,
                            .body = 0.3f,
                            .vibrato = 0.005f};
constexpr Instrument kMellow{
    .wave = Wave::Tine, .decay = 0.6f, .sustain = 0.1f, .release = 0.15f, .brightness = 0.1f, .flash = 1.5f};

/// A short piece for one instrument, whose voices begin together. `step` is in seconds.
AudioClipPtr Jingle(std::string_view name, const Instrument& instrument, float step, float peak,
                    const std::vector<std::string_view>& voices) {
    // After four releases a note is down to about 2 percent of its level.
    constexpr float kReleasesHeard = 4.0f;

    std::vector<WrittenNote> notes;
    int steps = 0;
    for (const std::string_view voice : voices) {
        const Phrase phrase = ParsePhrase(voice);
        notes.insert(notes.end(), phrase.notes.begin(), phrase.notes.end());
        // The longest voice sets the length. The race-won tune has 18 steps of 0.1 seconds and a
        // release of 0.1, so it lasts 1.8 + 0.4 = 2.2 seconds.
        steps = std::max(steps, phrase.steps);
    }
    const float seconds = static_cast<float>(steps) * step + kReleasesHeard * instrument.release;

    // Captures copies of the notes and of the instrument itself. Note points at that copy, which
    // lives as long as the generator does.
    return AudioClip::Create(std::string(name), seconds, [=](std::span<float> samples) {
        for (const WrittenNote& note : notes) {
            // Held for nine tenths of its written length, so that a repeated key is heard as a new
            // note. AddTo adds to what is there, which is how the voices mix, and it needs a
            // buffer that starts silent.
            Note(instrument, note.key, 0.9f * step * static_cast<float>(note.length))
                .AddTo(samples.subspan(SampleAt(step * static_cast<float>(note.step))));
        }
        // Runs after all the notes, so the peak applies to the mix, however many voices sound at
        // once.
        FinishOneShot(samples, peak);
    });
}

void Click(std::span<float> samples) {
    Oscillator knock;
    Filter tick(3200.0f, 2.0f);
    Fill(samples, [&](std::size_t i) {
        const float time = TimeOf(i);
        return Sine(knock.Turn(620.0f + 700.0f * Strike(time, 0.004f))) * Strike(time, 0.012f) +
               tick.Band(Noise(i, 1)) * Strike(time, 0.003f);
    });
    FinishOneShot(samples, 0.45f);
}

/// A rising rush, the pop of the lid, and a sparkle.
void BoxOpen(std::span<float> samples) {
    // The end of the rush, the pop and the first note of the sparkle are all timed from this
    // moment.
    constexpr float kPop = 0.28f;

    Filter rush(400.0f);
    Oscillator pop;
    Fill(samples, [&](std::size_t i) {
        const float time = TimeOf(i);
        const float rise = InverseLerp(0.0f, kPop, time);
        // Squaring the rise keeps the sweep low at first and hurries it at the end. Halfway, at
        // 0.14 seconds, the filter is at 400 + 3100 * 0.25 = 1175 Hz.
        rush.Tune(Lerp(400.0f, 3500.0f, Square(rise)), 2.0f);
        // A SmoothRamp with its edges swapped falls: the rush is whole until the pop and gone 0.04
        // seconds later.
        return 0.6f * rush.Band(Noise(i, 1)) * Square(rise) * SmoothRamp(kPop + 0.04f, kPop, time) +
               0.5f * Sine(pop.Turn(110.0f + 300.0f * Strike(time - kPop, 0.02f))) * Strike(time - kPop, 0.07f);
    });
    // Comes after Fill, since the notes add to the samples already written, and before the final
    // levelling. The last of them starts at 0.28 + 5 * 0.045 = 0.505 seconds.
    for (const WrittenNote& note : ParsePhrase("C6:1 G6:1 E6:1 C7:1 G6:1 E7:1").notes) {
        Note(kGlass, note.key, 0.05f).AddTo(samples.subspan(SampleAt(kPop + 0.045f * static_cast<float>(note.step))));
    }
    FinishOneShot(samples, 0.7f);
}

/// Two bursts of an air wrench.
void Install(std::span<float> samples) {
    Oscillator motor;
    Filter hammer(1900.0f, 3.0f);
    Filter housing(1200.0f, 1.2f);
    Fill(samples, [&](std::size_t i) {
        const float time = TimeOf(i);
        const auto burst = [time](float from, float to) {
            return SmoothRamp(from, from + 0.02f, time) * SmoothRamp(to + 0.06f, to, time);
        };
        // The first burst has faded by 0.16 seconds, before the second begins at 0.19, so the sum
        // stays within 0 to 1. The second has faded by 0.46, inside the clip's 0.58 seconds.
        const float trigger = burst(0.0f, 0.1f) + burst(0.19f, 0.4f);
        // Time starts over 34 times a second, and each round strikes the hammer anew, which puts
        // about nine blows into the second burst.
        const float blows = hammer.Band(Noise(i, 1) * Strike(Repeat(time, 1.0f / 34.0f), 0.005f));
        // The trigger sets the motor's pitch as well as the volume, so the motor spins up from 250
        // to 620 Hz and runs down again as it fades.
        return trigger * (3.0f * blows + 0.4f * housing.Band(motor.Saw(Lerp(250.0f, 620.0f, trigger))));
    });
    FinishOneShot(samples, 0.6f);
}

}  // namespace

AudioClipPtr ClickSound() {
    return AudioClip::Create("Click", 0.08f, Click);
}

// Nothing is cached here: each call creates its clips anew. In the tunes, a voice that enters
// later starts with a rest, as in "-:9 D3:9", because all voices count their steps from the same
// start.
std::vector<AudioClipPtr> PaletteSounds() {
    return {
        Jingle(Sounds::kCountdownTick, kBeep, 0.18f, 0.55f, {"E5:1"}),
        Jingle(Sounds::kCountdownGo, kBeep, 0.6f, 0.7f, {"E6:1", "E5:1"}),
        Jingle(Sounds::kRaceWon, kBrass, 0.1f, 0.85f,
               {"A4:1 D5:1 F#5:1 A5:3 G5:1 B5:2 D6:9", "-:3 F#5:3 D5:1 G5:2 A5:9", "-:3 D4:3 G3:3 F#4:9", "-:9 D3:9"}),
        Jingle(Sounds::kRaceLost, kMellow, 0.11f, 0.6f, {"E5:2 D5:2 B4:2 A4:7", "-:6 F4:7", "-:6 D4:7"}),
        Jingle(Sounds::kCash, kCoin, 0.05f, 0.5f, {"G6:1 D7:1 A6:1 D7:1 G7:2"}),
        Jingle(Sounds::kCrystals, kGlass, 0.045f, 0.5f, {"F#6:1 A#6:1 C#7:1 G#6:1 F7:1"}),
        Jingle(Sounds::kReward, kGlass, 0.08f, 0.6f, {"F5:1 A5:1 C6:1 G6:2", "-:3 F6:2"}),
        Jingle(Sounds::kLevelUp, kBrass, 0.08f, 0.8f,
               {"F4:1 A4:1 C5:1 G4:1 B4:1 D5:1 A4:1 C#5:1 E5:1 A5:8", "F3:3 G3:3 A3:11", "-:9 C#5:8"}),
        AudioClip::Create(std::string(Sounds::kBoxOpen), 1.3f, BoxOpen),
        AudioClip::Create(std::string(Sounds::kInstall), 0.58f, Install),
    };
}

}  // namespace kv
