/*
 * Builds the page that lists the stages of a championship as cards side by side.
 * BuildChampionshipStageList creates the ChampionshipStageSelect component, then a fixed number of
 * cards, each with a ChampionshipLevel that holds the handles to its picture, mode, target and
 * done mark. The cards carry no stage data of their own, only an index: the play button passes it
 * to LoadChampionshipLevel, and it matches the card's position in championshipLevels.
 */
#include <fmt/format.h>

#include "content/scenes/garage_scene.h"
#include "content/screens/menus/track_photo.h"
#include "content/screens/progression/progression_pieces.h"
#include "content/screens/progression/progression_screens.h"
#include "progression/championships/championship_stage_select.h"
#include "ui/menus/garage_ui.h"
#include "ui/widgets/tooltips.h"

namespace kv {

using namespace kit;

namespace {

constexpr int kMostStages = 5;

void AddDetails(Object& card, ChampionshipLevel& level) {
    const auto mode = Card(card, "Mode").Height(72.0f).Row(12.0f, {kGap, 0.0f});
    // The card is a plain panel, so it has to accept the pointer itself for the tooltip to react
    // anywhere on it, not just on its icons.
    mode->raycastTarget = true;
    level.Tooltip = mode.Add<TooltipAnimation>();
    level.TrackMode = Icon(mode, Sprite(), 40.0f);
    level.modeName = Heading(mode).TypeSize(kBodySize).Flexible();
    Icon(mode, "information-outline", 30.0f, kMuted);

    const auto target = Row(card, kTight).Height(56.0f);
    Icon(target, "target", 38.0f, kGold);
    level.targetResult = Heading(target).Tint(kGold);
    level.targetUnit = Label(target).TypeSize(kCaptionSize).Tint(kMuted).Flexible();
}

ChampionshipLevel& AddStageCard(Object& row, ChampionshipStageSelect& list, int index) {
    const auto card = Panel(row, "Stage").Flexible().Column(kGap, kGap);
    auto& level = card.Add<ChampionshipLevel>();

    const auto picture = Box(card, "Track").Flexible();
    level.TrackImage = CaptionedPhoto(picture);
    const auto captions = Box(picture, "Captions").Column(4.0f, 20.0f, Align::BottomLeft);
    // Captions count from 1 while the index counts from 0: the first card shows the term stage.1
    // and loads level 0.
    Caption(captions, fmt::format("stage.{}", index + 1));
    level.TrackName = Heading(captions);
    // The cards share the width of one row, so a long track name has to break into lines; the
    // column is aligned to the bottom and grows upwards over the picture.
    level.TrackName->wrap = true;
    level.isDoneStatus = DoneMark(picture, 64.0f).Place(Align::TopRight, Vec2(-kGap), Vec2(64.0f));

    AddDetails(card, level);
    PrimaryButton(card, "Play", "flag-checkered")
        .Bind(fmt::format("ChampionshipStageSelect.LoadChampionshipLevel({})", index), list,
              [&list, index] { list.LoadChampionshipLevel(index); });
    return level;
}

}  // namespace

void BuildChampionshipStageList(const GarageLayers& layers) {
    const auto screen = SlidingScreen(layers.screens, "ChampionshipStages").Column();
    layers.router.AddScreen(GarageUI::ScreenState::ChampionshipStage, *screen);
    auto& list = screen.Add<ChampionshipStageSelect>();
    list.garageUI = layers.router;
    list.Animation = screen;
    list.GameModesSprites = StageModeSprites(&StageMode::listSprite);
    layers.router.championshipStageSelect = list;

    list.ChampionshipName = IntroBand(screen, "trophy-variant", {}, "championship.about");
    const auto row = Row(screen).Flexible();
    // Cards are appended in index order, which keeps the position in championshipLevels equal to
    // the index bound to the play button.
    for (int i = 0; i < kMostStages; ++i) list.championshipLevels.emplace_back(AddStageCard(row, list, i));
}

}  // namespace kv
