/*
 * Checks the pop-ups that step in when a player is short of cash, crystals or booster time. A
 * failed purchase opens the cash pop-up, which may open the crystal pop-up in turn; when the money
 * arrives, callbacks run back down the chain and retry the purchase. The tests set an exact
 * wallet, go through such a chain, and check the balance, the pop-ups left open and the order of
 * the analytics events.
 */
#include "content/screens/shop/quick_popups.h"
#include "engine/storage/files.h"
#include "engine/ui/panel_tween.h"
#include "garage/shop/fast_cash.h"
#include "garage/shop/fast_crystalls.h"
#include "garage/shop/legacy/fast_xp.h"
#include "support/shop_test.h"

namespace kv {
namespace {

class QuickPurchaseTest : public ShopTest {
protected:
    /// A purchase for cash, made as the garage makes them.
    void Buy(int price) {
        // The cast lets a function without a result count and return in one statement.
        if (Player().BuyItem(price)) return void(++bought);
        Cash().Open(price);
        // The retry runs this whole method again, so a top-up that is still too small opens the
        // pop-up once more, with a fresh callback for the same price.
        Cash().OnAdded = [this, price] { Buy(price); };
    }

    static FastCash& Cash() { return *Router().fastCash; }
    static FastCrystalls& Crystals() { return *Router().fastCrystalls; }

    int bought = 0;
};

TEST_F(QuickPurchaseTest, OnlyWhatCoversTheShortfallIsOffered) {
    SetWallet(0, 0);
    // Pairs sit on either side of a limit: the video covers 1250 but not 1251, and the pack for 10
    // covers 20 000 but not 20 001. The largest pack is offered even for 5 000 000, which it does
    // not cover.
    const struct {
        int missing;
        const char* action;
        bool offered;
    } cases[] = {{1250, "FastCash.GetExtraCash", true},      {1251, "FastCash.GetExtraCash", false},
                 {20'000, "FastCash.AddMoney(10)", true},    {20'001, "FastCash.AddMoney(10)", false},
                 {500'001, "FastCash.AddMoney(120)", false}, {5'000'000, "FastCash.AddMoney(250)", true}};
    for (const auto& each : cases) {
        // The argument is the full price; with an empty wallet it equals the shortfall.
        Cash().Open(each.missing);
        Wait(0.5);
        EXPECT_EQ(HasControl(each.action), each.offered) << each.missing;
        EXPECT_TRUE(LooksTidy());
    }

    for (const int missing : {30, 31}) {
        Crystals().Open(missing);
        Wait(0.5);
        EXPECT_EQ(HasControl("FastCrystalls.AddCrystals(crystals_30)"), missing == 30);
    }
}

TEST_F(QuickPurchaseTest, AChainOfTopUpsEndsInThePurchase) {
    // Short of 49 995 in cash, the player picks a pack for 40 crystals and lacks 25. Buying 30
    // makes 45, the pack leaves 5, and its 100 000 in cash less the 50 000 price leaves 50 005.
    SetWallet(5, 15);
    Buy(50'000);
    Tap("FastCash.AddMoney(40)");
    EXPECT_TRUE(Shows("You are short of | 25"));

    // Closing the crystal pop-up leads back to the cash pop-up, with the purchase still pending.
    Tap("FastCrystalls.Close");
    EXPECT_TRUE(Shows("You are short of | 49995"));

    Tap("FastCash.AddMoney(40)");
    PayRealMoney("FastCrystalls.AddCrystals(crystals_30)");
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(Cash().animation->IsOpen() || Crystals().animation->IsOpen());

    // The chain's callbacks must not outlive it.
    Crystals().Open(99);
    Tap("FastCrystalls.Close");
    EXPECT_FALSE(Cash().animation->IsOpen());

    KillAndRestart();
    EXPECT_EQ(Player().GetMoney(), 50'005);
    EXPECT_EQ(Player().GetCrystalsCount(), 5);
}

TEST_F(QuickPurchaseTest, BoughtCrystalsAreReportedBeforeThePurchaseAndTheChoiceLast) {
    SetWallet(0, 0);
    Crystals().Open(30);
    PayRealMoney("FastCrystalls.AddCrystals(crystals_30)");

    const auto firstLine = [this](std::string_view name) {
        const std::vector<std::string> lines = Events(name);
        EXPECT_FALSE(lines.empty()) << name;
        return lines.empty() ? std::string() : lines.front();
    };
    // The whole journal is read as one text, and the offset of each event's first line stands for
    // its time: rising offsets mean the events were written in the listed order.
    const std::string journal = Files::Read(folder.Path() / "analytics.jsonl").value_or("");
    std::vector<std::size_t> places;
    for (const std::string_view name : {"player_got_crystalls", "player_purchase", "player_first_purchase", "business",
                                        "revenue", "fast_crystals_choosed"}) {
        places.push_back(journal.find(firstLine(name)));
    }
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end())) << testing::PrintToString(places);
    EXPECT_THAT(firstLine("player_got_crystalls"), testing::HasSubstr("fast_money_to_crystals"));
}

TEST_F(QuickPurchaseTest, ARetryThatIsStillShortLeavesThePopUpOpenOverTheBackButton) {
    SetWallet(0, 250);
    Buy(1'200'000);
    // This pack brings 1 000 000, which leaves 200 000 of the price missing, so the retry fails
    // and nothing is bought.
    Tap("FastCash.AddMoney(250)");
    EXPECT_EQ(bought, 0);
    EXPECT_TRUE(Shows("You are short of | 200000"));
    EXPECT_FALSE(game->CanTap("Header.SettingsBackAction"));
}

TEST_F(QuickPurchaseTest, AVideoMakesUpExactlyASmallShortfall) {
    SetWallet(300, 0);
    Buy(1000);
    WatchVideo("FastCash.GetExtraCash");
    EXPECT_EQ(bought, 1);
    // Nothing is left over: the video paid exactly the missing 700.
    EXPECT_EQ(Player().GetMoney(), 0);
}

TEST_F(QuickPurchaseTest, TheBoosterPopUpGivesOneFreeBoostAndTopsUpTheRest) {
    SetWallet(0, 0);
    BuildFastXP(*Crystals().Owner().Parent(), Crystals()).Open(nullptr);
    WatchVideo("FastXP.AddFreeBooster");
    EXPECT_NEAR(BoosterHours() * 60.0, 5.0, 0.2);
    EXPECT_FALSE(HasControl("FastXP.AddFreeBooster"));

    Tap("FastXP.AddBooster(10)");
    PayRealMoney("FastCrystalls.AddCrystals(crystals_30)");
    // The bought six hours come on top of the free five minutes, about 6.08 in all, which the
    // tolerance allows for.
    EXPECT_NEAR(BoosterHours(), 6.0, 0.1);
    EXPECT_EQ(Player().GetCrystalsCount(), 20);
    EXPECT_FALSE(HasControl("FastXP.Close"));
}

TEST_F(QuickPurchaseTest, ALockedTrackIsBoughtAfterATopUpAndRaced) {
    SetWallet(0, 0);
    Tap("HomeNew.TabGameModes");
    Tap("GameModes.SelectGameMode(Time)");
    Tap("Map.OnClick", 3);
    EXPECT_TRUE(Shows("Unlock ["));
    EXPECT_TRUE(LooksTidy());

    Tap("FastUnlockTrack.PayToUnlock");
    PayRealMoney("FastCrystalls.AddCrystals(crystals_80)");
    // The race is prepared without a further tap: paying for the crystals completes the unlock and
    // starts it.
    game->Until(Phase::prepare);
    EXPECT_LT(Player().GetCrystalsCount(), 80);
}

}  // namespace
}  // namespace kv
