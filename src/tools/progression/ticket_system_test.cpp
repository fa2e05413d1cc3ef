/*
 * Shows the state of a ticket counter on three labels, asking it anew each frame, and lets its two
 * operations be run by hand with the result logged.
 */
#include "tools/progression/ticket_system_test.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/ui/text.h"

namespace kv {

namespace {

/// [-][d.]hh:mm:ss[.fffffff]
std::string SpanText(TimeSpan span) {
    // The sign is written apart, so the parts are taken from the absolute length: minus 90 seconds
    // reads -00:01:30. Days and fraction appear only when above zero, as in 1.02:03:04 for a day,
    // two hours, three minutes and four seconds.
    const TimeSpan length{std::abs(span.ticks)};
    const std::int64_t fraction = length.ticks % TimeSpan::kTicksPerSecond;
    return fmt::format("{}{}{:02}:{:02}:{:02}{}", span.ticks < 0 ? "-" : "",
                       length.Days() > 0 ? fmt::format("{}.", length.Days()) : "", length.Hours(), length.Minutes(),
                       length.Seconds(), fraction > 0 ? fmt::format(".{:07}", fraction) : "");
}

}  // namespace

void TicketSystemTest::Attempt() {
    Log::Info("{}", ticketSystem.Attempt() ? "True" : "False");
}

void TicketSystemTest::Check() {
    Log::Info("{}", ticketSystem.CheckTickets());
}

void TicketSystemTest::OnFrame() {
    Tickets->SetText(fmt::format("Tickets: {}", ticketSystem.CheckTickets()));
    TimeToNextTicket->SetText("Next: " + SpanText(ticketSystem.GetTimeToNextTicket()));
    TimeForAllTickets->SetText("All: " + SpanText(ticketSystem.GetTimeToAllTickets()));
}

}  // namespace kv
