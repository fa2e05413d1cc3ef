/*
 * Fills the panel for one detail and picks the actions on offer from two facts: whether it is on a
 * car, and whether it has tuning steps left. ShowInfo stores the detail and then calls
 * UpdateProgress, which relies on it and so can't run before a detail has been shown or after the
 * panel was disabled.
 */
#include "garage/details/garage_detail_info.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "data/balance/balance_manager.h"
#include "data/balance/price_balance.h"
#include "data/inventory/player_detail.h"
#include "data/support.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "garage/details/detail_actions.h"

namespace kv {

void GarageDetailInfo::ShowInfo(std::shared_ptr<PlayerDetail> shown) {
    detail = std::move(shown);
    const Support& catalogue = *GameManager::Access->Support;
    const auto grade = catalogue.allGrades.Find(detail->detailMainInfo().grade);
    const auto type = catalogue.allDetailTypes.Find(detail->detailMainInfo().type);
    GradeName->SetTerm(grade._term);
    gradeColor->color = grade.color;
    DetName->SetTerm(type._nameTerm);
    Description->SetTerm(type._descriptionTerm);
    UpdateProgress();

    // Being on any car counts as not free. A free detail offers selling and installing even when
    // fully tuned; an installed one offers either the upgrade or the notice that it is complete.
    const bool free = detail->installedOn.empty();
    TerminateButton->SetActive(free);
    InstallButton->SetActive(free);
    UpgradeButton->SetActive(!free && CanUpgrade(*detail));
    FullyUpgraded->SetActive(!free && !CanUpgrade(*detail));

    const PriceBalance& prices = BalanceManager::Price();
    terminatePrize->SetText(fmt::format("+{}", prices.DetailTerminateCost(*detail)));
    upgradePrice->SetText(std::to_string(prices.DetailUpgradeCost(*detail)));
    installPrice->SetText(std::to_string(prices.DetailInstallCost(*detail)));
}

void GarageDetailInfo::UpdateProgress() {
    ShowTuningSteps(tuningProgress, *detail, PressedSteps::Bought);

    const bool upgradable = !detail->installedOn.empty() && CanUpgrade(*detail);
    const VehicleRatings now = BalanceManager::CalculateRating(detail->GetDriveEffects());
    // Asks for the effects at one step more without changing the detail, so the gain is known
    // before anything is bought.
    const VehicleRatings next =
        BalanceManager::CalculateRating(detail->GetDriveEffects(detail->installedTuningSteps + 1));
    const auto show = [&](Text& label, Enums::VehicleRating rating) {
        const int gain = next.ValueOf(rating) - now.ValueOf(rating);
        label.Owner().Parent()->SetActive(upgradable && gain > 0);
        // The minimum of the visible scale is taken off because the label shows a difference, not
        // a point on that scale.
        label.SetText(
            fmt::format("+{}", BalanceManager::ConvertRatingToVisible(gain) - BalanceManager::MinVisibleRatingValue));
    };
    show(*UEMaxSpeed, Enums::VehicleRating::MaxSpeed);
    show(*UEAcceleration, Enums::VehicleRating::Acceleration);
    show(*UEControl, Enums::VehicleRating::Control);
    show(*UEStability, Enums::VehicleRating::Stability);
}

}  // namespace kv
