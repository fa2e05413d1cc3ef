/*
 * Builds the track selection page: a banner describing the chosen mode above a scrolling grid of
 * track tiles. BuildTrackScreen gives MapSelect a factory, makeTile, which calls BuildTile for a
 * new tile and returns its Map. Two listeners on OnModeChosen keep the page current: one rewrites
 * the banner from the session settings, the other refits the grid to the number of tiles and
 * scrolls back to the start.
 */
#include "content/screens/menus/menu_screens.h"
#include "content/screens/menus/track_photo.h"
#include "core/game_manager.h"
#include "ui/menus/garage_ui.h"
#include "ui/menus/map.h"
#include "ui/menus/map_select.h"
#include "ui/widgets/tooltips.h"

namespace kv {

using namespace kit;

namespace {

constexpr float kLeastTileHeight = 220.0f;

void AddLock(Object& tile, Map& map) {
    const auto veil = Fill(tile, kNight.WithAlpha(0.6f), kPanelRadius).Named("Lock");
    const auto level = Row(veil, 12.0f, Align::Center).Stretch({0.0f, 0.0f, 0.0f, kPadding});
    Icon(level, "lock", 46.0f);
    Heading(level, "menu.level");
    map.mapPlayerLevel = Heading(level);
    // The handle is to the whole veil, so hiding it removes the shading, the padlock and the level
    // together.
    map.plevelGO = veil;
}

Map& BuildTile(Object& grid, MapSelect& screen) {
    const auto tile = Tile(grid);
    auto& map = tile.Add<Map>();
    map.mapSelect = screen;
    tile.Bind("Map.OnClick", map, &Map::OnClick);

    map.mapImage = CaptionedPhoto(tile);
    AddLock(tile, map);

    const auto foot = Row(tile).Dock(Align::Bottom, 56.0f, {kSpace, kGap});
    map.mapName = Heading(foot).Shadowed().Flexible();
    const auto price = Price(foot, Currency::Crystals, kButtonSize);
    map.mapUnockPrice = price;
    map.priceGO = price;

    const auto rally = Chip(tile, "menu.off_road", kBronze, kOnAccent);
    rally.Place(Align::TopLeft, {kGap, -kGap}, {0.0f, 46.0f}).Fit(true, false).Add<RallyTooltip>();
    rally.Root().Get<Image>().raycastTarget = true;
    map.RallyIcon = rally;
    return map;
}

/// The fewer the tracks, the larger their tiles.
void FitGrid(GridLayout& grid, int tiles, float room) {
    // Five tiles give 3 columns and (5 + 2) / 3 = 2 rows; seven give 4 columns and (7 + 3) / 4 = 2
    // rows. With no tiles the division yields 0, and the lower bound of 1 keeps the height below
    // from dividing by zero.
    grid.columns = tiles <= 2 ? 2 : tiles <= 6 ? 3 : 4;
    const auto rows = static_cast<float>(std::max(1, (tiles + grid.columns - 1) / grid.columns));
    // Rows and the gaps between them fill the room exactly, up to rounding down. Once that would
    // make tiles lower than kLeastTileHeight, they keep that height and the grid scrolls.
    grid.cellSize.y = std::max(kLeastTileHeight, std::floor((room + kSpace) / rows - kSpace));
}

void AddModeBanner(Object& column, MapSelect& screen) {
    const auto banner = Panel(column, "Mode").Height(kControlHeight).Row(kSpace, {kPadding, 0.0f});
    const auto icon = Icon(banner, Sprite(), 56.0f).Tint(kAccent);
    const auto name = Title(banner).TypeSize(44.0f);
    const auto about = Label(banner).Tint(kMuted).Flexible();
    // The handles are captured by value because the locals are gone when the event fires. The
    // settings are read at that moment, so they must be updated before OnModeChosen is raised.
    screen.OnModeChosen.Subscribe(&*banner, [=](int /*tiles*/) {
        const GameSessionSettings& session = GameManager::Access->settings;
        icon->sprite = session.modeSprite;
        name->SetTerm(session.nameTerm);
        about->SetTerm(session.modeInfoTerm);
    });
}

}  // namespace

void BuildTrackScreen(Object& screens, GarageUI& router) {
    const auto panel = SlidingScreen(screens, "Tracks").Column(kSpace);
    router.AddScreen(GarageUI::ScreenState::MapSelect, *panel);
    auto& screen = panel.Add<MapSelect>();
    screen.garageUI = router;
    screen.Animation = panel;
    screen.allMapsInfo = GameManager::Access->AllLevels;
    router.mapSelect = screen;

    AddModeBanner(panel, screen);
    const auto list = Scroller(panel).Flexible().Grid({0.0f, kLeastTileHeight}, 4, kSpace);
    screen.OnModeChosen.Subscribe(&*list, [list](int tiles) {
        FitGrid(list.Body().Get<GridLayout>(), tiles, list.Frame().Size().y);
        list->ScrollTo({});
    });
    // The factory must be in place before CreateMaps is called.
    screen.makeTile = [list, &screen]() -> Map& { return BuildTile(list, screen); };
    screen.CreateMaps();
}

}  // namespace kv
