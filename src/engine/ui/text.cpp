/*
 * Lays text out on demand and draws it glyph by glyph. Each step is kept in `State` with what it
 * depended on: `GetText` translates again when the language has changed, `Block` rebuilds after
 * new content or style, and `Fitted` fits again for another room or size. The public fields can
 * therefore be set at any time without a call to announce it, as long as readers go through these
 * methods and not straight to `State`.
 */
#include "engine/ui/text.h"

#include <fmt/format.h>

#include "engine/base/containers.h"
#include "engine/render/bitmap.h"
#include "engine/text/localization.h"
#include "engine/text/markup.h"
#include "engine/text/text_block.h"
#include "engine/ui/ui_painter.h"

namespace kv {
namespace {

constexpr float kSmallestSize = 1.0f;

/// Gives the pen, on the baseline, and the glyph to `draw`.
template <class Draw>
void ForEachGlyph(const Text& text, const TextBlock& block, const FittedText& fitted, const Rect& rect, Draw draw) {
    const Vec2 place = FractionOf(text.alignment);
    const float lineHeight = TextBlock::kLineHeight * fitted.size;
    const float step = lineHeight * text.lineSpacing;
    const float height = lineHeight + step * static_cast<float>(Count(fitted.lines) - 1);
    float middle = rect.min.y + (rect.Size().y - height) * place.y + height - lineHeight * 0.5f;

    for (const TextLine& line : fitted.lines) {
        const float left = rect.min.x + (rect.Size().x - line.width * fitted.size) * place.x;
        for (int i = line.begin; i < line.end; ++i) {
            const TextBlock::Glyph& glyph = block.Glyphs()[i];
            if (glyph.character == ' ') continue;
            // Both weights stand on one baseline.
            const Font& font = Font::Of(glyph.typeface == Typeface::Icons ? Typeface::Icons : Typeface::Regular);
            // Glyph positions run on through the block, so they are taken relative to the line's
            // first glyph.
            const Vec2 offset(glyph.x - block.Glyphs()[line.begin].x, -font.Middle());
            draw(Vec2(left, middle) + offset * fitted.size, glyph);
        }
        middle -= step;
    }
}

}  // namespace

/// The content, and what has been worked out from it along with what that depended on.
struct Text::State {
    std::string content;
    std::string term;      ///< Empty after `SetText`.
    std::string language;  ///< That the term was translated into.

    std::optional<TextBlock> block;
    TextBlock::Style style;
    std::optional<FittedText> fitted;
    TextBlock::Fitting fitting;
    std::optional<int> lineCount;
    float countedWidth = 0.0f;  ///< Ems.

    int CountLines(const TextBlock& text, float width) {
        // The width is the only dependency checked here; `Block` drops the count when the text or
        // its style changes.
        if (!lineCount || countedWidth != width) lineCount = Count(text.BreakLines(width));
        countedWidth = width;
        return *lineCount;
    }

    void Show(std::string text) {
        // Setting the same text again keeps the layout.
        if (std::string_view(text) == content) return;
        content = std::move(text);
        block.reset();
    }

    void Translate() {
        language = Localization::CurrentLanguage();
        Show(Localization::ApplyParameters(Localization::Translate(term)));
    }
};

Text::Text() : state(std::make_unique<State>()) {
    raycastTarget = false;
}

Text::~Text() = default;

void Text::SetText(std::string text) {
    // Without this, `GetText` would put the old term's translation back at the next change of
    // language.
    state->term.clear();
    state->Show(std::move(text));
}

void Text::SetTerm(std::string term) {
    state->term = std::move(term);
    state->Translate();
}

const std::string& Text::GetText() const {
    if (!state->term.empty() && state->language != Localization::CurrentLanguage()) state->Translate();
    return state->content;
}

std::string Text::PlainText() const {
    return WithoutMarkup(GetText());
}

float Text::PreferredLength(int axis) const {
    if (axis == 0) return Block().Width() * size;
    const float width = wrap ? Transform().Length(0) : 0.0f;
    // A rectangle without width counts as unlimited, so its text is measured unwrapped.
    const int lines = state->CountLines(Block(), width > 0.0f ? width / size : kInfinity);
    // The first line counts in full and each further one by the spacing: 3 lines of size 20 at
    // spacing 1.5 need 1.2 * 20 * (1 + 1.5 * 2) = 96.
    return lines == 0 ? 0.0f : TextBlock::kLineHeight * size * (1.0f + lineSpacing * static_cast<float>(lines - 1));
}

bool Text::Overflows() const {
    return Fitted(Transform().Size()).overflows;
}

bool Text::HasMissingGlyphs() const {
    return Block().HasMissingGlyphs();
}

void Text::Draw(UiPainter& painter, const Rect& rect) const {
    if (color.a <= 0.0f || GetText().empty()) return;
    const FittedText& fitted = Fitted(rect.Size());
    // Overflowing text, or text in an empty rectangle, can show outside it, so only text that fits
    // is skipped as a whole.
    if (!fitted.overflows && !rect.IsEmpty() && !painter.Shows(rect.Grown(Vec2(size)))) return;

    const auto drawAll = [&](Vec2 offset, auto colorOf) {
        ForEachGlyph(*this, Block(), fitted, rect, [&](Vec2 pen, const TextBlock::Glyph& glyph) {
            const bool leans = slanted && glyph.typeface != Typeface::Icons;
            painter.DrawGlyph({.typeface = glyph.typeface, .glyph = glyph.index, .slanted = leans}, pen + offset,
                              fitted.size, colorOf(glyph));
        });
    };
    // The shadow and coloured passages keep their own hue but fade with the text: a tag's alpha of
    // 0.5 in a text at 0.5 gives 0.25.
    const Color opacity = kWhite.WithAlpha(color.a);
    // A pass of its own, before all the glyphs, so that no letter's shadow falls on its neighbour.
    if (shadow.color.a > 0.0f) drawAll(shadow.offset, [&](const TextBlock::Glyph&) { return shadow.color * opacity; });
    drawAll({}, [&](const TextBlock::Glyph& glyph) { return glyph.color ? *glyph.color * opacity : color; });
}

const TextBlock& Text::Block() const {
    // Comes first, as a translation in here may drop the block that is tested below.
    const std::string& content = GetText();
    const TextBlock::Style style{bold, upperCase, letterSpacing};
    if (!state->block || state->style != style) {
        state->block.emplace(content, style);
        state->style = style;
        state->fitted.reset();
        state->lineCount.reset();
    }
    return *state->block;
}

const FittedText& Text::Fitted(Vec2 room) const {
    const TextBlock& block = Block();
    // Both limits stay at 1 or above: size 32 may shrink to 19.2, but size 1.5 only to 1 and not
    // to 0.9.
    const TextBlock::Fitting fitting{room, std::max(size, kSmallestSize), std::max(size * minScale, kSmallestSize),
                                     lineSpacing, wrap};
    if (!state->fitted || state->fitting != fitting) {
        state->fitted = block.Fit(fitting);
        state->fitting = fitting;
    }
    return *state->fitted;
}

std::string Colored(std::string_view text, Color color) {
    const PackedColor bytes(color);
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", bytes.r, bytes.g, bytes.b, bytes.a, text);
}

}  // namespace kv
