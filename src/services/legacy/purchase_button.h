#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/purchases/purchase_manager.h"

namespace kv {

/// On a button of the older screens that sells one product for real money.
class PurchaseButton final : public Component {
public:
    void Buy() {
        PurchaseManager::Access->Buy(productId, *this, [this](const Product& product) { onPurchase.Raise(product); });
    }

    std::string productId;
    Event<const Product&> onPurchase;  ///< Also when the player has backed out.
};

}  // namespace kv
