/*
 * Puts the vehicle and styling screens on the screens layer and the setup choice among the popups.
 */
#include "content/screens/garage/garage_screens.h"

#include "content/scenes/garage_scene.h"

namespace kv {

void BuildGarageScreens(const GarageLayers& layers) {
    BuildMyVehicles(layers);
    BuildSetupChoice(layers.popups, layers.router);
    BuildStylingScreen(layers.screens, layers.router);
}

}  // namespace kv
