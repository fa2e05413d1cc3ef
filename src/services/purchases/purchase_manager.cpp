/*
 * Passes one purchase at a time to the provider and brings the outcome back to the seller's
 * handler. The seller is watched meanwhile, so a handler is not run for a screen that is gone.
 */
#include "services/purchases/purchase_manager.h"

#include <utility>

#include "engine/base/log.h"

namespace kv {

void PurchaseManager::OnCreate() {
    if (!Access) Access = this;
}

void PurchaseManager::Buy(std::string_view productId, const Tracked& seller, GrantHandler grant) {
    const Product* listed = Products::Find(productId);
    if (!listed) return Log::Error("There is no product \"{}\"", productId);
    if (buying) return;
    // Without a provider the handler runs at once with the bare entry, whose `purchaseComplete` is
    // false.
    if (!provider) return grant(*listed);

    buying = true;
    currentSeller = seller.Watched();
    provider->BeginPurchase(*listed, [this, listed, grant = std::move(grant)](std::optional<std::string> receipt) {
        // Cleared before the handler runs, so that it may start another purchase.
        buying = false;
        Product product = *listed;
        product.purchaseComplete = receipt.has_value();
        product.receipt = receipt.value_or("");
        if (currentSeller.Alive()) grant(product);
    });
}

void PurchaseManager::OnLateFrame() {
    if (buying && !currentSeller.Alive()) provider->CancelPurchase();
}

}  // namespace kv
