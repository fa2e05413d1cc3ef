/*
 * Turns tagged UTF-8 text into styled characters, or into the same text without its tags. Both
 * public functions eat the text from the front: TakeTag gets the first try at each position, and
 * where it declines, the front is read as ordinary text. ParseMarkup carries a bold flag and a
 * stack of colours along and stamps them on what it appends.
 */
#include "engine/text/markup.h"

#include <bit>
#include <charconv>

#include "engine/text/font.h"

namespace kv {
namespace {

struct Tag {
    enum class Kind { Color, EndColor, Bold, EndBold, Icon, Break };

    Kind kind;
    Color color;
    std::string_view icon;
};

/// RRGGBB or RRGGBBAA.
std::optional<Color> ParseColor(std::string_view digits) {
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is no hex digit, so "12G456" ends early and is
    // refused. A number too long for 32 bits still reaches the end, and the size checks below turn
    // it away.
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    if (digits.size() == 6) return Color::Hex(value);
    // The low byte is the alpha: "FF000080" gives the colour FF0000 and 128 / 255, about 0.5.
    if (digits.size() == 8) return Color::Hex(value >> 8, static_cast<float>(value & 0xFFu) / 255.0f);
    return std::nullopt;
}

std::optional<Tag> ParseTag(std::string_view inside) {
    constexpr std::string_view kColor = "color=#";
    constexpr std::string_view kIcon = "icon=";
    if (inside == "b") return Tag{Tag::Kind::Bold};
    if (inside == "br") return Tag{Tag::Kind::Break};
    if (inside == "/b") return Tag{Tag::Kind::EndBold};
    if (inside == "/color") return Tag{Tag::Kind::EndColor};
    if (inside.starts_with(kIcon)) return Tag{.kind = Tag::Kind::Icon, .icon = inside.substr(kIcon.size())};
    if (!inside.starts_with(kColor)) return std::nullopt;
    const std::optional<Color> color = ParseColor(inside.substr(kColor.size()));
    return color ? std::optional(Tag{Tag::Kind::Color, *color}) : std::nullopt;
}

/// Takes a tag off the front of the text, if one is there.
std::optional<Tag> TakeTag(std::string_view& text) {
    // The text must not be empty. The nearest '>' ends the tag: in "<b or <b>c" the first '<'
    // yields "b or <b", which is no tag, so it stays plain text and the second '<' still opens
    // bold.
    const std::size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) return std::nullopt;
    const std::optional<Tag> tag = ParseTag(text.substr(1, end - 1));
    if (tag) text.remove_prefix(end + 1);
    return tag;
}

// The text must not be empty. The leading one bits of the first byte give the length: E2 82 AC has
// three, so E2 leaves 2, and six bits from each further byte make it 20AC.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return '?';

    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The unexpected byte stays in the text, so a '<' or a letter after a cut-off sequence is
        // still read for itself.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return '?';
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text) {
    std::vector<StyledCharacter> characters;
    // The bottom entry means no colour of its own. It is never popped, so back() stays valid even
    // after a surplus `</color>`.
    std::vector<std::optional<Color>> colors{std::nullopt};
    bool bold = false;
    while (!text.empty()) {
        const std::optional<Tag> tag = TakeTag(text);
        if (!tag) {
            characters.push_back({TakeCharacter(text), 0, bold, colors.back()});
            continue;
        }
        switch (tag->kind) {
            case Tag::Kind::Color: colors.emplace_back(tag->color); break;
            case Tag::Kind::EndColor: colors.resize(std::max<std::size_t>(colors.size() - 1, 1)); break;
            case Tag::Kind::Bold: bold = true; break;
            case Tag::Kind::EndBold: bold = false; break;
            case Tag::Kind::Break: characters.push_back({'\n', 0, bold, colors.back()}); break;
            case Tag::Kind::Icon: characters.push_back({0, Font::IconNamed(tag->icon), false, colors.back()}); break;
        }
    }
    return characters;
}

std::string WithoutMarkup(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        if (const std::optional<Tag> tag = TakeTag(text)) {
            if (tag->kind == Tag::Kind::Break) plain += '\n';
            continue;
        }
        // Bytes are copied undecoded, so a malformed one is kept here, where ParseMarkup would
        // give a question mark. Icons leave nothing behind.
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

}  // namespace kv
