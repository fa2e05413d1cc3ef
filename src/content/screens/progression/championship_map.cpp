/*
 * Builds the championship page: a scrolling tree of championships and, beside it, a panel about
 * one of them. AddMap reads the shared catalogue, lets PlaceNodes work out a position for each
 * entry, then creates the tiles and joins each to its dependencies with lines. Career holds the
 * map and its markers, ChampionshipMenu holds the panel, and the two refer to each other. The
 * order of the catalogue matters throughout: dependencies come before the championships that need
 * them, and the last entry is the final one.
 */
#include <fmt/format.h>

#include "content/cars/legacy/older_cars.h"
#include "content/scenes/garage_scene.h"
#include "content/screens/menus/track_photo.h"
#include "content/screens/progression/progression_pieces.h"
#include "content/screens/progression/progression_screens.h"
#include "engine/base/containers.h"
#include "progression/championships/career.h"
#include "progression/championships/championship.h"
#include "progression/championships/championship_menu.h"
#include "ui/menus/garage_ui.h"
#include "world/all_levels.h"

namespace kv {

using namespace kit;

namespace {

constexpr Vec2 kNodeSize{520.0f, 220.0f};
constexpr Vec2 kNodePitch{580.0f, 290.0f};
constexpr float kLineWidth = 6.0f;
constexpr float kMenuWidth = 600.0f;
constexpr int kStageSlots = 5;

// The map

/// Puts each championship one tier below the lowest of its dependencies, and centres the tiers. The places are those
/// of the nodes' upper edges, from the middle of the map's.
std::vector<Vec2> PlaceNodes(const std::vector<ChampionshipInfo>& all) {
    // Tiers start at 0, so a championship without dependencies stands in the top row.
    std::vector<int> tiers(all.size());
    for (int i = 0; i < Count(all); ++i) {
        for (int earlier = 0; earlier < i; ++earlier) {
            // Only earlier entries are looked at, because their tiers are already settled; this is
            // why one pass is enough and why the catalogue must list dependencies first. If B and
            // C depend on A, and D on both, the tiers are 0, 1, 1 and 2.
            if (!Contains(all[i].Dependencies, all[earlier].ChampionshipID)) continue;
            tiers[i] = std::max(tiers[i], tiers[earlier] + 1);
        }
    }
    std::vector<Vec2> places;
    for (auto tier = tiers.begin(); tier != tiers.end(); ++tier) {
        // Counting equals on both sides centres a tier around zero. Of two nodes, the first has 0
        // before and 1 after, giving x = -290, and the second gets 290; three nodes stand at -580,
        // 0 and 580.
        const auto before = static_cast<float>(std::count(tiers.begin(), tier, *tier));
        const auto after = static_cast<float>(std::count(tier + 1, tiers.end(), *tier));
        places.emplace_back((before - after) * 0.5f * kNodePitch.x,
                            -kPadding - static_cast<float>(*tier) * kNodePitch.y);
    }
    return places;
}

Vec2 PlaceOf(const Championship& node) {
    return RectTransform::Of(node.Owner()).anchoredPosition;
}

/// Down, across and down again.
void Connect(Object& layer, const Championship& from, Championship& to) {
    // Places are upper edges and y grows upwards, so subtracting the node's height gives the lower
    // edge, where the line leaves.
    const Vec2 start = PlaceOf(from) - Vec2(0.0f, kNodeSize.y);
    const Vec2 end = PlaceOf(to);
    const float bend = (start.y + end.y) * 0.5f;
    // Between neighbouring tiers the gap is 290 - 220 = 70, so the bend lies 35 below the start.
    // When both nodes have the same x, the middle leg shrinks to a dot of the line's width.
    const Vec2 corners[] = {start, {start.x, bend}, {end.x, bend}, end};
    for (int i = 1; i < Count(corners); ++i) {
        const Vec2 a = corners[i - 1];
        const Vec2 b = corners[i];
        // Each leg is placed by the middle of its upper edge, which relies on a never being lower
        // than b; that holds because a dependency is always in a higher row. Adding the line width
        // to both dimensions lets the legs overlap at the corners: a drop of 35 becomes a bar 6
        // wide and 41 high.
        const Vec2 top((a.x + b.x) * 0.5f, a.y + kLineWidth * 0.5f);
        to.Lines.push_back(Fill(layer, kWhite, Image::kRound).Place(Align::Top, top, glm::abs(b - a) + kLineWidth));
    }
}

Championship& AddNode(Object& map, const ChampionshipInfo& info, Vec2 place, bool final) {
    // The tile is named after the championship's ID, and AddMap finds dependencies by that name,
    // so IDs must be unique within the map.
    const auto tile = Tile(map, info.ChampionshipID).Place(Align::Top, place, kNodeSize);
    auto& node = tile.Add<Championship>();
    tile.Bind(fmt::format("Championship.ClickAction({})", info.ChampionshipID), node, &Championship::ClickAction);
    node.nameTerm = info.nameTerm;
    node.SkipPrice = info.SkipPrice;
    node.carType = info.carType;
    node.minimumLevel = info.minimumLevel;
    node.BossLevel = info.BossLevel;
    node.BossPrefab = BuildBossCar;
    *node.championshipStages = info.championshipStages;

    // The picture is that of the first race, so each championship needs at least one race.
    CaptionedPhoto(tile, info.championshipStages.ChampionshipRaces.front().map->LevelImage());
    const auto locked = Fill(tile, kNight.WithAlpha(0.6f), kPanelRadius);
    Icon(locked, "lock", 48.0f, kMuted).Place(Align::TopRight, Vec2(-20.0f), Vec2(48.0f));
    node.LockedStatus = locked;
    node.DoneStatus = DoneMark(tile, 56.0f).Place(Align::TopRight, Vec2(-kGap), Vec2(56.0f));

    const auto caption = Row(tile).Dock(Align::Bottom, 64.0f, 20.0f);
    const auto disc = Fill(caption, kWhite, Image::kRound).Sized(Vec2(64.0f));
    node.IconBG = disc;
    node.Icon = Icon(disc, final ? "crown" : "trophy-variant", 42.0f, kNight);
    Title(caption, info.nameTerm).TypeSize(kHeadingSize).Flexible();
    return node;
}

void AddMarkers(Object& map, Career& career) {
    // Both frames have the anchor and size of a node, so giving a frame a node's position is
    // enough to put it around that node.
    career.current = Outline(map).Place(Align::Top, {}, kNodeSize).Frame();
    const auto target = Outline(map, kText).Place(Align::Top, {}, kNodeSize).Hidden();
    Chip(target, "championship.first", kText, kNight)
        .Place(Align::TopLeft, {kGap, -kGap}, {0.0f, 46.0f})
        .Fit(true, false);
    target.Add<TargetChampionshipTooltip>();
    career.target = target.Frame();
}

void AddMap(Object& screen, Career& career) {
    const auto view = Scroller(Panel(screen, "Map").Flexible()).Stretch(2.0f);
    Object& map = view.Body();
    map.name = "CareerMap";
    career.Viewport = view;
    career.CareerMap = view->Content();

    const auto& all = ChampionshipCatalogue::Shared().championships;
    const std::vector<Vec2> places = PlaceNodes(all);
    // The last place is negative, so subtracting it adds the depth of the tree. For a last entry
    // in tier 2 the height is 220 + 580 plus the padding above and below. This takes the last
    // entry to be in the lowest tier and needs a catalogue that is not empty.
    view->Content().sizeDelta.y = kNodeSize.y + kPadding - places.back().y;
    // Made before the tiles so that it precedes them among the map's children and the lines lie
    // beneath.
    const auto lines = Box(map, "Lines");
    for (int i = 0; i < Count(all); ++i) {
        Championship& node = AddNode(map, all[i], places[i], /*final=*/i + 1 == Count(all));
        for (const std::string& id : all[i].Dependencies) {
            // The dependency's tile must exist by now, which the catalogue's order ensures; the
            // result is used without a check. Its position is needed as well, to draw the line.
            Championship& dependency = map.FindChild(id)->Get<Championship>();
            node.Dependencies.emplace_back(dependency);
            Connect(lines, dependency, node);
        }
    }
    // These calls wait for the end of the loop, when all nodes have their dependencies and lines.
    career.GetChampionships();
    career.UpdateCallbacks();
    AddMarkers(map, career);
}

// The panel

/// A caption, and at the right a value on a patch. The main part is the patch.
Node<Image> Requirement(Object& panel, std::string term) {
    const auto row = Row(panel);
    Caption(row, std::move(term)).Flexible();
    const auto patch = Fill(row, kWhite, 10.0f).Sized({84.0f, 52.0f});
    Heading(patch).TypeSize(kButtonSize).Centered();
    return patch;
}

void AddStagePreviews(Object& panel, ChampionshipMenu& menu) {
    const auto heading = Row(panel);
    Caption(heading, "championship.stages").Flexible();
    menu.StagesProgress = Heading(heading);

    const auto row = Row(panel, 14.0f);
    for (int i = 0; i < kStageSlots; ++i) {
        const auto slot = Emblem(row, {}, kControlHeight);
        const auto done = DoneMark(slot, 36.0f).Place(Align::TopRight, Vec2(kTight), Vec2(36.0f));
        // The emblem fills the first two fields of the entry, and the done mark the third.
        menu.levelsPreview.push_back({slot, slot, done});
    }
    menu.GameModeSprites = StageModeSprites(&StageMode::menuSprite);
}

void AddPrize(Object& panel, ChampionshipMenu& menu) {
    const auto card = Card(panel, "Prize").Height(kControlHeight).Row(kSpace, {kSpace, 0.0f});
    Caption(card, "championship.prize").Flexible();
    menu.MoneyPrize = Price(card, Currency::Cash, kButtonSize);
    menu.XPPrize = Price(card, Currency::Xp, kButtonSize);
    menu.prize = card;
}

void AddMenu(Object& screen, Career& career) {
    const auto panel = Panel(screen, "Championship").Width(kMenuWidth).Column(20.0f, kPadding);
    auto& menu = panel.Add<ChampionshipMenu>();
    menu.career = career;
    career.menu = menu;

    const auto heading = Row(panel).Height(80.0f);
    menu.ChampionshipIcon = Icon(heading, Sprite(), 68.0f).Tint(kGold);
    menu.ChampionshipName = Title(heading).TypeSize(48.0f).Flexible();
    Divider(panel);

    const auto carClass = Requirement(panel, "championship.class");
    menu.CarClassBackground = carClass;
    menu.CarClass = carClass;
    menu.CarClassIcon = Icon(*carClass.Root().Parent(), Sprite(), 64.0f);
    // The icon was added to the row after the caption and the patch; index 1 moves it between
    // them.
    menu.CarClassIcon->Owner().SetSiblingIndex(1);
    const auto level = Requirement(panel, "championship.level");
    menu.PlayerLevelBackground = level;
    menu.PlayerLevel = level;
    menu.HeaderColorOK = kSilver;
    menu.HeaderColorProblem = kBad;
    Divider(panel);

    AddStagePreviews(panel, menu);
    AddPrize(panel, menu);
    Spacer(panel);
    // Skipping and playing are separate buttons, each with its own handle, so the menu can show or
    // disable one without the other.
    const auto [skip, price] = PriceButton(panel, Currency::Crystals, "championship.skip");
    menu.PlaySkipButton = skip.Bind("ChampionshipMenu.SkipChampionship", menu, &ChampionshipMenu::SkipChampionship);
    menu.CrystalsPrice = price;
    menu.PlayButton = PrimaryButton(panel, "Play", "flag-checkered")
                          .Bind("ChampionshipMenu.PlayChampionship", menu, &ChampionshipMenu::PlayChampionship);
}

}  // namespace

void BuildChampionshipMap(const GarageLayers& layers) {
    const auto screen = SlidingScreen(layers.screens, "Championships").Row(kSpace);
    layers.router.AddScreen(GarageUI::ScreenState::Career, *screen);
    auto& career = screen.Add<Career>();
    career.garageUI = layers.router;
    career.Animation = screen;
    layers.router.career = career;

    AddMap(screen, career);
    AddMenu(screen, career);
}

}  // namespace kv
