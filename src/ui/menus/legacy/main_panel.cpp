/*
 * Shows the player's XP, level, money, crystals and boost, and announces when the store opens or
 * closes. `OnEnable` subscribes the update methods to the game manager's events, and `StartMe`
 * calls the same methods once to fill the panel. They ignore the arguments and read the current
 * values from the profile, which is why `StartMe` can pass zeros.
 */
#include "ui/menus/legacy/main_panel.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace kv {
namespace {

constexpr float kGlideRate = 3.0f;  ///< Share of the way per second.
constexpr float kGlideTolerance = 0.1f;

PlayerProfile& Player() {
    return GameManager::Access->Player;
}

}  // namespace

void MainPanel::OnEnable() {
    Listen(GameManager::OnLevelUp, &MainPanel::showLevelUp);
    Listen(GameManager::onXPChanged, &MainPanel::ShowProgress);
    Listen(GameManager::onMoneyChanged, &MainPanel::changeMoneyCount);
    Listen(GameManager::XPBoostWasChanged, &MainPanel::UpdateXPBoost);
    Listen(GameManager::onCrystalsChanged, &MainPanel::changeCrystalsCount);
}

void MainPanel::StartMe() {
    UpdateXPBoost();
    ShowProgress(0);
    changeMoneyCount(0);
    changeCrystalsCount(0);
    showLevelUp(0);
}

void MainPanel::changeStoreState(bool open) {
    // Only a repeated opening is dropped; a close is announced each time.
    if (open && isStoreOpened) return;
    StoreState.Raise(open);
    isStoreOpened = open;
    if (open) StoreToggler->SetOn(true);
}

void MainPanel::UpdateXPBoost() {
    // Counts the extra XP in halves: the boost adds two and ads add one, so both together give 3
    // and pick sprite 2. At 0 the old sprite stays while the indicator closes.
    const int halves = (Player().DoBoostActive() ? 2 : 0) + (Player().DoUseAds() ? 1 : 0);
    if (halves > 0) BoosterImage->sprite = BoosterSprites.at(halves - 1);
    BoostAnimator->SetOpen(halves > 0);
}

void MainPanel::ShowProgress(int /*change*/) {
    UpdateXpInfo();
    XPslider->SetRange(0.0f, static_cast<float>(toXP));
    // Stops a glide still under way, so that two routines never pull the slider towards different
    // goals.
    glide.Stop();
    if (Owner().IsActive()) {
        glide = StartRoutine(GlideToXp());
    } else {
        XPslider->SetValue(static_cast<float>(currentXp));
    }
}

void MainPanel::UpdateXpInfo() {
    currentXp = Player().GetExperience();
    toXP = Player().GetExperienceToNextLevel();
    xpText->SetText(fmt::format("{}/{}", currentXp, toXP));
}

Routine MainPanel::GlideToXp() {
    const auto goal = static_cast<float>(currentXp);
    // Each step covers a share of what is left: from 0 towards 100, a frame of 0.02 seconds moves
    // the slider to 6. The steps shrink near the goal, so the loop ends within the tolerance
    // instead of waiting for an exact match.
    while (std::abs(XPslider->Value() - goal) > kGlideTolerance) {
        XPslider->SetValue(Lerp(XPslider->Value(), goal, Time::Delta() * kGlideRate));
        co_await NextFrame();
    }
}

void MainPanel::changeMoneyCount(int /*change*/) {
    moneyText->SetText(std::to_string(Player().GetMoney()));
}

void MainPanel::changeCrystalsCount(int /*change*/) {
    CrystalsText->SetText(std::to_string(Player().GetCrystalsCount()));
}

void MainPanel::showLevelUp(int /*level*/) {
    PlayerLevel->SetText(std::to_string(Player().GetLevel()));
}

}  // namespace kv
