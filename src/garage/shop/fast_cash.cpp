/*
 * Covers a cash shortfall by exchanging crystals for a pack or by a video that pays the exact
 * amount missing. `Open` works out the shortfall; a successful top-up adds the cash, saves, closes
 * the pop-up and then runs `OnAdded`. When the crystals do not suffice either, control passes to
 * the crystal pop-up, whose callbacks lead back here.
 */
#include "garage/shop/fast_cash.h"

#include "core/saturating.h"
#include "engine/base/containers.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/text.h"
#include "garage/shop/fast_crystalls.h"
#include "garage/shop/hub_access.h"
#include "garage/shop/packs.h"
#include "services/audio/sound_names.h"
#include "services/audio/sound_palette.h"

namespace kv {

using namespace Shop;

namespace {

using Choice = Words::ParameterFastCashChoosedType;

constexpr int kMostVideoCash = 1250;
// Shares its index with `Packs::kCash`, so the two must keep the same order.
constexpr Choice kChoices[] = {Choice::cash_20000, Choice::cash_100000, Choice::cash_500000, Choice::cash_1000000};

}  // namespace

void FastCash::Open(int price) {
    _timer = 0.0f;
    StartTimer();
    _purchasePrice = price;
    // The subtraction is done in 64 bits and then saturated, so it cannot overflow an `int`. A
    // price of 20,000 with 19,000 in cash leaves 1000, little enough for the video offer.
    _missingAmount = Saturate(std::int64_t{price} - Player().GetMoney());
    headerText->SetText(std::to_string(_missingAmount));

    const Ref<Object> windows[] = {window45, window3, window2, window1};
    ShowWindowFor(windows, _missingAmount, [](int window) { return Packs::kCash[window].amount; });
    extraCash->SetActive(_missingAmount <= kMostVideoCash);
    extraCashCount->SetText("+" + std::to_string(_missingAmount));

    Analytics().OnScreenChange(Words::ParameterScreenTypes::fast_cash);
    Analytics().OnFastCashShow(source, _missingAmount);
    animation->Open();
}

void FastCash::AddMoney(int crystals) {
    const int index = Packs::IndexByPrice(Packs::kCash, crystals);
    if (index < 0) return;
    // Nothing is granted on this path; the exchange is tried again once crystals have been added.
    if (!Player().PayCrystals(crystals)) return AskForCrystals(crystals);

    const Packs::Pack& pack = Packs::kCash[index];
    Analytics().OnPlayerSpendCrystals(Words::ParameterSpendPurposeTypes::fast_cash, pack.productId, crystals);
    Player().AddMoney(pack.amount);
    Analytics().OnPlayerGotCash(Words::ParameterResourceSourceTypes::fast_crystals_to_cash, pack.amount);
    Analytics().OnFastCashChoose(source, kChoices[index], _timer);
    Hub().SaveProgress();
    SoundPalette::PlaySound(Sounds::kCash);

    _moneyAdded = true;
    CloseCash();
    // Runs last, since the purchase may open this pop-up again and a later close would shut it.
    Run(OnAdded);
}

void FastCash::AskForCrystals(int crystals) {
    CloseCash();
    fastCrystalls->source = Source::fast_cash;
    fastCrystalls->Open(crystals);
    // Both callbacks are set after `Open`, which clears them. Just one of them runs: added
    // crystals repeat the exchange, and a plain close brings this pop-up back with the full price,
    // so that the shortfall is worked out anew.
    fastCrystalls->OnAdded = [this, crystals] {
        _crystalsAdded = true;
        AddMoney(crystals);
    };
    fastCrystalls->OnClose = [this] {
        _crystalsAdded = false;
        Open(_purchasePrice);
    };
}

void FastCash::GetExtraCash() {
    Analytics().OnFastCashChoose(source, Choice::video, _timer);
    Analytics().OnVideoAdStarted(Words::ParameterVideoAdPurposeType::fast_cash);
    Hub().ShowVideo([self = Ref<FastCash>(this)] {
        // The video ends later, so the reference is checked before use.
        if (self) self->GrantExtraCash();
    });
}

void FastCash::GrantExtraCash() {
    Analytics().OnVideoAdCompleted(Words::ParameterVideoAdPurposeType::fast_cash);
    // The amount is zeroed as it is paid, so a second video adds nothing unless `Open` has set a
    // new shortfall.
    Player().AddMoney(std::exchange(_missingAmount, 0));
    Hub().SaveProgress();
    // A second video that was asked for meanwhile must not make the purchase twice.
    if (!animation->IsOpen()) return;

    _moneyAdded = true;
    Close();
    Run(OnAdded);
}

void FastCash::Close() {
    Analytics().OnFastCashClosed(source, _timer);
    Analytics().OnBackToLastScreen();
    CloseCash();
}

void FastCash::CloseCash() {
    StopTimer();
    animation->Close();
    if (!(_moneyAdded && _crystalsAdded)) Run(OnClose);
}

void FastCash::FindIcons() {
    prizeIcons.clear();
    for (RowLayout* row : Owner().FindAllInChildren<RowLayout>()) {
        for (const Object* child : row->Owner().Children()) {
            // The icon is taken to be a button's second child, so buttons with fewer than two are
            // passed over.
            if (!child->Find<Button>() || Count(child->Children()) < 2) continue;
            prizeIcons.emplace_back(RectTransform::Of(*child->Children()[1]));
        }
    }
}

Vec2 FastCash::GetMoneyIconPosition(int cash) const {
    const int index = IndexIf(Packs::kCash, [cash](const Packs::Pack& pack) { return pack.amount == cash; });
    // An unknown amount falls back to the first icon. `FindIcons` must have filled the list, or
    // `at` throws.
    return prizeIcons.at(std::max(index, 0))->ScreenPosition();
}

}  // namespace kv
