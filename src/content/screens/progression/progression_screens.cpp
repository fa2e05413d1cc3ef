/*
 * Builds the progression screens of the garage one after another, handing each builder the same
 * layers.
 */
#include "content/screens/progression/progression_screens.h"

namespace kv {

void BuildProgressionScreens(const GarageLayers& layers) {
    BuildTaskScreens(layers);
    BuildLoginRewardScreen(layers);
    BuildDailyEventTab(layers);
    BuildTrialsScreen(layers);
    BuildChampionshipMap(layers);
    BuildChampionshipStageList(layers);
}

}  // namespace kv
