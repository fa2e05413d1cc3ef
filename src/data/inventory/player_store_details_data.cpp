/*
 * Draws the detail shop's offers, checks a stored set against the current balance and hands a
 * chosen detail to the inventory. Loading only drops a set that does not fit; new offers appear
 * when CreateNewDetails is called. That call replaces the offers and the reset time together, so
 * both are saved as one.
 */
#include "data/inventory/player_store_details_data.h"

#include "core/game_manager.h"
#include "core/stored_record.h"
#include "data/balance/balance_manager.h"
#include "data/balance/store_balance.h"
#include "data/inventory/player_data_manager.h"
#include "engine/time/iso_8601.h"

namespace kv {

void PlayerStoreDetail::GivePlayer() const {
    // Add makes the inventory the owner of the detail, so its later changes mark that container
    // and not the shop's.
    GameManager::Access->playerDataManager->playerDetailData.Add({detail});
}

void PlayerStoreDetailsData::ActionAfterContainerLoad() {
    // The shop pairs offers with cards by position, so a set that no longer fits has run out.
    const bool fits = data.size() == BalanceManager::Store().details.detailCards.size() &&
                      !FindIf(data, [](const auto& offer) { return offer->detail == nullptr; });
    if (!fits) {
        // An empty list holds no offers worth keeping, so it is reset without a note.
        if (!data.empty()) KeepDamagedText(Key(), "its offers do not fit the shop, which draws new ones");
        data.clear();
        resetTime = DateTime();
    }
    PlayerDataItemsContainer::ActionAfterContainerLoad();
}

void PlayerStoreDetailsData::CreateNewDetails() {
    const StoreBalance::Details& shop = BalanceManager::Store().details;
    resetTime = WallClock::Now().AddSeconds(shop.timeReset);

    Items offers;
    for (const StoreBalance::Detail& card : shop.detailCards) {
        const std::string pattern = Randomizer<std::string>(card.detailsList).GetValue();
        auto offer = std::make_shared<PlayerStoreDetail>();
        offer->detail = PlayerDetailData::MakeDetail(DetailMainInfo::GetMainInfoFromString(pattern));
        // A card whose kind the balance lacks yields no offer. The set is then shorter than
        // detailCards, which the size check after loading turns down.
        if (offer->detail) offers.push_back(std::move(offer));
    }
    // Add appends, so the old offers have to go first. It also marks the container, which gets the
    // new resetTime saved.
    data.clear();
    Add(offers);
}

void PlayerStoreDetailsData::Fields(RecordIo& io) {
    // The time is stored as text, so it passes through this string both ways and is parsed back
    // below when reading.
    std::string time = ToIso8601(resetTime);
    io("resetTime", time);
    if (io.IsReading()) {
        const std::optional<DateTime> stored = ParseIso8601(time);
        if (!stored) io.Fail("resetTime: expected a date and time");
        resetTime = *stored;
    }
    PlayerDataItemsContainer::Fields(io);
}

}  // namespace kv
