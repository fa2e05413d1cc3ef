/*
 * Hands out one login prize per calendar day from the balance table and draws the row of day
 * tiles. Two saved values drive it: the number of prizes taken, which doesn't wrap, and the time
 * of the last one. `Init` reads both and must run before a prize is taken. `GetReward` updates
 * both, then grants, redraws and saves.
 */
#include "progression/login/everyday_prize.h"

#include "core/game_manager.h"
#include "core/saturating.h"
#include "data/balance/balance_manager.h"
#include "data/balance/everydays_balance.h"
#include "data/data_manager.h"
#include "data/inventory/player_data_manager.h"
#include "engine/base/containers.h"
#include "engine/base/enum_names.h"
#include "engine/base/strings.h"
#include "engine/ui/image.h"
#include "progression/login/everyday_item.h"
#include "services/analytics/analytics_manager.h"
#include "services/audio/sound_names.h"
#include "services/audio/sound_palette.h"
#include "ui/menus/garage_ui.h"
#include "ui/widgets/prize_pool.h"

namespace kv {
namespace {

/// Before the first prize, the last one counts as taken this far ahead: on any day but today.
constexpr double kNeverTakenDays = 2.0;

VORLAN::PlayerData& SavedPlayer() {
    return GameManager::Access->DataManager->Data().playerData;
}

const std::vector<EverydayPrizeDay>& Prizes() {
    return BalanceManager::Everydays().data;
}

int PrizesTaken() {
    return std::max(SavedPlayer().rewardDay, 0);
}

}  // namespace

bool EverydayPrize::Init() {
    // The remainder is the place in the current cycle, while the saved total runs on for
    // analytics.
    currentDay = PrizesTaken() % EverydaysBalance::kCycleDays;
    Timer = ReadTimestamp();
    Check();
    return canGetPrizeToday();
}

bool EverydayPrize::canGetPrizeToday() const {
    return !WallClock::Now().SameDay(Timer);
}

void EverydayPrize::Check() {
    const bool due = canGetPrizeToday();
    for (int i = 0; i < Count(days); ++i) {
        // The table needs at least as many days as there are tiles, or `at` throws.
        const EverydayPrizeDay& prize = Prizes().at(i);
        // With `currentDay` 2, tiles 0 and 1 are taken, and tile 2 is today's if a prize is due.
        days[i]->Show(prize.day, prize.resource, prize.value, i < currentDay, due && i == currentDay);
    }
}

void EverydayPrize::GetReward(int d) {
    if (d != currentDay || !HasIndex(days, d) || !canGetPrizeToday()) return;

    // The date is written before the grant, so a second press on the same day is refused.
    Timer = WallClock::Now();
    WriteTimestamp(Timer);
    // At the largest int the count stays put instead of overflowing.
    SavedPlayer().rewardDay = SaturatingAdd(PrizesTaken(), 1);
    // Not wrapped here: after the cycle's last prize it lies past the last day, so the full row
    // shows as taken. The next `Init` brings it back to 0.
    ++currentDay;
    garageUI->IsPrizeAvailible = false;
    // Uses `d`, since `currentDay` already points to the next prize.
    Grant(Prizes().at(d), *days[d]);
    Check();

    GameManager::Access->SaveProgress();
    // The count sent already includes this prize.
    GameManager::Access->AnalyticsManager->OnEverydayPrizeGet(d, PrizesTaken());
}

void EverydayPrize::Grant(const EverydayPrizeDay& prize, const EverydayItem& tile) const {
    GameManager& hub = *GameManager::Access;
    const Vec2 origin = tile.icon->Transform().ScreenPosition();
    // The value is a number for cash and crystals and a name for vehicles and boxes. The first two
    // return early with the prize pool's effect, the other two go on to the reward sound, and the
    // remaining kinds grant nothing.
    switch (prize.resource) {
        case Enums::ResourceType::cash:
            hub.Player.AddMoney(ParseInt(prize.value).value());
            return garageUI->prizePool->ShowMoneyPrize(origin);
        case Enums::ResourceType::crystals:
            hub.Player.AddCrystals(ParseInt(prize.value).value());
            return garageUI->prizePool->ShowCrystalsPrize(origin);
        case Enums::ResourceType::vehicle:
            hub.playerDataManager->playerVehicleData.AddVehicle(ParseEnum<Enums::AwalibleVehicles>(prize.value).value(),
                                                                Enums::Setup::Race);
            break;
        case Enums::ResourceType::box:
            hub.playerDataManager->playerBoxData.AddBox(ParseEnum<Enums::BoxType>(prize.value).value());
            break;
        default: return;
    }
    SoundPalette::PlaySound(Sounds::kReward);
}

DateTime EverydayPrize::ReadTimestamp() {
    const std::int64_t stored = SavedPlayer().rewardTime;
    // A stored 0 means no prize was ever taken. On the 10th this gives the 12th, which is not
    // today, so the first prize is due.
    return stored == 0 ? WallClock::Now().AddDays(kNeverTakenDays) : DateTime::FromBinary(stored);
}

void EverydayPrize::WriteTimestamp(DateTime time) {
    SavedPlayer().rewardTime = time.ToBinary();
}

}  // namespace kv
