/*
 * Holds the music as data: a set of instruments, a verse and a chorus for each tune, and a score
 * that arranges them. A score copies its instruments but only points at its themes, and the
 * sequencer in turn keeps a reference to the score, so themes and scores are constants that live
 * as long as the program. Two functions at the end hand the scores to the sequencer and return the
 * clips. Changing a tune means changing text here, within the notation that the sequencer reads.
 */
#include "content/sounds/tunes.h"

#include "content/sounds/sequencer.h"

namespace kv {
namespace {

using Wave = Instrument::Wave;

// clang-format off

// The band

constexpr Instrument kRoundBass{.gain = 0.2f, .decay = 0.5f, .sustain = 0.6f, .release = 0.03f, .brightness = 330.0f,
                                .flash = 2.0f, .detune = 0.0005f, .body = 0.45f};
// Both race tunes use this bass, as both garage tunes use the round one, so a change here is heard
// in two places. Designated initialisers must also keep the order in which the fields are
// declared.
constexpr Instrument kDrivingBass{.gain = 0.24f, .decay = 0.2f, .sustain = 0.7f, .release = 0.015f,
                                  .brightness = 480.0f, .flash = 4.0f, .flashDecay = 0.06f, .resonance = 1.6f,
                                  .detune = 0.002f, .body = 0.25f};
constexpr Instrument kElectricPiano{.wave = Wave::Tine, .gain = 0.085f, .decay = 0.9f, .sustain = 0.2f,
                                    .release = 0.09f, .brightness = 0.12f, .flash = 1.8f, .flashDecay = 0.25f};
constexpr Instrument kStrings{.gain = 0.1f, .attack = 0.12f, .sustain = 0.9f, .release = 0.15f, .brightness = 2100.0f,
                              .detune = 0.005f};
constexpr Instrument kStabs{.gain = 0.15f, .decay = 0.25f, .sustain = 0.45f, .release = 0.05f, .brightness = 1100.0f,
                            .flash = 3.0f, .flashDecay = 0.1f, .detune = 0.005f};
constexpr Instrument kPluck{.gain = 0.15f, .decay = 0.09f, .sustain = 0.1f, .release = 0.04f, .brightness = 1200.0f,
                            .flash = 4.0f, .flashDecay = 0.05f, .resonance = 1.5f};
// Plays the arpeggio in both garage tunes; `kPluck` does so in both race tunes.
constexpr Instrument kChimes{.wave = Wave::Tine, .gain = 0.06f, .decay = 0.2f, .sustain = 0.0f, .release = 0.15f,
                             .brightness = 0.03f, .flash = 4.0f, .flashDecay = 0.05f, .tineRatio = 4.0f};
constexpr Instrument kVibes{.wave = Wave::Tine, .gain = 0.2f, .decay = 0.7f, .sustain = 0.15f, .release = 0.12f,
                            .brightness = 0.025f, .flash = 5.0f, .flashDecay = 0.09f, .tineRatio = 4.0f,
                            .vibrato = 0.002f};
constexpr Instrument kSoftLead{.gain = 0.15f, .attack = 0.02f, .sustain = 0.75f, .brightness = 1700.0f, .flash = 0.8f,
                               .detune = 0.001f, .body = 0.5f, .vibrato = 0.006f};
constexpr Instrument kBrightLead{.gain = 0.23f, .attack = 0.008f, .sustain = 0.8f, .release = 0.05f,
                                 .brightness = 3200.0f, .flash = 1.0f, .resonance = 1.1f, .detune = 0.003f,
                                 .body = 0.25f, .vibrato = 0.008f};

// Night Shift: a slow, swung groove in D minor.

const Theme kNightVerse{
    .chords = {"D2 F3 A3 C4 E4", "G1 F3 A3 Bb3 D4", "Bb1 F3 A3 C4 D4", "C2 F3 G3 Bb3 D4"},
    .melody = "-:2 A4:2 C5:2 D5:2 E5:3 D5:3 A4:2 | Bb4:6 A4:2 F4:4 -:4 | -:2 F4:2 A4:2 C5:2 D5:3 C5:3 A4:2 | "
              "G4:10 -:6 | -:2 A4:2 C5:2 D5:2 E5:3 D5:3 E5:2 | F5:6 D5:2 Bb4:4 -:4 | "
              "-:2 D5:2 F5:2 E5:2 D5:3 C5:3 A4:2 | C5:4 D5:8 -:4",
    .bass     = "R--....R..R-.FO.",
    .comping  = "x-----x---..x--.",
    .arpeggio = "..3..2....1..2..",
    .kick     = "X......x..X.....",
    .snare    = "....X.......X...",
    .hiHat    = "X.x.X.xxX.x.X.xx"};
// Chords and melody are both four bars long, so a section of eight bars plays them twice. The '4'
// in the arpeggio goes one past the four chord keys and wraps to the first, two octaves up: F3
// becomes F5 in the first bar.
const Theme kNightChorus{
    .chords = {"Bb1 F3 A3 Bb3 D4", "A1 E3 G3 A3 C4", "G1 F3 A3 Bb3 D4", "A1 G3 A3 C#4 E4"},
    .melody = "F5:3 E5:3 D5:2 A5:6 F5:2 | E5:3 D5:3 C5:2 G5:6 E5:2 | D5:3 C5:3 Bb4:2 F5:4 E5:2 D5:2 | "
              "E5:6 C#5:2 A4:6 -:2",
    .bass     = "R--R..F-R--.O-F.",
    .comping  = "x--x----x-----x-",
    .arpeggio = "0.1.2.3.4.3.2.1.",
    .kick     = "X..x....X.x.....",
    .snare    = "....X..x....X...",
    .hiHat    = "X.xxX.x.X.xxX.o."};
// At this tempo a step is 15 / 92 = 0.163 s, which the swing turns into 0.196 s and 0.130 s. The
// opening has no kick, so nothing dips there, but its 'f' still brings in the snare for the last
// half bar. The sections add up to 41 bars, or about 107 s before the ring-out, and the last is a
// single bar of bass and chords.
const Score kNightShift{
    .title = "Night Shift", .tempo = 92.0f, .swing = 0.2f, .pump = 0.2f,
    .bass = kRoundBass, .chords = kElectricPiano, .arpeggio = kChimes, .melody = kVibes,
    .sections = {{&kNightVerse, 4, "hbcaf"}, {&kNightVerse, 8, "kshbcmf"}, {&kNightChorus, 8, "kshbcam"},
                 {&kNightVerse, 4, "hbcaf"}, {&kNightVerse, 8, "kshbcamf"}, {&kNightChorus, 8, "kshbcam"},
                 {&kNightVerse, 1, "bc"}}};

// Fresh Paint: a bright strut in G major.

const Theme kPaintVerse{
    .chords = {"C2 G3 B3 C4 E4", "B1 F#3 A3 B3 D4", "A1 G3 B3 C4 E4", "D2 G3 A3 C4 E4"},
    .melody = "B4:3 D5:3 E5:4 G5:2 E5:2 D5:2 | D5:3 B4:3 A4:6 -:4 | A4:3 B4:3 C5:4 E5:2 D5:2 B4:2 | "
              "A4:8 -:4 G4:2 A4:2 | B4:3 D5:3 E5:4 G5:2 A5:2 G5:2 | F#5:3 D5:3 B4:6 -:4 | "
              "C5:3 E5:3 G5:4 E5:2 D5:2 C5:2 | D5:12 -:4",
    .bass     = "R-.R..O.R-.F.RO.",
    .comping  = "..x-..x..x-...x-",
    .arpeggio = "0..2..1..3..2.4.",
    .kick     = "X...X...X...X...",
    .snare    = "....X.......X...",
    .hiHat    = "x.X.x.Xxx.X.x.Xx"};
// The arpeggio has no rests, so it strikes on all 16 steps, each note held for one. The bass jumps
// between root and octave on the first three beats and climbs through the fifth on the last: E2,
// B2, E3 in the first bar.
const Theme kPaintChorus{
    .chords = {"E2 G3 B3 D4 F#4", "C2 G3 B3 C4 E4", "G1 G3 A3 B3 D4", "D2 F#3 A3 D4 E4"},
    .melody = "G5:4 F#5:2 G5:4 E5:2 B4:4 | G5:4 F#5:2 G5:4 A5:2 G5:2 E5:2 | D5:6 B4:2 D5:2 G5:4 A5:2 | "
              "F#5:6 E5:2 D5:6 -:2",
    .bass     = "R-O.R-O.R-O.RFO.",
    .comping  = "x--x--x-..x-x---",
    .arpeggio = "0213243102132431",
    .kick     = "X...X...X...X...",
    .snare    = "....X.......X..x",
    .hiHat    = "xxo.xxo.xxo.xxo."};
// The fourth section drops kick, snare pattern, bass and melody, and its fill leads back into the
// full band. The 45 bars last 45 * 16 * 15 / 108 = 100 s, to which the ring-out is added.
const Score kFreshPaint{
    .title = "Fresh Paint", .tempo = 108.0f, .swing = 0.08f, .pump = 0.35f,
    .bass = kRoundBass, .chords = kElectricPiano, .arpeggio = kChimes, .melody = kSoftLead,
    .sections = {{&kPaintVerse, 4, "khbcf"}, {&kPaintVerse, 8, "kshbcmf"}, {&kPaintChorus, 8, "kshbcam"},
                 {&kPaintChorus, 4, "hcaf"}, {&kPaintVerse, 8, "kshbcamf"}, {&kPaintChorus, 8, "kshbcamf"},
                 {&kPaintVerse, 4, "khbca"}, {&kPaintVerse, 1, "ca"}}};

// Full Beam: four to the floor in A minor.

const Theme kBeamVerse{
    .chords = {"A1 A3 C4 E4", "A1 A3 C4 E4", "F1 A3 C4 F4", "G1 G3 B3 D4"},
    .melody = "A4:3 A4:3 E5:2 D5:2 C5:2 D5:2 E5:2 | A4:10 -:2 G4:2 A4:2 | C5:3 C5:3 F5:2 E5:2 C5:2 A4:2 C5:2 | "
              "D5:6 B4:2 G4:6 -:2 | A4:3 A4:3 E5:2 D5:2 C5:2 D5:2 E5:2 | A5:10 -:2 G5:2 E5:2 | "
              "F5:3 E5:3 C5:2 A4:2 C5:2 E5:2 F5:2 | G5:6 D5:2 B4:4 D5:4",
    .bass     = "R.RRR.RRR.RRR.OR",
    .comping  = "x---------------",
    .arpeggio = "0120120120123210",
    .kick     = "X...X...X...X...",
    .snare    = "....X.......X...",
    .hiHat    = "x.X.x.X.x.X.x.Xx"};
// Eight chords match the eight bars of melody, so a shorter section would cut the progression off
// before its end. The four-character bass and hi-hat patterns repeat on every beat.
const Theme kBeamChorus{
    .chords = {"F1 A3 C4 F4", "G1 B3 D4 G4", "C2 G3 C4 E4", "A1 A3 C4 E4",
               "D2 A3 D4 F4", "F1 A3 C4 F4", "E2 A3 B3 E4", "E2 G#3 B3 E4"},
    .melody = "A5:6 G5:2 F5:4 C5:4 | D5:6 E5:2 G5:4 D5:4 | E5:3 G5:3 C6:4 B5:2 G5:4 | A5:12 E5:2 G5:2 | "
              "A5:6 F5:2 D5:4 F5:4 | A5:3 G5:3 F5:2 C6:4 A5:4 | B5:6 A5:2 E5:6 A5:2 | G#5:8 B5:6 -:2",
    .bass     = "RROR",
    .comping  = "x---------------",
    .arpeggio = "0123432101234321",
    .kick     = "X...X...X...X...",
    .snare    = "....X.......X...",
    .hiHat    = "xxo."};
// Swing is not set and stays 0, so all steps are even. Kicks are four steps, or 0.44 s, apart,
// which is four times the decay of the dip, so even this deep `pump` has almost fully recovered by
// the next one. The second section has no 'f', and so the melody enters in the third without a
// fill or a cymbal.
const Score kFullBeam{
    .title = "Full Beam", .tempo = 136.0f, .pump = 0.55f,
    .bass = kDrivingBass, .chords = kStrings, .arpeggio = kPluck, .melody = kBrightLead,
    .sections = {{&kBeamVerse, 4, "khbaf"}, {&kBeamVerse, 8, "kshbca"}, {&kBeamVerse, 8, "kshbcmf"},
                 {&kBeamChorus, 8, "kshbcamf"}, {&kBeamChorus, 8, "hcaf"}, {&kBeamVerse, 8, "kshbcamf"},
                 {&kBeamChorus, 8, "kshbcamf"}, {&kBeamChorus, 8, "kshbcamf"}, {&kBeamVerse, 1, "ca"}}};

// Late Apex: a fast break in E minor.

const Theme kApexVerse{
    .chords = {"E2 G3 B3 E4", "E2 G3 B3 D4", "C2 G3 C4 E4", "D2 F#3 A3 D4"},
    .melody = "E5:2 -:1 E5:2 -:1 G5:2 E5:2 D5:2 B4:4 | D5:3 E5:9 -:4 | E5:2 -:1 E5:2 -:1 G5:2 A5:2 G5:2 E5:4 | "
              "F#5:3 D5:9 -:4 | E5:2 -:1 E5:2 -:1 G5:2 E5:2 D5:2 B4:4 | D5:3 B4:9 A4:2 B4:2 | "
              "C5:3 E5:3 G5:4 E5:2 G5:4 | A5:6 F#5:6 D5:4",
    .bass     = "R--R--R-..R-O-R-",
    .comping  = "x-.x-.x-....x-..",
    .arpeggio = "0.2.1.3.0.2.4.3.",
    .kick     = "X.........X.....X.x.......X.....",
    .snare    = "....X..x....X.......X..x.x..X...",
    .hiHat    = "X.x.X.x.X.x.X.xx"};
// The 'F' near the end of the bass pattern sounds the fifth of the bar's own bass note: G2 over C2
// in the first bar, F#2 over B1 in the last.
const Theme kApexChorus{
    .chords = {"C2 G3 C4 E4", "D2 A3 D4 F#4", "G1 G3 B3 D4", "E2 G3 B3 E4",
               "A1 A3 C4 E4", "C2 G3 C4 E4", "D2 A3 D4 F#4", "B1 F#3 B3 D#4"},
    .melody = "G5:6 E5:6 G5:4 | A5:6 F#5:6 A5:4 | B5:6 A5:2 G5:4 D5:4 | E5:12 -:4 | "
              "C5:6 E5:6 A5:4 | G5:6 E5:6 C6:4 | B5:4 A5:8 F#5:4 | F#5:6 D#5:6 B4:4",
    .bass     = "R-R-O-R-R-O-R-F-",
    .comping  = "x-----x-----x---",
    .arpeggio = "3210321032104321",
    .kick     = "X.....x...X.....",
    .snare    = "....X....x..X..x",
    .hiHat    = "X.xxX.o.X.xxX.o."};
// The chorus of 16 bars runs through its eight chords and its melody twice. It follows a chorus
// without kick or bass, whose fill and cymbal announce their return. Together the sections make 73
// bars, about 107 s at this tempo.
const Score kLateApex{
    .title = "Late Apex", .tempo = 164.0f, .pump = 0.3f,
    .bass = kDrivingBass, .chords = kStabs, .arpeggio = kPluck, .melody = kBrightLead,
    .sections = {{&kApexVerse, 8, "kshbcf"}, {&kApexVerse, 8, "kshbcm"}, {&kApexVerse, 8, "kshbcamf"},
                 {&kApexChorus, 8, "kshbcamf"}, {&kApexVerse, 8, "hbaf"}, {&kApexVerse, 8, "kshbcamf"},
                 {&kApexChorus, 8, "hcamf"}, {&kApexChorus, 16, "kshbcamf"}, {&kApexVerse, 1, "bc"}}};

// clang-format on

}  // namespace

// Each call makes new clips, which refer to the scores above. The scores hold vectors that are
// filled during static initialisation, so this must not be called from another file's static
// initialiser.
std::vector<AudioClipPtr> GarageTunes() {
    return {Perform(kNightShift), Perform(kFreshPaint)};
}

// The same holds here: the clips are new on each call, but the scores behind them are shared.
std::vector<AudioClipPtr> RaceTunes() {
    return {Perform(kFullBeam), Perform(kLateApex)};
}

}  // namespace kv
