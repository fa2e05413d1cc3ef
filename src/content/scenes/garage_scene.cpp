/*
 * Lays out the garage's menus on one canvas and connects them through a single router component.
 * The canvas's children are created from back to front, so the order of the calls decides what
 * covers what. The screen builders then fill those layers, and they share the router and the layer
 * references.
 */
#include "content/scenes/garage_scene.h"

#include "content/kit/kit.h"
#include "content/kit/overlays.h"
#include "content/screens/garage/garage_screens.h"
#include "content/screens/menus/menu_screens.h"
#include "content/screens/progression/progression_screens.h"
#include "content/screens/shop/shop_screens.h"
#include "content/showroom/showroom.h"
#include "ui/menus/garage_ui.h"
#include "ui/menus/header.h"
#include "ui/widgets/background_blur.h"
#include "ui/widgets/game_notification.h"
#include "ui/widgets/prize_pool.h"

namespace kv {

using namespace kit;

namespace {

// Reads the money and crystal counters through the router's header, so the top bar has to be built
// before this runs.
void BuildOverlays(Object& canvas, GarageUI& router) {
    router.notifications = BuildToastStrip(canvas);
    router.notifications->garageUI = router;
    const Header& bar = *router.header;
    router.prizePool = BuildPrizePool(canvas, bar.MoneyCount->Transform(), bar.CrystalsCount->Transform());
    BuildTooltipWindow(canvas);
}

}  // namespace

void BuildGarageScene() {
    const auto canvas = NewCanvas(nullptr, "Menus");
    auto& router = canvas.Add<GarageUI>();

    const auto stage = Box(canvas, "Stage");
    router.background = BuildBackdrop(canvas);
    const auto screens = Box(canvas, "Screens");
    BuildTopBar(canvas, router);
    // Made after the top bar and before the overlays, so pop-ups cover the bar while toasts and
    // prizes still show above them.
    const auto popups = Box(canvas, "Popups");
    BuildOverlays(canvas, router);

    // Built ahead of the tabs because its pages are the parents that the game modes, career, daily
    // event and offers go into.
    const HomePages home = BuildHomeScreen(screens, router);
    BuildGameModesTab(home.gameModes, router);
    BuildTrackScreen(screens, router);
    BuildCareerTab(home.career, popups, router);
    BuildSeasonScreen(screens, router);

    const GarageLayers layers{router, stage, screens, home.dailyEvent, home.offers, popups};
    BuildShopScreens(layers);
    BuildShowroom(router);
    BuildGarageScreens(layers);
    BuildProgressionScreens(layers);
}

}  // namespace kv
