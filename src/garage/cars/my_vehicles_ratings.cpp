/*
 * Turns drive effects into ratings and draws them on the four bars, either as they are or with the
 * change that the selected detail would bring. Both entry points end in ShowRatings, which
 * compares a current and a preview set.
 */
#include <fmt/format.h>

#include "data/balance/balance_manager.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "garage/cars/my_vehicles.h"
#include "ui/widgets/color_toggler.h"
#include "ui/widgets/display_widgets.h"
#include "vehicles/player_vehicle.h"

namespace kv {

using BalanceManager::CalculateRating;
using BalanceManager::ConvertRatingToPercent;

void MyVehicles::UpdateRating() {
    const VehicleRatings ratings = CalculateRating(shopMode ? shopVehicle.ConvertDriveEffectsFromValuesToPercents()
                                                            : playerVehicle->GetDriveEffects());
    // Passing the same set twice makes every change 0, which hides the preview text and empties
    // both change bars.
    ShowRatings(ratings, ratings);
}

void MyVehicles::UpdatePreviewRating() {
    ShowRatings(CalculateRating(playerVehicle->GetDriveEffects()),
                CalculateRating(playerVehicle->GetDriveEffects(selectedDetail.get())));
}

void MyVehicles::ShowRatings(const VehicleRatings& current, const VehicleRatings& preview) {
    for (const auto& [rating, row] : sliders) {
        // For shares of 0.40 now and 0.60 then, the main bar gets 0.49 and the progress bar 0.66.
        // The other way round, main gets 0.66, progress 0 and damage 0.20.
        const int change = preview.ValueOf(rating) - current.ValueOf(rating);
        const float now = ConvertRatingToPercent(current.ValueOf(rating));
        const float then = ConvertRatingToPercent(preview.ValueOf(rating));

        row->currentValueText->SetText(std::to_string(BalanceManager::ConvertRatingToVisible(current.ValueOf(rating))));
        row->previewValueText->Owner().SetActive(change != 0);
        row->previewValueText->SetText(fmt::format("[{:+}]", change));
        row->previewColor->ChangeState(change > 0);
        row->main->SetValue(visibleProgress(now));
        row->progress->SetValue(change > 0 ? visibleProgress(then) : 0.0f);
        row->damage->SetValue(change < 0 ? now - then : 0.0f);
    }
}

}  // namespace kv
