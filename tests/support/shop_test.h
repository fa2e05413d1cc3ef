/*
 * Gives shop tests a wallet of a chosen size and shortcuts through the purchase sheet and the
 * advert.
 */
#pragma once

#include "data/data_manager.h"
#include "data/inventory/player_data_manager.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"
#include "ui/menus/garage_ui.h"

namespace kv {

/// The game, for a player with money to spend.
class ShopTest : public GameTest {
protected:
    static PlayerProfile& Player() { return Hub().Player; }
    static PlayerDataManager& Owned() { return *Hub().playerDataManager; }
    static VORLAN::Data& Saved() { return Hub().DataManager->Data(); }
    static GarageUI& Router() { return *Scenes::Find<GarageUI>(); }
    static int SpareDetails() { return static_cast<int>(Owned().playerDetailData.FindInstalledDetails({}).size()); }
    // A timer that has run out lies in the past, so the difference is held at zero.
    static double BoosterHours() { return std::max((Player().xpTimer - WallClock::Now()).TotalHours(), 0.0); }

    /// Saved, too.
    void SetWallet(int cash, int crystals) {
        // Adds the difference: holding 500 and asking for 2000 adds 1500, while a smaller target
        // adds a negative amount.
        Player().AddMoney(cash - Player().GetMoney());
        // Paying the whole balance first leaves exactly `crystals` after the next call.
        Player().PayCrystals(Player().GetCrystalsCount());
        Player().AddCrystals(crystals);
        Hub().SaveProgress();
        game->Frames(1);
    }

    void PayRealMoney(std::string_view action) {
        Tap(action);
        Tap("PurchaseSheet.Confirm");
    }

    void WatchVideo(std::string_view action) {
        Tap(action);
        WatchTheAdvert();
    }
};

}  // namespace kv
