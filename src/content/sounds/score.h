#pragma once

#include <string_view>
#include <vector>

#include "content/sounds/instrument.h"

namespace kv {

inline constexpr int kStepsInBar = 16;

/// The material of a verse or a chorus. A pattern has a character for each step and repeats: '.' is a rest, and '-'
/// holds the note before it.
struct Theme {
    /// One for each bar, repeating. The first key is the bass note: "A1 A3 C4 E4".
    std::vector<std::string_view> chords;
    std::string_view melody;  ///< A phrase, repeating.

    std::string_view bass;      ///< 'R' is the root, 'F' its fifth and 'O' its octave.
    std::string_view comping;   ///< 'x' strikes the chord.
    std::string_view arpeggio;  ///< Digits count up through the chord, from an octave above it.

    // 'X' is a hard hit and 'x' a soft one; 'o' opens the hi-hat.
    std::string_view kick;
    std::string_view snare;
    std::string_view hiHat;
};

/// A tune, as written down for the sequencer.
struct Score {
    struct Section {
        const Theme* theme;
        int bars;
        /// Who plays: (k)ick, (s)nare, (h)i-hat, (b)ass, (c)hords, (a)rpeggio, (m)elody. With an (f), a fill on the
        /// snare leads to a cymbal at the start of the next section.
        std::string_view players;
    };

    std::string_view title;
    float tempo = 120.0f;  ///< Beats of four steps a minute.
    float swing = 0.0f;    ///< How late every second step comes, as a share of a step.
    float pump = 0.0f;     ///< How far each kick pushes the instruments down, 0..1.

    Instrument bass;
    Instrument chords;
    Instrument arpeggio;
    Instrument melody;

    std::vector<Section> sections;
};

}  // namespace kv
