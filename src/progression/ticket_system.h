#pragma once

#include <cstdint>

#include "engine/storage/record.h"

namespace kv {

/// The tickets that daily-event races cost. Times are stored times, 0 when unset.
struct TicketSystem {
    static constexpr int MAX_TICKETS = 3;

    bool VideoWasWatched = false;     ///< The day's video refill is used.
    int Tickets = MAX_TICKETS;        ///< As of the last recount.
    std::int64_t lastTicketTime = 0;  ///< When all tickets are back.
    std::int64_t lastVideoTime = 0;   ///< When the video lock ends.

    KV_FIELDS(VideoWasWatched, Tickets, lastTicketTime, lastVideoTime)
};

}  // namespace kv
