/*
 * Runs the countdown in three stages: a lead-in that shows 3, the ticks that show 2, 1 and 0, and
 * a short delay before the panel closes. Count resets the timers and flags, and OnFrame then uses
 * up one timer after another. The race is released at 0, about two seconds of game time after
 * Count, before the closing delay has run out.
 */
#include "race/start_counter.h"

#include "core/game_manager.h"
#include "engine/base/containers.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/text.h"
#include "services/analytics/analytics_manager.h"

namespace kv {

namespace {

constexpr int kSeconds = 3;
constexpr float kPace = 1.5f;          ///< Counted seconds in a second of game time.
constexpr float kLeadIn = 1.0f;        ///< Counted seconds.
constexpr float kClosingDelay = 0.1f;  ///< Counted seconds.
constexpr float kColorRate = 100.0f;

}  // namespace

void StartCounter::Count() {
    animation->Open();
    counterText->SetText(std::to_string(kSeconds));
    for (const Ref<Image>& line : lines) line->color = from;
    time = kSeconds;
    extratime = kLeadIn;
    finaltime = kClosingDelay;
    isActive = true;
    final = false;
}

void StartCounter::ChangeColor(Image& image, float fraction) const {
    image.color = Lerp(from, to, fraction);
}

void StartCounter::OnFrame() {
    const float elapsed = kPace * Time::Delta();
    if (isActive && extratime > 0.0f) {
        extratime -= elapsed;
    } else if (isActive) {
        Tick(elapsed);
    }

    if (final && finaltime > 0.0f) {
        finaltime -= elapsed;
    } else if (final) {
        Play(FinalCountClip);
        animation->Close();
        final = false;
    }
}

void StartCounter::Tick(float elapsed) {
    const int currentSecond = CeilToInt(time);
    // The text is one below the rounded-up time: at time 3 it changes to 2, since the lead-in has
    // already shown 3.
    if (currentSecond != lastSecond) {
        counterText->SetText(std::to_string(currentSecond - 1));
        Play(CountClip);
    }
    if (currentSecond == 1) {
        // Both flags change before the event is raised, so a listener finds the count already
        // over.
        isActive = false;
        final = true;
        GameCanStart.Raise();
        using Screens = VORLAN::AnalyticsManager::ParameterScreenTypes;
        if (GameManager::Access) GameManager::Access->AnalyticsManager->OnScreenChange(Screens::game_process);
    }

    // With four lines, second 3 gives index 1 and second 1 gives index 3. With only two, second 3
    // gives -1 and is skipped.
    const int line = kv::Count(lines) - currentSecond;
    if (HasIndex(lines, line)) {
        ChangeColor(*lines[line], kColorRate * Time::Delta() - time + static_cast<float>(currentSecond));
    }
    lastSecond = currentSecond;
    time -= elapsed;
}

void StartCounter::Play(const AudioClipPtr& clip) {
    AudioSource->clip = clip;
    AudioSource->Play();
}

}  // namespace kv
