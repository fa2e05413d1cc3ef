/*
 * Makes the kit's texts, all of which start in `Lettering` and differ in what is set on them
 * afterwards. The pieces with an icon or a patch return a `Node` whose main part is the text while
 * its root and body are the surrounding object. Tinting or setting a term therefore changes the
 * text, whereas naming, placing or hiding acts on the whole piece.
 */
#include "content/kit/labels.h"

#include "content/kit/surfaces.h"

namespace kv::kit {

using namespace theme;

namespace {

constexpr float kIconToType = 1.1f;

Node<Text> Lettering(Object& parent, std::string term, float size, bool bold) {
    auto& text = Box(parent, "Text").Add<Text>();
    text.size = size;
    text.bold = bold;
    text.color = kText;
    text.alignment = Align::Left;
    text.SetTerm(std::move(term));
    return text;
}

/// A text on a rounded patch that is as wide as the text needs.
Node<Text> Pill(Object& parent, Color fill, float height, float cornerRadius) {
    const auto pill = Fill(parent, fill, cornerRadius).Sized({0.0f, height}).Fit(true, false);
    // The width follows the text but never drops below the height, so a single digit on a fully
    // rounded pill gives a circle. The padding grows with the height: 13.2 units a side at 44.
    pill.Row(0.0f, {height * 0.3f, 0.0f}, Align::Center).Frame().minSize.x = height;
    return {*Lettering(pill, {}, kCaptionSize, true).Centered(), pill, pill};
}

}  // namespace

Node<Text> Hero(Object& parent, std::string term) {
    // Only the size differs from a title; the slant and the capitals are kept.
    return Title(parent, std::move(term)).TypeSize(kHeroSize);
}

Node<Text> Title(Object& parent, std::string term) {
    const auto title = Lettering(parent, std::move(term), kTitleSize, true);
    title->slanted = true;
    title->upperCase = true;
    return title;
}

Node<Text> Heading(Object& parent, std::string term) {
    return Lettering(parent, std::move(term), kHeadingSize, true);
}

Node<Text> Label(Object& parent, std::string term) {
    return Lettering(parent, std::move(term), kBodySize, false);
}

Node<Text> Paragraph(Object& parent, std::string term) {
    const auto paragraph = Label(parent, std::move(term)).Tint(kMuted);
    paragraph->wrap = true;
    paragraph->lineSpacing = 1.1f;
    return paragraph;
}

Node<Text> Caption(Object& parent, std::string term) {
    const auto caption = Lettering(parent, std::move(term), kCaptionSize, true).Tint(kMuted);
    caption->upperCase = true;
    caption->letterSpacing = 0.05f;
    return caption;
}

Color ColorOf(Currency currency) {
    // The currency's number is the index, so this table and the one in `SpriteOf` must keep the
    // order of `Currency` and gain an entry with each new value.
    constexpr Color kColors[] = {kCash, kCrystals, kXp};
    return kColors[static_cast<int>(currency)];
}

Sprite SpriteOf(Currency currency) {
    constexpr std::string_view kIcons[] = {kCashIcon, kCrystalIcon, kXpIcon};
    return Sprite::Icon(kIcons[static_cast<int>(currency)], ColorOf(currency));
}

Node<Text> Price(Object& parent, Currency currency, float size) {
    const auto row = Row(parent, kTight).Named("Price").Fit(true, false);
    // The sprite already carries the currency's colour, so the icon is not tinted again.
    Icon(row, SpriteOf(currency), size * kIconToType);
    return {*Lettering(row, {}, size, true).Tint(ColorOf(currency)), row, row};
}

Node<Text> IconLabel(Object& parent, std::string_view icon, std::string term, Color color, float size) {
    const auto row = Row(parent, kTight + size * 0.1f).Fit(true, false);
    Icon(row, icon, size * kIconToType, color);
    return {*Lettering(row, std::move(term), size, false).Tint(color), row, row};
}

Node<Text> Chip(Object& parent, std::string term, Color fill, Color ink) {
    // `Tint` reaches the text, as the pill's main part; the patch keeps `fill`.
    const auto chip = Pill(parent, fill, 46.0f, 10.0f).Named("Chip").Tint(ink);
    chip->upperCase = true;
    chip->SetTerm(std::move(term));
    return chip;
}

Node<Text> Badge(Object& parent) {
    constexpr float kSize = 44.0f;
    const auto badge = Pill(parent, kBad, kSize, Image::kRound).Named("Badge").Floating().Hidden();
    // The positive offset sets the badge 10 units beyond the corner. `Place` is given a width of
    // 0, so `Fit` follows it to take the width from the count.
    return badge.Place(Align::TopRight, Vec2(10.0f), {0.0f, kSize}).Fit(true, false);
}

Node<Text> KeyCap(Object& parent, std::string key) {
    const auto cap = Pill(parent, kControl, 48.0f, kTight).Named("Key");
    cap.Root().Get<Image>().shadow = {kBlack.WithAlpha(0.6f), {0.0f, -4.0f}, 1.0f};
    // The key goes in as literal text and not as a term.
    cap->SetText(std::move(key));
    return cap;
}

}  // namespace kv::kit
