#include "engine/base/containers.h"
#include "engine/input/input.h"
#include "engine/text/localization.h"
#include "engine/time/time.h"
#include "engine/ui/inspection.h"
#include "services/adverts/ads_manager.h"
#include "services/purchases/purchase_manager.h"
#include "services/services_test.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SheetTest : public ServicesTest {
protected:
    static bool Shows(const std::string& text) { return Contains(UiInspection::VisibleTexts(), text); }

    /// Lets the screen settle first.
    void Tap(std::string_view action) {
        Run(0.5);
        // Each screen that is tapped must also pass the interface audit.
        EXPECT_THAT(UiInspection::Audit(), testing::IsEmpty());
        const auto controls = UiInspection::VisibleControls();
        const auto* control = FindIf(controls, [action](const auto& info) { return info.action == action; });
        // A failed assertion leaves only this helper; the calling test goes on and fails at its
        // own checks.
        ASSERT_NE(control, nullptr) << action;

        Input::FeedTouchDown(0, control->pixels.Center());
        Input::FeedTouchUp(0, control->pixels.Center());
        Frames(2);
    }

    void PressBack() {
        Input::FeedKey(Keys::kEscape, true);
        Input::FeedKey(Keys::kEscape, false);
        Frames(1);
        // The sheet has to use up the key press, so that one press closes one layer.
        EXPECT_FALSE(Input::BackPressed()) << "the screen underneath would go back too";
    }
};

class AdvertsTest : public SheetTest {
protected:
    void ShowVideo() {
        Hub().ShowVideo([this] { ++rewards; });
    }

    int rewards = 0;
};

/// A service that has nothing to show until it is told to.
struct SlowAdverts final : AdvertProvider {
    bool IsReady(AdvertKind) const override { return ready; }
    void Load(AdvertKind) override { ++loads; }
    // Pays at once, so a reward in a test proves that the provider was really asked to show
    // something.
    void Show(AdvertKind, std::string_view, Action onReward) override { onReward(); }

    bool ready = false;
    int loads = 0;
};

TEST_F(AdvertsTest, AVideoPaysOnceWhenItEndsEvenInThePause) {
    // Game time stands still from here on, so the advert has to count real time to end at all.
    Time::SetScale(0.0f);
    ShowVideo();
    Run(2.9);
    EXPECT_TRUE(Shows("Stand-in advert"));
    EXPECT_EQ(rewards, 0);

    Run(5.0);
    EXPECT_FALSE(Shows("Stand-in advert"));
    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(Sent("progression"), ElementsAre(HasSubstr("show"), HasSubstr("reward_received")));

    // An empty reward callback is allowed, and the video still counts as watched.
    Hub().ShowVideo({});
    Run(3.1);
    EXPECT_EQ(Saved().totalVideoAdsWatched, 2);
}

TEST_F(AdvertsTest, AVideoClosedEarlyPaysNothing) {
    ShowVideo();
    Tap("AdvertCard.Close");
    // Waits past the advert's full length, so a reward that came late would be noticed.
    Run(4.0);
    ShowVideo();
    PressBack();
    Run(4.0);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(Saved().totalVideoAdsWatched, 0);
}

TEST_F(AdvertsTest, AVideoIsAwaitedForThreeSeconds) {
    auto& service = Hub().Owner().Add<SlowAdverts>();
    Hub().AdsManager->provider = service;

    ShowVideo();
    Run(2.9);
    EXPECT_TRUE(Shows(Localization::Translate("Loading")));
    Run(1.0);
    EXPECT_TRUE(Shows("No internet connection"));
    // One load request serves the whole wait; it is not repeated on every frame.
    EXPECT_EQ(service.loads, 1);
    Tap("Dialog.Button1Click");

    ShowVideo();
    Run(1.0);
    // The advert becomes ready after one second, inside the three-second limit, so it is shown and
    // no error dialog appears.
    service.ready = true;
    Run(3.0);
    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(UiInspection::VisibleTexts(), testing::IsEmpty());
}

TEST_F(AdvertsTest, InterstitialsNeedTheSwitchHalfAMinuteAndAPlayerWhoHasNotPaid) {
    // The last two rows are the only ones that show an advert. The switch must be "1", as "true"
    // does not count; 30 seconds is enough and 29 is not; a paying player sees none.
    const struct {
        const char* config;
        float sessionTime;
        bool paid;
        bool shown;
    } cases[] = {{"{}", 100.0f, false, false},
                 {R"({"Interstitial": "true"})", 100.0f, false, false},
                 {R"({"Interstitial": "1"})", 29.0f, false, false},
                 {R"({"Interstitial": "1"})", 100.0f, true, false},
                 {R"({"Interstitial": "1"})", 30.0f, false, true},
                 {R"({"Interstitial": "1"})", 31.0f, false, true}};
    for (const auto& c : cases) {
        Configure(c.config);
        Saved().sessionTime = c.sessionTime;
        Hub().PlayerPayedMoney = c.paid;
        Hub().ShowFullscreenAd();
        Run(0.5);
        EXPECT_EQ(Shows("Stand-in advert"), c.shown) << c.config << " at " << c.sessionTime;
        // Lets a shown advert run out, so the next row starts with an empty screen.
        Run(3.0);
    }
    // Interstitials don't count as watched videos, even when they run to the end.
    EXPECT_EQ(Saved().totalVideoAdsWatched, 0);
}

class PurchaseTest : public SheetTest {
protected:
    void Buy(std::string_view id) {
        PurchaseManager::Access->Buy(id, shop, [this](const Product& product) {
            // An outcome is "paid" only with both the completion flag and a receipt; either one
            // alone gives "unpaid".
            outcomes.push_back(product.id +
                               (product.purchaseComplete && !product.receipt.empty() ? " paid" : " unpaid"));
        });
    }

    // Passed as the seller of each purchase, whose lifetime decides whether the outcome is still
    // delivered.
    Object& shop = Object::Create("Shop");
    std::vector<std::string> outcomes;
};

TEST_F(PurchaseTest, OnlyAConfirmedPurchaseCompletesAndOnlyOnce) {
    Buy("crystals_80");
    // Asked for while the first sheet is open, so it is dropped: the sheet keeps showing 80
    // crystals and no outcome for this product ever arrives.
    Buy("crystals_30");
    Run(0.5);
    EXPECT_TRUE(Shows("80 crystals") && Shows("$3.00"));
    Tap("PurchaseSheet.Confirm");

    Buy("shopoffer1new");
    Tap("PurchaseSheet.Cancel");
    Buy("starter_pack_1");
    PressBack();
    // Cancelling and going back also report to the shop, as unpaid, so a seller is not left
    // waiting.
    EXPECT_THAT(outcomes, ElementsAre("crystals_80 paid", "shopoffer1new unpaid", "starter_pack_1 unpaid"));
}

TEST_F(PurchaseTest, APurchaseIsCalledOffWhenItsSellerIsGone) {
    Buy("crystals_80");
    // With the seller gone the sheet must close without calling back, and the manager must be free
    // for the next purchase.
    shop.Destroy();
    Run(1.0);
    EXPECT_THAT(outcomes, testing::IsEmpty());
    EXPECT_THAT(UiInspection::VisibleTexts(), testing::IsEmpty());
    EXPECT_FALSE(PurchaseManager::Access->IsBuying());
}

TEST_F(PurchaseTest, EveryProductHasAName) {
    for (const Product& product : Products::All())
        EXPECT_TRUE(Localization::HasTerm(product.TitleTerm())) << product.id;
}

}  // namespace
}  // namespace kv
