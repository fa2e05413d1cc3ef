#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "services/purchases/product.h"
#include "services/purchases/purchase_provider.h"

namespace kv {

/// Takes real-money purchases to the store, one at a time, and their outcome to the screen that grants the goods:
///
///     PurchaseManager::Access->Buy(Products::kShopOffers[0], shop, [&](const Product& p) { shop.GetShopOffer(p); });
class PurchaseManager final : public Component {
public:
    using GrantHandler = std::function<void(const Product&)>;

    /// The hub's.
    static inline Ref<PurchaseManager> Access;

    Ref<PurchaseProvider> provider;

    /// `grant` runs once the player has paid or backed out; `Product::purchaseComplete` tells which. If `seller` is
    /// destroyed first, the purchase is called off and `grant` never runs. Ignored while another is under way.
    void Buy(std::string_view productId, const Tracked& seller, GrantHandler grant);
    bool IsBuying() const { return buying; }

    void OnCreate() override;
    void OnLateFrame() override;

private:
    bool buying = false;
    Watch currentSeller;
};

}  // namespace kv
