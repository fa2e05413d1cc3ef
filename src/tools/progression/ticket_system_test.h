#pragma once

#include "engine/scene/component.h"
#include "progression/ticket_system.h"

namespace kv {

class Text;

/// Shows and drives a ticket counter of its own.
class TicketSystemTest final : public Component {
public:
    TicketSystem ticketSystem;
    Ref<Text> TimeToNextTicket;
    Ref<Text> TimeForAllTickets;
    Ref<Text> Tickets;

    /// Both write their result to the log.
    void Attempt();
    void Check();

private:
    void OnFrame() override;
};

}  // namespace kv
