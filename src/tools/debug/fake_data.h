#pragma once

#include <string>
#include "core/game_modes.h"
#include "engine/scene/component.h"

namespace kv {

class Garage;
class Tasks;
class Text;
struct TicketSystem;

/// Beside a tasks board: fakes race statistics in memory. When a record is missing, nothing is changed.
class FakeDataUpdate final : public Component {
public:
    Ref<kv::Garage> Garage;
    int money = 0, xp = 0, drift = 0;  ///< For each fake race.
    bool isWin = false;
    kv::GameModes GameModes = kv::GameModes::Time;
    std::string levelID;

    void UpdateData();
    void ResetData();
    /// False when a task has no record.
    bool ResetTaskPrizes();
    /// Brings the daily reset to five seconds from now.
    void UpdateTimer();

    void OnCreate() override;

private:
    Ref<Tasks> _tasks;
};

/// Shows and drives a ticket counter.
class TicketSystemTest final : public Component {
public:
    TicketSystem* ticketSystem = nullptr;
    Ref<Text> TimeToNextTicket, TimeForAllTickets, Tickets;

    void Attempt();
    void Check();
    void OnFrame() override;
};

}  // namespace kv
