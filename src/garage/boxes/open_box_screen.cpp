/*
 * Plays the reveal of prizes that are passed in. Spawn resets the overlay and starts the Reveal
 * routine, which alternates rattles, cards and pauses and ends by offering the Get button.
 * `skipping` is shared between Skip and Pause, and cuts the waits short. Close fades the overlay
 * out before disabling it, and OnDisable puts it back in its starting state.
 */
#include "garage/boxes/open_box_screen.h"

#include <cmath>

#include "engine/base/containers.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "services/audio/sound_names.h"
#include "services/audio/sound_palette.h"

namespace kv {
namespace {

// Seconds
constexpr float kFadeTime = 0.3f;
constexpr float kFirstPause = 0.5f;
constexpr float kPrizePause = 1.0f;
constexpr float kScrollTime = 0.2f;

// Counted from 0, so scrolling begins with the fourth prize.
constexpr int kFirstScrolledPrize = 3;
constexpr float kRaySpeed = 10.0f;     ///< Degrees a second.
constexpr float kRattleAngle = 9.0f;   ///< Degrees.
constexpr float kRattlePhase = 22.0f;  ///< Radians over one rattle.
constexpr float kRattleSwell = 0.18f;

}  // namespace

void OpenBoxScreen::Spawn(std::vector<LootPrize> prizes) {
    // A reveal still running would go on adding its cards to this one.
    StopRoutines();
    prizePool.DespawnAll();
    Owner().SetActive(true);
    skipping = false;
    ShowGetButton(false);
    panel->interactable = true;
    list->ScrollTo({});

    fade.To(*panel, &CanvasGroup::alpha, 1.0f, kFadeTime);
    unfold.ScaleTo(list->Owner(), Vec2(1.0f), kFadeTime);
    SoundPalette::PlaySound(Sounds::kBoxOpen);
    StartRoutine(Reveal(std::move(prizes)));
}

// Takes the prizes by value, because the routine goes on across frames after Spawn has returned.
Routine OpenBoxScreen::Reveal(std::vector<LootPrize> prizes) {
    for (int i = 0; i < Count(prizes); ++i) {
        Rattle();
        co_await Pause(kFirstPause);

        BoxPrizeItem& card = prizePool.Spawn();
        card.Show(prizes[i]);
        if (i >= kFirstScrolledPrize) list->ScrollTo(list->MaxOffset(), kScrollTime);
        if (!skipping) SoundPalette::PlaySound(Sounds::kReward);
        // The next prize's rattle makes up the rest of the interval: 0.5 s here and 0.5 s there
        // bring out a card each second. The last prize has no rattle after it, so it waits the
        // full second.
        co_await Pause(i + 1 < Count(prizes) ? kPrizePause - kFirstPause : kPrizePause);
    }
    ShowGetButton(true);
}

Routine OpenBoxScreen::Pause(float seconds) {
    const float until = Time::Now() + seconds;
    // Waits at least one frame even when skipping, so the remaining cards do not all come out in
    // one frame.
    do {
        co_await NextFrame();
    } while (!skipping && Time::Now() < until);
}

void OpenBoxScreen::Rattle() {
    const auto shake = [box = Ref<Object>(boxImage->Owner())](float t) {
        // The force grows with t and drops to 0 at the end, leaving the box upright and at its own
        // size. At t = 0.5 it is 0.5, so the scale is 1.09 and the swing at most 4.5 degrees.
        const float force = t < 1.0f ? t : 0.0f;
        box->SetLocalRotation(Euler(0.0f, 0.0f, std::sin(t * kRattlePhase) * kRattleAngle * force));
        box->SetLocalScale({Vec2(1.0f + kRattleSwell * force), 1.0f});
    };
    rattle.Start(0.0f, 1.0f, kFirstPause, shake).Eased(Ease::Linear).InGameTime();
}

void OpenBoxScreen::Skip() {
    // The routine is not stopped: it goes on to bring out the remaining cards.
    skipping = true;
    ShowGetButton(true);
}

void OpenBoxScreen::ShowGetButton(bool shown) {
    GetButton->SetActive(shown);
    skipButton->SetActive(!shown);
}

void OpenBoxScreen::Close() {
    panel->interactable = false;
    unfold.ScaleTo(list->Owner(), {1.0f, 0.0f}, kFadeTime);
    fade.To(*panel, &CanvasGroup::alpha, 0.0f, kFadeTime).Then([this] { Owner().SetActive(false); });
}

void OpenBoxScreen::OnFrame() {
    // Taken from the clock rather than added up by frame, so the speed does not depend on the
    // frame rate. A full turn takes 36 seconds.
    rays->SetLocalRotation(Euler(0.0f, 0.0f, -kRaySpeed * Time::Now()));
}

void OpenBoxScreen::OnDisable() {
    unfold.Stop();
    prizePool.DespawnAll();
    panel->alpha = 0.0f;
    // Close leaves the list flattened to zero height, so its scale is restored here.
    list->Owner().SetLocalScale(Vec3(1.0f));
    GetButton->SetActive(false);
}

}  // namespace kv
