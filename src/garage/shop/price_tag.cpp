/*
 * Colours a price by whether the player's balance covers it, on enabling and after each change of
 * that balance.
 */
#include "garage/shop/price_tag.h"

#include "core/game_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace kv {

void PriceTag::OnEnable() {
    // The currency is picked here, so inCrystals must be set before the object is enabled.
    Listen(inCrystals ? GameManager::onCrystalsChanged : GameManager::onMoneyChanged, [this](int) { Refresh(); });
    Refresh();
}

void PriceTag::Refresh() {
    const PlayerProfile& player = GameManager::Access->Player;
    const int owned = inCrystals ? player.GetCrystalsCount() : player.GetMoney();
    Owner().Get<Text>().color = owned >= price ? affordable : tooDear;
}

}  // namespace kv
