/*
 * Plays single notes of an instrument and reads written tunes. AddTo mixes a note into a buffer
 * sample by sample, with Steer renewing the envelope, pitch and brightness at intervals and
 * NextWave making the wave between. The position is kept in the note, so one note can run on
 * across several buffers.
 */
#include "content/sounds/instrument.h"

#include "engine/base/strings.h"

namespace kv {

using namespace Synthesis;

namespace {

constexpr std::size_t kSteeringInterval = 32;  ///< Samples.
constexpr float kReleasesToSilence = 6.0f;
constexpr float kVibratoRate = 5.5f;  ///< (Hz)
constexpr int kConcertA = 69;

}  // namespace

// Keeps a pointer to `played`, which must outlive the note. Key 60 lies nine semitones under 69,
// which gives about 261.6 Hz.
Note::Note(const Instrument& played, int key, float heldSeconds)
    : instrument(&played),
      keyFrequency(440.0f * std::exp2(static_cast<float>(key - kConcertA) / 12.0f)),
      held(heldSeconds) {}

void Note::AddTo(std::span<float> mono) {
    for (float& out : mono) {
        if (sample++ % kSteeringInterval == 0) {
            if (IsOver()) return;
            Steer();
        }
        level += levelStep;
        out += level * NextWave();
    }
}

bool Note::IsOver() const {
    return TimeOf(sample) > held + kReleasesToSilence * instrument->release;
}

void Note::Steer() {
    const Instrument& tone = *instrument;
    // Aims at the end of the coming interval. The step starts from the level actually reached, so
    // the ramp has no jumps and rounding does not pile up.
    const float time = TimeOf(sample + kSteeringInterval);

    float target = tone.gain * std::min(time / tone.attack, 1.0f);
    target *= Lerp(tone.sustain, 1.0f, std::exp(-time / tone.decay));
    if (time > held) target *= std::exp((held - time) / tone.release);
    levelStep = (target - level) / kSteeringInterval;

    frequency = keyFrequency * (1.0f + tone.vibrato * SmoothRamp(0.12f, 0.45f, time) * Sine(kVibratoRate * time));
    brightness = tone.brightness * (1.0f + tone.flash * std::exp(-time / tone.flashDecay));
    // For a Tine the brightness is a depth in turns, which would make no sense as a cut-off.
    if (tone.wave == Instrument::Wave::Saws) filter.Tune(brightness, tone.resonance);
}

float Note::NextWave() {
    const Instrument& tone = *instrument;
    if (tone.wave == Instrument::Wave::Tine) {
        return Sine(first.Turn(frequency) + brightness * Sine(second.Turn(frequency * tone.tineRatio)));
    }
    const float saws = first.Saw(frequency * (1.0f - tone.detune)) + second.Saw(frequency * (1.0f + tone.detune));
    return filter.Low(0.5f * saws) + tone.body * Sine(pure.Turn(frequency));
}

int ParseKey(std::string_view name) {
    // A letter's index is its semitone, with the spaces standing for black keys. F#3 gives 12 * 4
    // + 5 + 1 = 54. The octave is a single digit.
    constexpr std::string_view kOctave = "C D EF G A B";
    const int accidental = name[1] == '#' ? 1 : (name[1] == 'b' ? -1 : 0);
    return 12 * (name.back() - '0' + 1) + static_cast<int>(kOctave.find(name[0])) + accidental;
}

Phrase ParsePhrase(std::string_view text) {
    Phrase phrase;
    for (const std::string_view word : Split(text, ' ')) {
        if (word.empty() || word == "|") continue;
        const std::vector<std::string_view> halves = Split(word, ':');
        // A word without a colon throws here.
        const int length = ParseInt(halves.at(1)).value();
        if (halves[0] != "-") phrase.notes.push_back({ParseKey(halves[0]), phrase.steps, length});
        phrase.steps += length;
    }
    return phrase;
}

}  // namespace kv
