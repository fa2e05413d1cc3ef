#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "content/sounds/synthesis.h"

namespace kv {

/// The tone of a pitched instrument. Times are in seconds.
struct Instrument {
    enum class Wave {
        Saws,  ///< Two detuned saws through a filter: strings, brass, basses.
        Tine,  ///< A sine shaken by another: electric pianos and bells.
    };

    Wave wave = Wave::Saws;
    float gain = 0.2f;
    float attack = 0.004f;
    float decay = 0.4f;    ///< Towards `sustain`.
    float sustain = 0.6f;  ///< 0..1.
    float release = 0.06f;

    /// Saws: the filter's cut-off (Hz). Tine: the depth of the shaking (turns).
    float brightness = 2000.0f;
    float flash = 0.0f;  ///< How many times brighter it is at the start of a note.
    float flashDecay = 0.15f;

    float resonance = 0.8f;  ///< Of the saws' filter (Q).
    float detune = 0.003f;   ///< Between the saws, as a share of the frequency.
    float body = 0.0f;       ///< A pure tone under the saws.
    float tineRatio = 1.0f;  ///< The shaking's frequency over the note's. Not whole, it rings like metal.
    float vibrato = 0.0f;    ///< Share of the frequency; it sets in as the note is held.
};

/// One note of an instrument, from its attack to the end of its release.
class Note {
public:
    /// `key` counts semitones, with middle C at 60.
    Note(const Instrument& played, int key, float heldSeconds);

    /// Adds the next samples to `mono`.
    void AddTo(std::span<float> mono);
    bool IsOver() const;

private:
    /// Sets what changes too slowly to be worked out for every sample.
    void Steer();
    float NextWave();

    const Instrument* instrument;
    float keyFrequency;  ///< (Hz)
    float held;
    std::size_t sample = 0;

    float frequency = 0.0f;  ///< With the vibrato (Hz).
    float brightness = 0.0f;
    float level = 0.0f;
    float levelStep = 0.0f;  ///< For each sample.
    Synthesis::Oscillator first;
    Synthesis::Oscillator second;
    Synthesis::Oscillator pure{0.5f};  ///< In phase with the saws' lowest partial.
    Synthesis::Filter filter{1000.0f};
};

struct WrittenNote {
    int key = 0;
    int step = 0;    ///< From the start of the phrase.
    int length = 0;  ///< Steps.
};

struct Phrase {
    std::vector<WrittenNote> notes;
    int steps = 0;
};

/// "C4" is 60; "F#3" and "Bb2" are black keys.
int ParseKey(std::string_view name);

/// Notes and rests with their lengths in steps, and bar lines for the eye: "E5:3 D5:1 -:4 | C5:8".
Phrase ParsePhrase(std::string_view text);

}  // namespace kv
