/*
 * Shows the daily event's tickets on the finish screen, counts down to the next one and refills
 * them for a video or for crystals. CheckTickets reads the shared ticket state and redraws
 * everything from it; OnFrame only advances a local countdown between those reads. Both refills
 * end in RestoreTickets, which changes the state, redraws and saves.
 */
#include <fmt/format.h>

#include "core/game_manager.h"
#include "engine/base/containers.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "garage/shop/fast_crystalls.h"
#include "services/analytics/analytics_manager.h"
#include "ui/race/finish_screen.h"
#include "ui/widgets/color_toggler.h"

namespace kv {

namespace {

using Analytics = VORLAN::AnalyticsManager;

TicketSystem& HeldTickets() {
    return GameManager::Access->dailyEventData.tickets;
}

}  // namespace

void FinishScreen::CheckTickets() {
    TicketSystem& held = HeldTickets();
    const int count = held.CheckTickets();
    // The first `count` icons are on and the rest off: with two tickets held, icons 0 and 1 are
    // on.
    for (int i = 0; i < Count(Tickets); ++i) Tickets[i]->ChangeState(i < count);
    TicketsRecovery->SetActive(count < TicketSystem::MAX_TICKETS);
    RecoverByVideoButton->SetActive(!held.VideoWasWatched);
    tstimer = held.GetTimeToNextTicket();
    lastTick = TicketClock();
    // The time is negative while a ticket is pending, so it is negated for display: minus 90
    // seconds reads as 0h 1m 30s.
    timer->SetText(convertTime({-tstimer.ticks}));
}

void FinishScreen::OnFrame() {
    // The recovery panel is inactive when the tickets are full and before the first CheckTickets,
    // so there is nothing to count.
    if (!TicketsRecovery->IsActiveSelf()) return;
    // Once the countdown has climbed to zero, the ticket state is read again, which gives the new
    // count and the next wait.
    if (tstimer.ticks >= 0) {
        CheckTickets();
    } else if (TicketClock() - lastTick > 1.0f) {
        tstimer.ticks += TimeSpan::kTicksPerSecond;
        timer->SetText(convertTime({std::abs(tstimer.ticks)}));
        lastTick = TicketClock();
    }
}

std::string FinishScreen::convertTime(TimeSpan time) {
    return fmt::format("{}h {}m {}s", time.Hours(), time.Minutes(), time.Seconds());
}

void FinishScreen::WatchVideo() {
    GameManager::Access->ShowVideo([self = Ref<FinishScreen>(this)] {
        // A second video may have been started before the first one ended, so the flag is tested
        // again here and only one ticket is given.
        if (!self || HeldTickets().VideoWasWatched) return;
        HeldTickets().WatchVideo();
        self->RestoreTickets(1);
    });
}

void FinishScreen::RestoreAll() {
    GameManager& hub = *GameManager::Access;
    // Counts again before charging, as a ticket may have come back since the last redraw; a full
    // set costs nothing.
    if (HeldTickets().CheckTickets() == TicketSystem::MAX_TICKETS) return CheckTickets();
    // When the crystals don't suffice, nothing is restored yet. The purchase window gets this
    // method as its callback, so the count and the price are checked afresh after crystals are
    // added.
    if (!hub.Player.PayCrystals(kTicketRefillPrice)) {
        fastCrystalls->source = FastCrystalls::Source::tickets_refill_finish;
        fastCrystalls->Open(kTicketRefillPrice);
        fastCrystalls->OnAdded = [this] { RestoreAll(); };
        return;
    }
    RestoreTickets(TicketSystem::MAX_TICKETS);
    hub.AnalyticsManager->OnDailyEventTicketRefill(Analytics::ParameterDailyEventTicketRefillTypes::crystals);
    hub.AnalyticsManager->OnPlayerSpendCrystals(Analytics::ParameterSpendPurposeTypes::tickets_refill_finish, "refill",
                                                kTicketRefillPrice);
}

void FinishScreen::RestoreTickets(int count) {
    HeldTickets().Restore(count);
    CheckTickets();
    GameManager::Access->SaveDailyEventData();
}

}  // namespace kv
