/*
 * Switches between the home screen's tabs. Each toggle leads to `OpenTabScreen`, which closes the
 * old tab, opens the new one after `kTabDelay`, and then refreshes the tab's data and backdrop.
 * `OnScreenChanged` does that refresh alone, for a return from another screen.
 */
#include "ui/menus/home_new.h"

#include "engine/base/containers.h"
#include "progression/seasons/career_new.h"
#include "ui/widgets/background_blur.h"
#include "ui/widgets/screen_fade_animation.h"

namespace kv {
namespace {

using enum BackgroundBlur::ColorState;

constexpr float kTabDelay = 0.2f;
// Indexed by `Tab`, so the order must match the enum.
constexpr std::array kTabBackdrops{Transparent, LightBlur, DarkBlur, LightBlur};

}  // namespace

void HomeNew::TabHome(bool active) {
    // A toggle also reports being switched off, which needs no action here.
    if (active) OpenTabScreen(kHomeTab);
}

void HomeNew::TabGameModes(bool active) {
    if (active) OpenTabScreen(kGameModesTab);
}

void HomeNew::TabDailyEvent(bool active) {
    if (active) OpenTabScreen(kDailyEventTab);
}

void HomeNew::TabCareer(bool active) {
    if (active) OpenTabScreen(kCareerTab);
}

void HomeNew::OpenTabScreen(int screenN) {
    // Also in `Tab` order, since `screenN` indexes it.
    const std::array tabs{homeAnim, gameModesAnim, dailyEventAnim, careerAnim};
    if (!HasIndex(tabs, screenN)) return;
    currentScreen = screenN;
    if (tabs[screenN] == lastScreenAnim) return;

    garageUI->ApplyMyCar();
    ScreenTransition(*lastScreenAnim).SetOpen(false);
    lastScreenAnim = tabs[screenN];
    // Going from home to game modes to career within 0.2 s stops the game modes tab from opening
    // late; only career opens.
    pendingTab.Stop();
    pendingTab = After(RealSeconds(kTabDelay), [this] { ScreenTransition(*lastScreenAnim).SetOpen(true); });
    OnScreenChanged();
}

void HomeNew::OnScreenChanged() {
    UpdateScreenInfo();
    RefreshScreenOpacity();
}

void HomeNew::UpdateScreenInfo() {
    if (currentScreen == kHomeTab) HomeScreenUpdate();
    if (currentScreen == kCareerTab) garageUI->careerNew->Init();
}

void HomeNew::HomeScreenUpdate() {
    UpdateBadges();
    OnHomeTabShown.Raise();
}

void HomeNew::RefreshScreenOpacity() {
    garageUI->background->SetBGColor(kTabBackdrops.at(currentScreen), GarageUI::kScreenDelay);
}

}  // namespace kv
