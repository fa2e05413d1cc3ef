/*
 * Supplies small pieces and icon lookups that the progression screens share. The pieces hand back
 * the part a caller goes on to change, along with the object that carries its layout. The lookups
 * turn a goal subject or a game mode into a sprite.
 */
#include "content/screens/progression/progression_pieces.h"

#include <array>

#include "content/mode_icons.h"

namespace kv {

using namespace kit;

Node<Text> IntroBand(Object& column, std::string_view icon, std::string titleTerm, std::string aboutTerm) {
    const auto band = Panel(column, "Intro").Height(kControlHeight).Row(kSpace, {kPadding, 0.0f});
    Icon(band, icon, 52.0f, kGold);
    const auto title = Heading(band, std::move(titleTerm));
    Label(band, std::move(aboutTerm)).Tint(kMuted).Flexible().Aligned(Align::Right);
    return {*title, band, band};
}

Node<Image> DoneMark(Object& parent, float size) {
    const auto disc = Fill(parent, kGood, Image::kRound).Named("Done").Sized(Vec2(size));
    Icon(disc, "check", size * 0.7f, kNight);
    return disc;
}

Node<Image> Emblem(Object& parent, Sprite sprite, float size) {
    const auto patch = Card(parent, "Emblem").Sized(Vec2(size));
    return {*Icon(patch, std::move(sprite), size * 0.6f), patch, patch};
}

Sprite IconOf(GoalSubject subject) {
    struct Look {
        std::string_view icon;
        Color color;
    };
    // Indexed by the numeric value of GoalSubject, so the entries must keep the order of that
    // enum. With 11 entries, a value of 11 or more makes at() throw.
    static constexpr std::array<Look, 11> kBySubject{{
        {"trophy-variant", kGold},
        {"weather-windy", kText},
        {kCashIcon, kCash},
        {"road-variant", kText},
        {"wrench", kText},
        {kCrystalIcon, kCrystals},
        {"car", kText},
        {"palette", kText},
        {"flag-checkered", kText},
        {"trophy-award", kGold},
        {kXpIcon, kXp},
    }};
    const Look& look = kBySubject.at(static_cast<std::size_t>(subject));
    return Sprite::Icon(look.icon, look.color);
}

// Stores each icon at the index that the chosen member of StageMode gives: a mode whose member is
// 2 lands in sprites[2]. Free is skipped, and a slot that no mode claims keeps a default sprite.
std::vector<Sprite> StageModeSprites(int StageMode::*order) {
    std::vector<Sprite> sprites(StageMode::kSpriteCount);
    for (const auto& [mode, icon] : ModeIcons().GameModes) {
        if (mode != GameModes::Free) sprites.at(StageMode::Of(mode).*order) = icon;
    }
    return sprites;
}

}  // namespace kv
