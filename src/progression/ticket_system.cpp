#include "progression/ticket_system.h"

#include <algorithm>

namespace kv {

namespace {

constexpr std::int64_t kTicketTicks = TicketSystem::RESET_TIME * TimeSpan::kTicksPerSecond;

std::int64_t Shifted(std::int64_t stored, int tickets) {
    return (DateTime::FromBinary(stored) + TimeSpan{tickets * kTicketTicks}).ToBinary();
}

}  // namespace

int TicketSystem::CheckTickets() {
    std::int64_t missingTicks = -GetTimeToAllTickets().ticks;
    if (missingTicks == 0) {
        lastTicketTime = 0;
    } else if (missingTicks > MAX_TICKETS * kTicketTicks) {
        // The clock was set back: the wait is never longer than all the tickets take.
        missingTicks = MAX_TICKETS * kTicketTicks;
        lastTicketTime = Shifted(WallClock::Now().ToBinary(), MAX_TICKETS);
    }
    Tickets = MAX_TICKETS - static_cast<int>((missingTicks + kTicketTicks - 1) / kTicketTicks);
    return Tickets;
}

bool TicketSystem::Attempt() {
    if (CheckTickets() <= 0) return false;
    --Tickets;
    AddRestoreTime();
    return true;
}

void TicketSystem::Restore(int count) {
    if (lastTicketTime != 0) lastTicketTime = Shifted(lastTicketTime, -count);
}

void TicketSystem::AddRestoreTime() {
    lastTicketTime = Shifted(lastTicketTime != 0 ? lastTicketTime : WallClock::Now().ToBinary(), 1);
}

void TicketSystem::WatchVideo() {
    VideoWasWatched = true;
    ShowVideo();
}

bool TicketSystem::ShowVideo() {
    const DateTime now = WallClock::Now();
    if (lastVideoTime != 0 && DateTime::FromBinary(lastVideoTime) > now) return false;
    lastVideoTime = now.AddSeconds(VIDEO_TIMEOUT).ToBinary();
    return true;
}

TimeSpan TicketSystem::GetTimeToNextTicket() const {
    const std::int64_t missingTicks = -GetTimeToAllTickets().ticks;
    return {missingTicks == 0 ? 0 : -((missingTicks - 1) % kTicketTicks + 1)};
}

TimeSpan TicketSystem::GetTimeToAllTickets() const {
    if (lastTicketTime == 0) return {};
    return std::min(WallClock::Now() - DateTime::FromBinary(lastTicketTime), TimeSpan());
}

}  // namespace kv
