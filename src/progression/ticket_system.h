#pragma once

#include <cstdint>

#include "engine/storage/record.h"
#include "engine/time/date_time.h"

namespace kv {

/// The tickets that daily-event races cost. Times are stored times, 0 when unset.
struct TicketSystem {
    static constexpr int MAX_TICKETS = 3;
    static constexpr int RESET_TIME = 3600;     ///< Seconds in which a ticket comes back.
    static constexpr int VIDEO_TIMEOUT = 1800;  ///< Seconds of the video lock.

    bool VideoWasWatched = false;     ///< The day's video refill is used.
    int Tickets = MAX_TICKETS;        ///< As of the last recount.
    std::int64_t lastTicketTime = 0;  ///< When all tickets are back.
    std::int64_t lastVideoTime = 0;   ///< When the video lock ends.

    /// Recounts `Tickets` from the clock.
    int CheckTickets();
    /// Spends a ticket; false when there is none.
    bool Attempt();
    /// Gives tickets back, which the next recount shows.
    void Restore(int count);
    void AddRestoreTime();
    void WatchVideo();
    /// Starts the video lock; false while one is running.
    bool ShowVideo();
    /// Negative while a ticket is missing, and else zero. It agrees with the next recount, whatever the clock did.
    TimeSpan GetTimeToNextTicket() const;
    /// Negative while a ticket is missing, and else zero; as the clock has it.
    TimeSpan GetTimeToAllTickets() const;

    KV_CHECKED_FIELDS(VideoWasWatched, Tickets, lastTicketTime, lastVideoTime)
    void Check(RecordIo& io);

private:
    /// As of the last recount, which no clock can lower.
    int Held() const;
    std::int64_t MostMissingTicks() const;
    /// Until all are back, no more than the tickets that are not held take.
    std::int64_t MissingTicks() const;
};

}  // namespace kv
