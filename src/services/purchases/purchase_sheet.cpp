/*
 * Shows one purchase on a panel and reports the player's answer. Confirming, cancelling, the back
 * button and a withdrawal all end in `Answer`.
 */
#include "services/purchases/purchase_sheet.h"

#include <utility>

#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/text/localization.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/text.h"

namespace kv {

void PurchaseSheet::BeginPurchase(const Product& product, Outcome done) {
    outcome = std::move(done);
    title->SetText(
        ReplaceAll(Localization::Translate(product.TitleTerm()), "{0}", std::to_string(product.payoutQuantity)));
    price->SetText(product.PriceText());
    panel->Open();
}

void PurchaseSheet::OnFrame() {
    // The outcome is tested first, so an idle sheet leaves the back press to others.
    if (outcome && Input::TakeBackPress()) Cancel();
}

void PurchaseSheet::Answer(std::optional<std::string> receipt) {
    // A second answer finds the outcome empty and does nothing, which keeps `done` to one call.
    if (!outcome) return;
    panel->Close();
    // Taken out first: the grant may begin the next purchase.
    std::exchange(outcome, nullptr)(std::move(receipt));
}

}  // namespace kv
