/*
 * Keeps the ticket count and one stored time, the moment when all tickets are back, in step.
 * Spending a ticket moves that time one RESET_TIME later, and giving one back moves it earlier;
 * the count is then worked out again from the time left. The video lock is a separate stored end
 * time.
 */
#include "progression/ticket_system.h"

#include <algorithm>

#include "core/stored_record.h"

namespace kv {

namespace {

constexpr std::int64_t kTicketTicks = TicketSystem::RESET_TIME * TimeSpan::kTicksPerSecond;

// Goes through DateTime, so that the sum is done on ticks and not on the stored form. A negative
// count moves the time earlier.
std::int64_t Shifted(std::int64_t stored, int tickets) {
    return (DateTime::FromBinary(stored) + TimeSpan{tickets * kTicketTicks}).ToBinary();
}

}  // namespace

int TicketSystem::CheckTickets() {
    // A clock set back makes the wait longer than the missing tickets take. The tickets held stay, and the others
    // come back as if they had just been spent.
    if (-GetTimeToAllTickets().ticks > MostMissingTicks()) {
        // With one ticket held, the wait becomes two hours from now, however far back the clock
        // went.
        lastTicketTime = Shifted(WallClock::Now().ToBinary(), MAX_TICKETS - Held());
    }
    const std::int64_t missingTicks = MissingTicks();
    if (missingTicks == 0) lastTicketTime = 0;
    // Rounds up, as a ticket partly restored is still missing: 4000 s left is two missing, so one
    // is held.
    Tickets = MAX_TICKETS - static_cast<int>((missingTicks + kTicketTicks - 1) / kTicketTicks);
    return Tickets;
}

void TicketSystem::Check(RecordIo& io) {
    io.Bound("Tickets", Tickets, 0, MAX_TICKETS, MAX_TICKETS);
    CheckStoredTimes(io, {"lastTicketTime", "lastVideoTime"}, lastTicketTime, lastVideoTime);
}

bool TicketSystem::Attempt() {
    // The recount also clears a time that has passed; otherwise AddRestoreTime would add to it and
    // the ticket would come back too early.
    if (CheckTickets() <= 0) return false;
    --Tickets;
    AddRestoreTime();
    return true;
}

void TicketSystem::Restore(int count) {
    // Zero means that all are held already. A time moved into the past counts as all back.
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
    const std::int64_t missingTicks = MissingTicks();
    // The remainder runs from 1 to a full period, not from 0: 4000 s left gives 400 s, and exactly
    // 7200 s gives 3600 s.
    return {missingTicks == 0 ? 0 : -((missingTicks - 1) % kTicketTicks + 1)};
}

TimeSpan TicketSystem::GetTimeToAllTickets() const {
    if (lastTicketTime == 0) return {};
    return std::min(WallClock::Now() - DateTime::FromBinary(lastTicketTime), TimeSpan());
}

int TicketSystem::Held() const {
    return std::clamp(Tickets, 0, MAX_TICKETS);
}

std::int64_t TicketSystem::MostMissingTicks() const {
    return (MAX_TICKETS - Held()) * kTicketTicks;
}

std::int64_t TicketSystem::MissingTicks() const {
    // This cap gives the const getters the wait that CheckTickets would store after a clock set
    // back, without writing anything.
    return std::min(-GetTimeToAllTickets().ticks, MostMissingTicks());
}

}  // namespace kv
