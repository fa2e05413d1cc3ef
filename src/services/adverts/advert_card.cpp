/*
 * Runs a timed card in place of an advert: `Show` stores the reward and starts the countdown,
 * `OnFrame` runs it down, and the back button or zero closes the card.
 */
#include "services/adverts/advert_card.h"

#include <string>
#include <utility>

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/text.h"

namespace kv {

void AdvertCard::Show(AdvertKind kind, std::string_view /*placement*/, Action onReward) {
    showing = true;
    timeLeft = kDuration;
    reward = std::move(onReward);

    note->SetTerm(kind == AdvertKind::RewardedVideo ? "Advert/reward_note" : "Advert/break_note");
    ShowTimeLeft();
    panel->Open();
}

void AdvertCard::Close() {
    showing = false;
    reward = nullptr;
    panel->Close();
}

void AdvertCard::OnFrame() {
    if (!showing) return;
    if (Input::TakeBackPress()) return Close();

    timeLeft -= Time::RealDelta();
    ShowTimeLeft();
    if (timeLeft > 0.0f) return;

    // Taken out first, because `Close` clears `reward`. It runs last, so a callback that shows
    // another card does not have it closed here.
    const Action earned = std::move(reward);
    Close();
    if (earned) earned();
}

void AdvertCard::ShowTimeLeft() {
    // Rounds up, never below 1: 2.1 seconds left reads 3.
    secondsLeft->SetText(std::to_string(std::max(1, CeilToInt(timeLeft))));
    progress->fillAmount = Clamp01(timeLeft / kDuration);
}

}  // namespace kv
