#pragma once

#include "ui/menus/home_buttons.h"

namespace kv {

/// The home screen and its four tabs.
class HomeNew final : public HomeButtons {
public:
    enum Tab { kHomeTab, kGameModesTab, kDailyEventTab, kCareerTab };

    Ref<ScreenFadeAnimation> homeAnim;
    Ref<ScreenFadeAnimation> gameModesAnim;
    Ref<ScreenFadeAnimation> dailyEventAnim;
    Ref<ScreenFadeAnimation> careerAnim;
    int currentScreen = kHomeTab;

    /// The first tab is about to be shown, and what it shows may have changed.
    Event<> OnHomeTabShown;

    // The toggles of the tab bar

    void TabHome(bool active);
    void TabGameModes(bool active);
    void TabDailyEvent(bool active);
    void TabCareer(bool active);

    void OpenTabScreen(int screenN);
    /// The player is back from another screen.
    void OnScreenChanged();
    void OpenGameModeMaps() { garageUI->OpenMapSelect(); }

private:
    void OnCreate() override { lastScreenAnim = homeAnim; }
    void UpdateScreenInfo();
    void HomeScreenUpdate();
    void RefreshScreenOpacity();

    Ref<ScreenFadeAnimation> lastScreenAnim;  ///< Of the tab shown, or about to be.
    RoutineHandle pendingTab;
};

}  // namespace kv
