/*
 * Lays marked-up text out as one long row of glyphs, then cuts that row into lines on demand. The
 * constructor fixes each glyph's font, index and position in ems; BreakLines picks index ranges
 * out of the row without moving a glyph, and Fit calls it again for each size it tries. The glyphs
 * do not change after construction, so one block can be fitted to many rooms.
 */
#include "engine/text/text_block.h"

#include <algorithm>

#include "engine/base/containers.h"
#include "engine/text/markup.h"

namespace kv {
namespace {

constexpr float kSlack = 0.01f;  ///< Ems: rounding must not break a line that was measured to fit.
constexpr float kShrinkStep = 0.96f;

/// Latin and Cyrillic, which is what the typeface covers.
char32_t Capital(char32_t letter) {
    // In all four ranges the capital lies 32 below the small letter. The gap between 'ö' and 'ø'
    // leaves out the division sign, which would otherwise become a multiplication sign.
    const auto within = [letter](char32_t first, char32_t last) { return letter >= first && letter <= last; };
    const bool small = within(U'a', U'z') || within(U'à', U'ö') || within(U'ø', U'þ') || within(U'а', U'я');
    return small ? letter - (U'a' - U'A') : letter;
}

float WidestOf(const std::vector<TextLine>& lines) {
    float widest = 0.0f;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    return widest;
}

}  // namespace

TextBlock::TextBlock(std::string_view markup, const Style& style) {
    float pen = 0.0f;
    for (const StyledCharacter& styled : ParseMarkup(markup)) {
        Glyph glyph{.character = style.upperCase ? Capital(styled.character) : styled.character, .color = styled.color};
        if (style.bold || styled.bold) glyph.typeface = Typeface::Bold;
        // Comes after the bold test, because an icon's index has meaning in the icon font alone,
        // even in a bold style.
        if (styled.icon != 0) glyph.typeface = Typeface::Icons;

        const Font& font = Font::Of(glyph.typeface);
        // A line end is measured as a space but keeps its '\n' as character, by which BreakLines
        // finds it.
        glyph.index = styled.icon != 0 ? styled.icon : font.GlyphOf(glyph.character == '\n' ? ' ' : glyph.character);
        // Glyph indices belong to one font, so a pair across two typefaces has no kerning.
        if (!glyphs.empty() && glyphs.back().typeface == glyph.typeface) {
            pen += font.Kerning(glyphs.back().index, glyph.index);
        }
        glyph.x = pen;
        glyph.advance = font.Advance(glyph.index);
        // Letter spacing moves the pen but is left out of the advance, so a line's width does not
        // include the spacing after its last glyph.
        pen += glyph.advance + style.letterSpacing;
        glyphs.push_back(glyph);
    }
    width = WidestOf(BreakLines(kInfinity));
}

bool TextBlock::HasMissingGlyphs() const {
    return FindIf(glyphs, [](const Glyph& glyph) { return glyph.index == 0; }) != nullptr;
}

// Positions run through the whole text, so the first glyph's x is taken off: from x 3.0 to a last
// glyph at 4.5 with advance 0.5, the width is 2.0. An empty range has width 0.
TextLine TextBlock::LineOf(int begin, int end) const {
    return {begin, end, end > begin ? glyphs[end - 1].x + glyphs[end - 1].advance - glyphs[begin].x : 0.0f};
}

std::vector<TextLine> TextBlock::BreakLines(float maxWidth) const {
    std::vector<TextLine> lines;
    int begin = 0;
    int gapBegin = 0;  // The latest run of spaces.
    int gapEnd = 0;
    for (int i = 0; i < Count(glyphs); ++i) {
        if (glyphs[i].character == '\n') {
            lines.push_back(LineOf(begin, i));
            begin = i + 1;
        } else if (glyphs[i].character == ' ') {
            if (gapEnd != i) gapBegin = i;
            // Spaces do not trigger a break themselves; the width is tested at the next visible
            // glyph.
            gapEnd = i + 1;
        } else if (gapBegin > begin && LineOf(begin, i + 1).width > maxWidth + kSlack) {
            lines.push_back(LineOf(begin, gapBegin));
            begin = gapEnd;
        }
    }
    // A text that ends in '\n' gets an empty last line, while an empty text has no lines at all.
    if (!glyphs.empty()) lines.push_back(LineOf(begin, Count(glyphs)));
    return lines;
}

FittedText TextBlock::Fit(const Fitting& fitting) const {
    const auto limit = [](float length) { return length > 0.0f ? length : kInfinity; };
    FittedText fitted{.size = fitting.size};
    while (true) {
        // Dividing by the size turns the room into ems: 200 wide at size 20 is 10 ems. Shrinking
        // the text thus widens the room, so the lines must be broken afresh each time.
        const Vec2 room = Vec2(limit(fitting.room.x), limit(fitting.room.y)) / fitted.size;
        fitted.lines = BreakLines(fitting.wrap ? room.x : kInfinity);
        // The air above the first line and below the last may stick out.
        const float height = static_cast<float>(Count(fitted.lines) - 1) * kLineHeight * fitting.lineSpacing + 1.0f;
        fitted.overflows = WidestOf(fitted.lines) > room.x + kSlack || height > room.y + kSlack;
        if (!fitted.overflows || fitted.size <= fitting.minSize) return fitted;
        // From 20 the sizes go 19.2, 18.432 and so on, and the last try is at exactly minSize,
        // returned even if the text still overflows.
        fitted.size = std::max(fitted.size * kShrinkStep, fitting.minSize);
    }
}

}  // namespace kv
