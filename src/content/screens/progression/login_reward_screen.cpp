/*
 * Builds the login reward page: a band of introduction and then the days' prizes as tiles, five to
 * a row. BuildLoginRewardScreen reads the prize list from the balance data and calls AddTile for
 * each entry. A tile's index is its place in that list, its position in the screen's days and the
 * argument its button passes to GetReward, so the three must stay in the same order.
 */
#include <fmt/format.h>

#include "content/scenes/garage_scene.h"
#include "content/screens/progression/progression_pieces.h"
#include "content/screens/progression/progression_screens.h"
#include "data/balance/balance_manager.h"
#include "data/balance/everydays_balance.h"
#include "engine/base/containers.h"
#include "progression/login/everyday_item.h"
#include "progression/login/everyday_prize.h"
#include "ui/menus/garage_ui.h"

namespace kv {

using namespace kit;

namespace {

constexpr int kDaysInRow = 5;
constexpr float kIconWidth = 112.0f;

Color ColorOf(Enums::ResourceType resource) {
    if (resource == Enums::ResourceType::cash) return kCash;
    // Resources other than cash and crystals, boxes among them, are shown in gold.
    return resource == Enums::ResourceType::crystals ? kCrystals : kGold;
}

Node<Image> AddTodayLook(Object& tile) {
    const auto glow = Shade(tile, kAccent.WithAlpha(0.04f), kAccent.WithAlpha(0.28f), kPanelRadius);
    Outline(glow);
    Chip(glow, "task.claim", kAccent, kOnAccent).Place(Align::TopRight, Vec2(-kGap), {0.0f, 46.0f}).Fit(true, false);
    return glow;
}

EverydayItem& AddTile(Object& row, EverydayPrize& screen, int index, const EverydayPrizeDay& prize) {
    const auto tile = Panel(row, "Day").Flexible();
    auto& item = tile.Add<EverydayItem>();
    // The glow is made before the face so that it lies behind the day's icon and text. It is a
    // sibling of the face, so fading the face through its CanvasGroup leaves the glow and the done
    // mark at full strength.
    item.border = AddTodayLook(tile);

    const auto face = Box(tile, "Face");
    item.opacity = face.Add<CanvasGroup>();
    item.day = Caption(face).Dock(Align::Top, 46.0f, {kSpace, kGap});
    item.icon = Icon(face, Sprite(), kIconWidth).Place(Align::Center, {0.0f, kTight}, Vec2(kIconWidth));
    const auto foot = Box(face, "Foot").Dock(Align::Bottom, 56.0f, kGap);
    item.prizeCount = Heading(foot).TypeSize(44.0f).Tint(ColorOf(prize.resource)).Centered();
    // A box is named as well: its value completes the term that starts with box.
    if (prize.resource == Enums::ResourceType::box) Heading(foot, "box." + prize.value).TypeSize(kBodySize).Centered();
    item.takenMark = DoneMark(tile, 48.0f).Place(Align::TopRight, Vec2(-kGap), Vec2(48.0f));

    // Days to come are not greyed out: they are what the player comes back for.
    auto& button = tile.Add<Button>();
    button.showsStates = false;
    // The index is copied because the loop that supplies it moves on; the screen is held by
    // reference and has to outlive the tile.
    button.Bind(fmt::format("EverydayPrize.GetReward({})", index), screen,
                [&screen, index] { screen.GetReward(index); });
    item.button = button;
    return item;
}

}  // namespace

void BuildLoginRewardScreen(const GarageLayers& layers) {
    const auto screen = SlidingScreen(layers.screens, "LoginReward").Column();
    layers.router.AddScreen(GarageUI::ScreenState::EverydayPrize, *screen);
    auto& rewards = screen.Add<EverydayPrize>();
    rewards.garageUI = layers.router;
    rewards.Animation = screen;
    layers.router.everydayPrize = rewards;

    IntroBand(screen, "gift", "login.title", "login.about");
    const auto& prizes = BalanceManager::Everydays().data;
    // Seven prizes would give rows of days 0 to 4 and 5 to 6; the inner bound stops the last row
    // at the end of the list. An empty list leaves just the introduction.
    for (int first = 0; first < Count(prizes); first += kDaysInRow) {
        const auto row = Row(screen).Flexible();
        for (int i = first; i < std::min(first + kDaysInRow, Count(prizes)); ++i) {
            rewards.days.emplace_back(AddTile(row, rewards, i, prizes[i]));
        }
    }
}

}  // namespace kv
