/*
 * Keeps the ticket row, the refill buttons and the countdown in step with the stored tickets, and
 * gives tickets back for a video or for crystals. Both refills change the ticket record, then
 * redraw through `CheckTickets`, save and report. The countdown is a routine that ends by calling
 * `CheckTickets`, which starts the next one while a ticket is still missing.
 */
#include <fmt/format.h>

#include "core/game_manager.h"
#include "engine/base/containers.h"
#include "engine/ui/text.h"
#include "garage/paying.h"
#include "progression/daily_event/daily_event.h"
#include "services/analytics/analytics_manager.h"
#include "ui/menus/garage_ui.h"
#include "ui/widgets/color_toggler.h"

namespace kv {
namespace {

using Analytics = VORLAN::AnalyticsManager;

constexpr float kCountdownStep = 1.0f;  ///< Real seconds.

}  // namespace

void DailyEvent::CheckTickets() {
    // The old countdown stops first, so that two routines don't write to the same text.
    timerUI.Stop();
    const int count = data->tickets.CheckTickets();
    // With 2 tickets the first two marks are on and the rest are off.
    for (int i = 0; i < Count(Tickets); ++i) Tickets[i]->ChangeState(i < count);

    const bool missing = count < TicketSystem::MAX_TICKETS;
    TicketsRecovery->SetActive(missing);
    RecoverByVideoButton->SetActive(!data->tickets.VideoWasWatched);
    if (missing) timerUI = StartRoutine(TicketTimer(data->tickets.GetTimeToNextTicket()));
}

Routine DailyEvent::TicketTimer(TimeSpan span) {
    // Each step reads the clock, which also runs while the game is in the background.
    const int shown = data->tickets.Tickets;
    // The text is set before the first wait, so no stale time shows for a second. The loop ends
    // when the recount differs from the count at the start.
    do {
        timer->SetText(convertTime(TimeSpan{-span.ticks}));
        co_await RealSeconds(kCountdownStep);
        span = data->tickets.GetTimeToNextTicket();
    } while (data->tickets.CheckTickets() == shown);
    CheckTickets();
}

std::string DailyEvent::convertTime(TimeSpan span) {
    return fmt::format("{}h {}m {}s", span.Hours(), span.Minutes(), span.Seconds());
}

void DailyEvent::WatchVideo() {
    if (data->tickets.VideoWasWatched) return;
    // The video ends later, when the screen may be gone, hence the `Ref` and its test.
    GameManager::Access->ShowVideo([screen = Ref<DailyEvent>(this)] {
        if (screen) screen->OnVideoPaid();
    });
}

void DailyEvent::OnVideoPaid() {
    // Tested again because the mark is not yet set while a video runs, so a second request could
    // have passed the first test.
    if (data->tickets.VideoWasWatched) return;
    data->tickets.Restore(1);
    data->tickets.WatchVideo();
    CheckTickets();
    Save();
    GameManager::Access->AnalyticsManager->OnDailyEventTicketRefill(
        Analytics::ParameterDailyEventTicketRefillTypes::ad);
}

void DailyEvent::RestoreAll() {
    // The last ticket may have come back while the player was buying crystals.
    if (data->tickets.CheckTickets() == TicketSystem::MAX_TICKETS) return;

    // After a top-up the whole method runs again, including the test for full tickets, so crystals
    // aren't spent for nothing.
    const auto retry = [this] { RestoreAll(); };
    if (!PayCrystalsOrTopUp(*garageUI, kRefillPrice, TopUpSource::tickets_refill_garage, retry)) return;

    GameManager& hub = *GameManager::Access;
    data->tickets.Restore(TicketSystem::MAX_TICKETS);
    CheckTickets();
    Save();
    hub.AnalyticsManager->OnDailyEventTicketRefill(Analytics::ParameterDailyEventTicketRefillTypes::crystals);
    hub.AnalyticsManager->OnPlayerSpendCrystals(Analytics::ParameterSpendPurposeTypes::tickets_refill_garage, "refill",
                                                kRefillPrice);
}

}  // namespace kv
