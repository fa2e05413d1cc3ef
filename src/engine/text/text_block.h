#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/text/font.h"

namespace kv {

struct TextLine {
    int begin = 0;  ///< Indices of its glyphs.
    int end = 0;
    float width = 0.0f;  ///< Ems.
};

/// The lines of a text in some room, and the size to draw them at.
struct FittedText {
    std::vector<TextLine> lines;
    float size = 0.0f;  ///< Of the em.
    bool overflows = false;
};

/// A text turned into glyphs, measured in ems so that it breaks alike at every window size.
class TextBlock {
public:
    static constexpr float kLineHeight = 1.2f;

    struct Style {
        bool bold = false;
        bool upperCase = false;
        float letterSpacing = 0.0f;

        bool operator==(const Style&) const = default;
    };

    struct Fitting {
        Vec2 room;  ///< In the units of the sizes. An axis of 0 sets no limit.
        float size = 0.0f;
        float minSize = 0.0f;
        float lineSpacing = 1.0f;
        bool wrap = false;

        bool operator==(const Fitting&) const = default;
    };

    struct Glyph {
        char32_t character = 0;
        Typeface typeface = Typeface::Regular;
        unsigned index = 0;
        float x = 0.0f;  ///< From the start of the whole text, as if it were one line.
        float advance = 0.0f;
        std::optional<Color> color;
    };

    TextBlock(std::string_view markup, const Style& style);

    const std::vector<Glyph>& Glyphs() const { return glyphs; }
    bool HasMissingGlyphs() const;

    /// Of the longest line when nothing is wrapped.
    float Width() const { return width; }
    /// Breaks at line ends and at the last space that fits. A word is never split.
    std::vector<TextLine> BreakLines(float maxWidth) const;
    /// The largest size, in small steps down, at which the text fits.
    FittedText Fit(const Fitting& fitting) const;

private:
    TextLine LineOf(int begin, int end) const;

    std::vector<Glyph> glyphs;
    float width = 0.0f;
};

}  // namespace kv
