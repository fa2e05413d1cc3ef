/*
 * Draws one offer of cash and booster hours, shows it, and runs the countdown that closes its
 * panel. Get grants the amounts drawn in OnCreate, so the reward matches the texts. A purchase
 * also stores a higher iteration, which multiplies the cash of an offer created later.
 */
#include "garage/shop/legacy/special_offer.h"

#include <fmt/format.h>

#include "core/my_math.h"
#include "engine/scene/object.h"
#include "engine/storage/prefs.h"
#include "engine/text/localization.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/text.h"
#include "garage/shop/hub_access.h"
#include "garage/shop/packs.h"
#include "services/purchases/product.h"

namespace kv {

using namespace Shop;

namespace {

constexpr std::string_view kIterationKey = "SOI";
constexpr int kLastIteration = 3;
constexpr int kFewestHours = 2;
constexpr int kMostHours = 5;
constexpr float kCountdownDelay = 1.6f;

}  // namespace

void SpecialOffer::OnCreate() {
    SpecialOfferIteration = Clamp(Prefs::GetInt(kIterationKey, 1), 1, kLastIteration);
    // A draw of 7000 at iteration 2 offers 14000.
    M_count = MyMath::GetRandom(awaliblemoneyprizes) * SpecialOfferIteration;
    XPB_count = Random::Range(kFewestHours, kMostHours + 1);

    // Only 5 hours takes the first term; 2, 3 and 4 share the other.
    const std::string unit = Localization::Translate(XPB_count == kMostHours ? "hours" : "2_3hours");
    MoneyCount->SetText(fmt::format("+{}", M_count));
    XPBoostCount->SetText(fmt::format("+{} {}", XPB_count, unit));
    After(Seconds(kCountdownDelay), [this] { setActive(); });
}

void SpecialOffer::OnFrame() {
    if (!active) return;

    if (timer > 0.0f) {
        // Drawn before the subtraction, so the circle starts full, at 30 / 30.
        TimeCircle->fillAmount = timer / kSeconds;
        timer -= Time::Delta();
    } else {
        active = false;
        Owner().Get<PanelTween>().Close();
    }
}

void SpecialOffer::Get(const Product& product) {
    // The countdown is not consulted: a purchase that completes after it has run out still pays.
    if (!product.purchaseComplete) return;

    Player().AddMoney(M_count);
    Packs::GrantBooster(XPB_count, /*minutes=*/false);
    // Iteration 3 stores 4, which OnCreate clamps back to 3.
    Prefs::SetInt(kIterationKey, SpecialOfferIteration + 1);
    Hub().SaveProgress();
    Close->onClick.Raise();
}

}  // namespace kv
