/*
 * Previews steps of one tuning, or of all of them at once in fast mode, on the garage's current
 * car, and sells the steps not bought yet. `SelectTuningItem` picks the tuning and discards any
 * preview, `Preview` changes the step without buying, and `ApplyTuning` pays and makes it
 * permanent. They share `currentTuningStep`, from which the progress bars and the price are
 * derived. `currentTuning` is used only outside fast mode and must have been set by a selection
 * before then.
 */
#include "garage/legacy/vehicle_tuning.h"

#include "engine/base/containers.h"
#include "engine/base/enum_names.h"
#include "engine/base/strings.h"
#include "engine/scene/object.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "garage/garage.h"
#include "garage/legacy/vehicle_info.h"
#include "garage/paying.h"
#include "garage/shop/hub_access.h"
#include "ui/menus/garage_ui.h"
#include "ui/widgets/color_toggler.h"
#include "vehicles/vehicle_manager.h"
#include "vehicles/vehicle_settings.h"

namespace kv {

using namespace Shop;

namespace {

constexpr int kInstalledSteps = 1;  ///< The state for `ResetTuningTo`.

// A step costs its tuning's price, and a surcharge that grows with the step, the car's class and the player's cash.
constexpr std::array kClassSurcharge{0.0f, 0.0f, 0.1f, 0.125f, 0.15f, 0.2f};
constexpr float kSurcharge = 0.25f;
constexpr float kRichSurcharge = 0.35f;
constexpr int kRichAbove = 100'000;
// Applies to the surcharge alone: the step with index 2 multiplies it by 1.5, while the base price
// stays the same.
constexpr float kSurchargeGrowth = 0.25f;  ///< For each step.
constexpr float kFastMarkup = 0.005f;      ///< For each step.
constexpr int kPriceUnit = 5;

}  // namespace

void VehicleTuning::OnStart() {
    // A selection made before the start is kept, whether it was a single tuning or the fast one.
    if (currentTuning == nullptr && !fastTuningMode) SelectTuningItem(TuningKind::kEngine);
}

VehicleManager& VehicleTuning::Car() const {
    return *garageUI->garage->CurrentVehicle;
}

void VehicleTuning::SelectTuningItem(int id) {
    if (!HasIndex(kTuningKinds, id)) return;
    const TuningKind& kind = kTuningKinds[id];
    tuningIcon->sprite = tuningIcons[id];
    tuningItem->SetTerm(std::string(kind.titleTerm));
    TuningInfo->SetText(replaceAllbr(Localization::Translate(kind.infoTerm)));

    VehicleManager& car = Car();
    // The preview has to go before the step is read below, or the screen could take a previewed
    // step for the installed one.
    car.ResetTuningTo(kInstalledSteps);
    fastTuningMode = id == TuningKind::kFast;
    lastTuningId = id;
    if (fastTuningMode) {
        currentTuningStep = car.GetFastTuningIteration(/*current=*/true);
    } else {
        // `kind.tuning` is a pointer to a member, so this points into the car on show. After a
        // change of car the tuning must be selected again.
        currentTuning = &(car.*kind.tuning);
        installedStep = currentTuningStep = currentTuning->GetCurrentStep();
    }
    car.ResetToCurrentWheels();
    ShowStep();
}

std::string VehicleTuning::replaceAllbr(std::string text) {
    return ReplaceAll(ReplaceAll(std::move(text), " <br>", "<br>"), "<br> ", "<br>");
}

void VehicleTuning::Preview(int step) {
    VehicleManager& car = Car();
    // The clamp lets the plus and minus buttons call this at either end of the range, where the
    // step simply stays as it is.
    currentTuningStep = Clamp(step, 0, VehicleUtility::kTuningSteps);
    if (fastTuningMode) {
        // With both flags off this is only a preview; `ApplyTuning` makes the same call with both
        // on.
        car.FastLevelUp(currentTuningStep, /*apply=*/false, /*install=*/false);
    } else {
        currentTuning->LevelUp(currentTuningStep, /*applyMax=*/false, /*applyInstall=*/false);
    }
    car.ResetToCurrentWheels();
    if (lastTuningId == TuningKind::kWheelsBase) car.UpdateWheelsBase(currentTuningStep);
    if (lastTuningId == TuningKind::kSuspensionLength) car.UpdateSuspension(currentTuningStep);
    ShowStep();
}

void VehicleTuning::ShowStep() {
    garageUI->vehicleInfoWidget->vehicleInfo->UpdateVehicleInfo(Car());
    UpdateTuningProgress(currentTuningStep);
    UpdatePriceText();
}

void VehicleTuning::UpdateTuningProgress(int step) {
    // Step 3 switches on the bars 0, 1 and 2, and step 0 switches all of them off.
    for (int i = 0; i < Count(progress); ++i) progress[i]->ChangeState(i < step);
}

// Sums the steps from the highest one bought up to the previewed one, so it is zero when that one
// is bought already. With a price of 400, a class surcharge of 0.1 and 50,000 in cash, the
// surcharge is 0.35; the first two steps cost 540 and 575, together 1115. A class beyond the
// table's six entries throws.
float VehicleTuning::CostOf(const VehicleUtility::Tuning& tuning) const {
    const float surcharge = kClassSurcharge.at(static_cast<std::size_t>(Car().Settings().CarType)) +
                            (Player().GetMoney() > kRichAbove ? kRichSurcharge : kSurcharge);
    const auto price = static_cast<float>(tuning.PowerUpPrice);
    float cost = 0.0f;
    for (int step = tuning.GetMaxIteration(); step < currentTuningStep; ++step) {
        cost += price * (1.0f + kSurchargeGrowth * static_cast<float>(step)) * surcharge + price;
    }
    return cost;
}

int VehicleTuning::GetPriceForTuning() const {
    float cost = 0.0f;
    if (fastTuningMode) {
        for (const VehicleUtility::Tuning* tuning : Car().GetTunings()) cost += CostOf(*tuning);
        // The markup covers the whole sum: a sum of 1115 at step 2 becomes 1126.15, which is
        // rounded to 1125 below.
        cost *= 1.0f + static_cast<float>(currentTuningStep) * kFastMarkup;
    } else {
        cost = CostOf(*currentTuning);
    }
    return RoundToInt(cost / kPriceUnit) * kPriceUnit;
}

void VehicleTuning::UpdatePriceText() {
    const int installed = fastTuningMode ? Car().GetFastTuningIteration(/*current=*/false) : installedStep;
    const bool bought = fastTuningMode ? Car().CanMakeFastTuning(currentTuningStep)
                                       : currentTuningStep <= currentTuning->GetMaxIteration();
    // With step 3 installed and 5 bought, step 3 reads "Installed", step 4 "Install", and step 6
    // shows a price.
    const bool forSale = currentTuningStep != installed && !bought;
    cashIcon->SetActive(forSale);
    if (forSale) {
        tuningPrice->SetText(std::to_string(GetPriceForTuning()));
    } else {
        tuningPrice->SetTerm(currentTuningStep == installed ? "Installed" : "Install");
    }
}

void VehicleTuning::ApplyTuning() {
    const int price = GetPriceForTuning();
    // The retry starts from the top, so the price is worked out again with the cash the player has
    // after the top-up.
    if (!PayCashOrTopUp(*garageUI, price, TopUpSource::tuning, [this] { ApplyTuning(); })) return;

    VehicleManager& car = Car();
    const std::string_view model = EnumName(car.CarName);
    Analytics().OnPlayerSpendCash(Words::ParameterSpendPurposeTypes::tuning, model, price);
    if (fastTuningMode) {
        car.FastLevelUp(currentTuningStep, /*apply=*/true, /*install=*/true);
    } else {
        currentTuning->LevelUp(currentTuningStep, /*applyMax=*/true, /*applyInstall=*/true);
        installedStep = currentTuningStep = currentTuning->GetCurrentStep();
    }
    // The record has the payment already, and the game may be closed before this screen is.
    garageUI->garage->SaveVehicleData();
    Hub().SaveProgress();
    Analytics().OnTuningUpdated(model, fastTuningMode ? "fast_tuning" : "VehicleUtility+Tuning", installedStep);
    UpdatePriceText();
}

}  // namespace kv
