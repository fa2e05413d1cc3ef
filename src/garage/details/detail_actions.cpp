/*
 * Holds the rules and the sale that different screens share for a detail. IsSpare decides whether
 * a detail may be sold, and OfferToSell asks it only once the player has agreed.
 */
#include "garage/details/detail_actions.h"

#include "core/game_manager.h"
#include "data/balance/balance_manager.h"
#include "data/balance/price_balance.h"
#include "data/inventory/player_data_manager.h"
#include "engine/base/containers.h"
#include "engine/scene/object.h"
#include "engine/text/localization.h"
#include "services/audio/sound_names.h"
#include "services/audio/sound_palette.h"
#include "ui/widgets/color_toggler.h"
#include "ui/widgets/dialog.h"

namespace kv {

void ShowTuningSteps(const std::vector<Ref<ColorToggler>>& cells, const PlayerDetail& detail, PressedSteps pressed) {
    for (int step = 0; step < Count(cells); ++step) {
        cells[step]->Owner().SetActive(step < detail.maxTuningSteps());
        // With 2 of 4 steps installed, Bought presses cells 0 and 1, and NotBought presses 2 and
        // 3; a fifth cell is hidden.
        cells[step]->ChangeState((step < detail.installedTuningSteps) == (pressed == PressedSteps::Bought));
    }
}

bool CanUpgrade(const PlayerDetail& detail) {
    return detail.installedTuningSteps < detail.maxTuningSteps();
}

bool IsSpare(const std::shared_ptr<PlayerDetail>& detail) {
    return Contains(GameManager::Access->playerDataManager->playerDetailData.data, detail) &&
           detail->installedOn.empty();
}

void OfferToSell(std::shared_ptr<PlayerDetail> detail, Action onSold) {
    const auto sell = [detail = std::move(detail), onSold = std::move(onSold)] {
        // Checked on the answer and not on the question, as the detail may have been installed or
        // sold in between. A repeated "Yes" then pays nothing for a detail no longer in the
        // inventory.
        if (!IsSpare(detail)) return;
        GameManager& hub = *GameManager::Access;
        // The price is read while the detail is still in the inventory, before TerminateDetail
        // gets it.
        hub.Player.AddMoney(BalanceManager::Price().DetailTerminateCost(*detail));
        hub.playerDataManager->playerDetailData.TerminateDetail(*detail);
        onSold();
        hub.playerDataManager->Save();
        SoundPalette::PlaySound(Sounds::kCash);
    };
    Dialog& dialog = *GameManager::Access->dialog;
    dialog.ShowDialog(Localization::Translate("Terminate") + "?", {}, Localization::Translate("Yes"), sell);
    dialog.AllowClosing();
}

}  // namespace kv
