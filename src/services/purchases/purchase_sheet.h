#pragma once

#include "services/purchases/purchase_provider.h"

namespace kv {

class PanelTween;
class Text;

/// The offline provider: a sheet that names the product, says that nothing is charged, and asks to confirm.
class PurchaseSheet final : public PurchaseProvider {
public:
    static constexpr int kStepOrder = -100;  ///< Takes the back button before the screens under it see that.

    Ref<PanelTween> panel;
    Ref<Text> title;
    Ref<Text> price;

    void BeginPurchase(const Product& product, Outcome done) override;
    void CancelPurchase() override { Cancel(); }

    void Confirm() { Answer("stand-in"); }
    void Cancel() { Answer(std::nullopt); }

    void OnFrame() override;

private:
    void Answer(std::optional<std::string> receipt);

    Outcome outcome;  ///< Empty while nothing is asked.
};

}  // namespace kv
