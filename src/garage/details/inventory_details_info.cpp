/*
 * Shows the chosen detail's grade, description, prices, tuning steps and ratings, and carries out
 * its upgrade or sale. Cards raise the static `OnDetailSelected` event, which brings the detail to
 * `SelectDetail`; that stores it and redraws the panel. `Upgrade` and `Terminate` then act on the
 * stored detail, so a selection has to come first.
 */
#include "garage/details/inventory_details_info.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "data/balance/balance_manager.h"
#include "data/balance/price_balance.h"
#include "data/inventory/player_data_manager.h"
#include "data/support.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "garage/boxes/inventory.h"
#include "garage/details/detail_actions.h"
#include "services/audio/sound_names.h"
#include "services/audio/sound_palette.h"

namespace kv {

void InventoryDetailsInfo::SelectDetail(std::shared_ptr<PlayerDetail> detail) {
    selectedDetail = std::move(detail);
    const Support& catalogue = *GameManager::Access->Support;
    const DetailMainInfo& kind = selectedDetail->detailMainInfo();
    const auto grade = catalogue.allGrades.Find(kind.grade);
    gradeColor->color = grade.color;
    gradeText->SetTerm(grade._term);
    descText->SetTerm(catalogue.allDetailTypes.Find(kind.type)._descriptionTerm);

    const PriceBalance& prices = BalanceManager::Price();
    UpgradeButton->SetActive(CanUpgrade(*selectedDetail));
    upgradePrice->SetText(std::to_string(prices.DetailUpgradeCost(*selectedDetail)));
    inventory->terminateCost->SetText(fmt::format("+{}", prices.DetailTerminateCost(*selectedDetail)));
    ShowTuningSteps(upgCount, *selectedDetail, PressedSteps::NotBought);

    const VehicleRatings ratings = BalanceManager::CalculateRating(selectedDetail->GetDriveEffects());
    // The text is written even while the parent is hidden: a rating of 0 hides it, and one of 3
    // shows it with "3".
    const auto show = [&ratings](Text& label, Enums::VehicleRating rating) {
        label.Owner().Parent()->SetActive(ratings.ValueOf(rating) != 0);
        label.SetText(std::to_string(ratings.ValueOf(rating)));
    };
    show(*accelerationEffect, Enums::VehicleRating::Acceleration);
    show(*maxSpeedEffect, Enums::VehicleRating::MaxSpeed);
    show(*controlEffect, Enums::VehicleRating::Control);
    show(*stabilityEffect, Enums::VehicleRating::Stability);
}

void InventoryDetailsInfo::Upgrade() {
    GameManager& hub = *GameManager::Access;
    // Both checks come before `BuyItem`, so a detail that fails either one costs nothing.
    if (!IsSpare(selectedDetail) || !CanUpgrade(*selectedDetail)) return;
    // The cost is asked before the detail changes, so it is that of the step being bought.
    if (!hub.Player.BuyItem(BalanceManager::Price().DetailUpgradeCost(*selectedDetail))) return;

    selectedDetail->Upgrade();
    selectedDetail->MarkChanged();
    // The argument is a copy of the pointer, so moving it into the same member is harmless. The
    // redraw brings the next price and decides again whether the button shows.
    SelectDetail(selectedDetail);
    inventory->UpdateListLight();
    hub.playerDataManager->Save();
    SoundPalette::PlaySound(Sounds::kInstall);
}

void InventoryDetailsInfo::Terminate() {
    // The callback holds its own reference to the inventory instead of `this`, so it does not
    // depend on the panel when it runs, and it tests that reference before refreshing the list.
    OfferToSell(selectedDetail, [list = inventory] {
        if (list) list->DetailsCardsListRefresh();
    });
}

}  // namespace kv
