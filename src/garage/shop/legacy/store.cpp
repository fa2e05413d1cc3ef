/*
 * Turns tab changes into pages, and taps into purchases and rewards. A crystal purchase goes
 * through Pay and is granted and saved only if that succeeds; otherwise the crystals page opens.
 * The methods that take a Product do nothing until its purchase is complete. Link rewards leave
 * preference keys, some of which also hide buttons on the free page. The booster countdown is a
 * routine that restarts when OpenPage shows a page or the boost changes.
 */
#include "garage/shop/legacy/store.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/storage/prefs.h"
#include "engine/text/localization.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "garage/boxes/boxes.h"
#include "garage/shop/hub_access.h"
#include "garage/shop/packs.h"
#include "garage/shop/store_new.h"
#include "services/purchases/product.h"
#include "ui/widgets/dialog.h"
#include "ui/widgets/horizontal_toggler.h"

namespace kv {

using namespace Shop;

namespace {

const Vec2 kCashCellSize{850.0f, 150.0f};
constexpr int kVisitCash = 500;
constexpr int kAdvertCash = 100;

constexpr int kOfferCash = 50'000;
constexpr int kOfferCrystals = 60;
constexpr int kStarterCash = 10'000;
constexpr int kStarterBoosterHours = 4;
constexpr int kStarterXp = 1000;

}  // namespace

void Store::OnEnable() {
    Listen(GameManager::XPBoostWasChanged, &Store::ChangeBoosterTimerState);
}

void Store::OnStart() {
    AdsBooster->SetOn(Player().DoUseAds());
    MoneyGrid->cellSize = kCashCellSize;
}

void Store::OpenPage(Page page, bool on) {
    // Tabs pass their state, so one that is switching off must not scroll the view back to its own
    // page.
    if (!on) return;
    // The enumerator's position is the page number, so Page has to keep the order of the toggler's
    // pages: Packs is 2, counted from zero.
    HorizontalToggler->SetScrollOnPage(static_cast<int>(page));
    ChangeBoosterTimerState();
}

void Store::OpenXPPage(bool on) {
    // The text has to be active before OpenPage restarts the countdown, which ends at once on an
    // inactive one. When the tab goes off, the text is hidden and a running countdown ends at its
    // next check, about a second later at most.
    BoostTimerText->Owner().SetActive(on);
    OpenPage(Page::Packs, on);
}

void Store::OpenFreePage(bool on) {
    if (!on) return;
    NetworkAButton->SetActive(!Prefs::Has(kNetworkAKey));
    MessageButton->SetActive(!Prefs::Has(kMessageKey));
    NetworkBButton->SetActive(!Prefs::Has(kNetworkBKey) && Localization::CurrentLanguage() == "ru");
    RateButton->SetActive(!Prefs::Has("Rated"));
}

void Store::CheckToggles() {
    const bool anyOn = std::any_of(Toggles.begin(), Toggles.end(), [](const Ref<Toggle>& tab) { return tab->IsOn(); });
    if (!anyOn && !Toggles.empty()) Toggles.front()->SetOn(true);
}

void Store::ChangeBoosterTimerState() {
    // Stopping the old routine first leaves a single countdown writing to the text, however often
    // this is called.
    boosterCountdown.Stop();
    boosterCountdown = StartRoutine(CountBoosterDown());
}

Routine Store::CountBoosterDown() {
    while (BoostTimerText->Owner().IsActive()) {
        const std::string left = Player().GetBoostTime();
        if (left.empty()) break;
        BoostTimerText->SetText(fmt::format("{} [{}]", Localization::Translate("XPBooster"), left));
        co_await Seconds(1.0f);
    }
    // Both ways out of the loop end here, so the label does not keep the last time it showed.
    BoostTimerText->SetTerm("XPBooster");
}

bool Store::Pay(int crystals) {
    const bool paid = Player().PayCrystals(crystals);
    // A failed payment moves the player to the crystals page, and the caller only has to return.
    if (!paid) OpenCrystallsPage(true);
    return paid;
}

void Store::AddMoney(int crystals) {
    const int pack = Packs::IndexByPrice(Packs::kCash, crystals);
    // The order matters: an unknown price is refused before Pay can take any crystals.
    if (pack < 0 || !Pay(crystals)) return;
    Player().AddMoney(Packs::kCash[pack].amount);
    Hub().SaveProgress();
}

void Store::AddBooster(int crystals) {
    const int pack = Packs::IndexByPrice(Packs::kBoosters, crystals);
    if (pack < 0 || !Pay(crystals)) return;
    Player().AddBoostTime(Packs::kBoosters[pack].amount, /*minutes=*/false);
    Hub().SaveProgress();
}

void Store::GetSmallBox() {
    BuyBox(StoreNew::kSmallBoxPrice, 1);
}

void Store::GetBigBox() {
    BuyBox(StoreNew::kBigBoxPrice, Boxes::kMostPicks);
}

void Store::BuyBox(int crystals, int picks) {
    if (!Pay(crystals)) return;
    boxes->ShowBox(picks);
    Hub().SaveProgress();
}

void Store::AddCrystals(const Product& product) {
    if (!product.purchaseComplete) return;
    Player().AddCrystals(product.payoutQuantity);
    Hub().SaveProgress();
}

void Store::AddMoney(const Product& product) {
    if (!product.purchaseComplete) return;
    money = product.payoutQuantity;
    Player().AddMoney(money);
    Hub().SaveProgress();
}

void Store::AddXPBoost(const Product& product) {
    if (!product.purchaseComplete) return;
    hours = product.payoutQuantity;
    Player().AddBoostTime(hours, /*minutes=*/false);
    Hub().SaveProgress();
}

void Store::GetShopOffer(const Product& product) {
    if (!product.purchaseComplete) return;
    Player().AddMoney(kOfferCash);
    Player().AddCrystals(kOfferCrystals);
    boxes->ShowBox(1);
    Hub().SaveProgress();
}

void Store::GetStarterPack(const Product& product) {
    if (!product.purchaseComplete) return;
    Player().AddMoney(kStarterCash);
    Player().AddBoostTime(kStarterBoosterHours, /*minutes=*/false);
    // Added apart from the booster, so the hours granted just above are not meant to multiply
    // these 1000 points.
    Player().AddXPWithoutBoost(kStarterXp);
    Player().SwitchGameAds(false);
    Hub().SaveProgress();
}

void Store::Visit(Link link, std::string_view key) {
    if (!Prefs::Has(key)) {
        // Only the key's presence is ever checked. Once it is there, a later visit opens the page
        // without paying again.
        Prefs::SetString(key, "");
        Player().AddMoney(kVisitCash);
        // Saved before the link opens, since that can send the game to the background.
        Hub().SaveProgress();
    }
    Links::Open(link);
}

void Store::WatchFullscreenAdAndGetPrize() {
    // Removing the earlier subscription keeps one per store; without this, a second tap would
    // double the cash for each advert.
    GameManager::FullScreenAdWasShowen.Unsubscribe(this);
    GameManager::FullScreenAdWasShowen.Subscribe(this, GetPrizeForAd);
}

void Store::GetPrizeForAd() {
    Player().AddMoney(kAdvertCash);
    Hub().SaveProgress();
}

void Store::SwithAdsInGame(bool on) {
    Player().SwitchGameAds(on);
}

void Store::GetPrize(Object& transform) {
    PrizePosition = transform;
}

void Store::ShowInfo(std::string_view headerTerm, std::string_view bodyTerm) {
    Hub().info->ShowInfoMesage(Localization::Translate(headerTerm), Localization::Translate(bodyTerm));
}

}  // namespace kv
