#pragma once

namespace kv {

struct GarageLayers;

/// All of those below.
void BuildProgressionScreens(const GarageLayers& layers);

/// The lifetime board and the daily one.
void BuildTaskScreens(const GarageLayers& layers);
void BuildLoginRewardScreen(const GarageLayers& layers);
void BuildDailyEventTab(const GarageLayers& layers);
void BuildTrialsScreen(const GarageLayers& layers);
void BuildChampionshipMap(const GarageLayers& layers);
void BuildChampionshipStageList(const GarageLayers& layers);

}  // namespace kv
