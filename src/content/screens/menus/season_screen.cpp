/*
 * Builds the career season page: a column of mission tiles beside a briefing panel, both steered
 * by one CareerSeason component. BuildSeasonScreen creates that component first, because the
 * helpers store handles to their texts, pictures and cups in it and bind their clicks back to it.
 * Selecting a tile calls SelectMission with the tile's index, and the race button calls Play. Most
 * captions and pictures start empty, and the stored handles are the way to fill them.
 */
#include <fmt/format.h>

#include "content/screens/menus/menu_screens.h"
#include "content/screens/menus/track_photo.h"
#include "core/game_manager.h"
#include "data/balance/career_balance.h"
#include "progression/seasons/career_season.h"
#include "ui/menus/garage_ui.h"
#include "ui/widgets/display_widgets.h"

namespace kv {

using namespace kit;

namespace {

constexpr int kMissionRows = 3;
constexpr int kCups = CareerSeasonMission::kMaxCups;

SeasonMission& AddMission(Object& list, CareerSeason& screen, int index) {
    const auto tile = ToggleTile(list, "Mission").Flexible();
    // GetOrAdd creates the group for the first tile and finds the same one for the others, which
    // is what makes the missions of this list exclude one another.
    tile->SetGroup(&list.GetOrAdd<ToggleGroup>());
    tile.Bind(fmt::format("CareerSeason.SelectMission({})", index), screen, [&screen, index](bool on) {
        // A toggle also reports being switched off, so without this test the tile losing the
        // selection would select its own mission again.
        if (on) screen.SelectMission(index);
    });
    auto& row = tile.Add<SeasonMission>();
    row.track = tile.Add<TextIconPanel>();
    row.track->panelIcon = CaptionedPhoto(tile);

    const auto foot = Row(tile, 4.0f).Dock(Align::Bottom, 56.0f, {kSpace, kGap});
    row.track->panelText = Heading(foot).Shadowed().Flexible();
    for (int i = 0; i < kCups; ++i) {
        const auto cup = IconPip(foot, "trophy", 46.0f);
        cup->Normal = kGold;
        cup->Pressed = kWhite.WithAlpha(0.4f);
        row.cups.push_back(cup);
    }
    return row;
}

// The number of cups also decides the prize line: the full kCups shows one engine part, fewer show
// a cash price.
MissionTargetResultUI& AddTarget(Object& row, int cups) {
    const auto card = Card(row, "Target").Flexible().Column(kTight, kGap, Align::Center);
    auto& target = card.Add<MissionTargetResultUI>();
    target.alpha = card.Add<CanvasGroup>();

    const auto icons = Row(card, 4.0f, Align::Center).Height(46.0f);
    for (int i = 0; i < cups; ++i) Icon(icons, "trophy", 46.0f, kGold);
    target.result = Title(card).Centered();
    if (cups < kCups) {
        target.prize = Price(card, Currency::Cash, kButtonSize);
    } else {
        target.prize = IconLabel(card, "engine", "menu.one_part", kXp, kButtonSize);
        target.prize->bold = true;
    }
    return target;
}

void AddBriefing(Object& parent, CareerSeason& screen) {
    const auto panel = Panel(parent, "Briefing").Flexible().Column(kSpace, kSpace);

    const auto poster = Box(panel, "Poster").Flexible();
    screen.map = poster.Add<TextIconPanel>();
    screen.map->panelIcon = CaptionedPhoto(poster);
    const auto foot = Row(poster, 12.0f).Dock(Align::Bottom, 80.0f, {kPadding, kGap});
    screen.map->panelText = Title(foot).Shadowed().Flexible();
    screen.mode = foot.Add<TextIconPanel>();
    screen.mode->panelIcon = Icon(foot, Sprite(), 48.0f);
    screen.mode->panelText = Heading(foot);

    const auto targets = Row(panel).Height(210.0f);
    // Targets run from most cups to fewest: index 0 gets kCups trophies and index kCups - 1 gets
    // one. The lookup is bounds-checked, so targets must already have kCups places.
    for (int i = 0; i < kCups; ++i) screen.targets.at(i) = AddTarget(targets, kCups - i);
    PrimaryButton(panel, "menu.race", "flag-checkered").Bind("CareerSeason.Play", screen, &CareerSeason::Play);
}

}  // namespace

void BuildSeasonScreen(Object& screens, GarageUI& router) {
    const auto fade = FadingScreen(screens, "Season").Row(kPadding);
    router.AddScreen(GarageUI::ScreenState::CareerSeason, *fade);
    auto& screen = fade.Add<CareerSeason>();
    screen.Animation = fade;
    screen.allLevels = GameManager::Access->AllLevels;
    router.careerSeason = screen;

    const auto list = Column(fade, kSpace).Width(620.0f);
    screen.seasonName = Heading(list).TypeSize(44.0f).Shadowed();
    for (int i = 0; i < kMissionRows; ++i) screen.missions.emplace_back(AddMission(list, screen, i));
    AddBriefing(fade, screen);
}

}  // namespace kv
