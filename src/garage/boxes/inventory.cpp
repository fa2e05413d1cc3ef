/*
 * Draws either the boxes or the details, as `inventoryWindow` says, and keeps the two info panels
 * in step with the first card of each list. Details are sorted into `listedDetails`, and their
 * cards are made in batches as the player scrolls. `spawnedDetailsCards` covers the start of that
 * list, so its size is also the index of the next card to make.
 */
#include "garage/boxes/inventory.h"

#include <algorithm>

#include "core/game_events.h"
#include "core/game_manager.h"
#include "data/inventory/player_data_manager.h"
#include "engine/base/containers.h"
#include "engine/scene/object.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "garage/boxes/inventory_box_info.h"
#include "garage/details/inventory_details_info.h"
#include "ui/menus/garage_ui.h"

namespace kv {
namespace {

constexpr int kCardsAtOnce = 40;
constexpr float kScrollReserve = 400.0f;  ///< More cards are made once less than this is left to scroll.

}  // namespace

void Inventory::OnEnable() {
    Listen(GameEvents::OnBoxCountChanged, &Inventory::BoxScreenRefresh);
    inventoryWindow == InventoryWindow::boxes ? BoxScreenRefresh() : DetailsCardsListRefresh();

    // The panels wake after this screen, and so have missed the selection.
    if (!spawnedBoxes.empty()) inventoryBoxInfo->SelectBox(spawnedBoxes.front()->box);
    if (!listedDetails.empty()) inventoryDetailInfo->SelectDetail(listedDetails.front());
}

// Stops once every listed detail has its card. With 1000 to scroll and 700 scrolled, 300 is left,
// so another batch is made.
void Inventory::OnFrame() {
    if (spawnedDetailsCards.size() == listedDetails.size()) return;
    if (occlusion->MaxOffset().y - occlusion->Offset().y < kScrollReserve) AddDetailCards();
}

// Both lists are emptied first, whichever was open. A number other than 1 or 2 leaves the screen
// cleared.
void Inventory::OpenScreen(int number) {
    ClearBoxCards();
    ClearDetailCards();
    occlusion->ScrollTo({});
    if (number == 1) OpenBoxes();
    if (number == 2) OpenDetails();
}

void Inventory::OpenBoxes() {
    inventoryWindow = InventoryWindow::boxes;
    BoxScreenRefresh();
}

void Inventory::OpenDetails() {
    inventoryWindow = InventoryWindow::details;
    DetailsCardsListRefresh();
}

void Inventory::OpenStore() {
    garageUI->OpenStore();
}

void Inventory::BoxScreenRefresh() {
    // Box counts can change while the details are open, and their list must not be disturbed then.
    if (inventoryWindow == InventoryWindow::boxes) ShowOwnedBoxes();
}

void Inventory::DetailsCardsListRefresh() {
    PlayerDetailData& owned = GameManager::Access->playerDataManager->playerDetailData;
    // This reorders the player's own collection, not a copy. The stable sort keeps details of
    // equal rating in their former order.
    std::stable_sort(owned.data.begin(), owned.data.end(),
                     [](const auto& a, const auto& b) { return a->GetRatingSum() > b->GetRatingSum(); });

    ClearDetailCards();
    listedDetails = owned.FindInstalledDetails({});
    AddDetailCards();
    occlusion->ScrollTo({});
    // Must follow AddDetailCards, because it judges by the cards that exist.
    CheckInfo();
}

void Inventory::ClearDetailCards() {
    detailsCardsPool.DespawnAll();
    spawnedDetailsCards.clear();
    listedDetails.clear();
}

void Inventory::AddDetailCards() {
    // With 100 details, successive calls stop at 40, 80 and 100. An empty list makes no cards.
    const int end = std::min(Count(spawnedDetailsCards) + kCardsAtOnce, Count(listedDetails));
    for (int i = Count(spawnedDetailsCards); i < end; ++i) {
        InventoryDetailCard& card = detailsCardsPool.Spawn();
        card.toggle->SetGroup(tg.Get());
        spawnedDetailsCards.emplace_back(card.ShowCard(listedDetails[i], /*selected=*/false, /*garage=*/false));
    }
}

void Inventory::UpdateListLight() {
    // Nothing is redrawn when no card is selected.
    const auto* selected = FindIf(spawnedDetailsCards, [](const auto& card) { return card->toggle->IsOn(); });
    if (selected) (*selected)->ShowCard((*selected)->selectedDetail, /*selected=*/true, /*garage=*/false);
}

void Inventory::CheckInfo() {
    const bool hasBoxes = !spawnedBoxes.empty();
    const bool hasDetails = !spawnedDetailsCards.empty();
    NoItems->SetActive(!hasBoxes && !hasDetails);
    terminateCost->Owner().Parent()->Parent()->SetActive(hasDetails);
    inventoryBoxInfo->Owner().SetActive(hasBoxes);
    inventoryDetailInfo->Owner().SetActive(hasDetails);

    // The panels are switched on above before the first cards are selected, as the box panel
    // starts listening for a selection when it is enabled.
    if (hasBoxes) spawnedBoxes.front()->SelectedStatus(true);
    if (hasDetails) spawnedDetailsCards.front()->SelectedStatus(true);
}

}  // namespace kv
