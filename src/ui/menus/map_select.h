#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace kv {

class GarageUI;
class Map;
class PanelTween;
struct AllLevels;
struct LevelTargetResults;

/// The track screen: one tile for each track, of which it shows those that offer the chosen mode.
class MapSelect final : public Component {
public:
    Ref<GarageUI> garageUI;
    Ref<PanelTween> Animation;
    const AllLevels* allMapsInfo = nullptr;
    std::function<Map&()> makeTile;
    std::vector<Ref<Map>> maps;                      ///< In catalogue order.
    const LevelTargetResults* CurrentMap = nullptr;  ///< The track chosen last.

    Event<int> OnModeChosen;  ///< How many tiles are shown.

    /// Makes `maps` match the catalogue.
    void CreateMaps();
    /// Follows the session's game mode and the player's level.
    void ChooseMode();
    /// Starts the race.
    void SelectMap(const LevelTargetResults& map);
    /// Starts the race once it is paid for; too few crystals lead to a top-up, and then to another try.
    void PayToUnlock(const LevelTargetResults& track);
};

}  // namespace kv
