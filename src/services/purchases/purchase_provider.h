#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "services/purchases/product.h"

namespace kv {

/// A store that takes the player's money.
class PurchaseProvider : public Component {
public:
    /// Given the store's receipt, or nothing when the player backed out.
    using Outcome = std::function<void(std::optional<std::string>)>;

    /// Asks the player to pay, and calls `done` once.
    virtual void BeginPurchase(const Product& product, Outcome done) = 0;
    /// Withdraws the question, as if the player had backed out.
    virtual void CancelPurchase() = 0;
};

}  // namespace kv
