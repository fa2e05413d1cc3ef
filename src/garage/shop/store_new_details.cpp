// The shop's detail offers, which change on a timer.

#include <fmt/format.h>

#include "data/balance/balance_manager.h"
#include "data/balance/store_balance.h"
#include "data/inventory/player_data_manager.h"
#include "data/support.h"
#include "engine/base/containers.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "garage/details/inventory_detail_card.h"
#include "garage/shop/hub_access.h"
#include "garage/shop/store_new.h"
#include "services/audio/sound_names.h"
#include "services/audio/sound_palette.h"

namespace kv {

using namespace Shop;

namespace {

constexpr float kTakenAlpha = 0.5f;

PlayerStoreDetailsData& Offers() {
    return Hub().playerDataManager->playerStoreDetailsData;
}

// Gives the grade in bold and in its own colour, with the setup below it, or the word for taken
// once the player has the offer.
std::string CaptionOf(const PlayerStoreDetail& offer) {
    const DetailMainInfo& kind = offer.detail->detailMainInfo();
    const auto grade = Hub().Support->allGrades.Find(kind.grade);
    const std::string second =
        offer.wasGet ? Localization::Translate("shop.parts.taken") : Hub().Support->allSetups.Find(kind.setup).term();
    return fmt::format("<b>{}</b>\n{}", Colored(grade.term(), grade.color), second);
}

void Grant(PlayerStoreDetail& offer) {
    // Marks the offer and reads the old mark in one step, so a second call, such as from a second
    // video for the same offer, grants nothing.
    if (std::exchange(offer.wasGet, true)) return;

    offer.GivePlayer();
    // Set before the save, so that the save sees it.
    Offers().waitForSave = true;
    Hub().SaveProgress();
    SoundPalette::PlaySound(Sounds::kReward);
}

}  // namespace

void StoreNew::CheckDetails() {
    // Draws anew when the time is up, and also when there are fewer offers than cards, as with an
    // empty list on first use.
    if (WallClock::Now() >= Offers().resetTime || Offers().data.size() < storeDetails.size()) {
        Offers().CreateNewDetails();
        Hub().playerDataManager->Save();
    }
    ShowDetails();
    // This runs on each enabling and at the end of each countdown, so the old routine is stopped
    // first to keep two from writing the same label.
    StopRoutines();
    StartRoutine(CountDown(Offers().resetTime));
}

void StoreNew::ShowDetails() {
    for (int i = 0; i < Count(storeDetails); ++i) {
        Object& tile = *storeDetails[i]->Owner().Parent();
        tile.SetActive(HasIndex(Offers().data, i));
        // A card without an offer stays hidden, and skipping it keeps data[i] within range.
        if (!tile.IsActiveSelf()) continue;

        const PlayerStoreDetail& offer = *Offers().data[i];
        storeDetails[i]->ShowShopDetail(offer.detail);
        detailCaptions[i]->SetText(CaptionOf(offer));
        tile.Get<Button>().interactable = !offer.wasGet;
        tile.Get<CanvasGroup>().alpha = offer.wasGet ? kTakenAlpha : 1.0f;
    }
}

Routine StoreNew::CountDown(DateTime resetTime) {
    do {
        // Shows one second less than is left, and never below zero: with 90 seconds to go it reads
        // 0h 1m 29s, and the last second reads 0h 0m 0s.
        const TimeSpan left = std::max(resetTime - WallClock::Now().AddSeconds(1.0), TimeSpan());
        detailResetTimer->SetText(fmt::format("{}h {}m {}s", left.Hours(), left.Minutes(), left.Seconds()));
        co_await RealSeconds(1.0f);
    } while (WallClock::Now() < resetTime);
    // Starts a new countdown after stopping the old routines, so it must be the last step here.
    CheckDetails();
}

void StoreNew::GetDetail(int index) {
    if (!HasIndex(Offers().data, index) || Offers().data[index]->wasGet) return;

    // It holds the offer itself, since new ones may be drawn while a video plays.
    const auto grant = [shop = Ref<StoreNew>(this), offer = Offers().data[index]] {
        Grant(*offer);
        if (shop) shop->ShowDetails();
    };

    // The price and the way to pay come from the balance card at the same index, not from the
    // offer, so the two lists must match in order.
    const StoreBalance::Detail& card = BalanceManager::Store().details.detailCards.at(index);
    if (card.purchaseType == "crystals") {
        // Unlike Pay, a shortfall here changes nothing and leaves the player on the same page.
        if (Player().PayCrystals(card.price)) grant();
    } else if (card.purchaseType == "cash") {
        if (Player().BuyItem(card.price)) grant();
    } else {
        Hub().ShowVideo(grant);
    }
}

}  // namespace kv
