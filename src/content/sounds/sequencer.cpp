/*
 * Turns a written score into stereo sound while it plays. The score is walked one step at a time:
 * a step adds notes and drum hits to a set of tracks, and the samples up to the next step are then
 * mixed from those tracks in small blocks. Mixing applies the dip after a kick, pans the tracks,
 * feeds one shared echo and hall, and rounds off the peaks. Position, sounding notes and echo
 * tails all live in the stream object, so its blocks have to be rendered in order.
 */
#include "content/sounds/sequencer.h"

#include <array>
#include <string>
#include <utility>

#include "content/sounds/drum_kit.h"
#include "engine/base/containers.h"
#include "engine/base/strings.h"

namespace kv {
namespace {

using namespace Synthesis;

constexpr float kRingOut = 2.5f;  ///< Seconds after the last bar.
constexpr float kMasterGain = 1.15f;
constexpr float kCeiling = 0.97f;
constexpr std::size_t kChunk = 256;  ///< The most samples that are mixed in one go.
constexpr std::string_view kFill = "........x.xxXxXX";

using Chunk = std::array<float, kChunk>;

float StepSeconds(const Score& score) {
    // A minute has `tempo` beats of four steps, so this is 60 / 4 / tempo: 0.125 s at a tempo of
    // 120.
    return 15.0f / score.tempo;
}

char SymbolAt(std::string_view pattern, int step) {
    // Steps wrap at the pattern's own length, so "xxo." repeats on every beat and a pattern of 32
    // characters spans two bars.
    return pattern.empty() ? '.' : pattern[step % pattern.size()];
}

/// Of the note that begins at `step`; 0 when none does.
int StepsHeld(std::string_view pattern, int step) {
    if (SymbolAt(pattern, step) == '.' || SymbolAt(pattern, step) == '-') return 0;
    // The count wraps with the pattern and stops, at the latest, on coming back to the starting
    // symbol, which is not '-'. "R--R" gives 3 at step 0.
    int length = 1;
    while (SymbolAt(pattern, step + length) == '-') ++length;
    return length;
}

/// Echoes that cross from side to side, in a small hall.
class Room {
public:
    explicit Room(float echoSeconds) : leftEcho(echoSeconds), rightEcho(echoSeconds) {}

    /// Takes what is sent to the echo and to the hall, and gives the left and right channels' share.
    Vec2 Next(float toEcho, float toHall) {
        // Each delay is read before it is written, because `In` overwrites the oldest sample and
        // moves on. New sound enters on the left only, and each side is then fed from the other,
        // so the repeats alternate.
        const Vec2 echo(leftEcho.Out(), rightEcho.Out());
        leftEcho.In(echoLoss.Low(toEcho + kEchoFeedback * echo.y));
        rightEcho.In(kEchoFeedback * echo.x);

        // Four walls that pass their sound on to one another.
        const float sent = hallLoss.Low(hallRumble.High(toHall + 0.3f * echo.x));
        const float a = walls[0].Out(), b = walls[1].Out(), c = walls[2].Out(), d = walls[3].Out();
        // The four rows of signs are at right angles to one another and each has length 2, so one
        // pass scales the level by 2 * 0.41 = 0.82 and the hall dies away.
        walls[0].In(sent + kWallFeedback * (a + b + c + d));
        walls[1].In(sent + kWallFeedback * (a - b + c - d));
        walls[2].In(sent + kWallFeedback * (a + b - c - d));
        walls[3].In(sent + kWallFeedback * (a - b - c + d));
        return echo + 0.5f * Vec2(a + c, b + d);
    }

private:
    static constexpr float kEchoFeedback = 0.55f;
    static constexpr float kWallFeedback = 0.41f;  ///< At 0.5 it would ring for ever.

    Delay leftEcho, rightEcho;
    Filter echoLoss{2800.0f};
    std::array<Delay, 4> walls{Delay(0.0311f), Delay(0.0437f), Delay(0.0593f), Delay(0.0719f)};
    Filter hallLoss{4000.0f};
    Filter hallRumble{250.0f};
};

/// The notes and drum hits that are sounding at one place in the mix.
struct Track {
    // A view into the drum's samples, which are not copied, so the drum kit has to outlive it.
    struct Hit {
        std::span<const float> left;  ///< What is still to be played.
        float gain;
    };

    float pan = 0.0f;  ///< -1 left .. +1 right.
    float echo = 0.0f;
    float hall = 0.0f;
    bool pumped = false;

    std::vector<Note> notes;
    std::vector<Hit> hits;

    bool IsSilent() const { return notes.empty() && hits.empty(); }

    // Adds to what `mono` already holds, then drops whatever has ended. A hit longer than the
    // block keeps its remainder for the next call.
    void AddTo(std::span<float> mono) {
        for (Note& note : notes) note.AddTo(mono);
        for (Hit& hit : hits) {
            const std::size_t count = std::min(hit.left.size(), mono.size());
            for (std::size_t i = 0; i < count; ++i) mono[i] += hit.gain * hit.left[i];
            hit.left = hit.left.subspan(count);
        }
        std::erase_if(notes, [](const Note& note) { return note.IsOver(); });
        std::erase_if(hits, [](const Hit& hit) { return hit.left.empty(); });
    }
};

class Performance final : public AudioStream {
public:
    explicit Performance(const Score& played) : score(played), room(3.0f * StepSeconds(played)) {}

    // `stereo` holds left and right samples in turn and must have an even size. Blocks are cut
    // where a step begins, so a note starts on its exact sample however large the buffer is.
    void Render(std::span<float> stereo) override {
        while (!stereo.empty()) {
            if (samplesToNextStep == 0) TakeStep();
            const std::size_t count = std::min({stereo.size() / 2, samplesToNextStep, kChunk});
            Mix(stereo.first(2 * count));
            stereo = stereo.subspan(2 * count);
            samplesToNextStep -= count;
        }
    }

private:
    enum TrackName { kKick, kSnare, kCymbals, kBass, kChordsLeft, kChordsRight, kArpeggio, kMelody, kTrackCount };

    void TakeStep() {
        // Even steps are stretched and odd ones shortened by the same share, so a pair keeps its
        // length: a swing of 0.2 gives 1.2 and 0.8 steps.
        const float swing = step % 2 == 0 ? score.swing : -score.swing;
        samplesToNextStep = SampleAt(StepSeconds(score) * (1.0f + swing));

        // After the last section nothing new is struck, but time still advances step by step so
        // that the tails can ring out.
        if (HasIndex(score.sections, section)) {
            if (step == 0) melody = ParsePhrase(Current().theme->melody);
            PlayDrums();
            PlayInstruments();
            if (++step < Current().bars * kStepsInBar) return;
            // Asked before `section` moves on, since `Plays` looks at the current one.
            cymbalDue = Plays('f');
            ++section;
            step = 0;
        }
    }

    const Score::Section& Current() const { return score.sections[section]; }
    bool Plays(char player) const { return Contains(Current().players, player); }

    void PlayDrums() {
        const Theme& theme = *Current().theme;
        const DrumKit& kit = DrumKit::Shared();
        const auto strike = [this](TrackName track, const std::vector<float>& drum, char symbol) {
            if (symbol != '.') tracks[track].hits.push_back({drum, symbol == 'x' ? 0.45f : 1.0f});
        };

        if (std::exchange(cymbalDue, false)) strike(kCymbals, kit.cymbal, 'X');
        if (const char kick = SymbolAt(theme.kick, step); Plays('k') && kick != '.') {
            strike(kKick, kit.kick, kick);
            // Soft kicks restart the dip as fully as hard ones do.
            sinceKick = 0.0f;
        }
        // For the last half bar the fill replaces the snare's own pattern, and it sounds even if
        // the snare is not among the players. Only the second half of `kFill` is ever reached.
        if (Plays('f') && step / kStepsInBar == Current().bars - 1 && step % kStepsInBar >= kStepsInBar / 2) {
            strike(kSnare, kit.snare, SymbolAt(kFill, step));
        } else if (Plays('s')) {
            strike(kSnare, kit.snare, SymbolAt(theme.snare, step));
        }
        const char hiHat = SymbolAt(theme.hiHat, step);
        if (Plays('h')) strike(kCymbals, hiHat == 'o' ? kit.openHiHat : kit.closedHiHat, hiHat);
    }

    void PlayInstruments() {
        const Theme& theme = *Current().theme;
        // Chords repeat by the bar, counted from the start of the section: with four of them, bar
        // 5 (from 0) takes chord 1.
        const std::vector<std::string_view> keys = Split(theme.chords[step / kStepsInBar % theme.chords.size()], ' ');
        const auto chord = std::span(keys).subspan(1);

        if (const int length = StepsHeld(theme.bass, step); length > 0 && Plays('b')) {
            const char symbol = SymbolAt(theme.bass, step);
            Sound(kBass, score.bass, ParseKey(keys[0]) + (symbol == 'O' ? 12 : (symbol == 'F' ? 7 : 0)), length);
        }
        if (const int length = StepsHeld(theme.comping, step); length > 0 && Plays('c')) {
            for (int i = 0; i < Count(chord); ++i) {
                Sound(i % 2 == 0 ? kChordsLeft : kChordsRight, score.chords, ParseKey(chord[i]), length);
            }
        }
        if (const int length = StepsHeld(theme.arpeggio, step); length > 0 && Plays('a')) {
            const int rung = SymbolAt(theme.arpeggio, step) - '0';
            // Rungs past the top carry on an octave higher: '4' on a chord of three keys is key 4
            // % 3 = 1, raised by 12 * (1 + 1) = 24 semitones.
            Sound(kArpeggio, score.arpeggio, ParseKey(chord[rung % Count(chord)]) + 12 * (1 + rung / Count(chord)),
                  length);
        }
        // The melody loops on its own length, whatever the number of chords.
        for (const WrittenNote& note : melody.notes) {
            if (note.step == step % melody.steps && Plays('m')) Sound(kMelody, score.melody, note.key, note.length);
        }
    }

    void Sound(TrackName track, const Instrument& instrument, int key, int steps) {
        constexpr float kGap = 0.25f;  // Of a step, before the next note.
        // Swing is left out of the length: a note of one step sounds for 0.75 of an even step
        // before its release.
        tracks[track].notes.emplace_back(instrument, key, (static_cast<float>(steps) - kGap) * StepSeconds(score));
    }

    void Mix(std::span<float> stereo) {
        constexpr float kPumpDecay = 0.11f;
        constexpr float kPumpAttack = 0.006f;

        const std::size_t count = stereo.size() / 2;
        Chunk left{}, right{}, toEcho{}, toHall{}, pump{};
        for (std::size_t i = 0; i < count; ++i) {
            // With a `pump` of 0.55 the gain is lowest about 6 ms after the kick, near 1 - 0.55 *
            // 0.95 = 0.48. Until the first kick `sinceKick` is infinite, `Strike` gives 0 and the
            // gain stays 1.
            pump[i] = 1.0f - score.pump * Strike(sinceKick + TimeOf(i), kPumpDecay, kPumpAttack);
        }
        sinceKick += TimeOf(count);

        for (Track& track : tracks) {
            if (track.IsSilent()) continue;
            Chunk mono{};
            track.AddTo(std::span(mono).first(count));
            for (std::size_t i = 0; i < count; ++i) {
                const float sample = track.pumped ? mono[i] * pump[i] : mono[i];
                // A pan of 0.5 gives 0.5 to the left and 1.5 to the right, while the centre gives
                // 1 to both.
                left[i] += sample * (1.0f - track.pan);
                right[i] += sample * (1.0f + track.pan);
                toEcho[i] += sample * track.echo;
                toHall[i] += sample * track.hall;
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            // This runs even when no track is sounding, because what is still in the room has to
            // fade out.
            const Vec2 wet = room.Next(toEcho[i], toHall[i]);
            stereo[2 * i] = kCeiling * Saturate(kMasterGain * (left[i] + wet.x));
            stereo[2 * i + 1] = kCeiling * Saturate(kMasterGain * (right[i] + wet.y));
        }
    }

    const Score& score;
    Room room;
    // Indexed by `TrackName`, so the entries must keep its order.
    std::array<Track, kTrackCount> tracks{{
        {},
        {.hall = 0.3f},
        {.pan = 0.25f, .hall = 0.1f},
        {.pumped = true},
        {.pan = -0.5f, .hall = 0.3f, .pumped = true},
        {.pan = 0.5f, .hall = 0.3f, .pumped = true},
        {.pan = 0.3f, .echo = 0.45f, .hall = 0.2f, .pumped = true},
        {.echo = 0.3f, .hall = 0.25f},
    }};

    int section = 0;
    int step = 0;  ///< Within the section.
    // Starting at zero makes the first render begin with a step.
    std::size_t samplesToNextStep = 0;
    Phrase melody;
    bool cymbalDue = false;
    float sinceKick = kInfinity;  ///< Seconds.
};

}  // namespace

AudioClipPtr Perform(const Score& score) {
    int bars = 0;
    for (const Score::Section& section : score.sections) bars += section.bars;
    // Swing cancels out over the 16 steps of a bar, so it has no place in the length.
    const float seconds = static_cast<float>(bars * kStepsInBar) * StepSeconds(score) + kRingOut;
    // Each stream gets a performance of its own, starting at the first bar.
    return AudioClip::CreateStreamed(std::string(score.title), seconds,
                                     [&score] { return std::make_unique<Performance>(score); });
}

}  // namespace kv
