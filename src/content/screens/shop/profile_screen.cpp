/*
 * Builds the profile screen: a summary of the player's level and XP above a ladder of level tiles
 * that scrolls sideways. The widgets are created without values and handed to PlayerProfileScreen,
 * which also gets a function for making tiles. The screen and the router are linked both ways, and
 * the booster icon in the router's header gets its tooltip here too.
 */
#include "content/scenes/garage_scene.h"
#include "content/screens/shop/offer_tiles.h"
#include "content/screens/shop/shop_screens.h"
#include "garage/shop/booster_tooltip.h"
#include "ui/menus/garage_ui.h"
#include "ui/menus/header.h"
#include "ui/menus/player_profile_screen.h"

namespace kv {

using namespace kit;

namespace {

// All its measures follow from `size`, so one function serves both medals. At 210 the type is 105,
// the glow 52.5 and the inset of the text 25.2; at 72 they are 36, 18 and 8.64.
Node<Text> Medal(Object& parent, float size, Color fill, Color ink) {
    const auto medal = Fill(parent, fill, Image::kRound).Sized(Vec2(size));
    medal->shadow = {fill.WithAlpha(0.4f), {}, size * 0.25f};
    return Heading(medal).TypeSize(size * 0.5f).Tint(ink).Centered().Stretch(size * 0.12f);
}

// Used as the prefab of the ladder, so it must work for whichever level. The number and the
// rewards are left for the tile to fill in, and the CanvasGroup lets the whole tile fade at once.
LevelTile& BuildLevelTile(Object& ladder) {
    const auto panel = Panel(ladder, "Level").Sized({236.0f, 400.0f}).Column(kTight, kSpace, Align::Center);
    auto& tile = panel.Add<LevelTile>();
    tile.cg = panel.Add<CanvasGroup>();

    // The chip is a child of the outline, so showing or hiding `current` covers both. It sticks
    // out 20 above the top edge.
    const auto marker = Outline(panel);
    Chip(marker, "profile.you", kAccent, kOnAccent).Place(Align::Top, {0.0f, 20.0f}, {0.0f, 44.0f}).Fit(true, false);
    tile.current = marker;

    Caption(panel, "profile.level.short").Centered();
    tile.levelNum = Hero(panel).Centered();
    Divider(panel);
    Box(panel).Height(kTight);
    tile.cashCount = Price(panel, Currency::Cash, kButtonSize);
    tile.crystalCount = Price(panel, Currency::Crystals, kButtonSize);
    return tile;
}

void AddSummary(Object& column, PlayerProfileScreen& profile) {
    const auto panel = Panel(column, "Summary").Height(320.0f).Row(kMargin, {kMargin, kPadding});
    profile.CurrentPlayerLevel = Medal(panel, 210.0f, kXp, kNight);

    const auto middle = Column(panel, kGap, Align::Left).Flexible();
    const auto heading = Row(middle).Height(68.0f);
    // The title takes the free width, which pushes the XP count to the right end of the row.
    Title(heading, "profile.level").Flexible();
    profile.XPCount = Price(heading, Currency::Xp);
    const auto bar = Row(middle, kSpace).Height(72.0f);
    profile.progress = ProgressBar(bar, kXp, 28.0f).Flexible();
    profile.NextPlayerLevel = Medal(bar, 72.0f, kControl, kText);
    Label(middle, "profile.about").Tint(kMuted);

    PrimaryButton(panel, "profile.add_booster", "flash")
        .Bind("PlayerProfileScreen.AddBooster", profile, &PlayerProfileScreen::AddBooster);
}

}  // namespace

void BuildProfileScreen(const GarageLayers& layers) {
    const auto screen = FadingScreen(layers.screens, "Profile").Column(kSpace, {}, Align::Center);
    auto& profile = screen.Add<PlayerProfileScreen>();
    profile.garageUI = layers.router;
    profile.Animation = screen;
    layers.router.playerProfile = profile;
    layers.router.AddScreen(GarageUI::ScreenState::PlayerInfo, *screen);
    // This reaches into the header through the router, so the header and its booster icon must
    // exist before the profile screen is built.
    layers.router.header->BoosterIcon->Add<BoosterTooltip>();

    AddSummary(screen, profile);
    // Tiles belong in the body of the scroller and not in the scroller itself, hence Body() at the
    // end.
    profile.tilesParent = Scroller(screen, ScrollView::Direction::Horizontal).Height(480.0f).Row().Body();
    // Only the function is stored, so the ladder is still empty when this returns.
    profile.levelTilePrefab = BuildLevelTile;
}

}  // namespace kv
