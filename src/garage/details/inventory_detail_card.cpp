/*
 * Fills one card of a detail list with its badges, icon, name, grade colour, tuning steps and
 * rating. The public entry points share `ShowDetail`, which stores the detail that the later
 * refreshes read. `ShowCard` also attaches the callback that `OnToggled` runs when the card is
 * switched on, and sets whether the card starts selected.
 */
#include "garage/details/inventory_detail_card.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "data/inventory/player_detail.h"
#include "data/support.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "garage/cars/my_vehicles.h"
#include "garage/details/detail_actions.h"
#include "garage/details/inventory_details_info.h"

namespace kv {
namespace {

/// Of UTF-8 text.
std::string FirstCharacter(const std::string& text) {
    // Continuation bytes have the form 10xxxxxx and belong to the character before them. For "é",
    // bytes C3 A9, the length grows to 2. Empty text gives an empty string, since `substr` stops
    // at the end.
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0U) == 0x80U) ++length;
    return text.substr(0, length);
}

}  // namespace

InventoryDetailCard& InventoryDetailCard::ShowCard(std::shared_ptr<PlayerDetail> detail, bool selected, bool garage) {
    // Read first, because the next line moves `detail` away.
    const bool installed = !detail->installedOn.empty();
    ShowDetail(std::move(detail), installed, /*infoBadges=*/!garage);
    // The callback reads `selectedDetail` when it runs, so a reused card reports what it shows at
    // that moment. It is set before `SelectedStatus`, which may fire the toggle.
    onActiveToggle = [this, garage] {
        garage ? MyVehicles::OnSelectDetail(selectedDetail) : InventoryDetailsInfo::OnSelectDetail(selectedDetail);
    };
    SelectedStatus(selected);
    return *this;
}

void InventoryDetailCard::ShowInstalledGarageDetail(std::shared_ptr<PlayerDetail> detail) {
    ShowDetail(std::move(detail), /*installedBadge=*/false, /*infoBadges=*/false);
}

void InventoryDetailCard::ShowShopDetail(std::shared_ptr<PlayerDetail> detail) {
    ShowDetail(std::move(detail), /*installedBadge=*/false, /*infoBadges=*/true);
}

void InventoryDetailCard::ShowDetail(std::shared_ptr<PlayerDetail> detail, bool installedBadge, bool infoBadges) {
    selectedDetail = std::move(detail);
    const Support& catalogue = *GameManager::Access->Support;
    const DetailMainInfo& kind = selectedDetail->detailMainInfo();

    InstalledStatus->SetActive(installedBadge);
    Info->SetActive(infoBadges);
    if (infoBadges) {
        klass->sprite = catalogue.allKlasses.Find(kind.klass).KlassSprite;
        Setup->SetText(FirstCharacter(catalogue.allSetups.Find(kind.setup).term()));
    }

    const auto type = catalogue.allDetailTypes.Find(kind.type);
    Header->SetTerm(type._nameTerm);
    icon->sprite = type.DetailIcon;
    grade->color = selectBorder->color = catalogue.allGrades.Find(kind.grade).color;
    UpdateProgress();
    UpdateRating();
}

void InventoryDetailCard::SelectedStatus(bool selected) {
    toggle->SetOnSilently(selected);
    selectBorder->Owner().SetActive(selected);
    if (selected) toggle->Fire();
}

void InventoryDetailCard::OnToggled(bool state) {
    // Switching off is ignored, so a card that loses the selection reports nothing.
    if (state && onActiveToggle) onActiveToggle();
}

// Dereferences `selectedDetail`, so it may run only after a detail is shown and before `OnDespawn`
// clears it. The same holds for `UpdateRating`.
void InventoryDetailCard::UpdateProgress() {
    ShowTuningSteps(UpgradeSteps, *selectedDetail, PressedSteps::NotBought);
}

void InventoryDetailCard::UpdateRating() {
    PPoints->SetText(fmt::format("P{}", selectedDetail->GetRatingSum()));
}

}  // namespace kv
