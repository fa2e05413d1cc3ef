/*
 * Builds the older special offer by hand, without its usual screen, and checks that it pays only
 * for a completed purchase, pays the sum on its label, and closes when its time is up.
 */
#include "content/kit/kit.h"
#include "engine/storage/prefs.h"
#include "garage/shop/legacy/special_offer.h"
#include "services/purchases/product.h"
#include "support/shop_test.h"

namespace kv {
namespace {

using namespace kit;

class OlderOffersTest : public ShopTest {
protected:
    static SpecialOffer& BuildOffer() {
        const auto build = [](Object& object) {
            object.Add<PanelTween>().Snap(true);
            auto& offer = object.Add<SpecialOffer>();
            offer.TimeCircle = Fill(object, kAccent);
            offer.MoneyCount = Label(object);
            offer.XPBoostCount = Label(object);
            offer.Close = CloseButton(object);
        };
        return Object::Instantiate("Offer", &Router().Owner(), build).Get<SpecialOffer>();
    }
};

TEST_F(OlderOffersTest, TheSpecialOfferPaysWhatItShowsAndRunsOut) {
    SetWallet(0, 0);
    Prefs::SetInt("SOI", 9);
    SpecialOffer& offer = BuildOffer();
    // The sum is one of five, so the payout below is compared with the offer's own label instead
    // of a fixed number.
    EXPECT_THAT(offer.M_count, testing::AnyOf(18'000, 19'500, 21'000, 22'500, 24'000));

    Product product = *Products::Find(Products::kSpecialOffer);
    offer.Get(product);
    // An unfinished purchase pays nothing. The wallet began at zero, so after the second call its
    // whole content is the payout.
    EXPECT_EQ(Player().GetMoney(), 0);
    product.purchaseComplete = true;
    offer.Get(product);
    EXPECT_EQ("+" + std::to_string(Player().GetMoney()), offer.MoneyCount->GetText());
    EXPECT_NEAR(BoosterHours(), offer.XPB_count, 0.01);

    // The offer is still open after 31 seconds and must have closed by 32.
    Wait(31.0);
    EXPECT_TRUE(offer.Owner().Get<PanelTween>().IsOpen());
    Wait(1.0);
    EXPECT_FALSE(offer.Owner().Get<PanelTween>().IsOpen());
}

}  // namespace
}  // namespace kv
