/*
 * Offers crystal packs when the player's crystals do not cover a price, and credits a completed
 * purchase. `Open` shows the window that fits the shortfall, `AddCrystals` grants and records the
 * pack, and each way of closing ends in `Dismiss`, which decides whether `OnClose` runs.
 */
#include "garage/shop/fast_crystalls.h"

#include "core/saturating.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/text.h"
#include "garage/shop/hub_access.h"
#include "garage/shop/packs.h"
#include "services/audio/sound_names.h"
#include "services/audio/sound_palette.h"
#include "services/purchases/product.h"

namespace kv {

using namespace Shop;

void FastCrystalls::Open(int price) {
    // Callbacks of an earlier opening are dropped, so callers must set theirs after this call.
    OnAdded = OnClose = nullptr;
    _timer = 0.0f;
    StartTimer();
    const int missing = Saturate(std::int64_t{price} - Player().GetCrystalsCount());
    headerText->SetText(std::to_string(missing));

    const Ref<Object> windows[] = {window6, window5, window4, window3, window2, window1};
    ShowWindowFor(windows, missing,
                  [](int window) { return Products::Find(Products::kCrystalPacks[window])->payoutQuantity; });

    animation->Open();
    Analytics().OnScreenChange(Words::ParameterScreenTypes::fast_crystals);
    Analytics().OnFastCrystalsShow(source, missing);
}

void FastCrystalls::AddCrystals(const Product& product) {
    if (!product.purchaseComplete) return;

    // A quantity that matches no pack is reported as the first one, but the player still gets the
    // full quantity.
    const int pack = std::max(Packs::CrystalPackIndex(product.payoutQuantity), 0);
    // The crystals are reported before the purchase that paid for them.
    Player().AddCrystals(product.payoutQuantity);
    Analytics().OnPlayerGotCrystals(Words::ParameterResourceSourceTypes::fast_money_to_crystals,
                                    product.payoutQuantity);
    Packs::RecordPurchase(product, Packs::CrystalPackCost(product.payoutQuantity),
                          Words::ParameterPurchaseSourceTypes::fast_crystals);
    Analytics().OnFastCrystalsChoose(source, static_cast<Words::ParameterFastCrystalsChoosedType>(pack), _timer);
    Hub().SaveProgress();
    SoundPalette::PlaySound(Sounds::kCrystals);

    // Must be set before closing, or `Dismiss` would run `OnClose` as if nothing had been bought.
    _crystalsAdded = true;
    CloseCrystalls();
    Run(OnAdded);
}

void FastCrystalls::Close() {
    Analytics().OnFastCrystalsClosed(source, _timer);
    Dismiss();
}

void FastCrystalls::CloseCrystalls() {
    Analytics().OnBackToLastScreen();
    Dismiss();
}

void FastCrystalls::Dismiss() {
    StopTimer();
    animation->Close();
    // Resets the flag as it reads it, so the next opening starts without a purchase.
    if (!std::exchange(_crystalsAdded, false)) Run(OnClose);
}

Vec2 FastCrystalls::GetCrystallIconPosition(int crystals) const {
    return prizeIcons.at(std::max(Packs::CrystalPackIndex(crystals), 0))->ScreenPosition();
}

}  // namespace kv
