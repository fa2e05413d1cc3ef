/*
 * Builds the list of details of one type that can go on one car. `DetailsFor` filters and orders
 * the player's details, and `ShowDetails` then turns them into pooled cards and selects the first.
 * That selection relies on the sort, which puts an installed detail at the front.
 */
#include "garage/details/inventory_garage.h"

#include <algorithm>

#include "core/game_manager.h"
#include "data/inventory/player_data_manager.h"
#include "data/support.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace kv {
namespace {

PlayerDetails DetailsFor(const PlayerVehicle& car, Enums::DetailType type) {
    PlayerDetails fitting;
    for (const auto& detail : GameManager::Access->playerDataManager->playerDetailData.data) {
        const DetailMainInfo& kind = detail->detailMainInfo();
        const bool fits = kind.type == type && kind.klass == car.vehicleData.vehicleKlass && kind.setup == car.setup;
        // A detail already on this car is listed whatever its class and setup. One installed on
        // another car passes neither test below.
        const bool onThisCar = kind.type == type && detail->installedOn == car.id;
        if (onThisCar || (fits && detail->installedOn.empty())) fitting.push_back(detail);
    }
    const auto rank = [](const PlayerDetail& detail) {
        // Pairs compare the installed flag first and the rating second. Sorted descending, an
        // installed detail rated 40 comes before free ones rated 90 and 60; equal ranks keep their
        // inventory order.
        return std::pair(!detail.installedOn.empty(), detail.GetRatingSum());
    };
    std::stable_sort(fitting.begin(), fitting.end(),
                     [rank](const auto& a, const auto& b) { return rank(*a) > rank(*b); });
    return fitting;
}

}  // namespace

void InventoryGarage::ShowDetails(Enums::DetailType detailType, const PlayerVehicle& currentVehicle) {
    const auto type = GameManager::Access->Support->allDetailTypes.Find(detailType);
    header->SetText(Localization::Translate("Inventory") + ": " + type.nameTerm());
    inventoryIcon->sprite = type.DetailIcon;

    pool.DespawnAll();
    detailCards.clear();
    for (const auto& detail : DetailsFor(currentVehicle, detailType)) {
        InventoryDetailCard& card = pool.Spawn();
        card.toggle->SetGroup(toggleGroup.Get());
        detailCards.emplace_back(card.ShowCard(detail, /*selected=*/false, /*garage=*/true));
    }
    emptyHint->SetActive(detailCards.size() <= 1);
    Owner().FindInChildren<ScrollView>()->ScrollTo({});
    // Selected only after the whole list is built. An empty list selects nothing, so nothing is
    // reported to `MyVehicles` from here.
    if (!detailCards.empty()) detailCards.front()->SelectedStatus(true);
}

}  // namespace kv
