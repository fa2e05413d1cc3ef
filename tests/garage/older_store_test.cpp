/*
 * Exercises the older store and its prize wheel on a screen built from kit parts, and judges them
 * by the player's wallet and booster time. Each test starts with no cash and 100 crystals. The
 * wheel tests set the store's position and spin count to choose what comes next, then either wait
 * for the wheel or cut the spin short by switching the store off and on. KillAndRestart shows
 * which purchases and rewards were saved.
 */
#include "content/kit/kit.h"
#include "engine/base/containers.h"
#include "garage/boxes/boxes.h"
#include "garage/garage.h"
#include "garage/shop/legacy/store.h"
#include "garage/shop/store_new.h"
#include "services/purchases/product.h"
#include "support/shop_test.h"
#include "ui/widgets/horizontal_toggler.h"

namespace kv {
namespace {

using namespace kit;
using enum Store::FortuneWheelPrizes;

class OlderStore : public ShopTest {
protected:
    void SetUp() override {
        // Has to come first, because Build takes the boxes from the store that the router already
        // holds.
        ShopTest::SetUp();
        store = Object::Instantiate("Older store", &NewCanvas(nullptr, "Canvas").Root(), Build).Get<Store>();
        SetWallet(0, 100);
    }

    static void Build(Object& root) {
        auto& store = root.Add<Store>();
        store.inGarage = true;
        store.boxes = Router().store->boxes;
        store.BoostTimerText = Label(root);
        store.MoneyGrid = Box(root).Add<GridLayout>();
        store.AdsBooster = Switch(root);
        store.Wheel = Box(root);
        // Starts at 0 and ends at 1, so the wheel finishes on its full angle.
        store.RotationCurve = {{{0.0f, 0.0f}, {1.0f, 1.0f}}};
        store.RotateWheelButton = SecondaryButton(root, {});
        store.RotateByCrystallsButton = SecondaryButton(root, {});
        store.HorizontalToggler = Box(root).Hidden().Add<HorizontalToggler>();
        for (auto* button : {&store.RateButton, &store.NetworkAButton, &store.MessageButton, &store.NetworkBButton}) {
            *button = Box(root);
        }
        store.LastPrizesList = Reveal(root, "Last prizes");
        for (int i = 0; i < 4; ++i) {
            Object& row = Row(store.LastPrizesList->Owner());
            Card(row);
            kit::Picture(row);
            Label(row);
        }
    }

    /// Spins, and closes the store, which stops the wheel.
    void SpinAtOnce() {
        store->RotateForCrystals();
        // Switching off ends the spin within the call, so the prize can be read at once; switching
        // on again readies the store for the next spin.
        store->Owner().SetActive(false);
        store->Owner().SetActive(true);
    }

    /// Has the next spin draw that place of the first pool.
    void AimAt(int place) {
        // A count of 1 keeps the next spin in the first pool, and a spin moves one place on before
        // it pays: AimAt(4) stores 3 and the wheel lands on 4.
        store->rotations = 1;
        store->PrizePos = place - 1;
    }

    Ref<Store> store;
};

TEST_F(OlderStore, SellsOnlyListedPacksThatThePlayerCanPayAndSavesThem) {
    // No pack costs 11, and 120 is more than the 100 crystals at hand, so only the pack for 40 is
    // sold. Of the boosters, 80 is more than the 60 left, and 10 is paid. The boxes take 30
    // together, which leaves the 20 checked below.
    for (const int crystals : {11, 120, 40}) store->AddMoney(crystals);
    for (const int crystals : {11, 80, 10}) store->AddBooster(crystals);
    EXPECT_TRUE(store->BoostTimerText->GetText().starts_with("XP booster [6h"));
    store->GetBigBox();
    store->GetSmallBox();
    EXPECT_EQ(store->boxes->maxPrizeCount, 1);

    Wait(0.1);
    KillAndRestart();
    EXPECT_EQ(Player().GetMoney(), 100'000);
    EXPECT_EQ(Player().GetCrystalsCount(), 20);
    EXPECT_NEAR(BoosterHours(), 6.0, 0.1);
}

TEST_F(OlderStore, GrantsOnlyCompletedPurchases) {
    // The same product goes through twice, first incomplete and then complete. The totals have
    // room for one round only: 7 plus 60,000 cash, and 7 plus 60 crystals on top of the first 100.
    for (const bool complete : {false, true}) {
        const Product product{.payoutQuantity = 7, .purchaseComplete = complete};
        store->AddCrystals(product);
        store->AddMoney(product);
        store->AddXPBoost(product);
        store->GetShopOffer(product);
        store->GetStarterPack(product);
    }
    EXPECT_EQ(Player().GetMoney(), 60'007);
    EXPECT_EQ(Player().GetCrystalsCount(), 167);
    EXPECT_EQ(Player().totalExperience, 1000);
    EXPECT_NEAR(BoosterHours(), 11.0, 0.1);
}

TEST_F(OlderStore, AskingTwiceForARewardPaysItOnce) {
    // The second round asks for the same rewards again and must add nothing to the 600 checked
    // below.
    for (int i = 0; i < 2; ++i) {
        store->FollowNetworkA();
        store->WatchFullscreenAdAndGetPrize();
    }
    store->OpenFreePage(true);
    EXPECT_TRUE(store->MessageButton->IsActive());
    EXPECT_FALSE(store->NetworkAButton->IsActive() || store->NetworkBButton->IsActive());

    // An advert long after the visit pays, and keeps, its cash.
    Wait(0.1);
    GameManager::FullScreenAdWasShowen.Raise();
    EXPECT_EQ(Player().GetMoney(), 600);
    Wait(0.1);
    KillAndRestart();
    EXPECT_EQ(Player().GetMoney(), 600);
}

TEST_F(OlderStore, TheWheelPaysWhatItStopsOnAndUnlocks) {
    AimAt(4);
    store->RotateForCrystals();
    // Asking again while the wheel turns is ignored: 99 crystals are left, not 98.
    store->RotateForCrystals();
    // Stops half a second before the end, when the crystal is gone but the prize not yet paid. The
    // next wait goes half a second past it.
    Wait(Store::kSpinSeconds - 0.5);
    EXPECT_EQ(Player().GetCrystalsCount(), 99);
    EXPECT_EQ(Player().GetMoney(), 0);
    EXPECT_FALSE(store->RotateByCrystallsButton->interactable);

    Wait(1.0);
    EXPECT_NEAR(EulerAngles(store->Wheel->LocalRotation()).z, 120.0f, 0.1f);
    EXPECT_EQ(Player().GetMoney(), 1000);
    EXPECT_EQ(store->LastPrizesList->Owner().Children()[1]->FindInChildren<Text>()->GetText(), "1000 cash");
    EXPECT_TRUE(store->RotateByCrystallsButton->interactable);
}

TEST_F(OlderStore, PartsAreWonOnlyInTheGarage) {
    for (const int place : {2, 7}) {
        AimAt(place);
        SpinAtOnce();
        const std::string won = store->lastPrizes.at(0).fullText;
        EXPECT_TRUE(won.ends_with("for Pipit") || won.ends_with("for Stroud") || won.ends_with("for Yarrow"))
            << store->lastPrizes[0].fullText;
    }
    // Away from the garage there is no part to win, and the wheel pays money instead.
    store->inGarage = false;
    AimAt(14);
    SpinAtOnce();
    EXPECT_EQ(store->Prize, Money);
}

TEST_F(OlderStore, TheWheelWalksThroughItsPools) {
    for (int spin = 1; spin <= 45; ++spin) {
        const int before = store->PrizePos;
        SpinAtOnce();
        // Spins 1 to 4 use pool 0, 5 to 19 pool 1, 20 to 24 pool 2, and from 25 on pool 0 again.
        ASSERT_EQ(store->prizelist, spin < 5 || spin > 24 ? 0 : spin < 20 ? 1 : 2) << spin;
        // At these spins the place is drawn afresh, so only its range can be checked. Otherwise
        // the wheel moves one place on and wraps at the end of the pool, except at spin 25, which
        // goes back to pool 0 but keeps its place.
        if (Contains(std::array{1, 5, 20, 26}, spin)) {
            EXPECT_LT(store->PrizePos, spin == 5 ? 6 : 3);
        } else {
            EXPECT_EQ(store->PrizePos, spin == 25 ? before : (before + 1) % Count(Store::prizes[store->prizelist]));
        }
    }
}

}  // namespace
}  // namespace kv
