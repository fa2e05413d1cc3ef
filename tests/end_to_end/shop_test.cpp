/*
 * Buys things in the garage's shop with cash, crystals, videos and real money, and checks that the
 * price is taken, the goods arrive once and both are kept after a restart. Most tests first set
 * the wallet to a known sum, so that the later amounts can be compared exactly. Offers that return
 * with time are tested by moving the clock or the stored reset time.
 */
#include "support/shop_test.h"

#include <fmt/format.h>

#include "engine/platform/screen.h"
#include "engine/ui/text.h"
#include "garage/boxes/boxes.h"
#include "garage/shop/store_new.h"

namespace kv {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

TEST_F(ShopTest, EachThingCostsItsShownPriceAndIsKeptAfterACrash) {
    // The crystals flag names the currency of the price, and gain is how much one purchase adds to
    // what goods counts. The goods are functions, so that they read the current game again after
    // the restart.
    const struct {
        const char* action;
        bool crystals;
        int price;
        std::function<int()> goods;
        int gain;
    } cases[] = {
        {"StoreNew.AddMoney(10)", true, 10, [] { return Player().GetMoney(); }, 20'000},
        {"StoreNew.AddMoney(250)", true, 250, [] { return Player().GetMoney(); }, 1'000'000},
        {"StoreNew.AddBooster(20)", true, 20, [] { return RoundToInt(static_cast<float>(BoosterHours())); }, 24},
        {"StoreNew.GetNewBox3", true, 50, [] { return Owned().playerBoxData.GetBoxCount(); }, 1},
        {"StoreNew.GetDetail(1)", false, 1500, SpareDetails, 1},
        {"StoreNew.GetDetail(5)", true, 8, SpareDetails, 1},
        {"StoreNew.GetBigBox", true, 80, [] { return Router().store->boxes->maxPrizeCount; }, 3},
    };
    int spare = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.action);
        // Sets the other currency to 0, so that a price taken from the wrong wallet cannot go
        // unnoticed.
        const auto give = [&](int amount) { each.crystals ? SetWallet(0, amount) : SetWallet(amount, 0); };
        const auto wallet = [&] { return each.crystals ? Player().GetCrystalsCount() : Player().GetMoney(); };
        Tap("Header.OpenStore");

        // One short of the price: with 9 for a price of 10, the tap must change neither the wallet
        // nor the goods.
        give(each.price - 1);
        // Read only after the wallet is set, because the money rows count the player's cash as
        // their goods and setting the wallet resets it.
        const int before = each.goods();
        Tap(each.action);
        EXPECT_THAT(LabelOf(each.action), HasSubstr(std::to_string(each.price)));
        EXPECT_EQ(wallet(), each.price - 1);
        EXPECT_EQ(each.goods(), before);

        give(each.price + spare);
        Tap(each.action);
        KillAndRestart();
        EXPECT_EQ(wallet(), spare);
        EXPECT_EQ(each.goods(), before + each.gain);
        // Starting from 0, this gives 0, 3, 0, 3 and so on.
        spare = 3 - spare;  // Exactly enough and more than enough take turns.
    }
}

TEST_F(ShopTest, ACrystalPackIsGrantedOnlyWhenPaidFor) {
    SetWallet(0, 0);
    Tap("Header.OpenStore");
    EXPECT_TRUE(LooksTidy());
    // The purchase is cancelled first; it may grant nothing, and the single entry in the history
    // further down shows that it left no record either.
    Tap("StoreNew.AddCrystals(crystals_2000)");
    Tap("PurchaseSheet.Cancel");
    EXPECT_EQ(Player().GetCrystalsCount(), 0);

    PayRealMoney("StoreNew.AddCrystals(crystals_2000)");
    KillAndRestart();
    EXPECT_EQ(Player().GetCrystalsCount(), 2000);
    ASSERT_THAT(Saved().purchaseHistory, SizeIs(1));
    EXPECT_EQ(Saved().purchaseHistory[0].cost, 50.0f);
}

TEST_F(ShopTest, SpecialOffersFollowEachOtherAndTheLastRepeats) {
    // Each row gives the cash, the crystals and the number of prizes to pick. The third offer is
    // listed twice, because it comes back after it has been bought.
    const struct {
        const char* action;
        int cash, crystals, picks;
    } offers[] = {{"StoreNew.GetShopOffer", 100'000, 60, 1},
                  {"StoreNew.GetShopOffer2", 0, 180, 3},
                  {"StoreNew.GetShopOffer3", 500'000, 300, 3},
                  {"StoreNew.GetShopOffer3", 500'000, 300, 3}};
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer.action);
        SetWallet(0, 0);
        Tap("Header.OpenStore");
        PayRealMoney(offer.action);
        EXPECT_FALSE(HasControl(offer.action));
        EXPECT_FALSE(HasControl("StoreNew.ShowPage(offer)"));

        // The prizes are picked only after the restart, so the paid box must have been saved
        // unopened.
        KillAndRestart();
        EXPECT_EQ(Player().GetMoney(), offer.cash);
        EXPECT_EQ(Player().GetCrystalsCount(), offer.crystals);
        for (int pick = 0; pick < offer.picks; ++pick) Tap(fmt::format("Boxes.OpenPrize({})", pick));
        EXPECT_TRUE(Shows("Yours to keep!"));
    }
}

TEST_F(ShopTest, ADetailOfferIsSoldOnceUntilTheCountdownBringsNewOnes) {
    Tap("Header.OpenStore");
    StoreNew& store = *Router().store;
    WatchVideo("StoreNew.GetDetail(0)");
    EXPECT_EQ(SpareDetails(), 1);
    EXPECT_FALSE(game->CanTap("StoreNew.GetDetail(0)"));

    // The timer leaves out whole days: 26 hours show as 2. The 30 seconds already read 29, as a
    // moment passes before the text is made.
    Owned().playerStoreDetailsData.resetTime = WallClock::Now().AddHours(26.0).AddSeconds(30.0);
    store.CheckDetails();
    EXPECT_EQ(store.detailResetTimer->GetText(), "2h 0m 29s");

    Owned().playerStoreDetailsData.resetTime = WallClock::Now();
    store.CheckDetails();
    EXPECT_TRUE(game->CanTap("StoreNew.GetDetail(0)"));

    Tap("StoreNew.GetDetail(1)");
    // This time the store is left to notice by itself that the countdown is over, without a direct
    // call of CheckDetails.
    game->MoveClock(5 * 3600.0);
    Wait(2.0);
    EXPECT_TRUE(game->CanTap("StoreNew.GetDetail(1)"));
}

TEST_F(ShopTest, TwoVideosForOneOfferGrantItOnce) {
    Tap("Header.OpenStore");
    // Called directly, as the button might not take a second tap. Both requests are made before a
    // video can end, and the long wait lets them finish.
    Router().store->GetDetail(0);
    Router().store->GetDetail(0);
    Wait(60.0);
    EXPECT_EQ(SpareDetails(), 1);
}

TEST_F(ShopTest, TheStarterPackIsOfferedOnceADayForTwoMinutes) {
    SetWallet(0, 0);
    Tap("StarterPack.Open");
    EXPECT_TRUE(LooksTidy());
    PayRealMoney("StarterPack.Buy");
    KillAndRestart();
    EXPECT_EQ(Player().GetMoney(), 10'000);
    // The booster runs on during the restart, so up to 0.1 hours, or six minutes, may be missing.
    EXPECT_NEAR(BoosterHours(), 24.0, 0.1);
    EXPECT_FALSE(HasControl("StarterPack.Open"));
    Tap("Boxes.OpenPrize(0)");

    // A day later the pack is back. It is closed unbought this time, and two minutes on its button
    // must be gone.
    Restart(24 * 3600.0);
    Tap("StarterPack.Open");
    EXPECT_THAT(LabelOf("StarterPack.Buy"), HasSubstr("$3.00"));
    EXPECT_FALSE(Playthrough::FindControl("StarterPack.Buy", 1));
    Tap("StarterPack.Close");
    Wait(120.0);
    EXPECT_FALSE(HasControl("StarterPack.Open"));
}

TEST_F(ShopTest, TheProfileMarksThePlayersLevelAndLeadsToTheShopsBoosters) {
    // The first level takes 500 points and the second 1000, which leaves 30 of the 1500 that level
    // 3 needs.
    Player().AddXPWithoutBoost(500 + 1000 + 30);
    Tap("Header.OpenPlayerInfo");
    EXPECT_TRUE(Shows("30/1500"));
    EXPECT_TRUE(Shows("You | Level | 3 | +300 | +1"));
    EXPECT_TRUE(LooksTidy());

    const auto onScreen = [](std::string_view action) {
        // A control outside the visible part of the scrolled store still exists, so its position
        // has to be compared with the width of the screen.
        const float x = Playthrough::FindControl(action)->pixels.Center().x;
        return x > 0.0f && x < static_cast<float>(Screen::Width());
    };
    const auto shown = [&] { return onScreen("StoreNew.AddBooster(20)"); };
    Tap("Header.OpenStore");
    Wait(1.0);
    EXPECT_FALSE(shown());
    Tap("Header.SettingsBackAction");
    Tap("Header.OpenPlayerInfo");
    Tap("PlayerProfileScreen.AddBooster");
    EXPECT_EQ(Router().currentScreen, GarageUI::ScreenState::Store);
    Wait(1.0);
    EXPECT_TRUE(shown());

    // Without crystals the booster cannot be bought, and the tap must scroll the store on to the
    // crystal packs.
    SetWallet(0, 0);
    Tap("StoreNew.AddBooster(20)");
    Wait(1.0);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(onScreen("StoreNew.AddCrystals(crystals_2000)"));
}

}  // namespace
}  // namespace kv
