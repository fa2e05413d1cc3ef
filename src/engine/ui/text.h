#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/shape.h"
#include "engine/ui/widget.h"

namespace kv {

class TextBlock;
struct FittedText;

/// UTF-8 text. It may hold line breaks and the tags `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, `<b>` and `<icon=name>`,
/// all but the last closed by `</color>` and `</b>`.
class Text final : public Graphic {
public:
    float size = 32.0f;  ///< Canvas units. A line is 1.2 times as high.
    Align alignment = Align::Center;
    bool bold = false;
    bool slanted = false;
    bool upperCase = false;      ///< Only in the picture: `GetText` gives the text as it was set.
    bool wrap = false;           ///< Breaks lines at the rectangle's width.
    float minScale = 0.6f;       ///< It shrinks down to this share of `size` to fit its rectangle; 1 never shrinks.
    float letterSpacing = 0.0f;  ///< Share of the size.
    float lineSpacing = 1.0f;
    Shadow shadow;

    Text();
    ~Text() override;

    /// Shown as it is.
    void SetText(std::string text);
    /// Shown translated, with the global parameters filled in, and again when the language changes.
    void SetTerm(std::string term);
    /// With its tags.
    const std::string& GetText() const;
    std::string PlainText() const;

    /// At full size: the width without wrapping, the height at the rectangle's present width.
    float PreferredLength(int axis) const;
    /// It sticks out of its rectangle even when shrunk.
    bool Overflows() const;
    /// The typeface lacks one of its characters.
    bool HasMissingGlyphs() const;

    void Draw(UiPainter& painter, const Rect& rect) const override;

private:
    struct State;

    const TextBlock& Block() const;
    const FittedText& Fitted(Vec2 room) const;

    std::unique_ptr<State> state;
};

/// Writes a colour tag around the text.
std::string Colored(std::string_view text, Color color);

}  // namespace kv
