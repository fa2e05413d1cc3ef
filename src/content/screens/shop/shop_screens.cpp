/*
 * Fills the router with the settings, profile, inventory and store screens and their pop-ups.
 * Order matters: the prize picker is built before the store and the starter pack, which both take
 * it, and the crystals pop-up before the cash one, which is handed a reference to it.
 */
#include "content/screens/shop/shop_screens.h"

#include "content/scenes/garage_scene.h"
#include "content/screens/settings/settings_screen.h"
#include "content/screens/shop/quick_popups.h"
#include "engine/ui/panel_tween.h"
#include "garage/shop/fast_cash.h"
#include "garage/shop/fast_crystalls.h"
#include "garage/shop/fast_unlock_track.h"
#include "ui/menus/garage_ui.h"
#include "ui/menus/settings_new.h"

namespace kv {

void BuildShopScreens(const GarageLayers& layers) {
    GarageUI& router = layers.router;
    router.settings = BuildSettingsScreen(layers.screens);
    router.settings->garageUI = router;
    router.AddScreen(GarageUI::ScreenState::Settings, *router.settings->Animation);
    BuildProfileScreen(layers);
    BuildInventoryScreen(layers);

    Boxes& picker = BuildPrizePicker(layers.popups);
    BuildStoreScreen(layers, picker);
    BuildStarterPack(layers, picker);

    router.fastUnlockTrack = BuildFastUnlockTrack(layers.popups);
    // Takes the link as the router holds it now, so the map selection has to be in place before
    // this call.
    router.fastUnlockTrack->mapSelect = router.mapSelect;
    router.fastCrystalls = BuildFastCrystals(layers.popups);
    router.fastCash = BuildFastCash(layers.popups, *router.fastCrystalls);
}

}  // namespace kv
