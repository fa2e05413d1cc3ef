#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "progression/carrier_data.h"

namespace kv {

class Championship;
class ChampionshipMenu;
class GarageUI;
class PanelTween;
class RectTransform;
class ScrollView;

/// The championship map. Its nodes are filled from the save each time the garage loads.
class Career final : public Component {
public:
    using CarrierData = kv::CarrierData;

    Ref<GarageUI> garageUI;
    Ref<PanelTween> Animation;
    std::vector<Ref<Championship>> championships;  ///< In the order of the save's records; the last is the final.
    Ref<ChampionshipMenu> menu;
    Ref<RectTransform> CareerMap;
    Ref<ScrollView> Viewport;

    // Markers on the map, anchored as the nodes are.
    Ref<RectTransform> target;   ///< On the championship to win first.
    Ref<RectTransform> current;  ///< On the one whose panel is open.

    /// Applies the saved progress, and hands the hub a snapshot of it.
    void LoadData();
    /// Opens the panel of the next championship on the way to the final.
    void Init();
    /// Won of all: "2/7".
    std::string GetProgressText() const;

    void OpenChampionshipMenu(Championship& championship);
    void ShowTarget(Vec2 position);
    /// A drag or the wheel takes over from it.
    void ScrollToTarget(const Championship& championship);
    void StopScroll();
    void UpdateColors();

    CarrierData CollectData() const;
    void UpdateData() { data = CollectData(); }
    /// Hands the last snapshot to the hub, and copies it into the save record in memory.
    void SaveData();

    // For whoever has built the nodes under the map

    void GetChampionships();
    void UpdateCallbacks();

    // Nothing calls these.

    /// The vertical way from `item` to the viewport.
    Vec2 SnapTo(const RectTransform& item) const;
    /// Adds to `y` the lower edges of the object's parents below the map.
    static float ChampMapYpos(const Object& object, float y);

private:
    CarrierData data;
};

}  // namespace kv
