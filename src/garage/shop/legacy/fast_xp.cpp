/*
 * Sells booster packs for crystals, with a detour through the crystal pop-up when the player has
 * too few. AddBooster pays, grants, saves and closes. If the payment fails, AskForCrystals closes
 * this pop-up and leaves two callbacks, one to repeat the purchase and one to reopen the offer.
 * The free path goes through a video and grants minutes instead of hours.
 */
#include "garage/shop/legacy/fast_xp.h"

#include "engine/scene/object.h"
#include "engine/ui/panel_tween.h"
#include "garage/shop/fast_crystalls.h"
#include "garage/shop/hub_access.h"
#include "garage/shop/packs.h"

namespace kv {

using namespace Shop;

namespace {

using Choice = Words::ParameterFastBoosterChoosedType;

constexpr auto kSource = Words::ParameterFastSourceType::finish_results;
// Read with an index into Packs::kBoosters, so both lists need the same order and length.
constexpr Choice kChoices[] = {Choice::booster_6, Choice::booster_24, Choice::booster_168, Choice::booster_720};

}  // namespace

void FastXP::Open(Ref<FinishMenu> finishMenu) {
    StartTimer();
    Analytics().OnFastBoosterShow(kSource, 0);
    _finishMenu = std::move(finishMenu);
    animation->Open();
    Analytics().OnScreenChange(Words::ParameterScreenTypes::fast_booster);
}

void FastXP::AddBooster(int crystals) {
    const int index = Packs::IndexByPrice(Packs::kBoosters, crystals);
    if (index < 0) return;
    if (!Player().PayCrystals(crystals)) return AskForCrystals(crystals);

    const Packs::Pack& pack = Packs::kBoosters[index];
    // Reads `_timer` before CloseBooster clears it.
    Analytics().OnFastBoosterChoose(kSource, kChoices[index], _timer);
    Analytics().OnPlayerSpendCrystals(Words::ParameterSpendPurposeTypes::xp_booster_fast, pack.productId, crystals);
    Packs::GrantBooster(pack.amount, /*minutes=*/false);
    Analytics().OnPlayerGotBooster(pack.amount, Words::ParameterBoosterSourceTypes::fast_booster);
    Hub().SaveProgress();

    _boosterAdded = true;
    CloseBooster();
    Run(OnAdded);
}

void FastXP::AskForCrystals(int crystals) {
    CloseBooster();
    fastCrystalls->source = Words::ParameterFastSourceType::xp_boost;
    fastCrystalls->Open(crystals);
    // Both callbacks are set after Open, which clears them. The retry sends the same price through
    // AddBooster, and setting `_crystallsAdded` first lets CloseBooster skip OnClose once the
    // booster is granted.
    fastCrystalls->OnAdded = [this, crystals] {
        _crystallsAdded = true;
        AddBooster(crystals);
    };
    fastCrystalls->OnClose = [this] {
        _crystallsAdded = false;
        Open(_finishMenu);
    };
}

void FastXP::AddFreeBooster() {
    Analytics().OnFastBoosterChoose(kSource, Choice::free, _timer);
    Analytics().OnVideoAdStarted(Words::ParameterVideoAdPurposeType::free_booster);
    // The pop-up may be gone when the video ends, so the callback checks its Ref before it grants
    // anything.
    Hub().ShowVideo([self = Ref<FastXP>(this)] {
        if (self) self->GrantFreeBooster();
    });
}

void FastXP::GrantFreeBooster() {
    Analytics().OnVideoAdCompleted(Words::ParameterVideoAdPurposeType::free_booster);
    OnVideoWatched.Raise(_finishMenu);
    Packs::GrantBooster(kFreeMinutes, /*minutes=*/true);
    Analytics().OnPlayerGotBooster(0, Words::ParameterBoosterSourceTypes::free_fast_booster);
    Hub().SaveProgress();

    freeButton->SetActive(false);
    Run(OnAdded);
    _boosterAdded = true;
}

void FastXP::Close() {
    Analytics().OnFastBoosterClosed(kSource, _timer);
    Analytics().OnBackToLastScreen();
    CloseBooster();
}

void FastXP::CloseBooster() {
    StopTimer();
    _timer = 0.0f;
    animation->Close();
    // Skipped only when both flags are set: a purchase without a top-up runs OnClose first and
    // OnAdded after it.
    if (!(_boosterAdded && _crystallsAdded)) Run(OnClose);
}

}  // namespace kv
