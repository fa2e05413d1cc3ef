#pragma once

#include <array>
#include <vector>

#include "data/enums.h"
#include "engine/scene/component.h"
#include "engine/time/date_time.h"
#include "services/analytics/analytics_vocabulary.h"

namespace kv {

class Boxes;
class GarageUI;
class HorizontalToggler;
class InventoryDetailCard;
class RectTransform;
class ScreenFadeAnimation;
class Text;
struct Product;

/// The shop. A purchase that the player cannot afford changes nothing; every other is saved at once.
class StoreNew final : public Component {
public:
    static constexpr int kBoosterPage = 4;
    static constexpr int kCrystalPage = 5;

    // Prices in crystals
    static constexpr std::array<int, 3> kLootBoxPrices{10, 20, 50};
    static constexpr int kSmallBoxPrice = 30;
    static constexpr int kBigBoxPrice = 80;

    Ref<GarageUI> garageUI;
    Ref<ScreenFadeAnimation> Animation;
    Ref<Boxes> boxes;
    std::array<Ref<Object>, 3> ShopOffers;
    Ref<HorizontalToggler> horizontalToggler;  ///< Its first label is that of the special offers.
    std::array<Ref<RectTransform>, 4> moneyIcons;
    std::array<Ref<RectTransform>, 6> crystalIcons;
    /// One for each card of the Store balance. A card's parent carries its button and a canvas group.
    std::vector<Ref<InventoryDetailCard>> storeDetails;
    std::vector<Ref<Text>> detailCaptions;  ///< Spell out each offer's grade and setup.
    Ref<Text> detailResetTimer;

    float Timer = 0.0f;  ///< Real seconds since it was opened.
    VORLAN::AnalyticsVocabulary::ParameterShopSourceType source{};
    bool SpecialOfferPurchasedNow = false;  ///< Since the garage was loaded.

    void StartTimer() { _isTimerOn = true; }
    void StopTimer();

    // Packs, named by their price in crystals
    void AddMoney(int crystals);
    void AddBooster(int crystals);

    // Loot boxes, which go to the inventory
    void GetNewBox1() { BuyLootBox(Enums::BoxType::shop_1, kLootBoxPrices[0]); }
    void GetNewBox2() { BuyLootBox(Enums::BoxType::shop_2, kLootBoxPrices[1]); }
    void GetNewBox3() { BuyLootBox(Enums::BoxType::shop_3, kLootBoxPrices[2]); }

    // Prize boxes, which open at once
    void GetSmallBox();
    void GetBigBox();
    void GetFreeBox();

    /// Draws new detail offers when they are due, shows them and counts down to the next.
    void CheckDetails();
    void GetDetail(int index);

    /// Shows the special offer that is due.
    void SetShopOffer();

    // Real money
    void AddCrystals(const Product& product);
    void GetShopOffer(const Product& product) { GrantOffer(0, product); }
    void GetShopOffer2(const Product& product) { GrantOffer(1, product); }
    void GetShopOffer3(const Product& product) { GrantOffer(2, product); }

    // Nothing reads this.
    int CurrentShopOffer = 0;

private:
    void OnEnable() override;
    void OnFrame() override;

    /// Reports a click on the product when the player has too few.
    bool Pay(int crystals, std::string_view productId);
    void BuyLootBox(Enums::BoxType type, int crystals);
    void BuyPrizeBox(int crystals, int picks, VORLAN::AnalyticsVocabulary::ParameterSpendPurposeTypes product);
    void ShowDetails();
    Routine CountDown(DateTime resetTime);
    /// Reports the purchase, or only a click when it was not completed.
    bool WasBought(const Product& product);
    void GrantOffer(int index, const Product& product);

    bool _isTimerOn = false;
};

}  // namespace kv
