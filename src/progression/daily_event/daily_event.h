#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/time/date_time.h"
#include "progression/daily_event_data.h"

namespace kv {

class ColorToggler;
class DailyEventStageRace;
class GarageUI;
class ScreenFadeAnimation;
class Text;
class ToggleGroup;

/// The daily event: three stages of races that are drawn anew each calendar day. Every start costs a ticket, and
/// winning all of a stage earns a box and opens the next. The record is the hub's, which the finish screen shares.
class DailyEvent final : public Component {
public:
    using DailyEventDataToSave = kv::DailyEventDataToSave;
    using Stage = DailyEventStage;

    static constexpr int kRefillPrice = 3;  ///< Crystals for all missing tickets.
    static constexpr int kNoRace = -1;

    Ref<GarageUI> garageUI;
    Ref<ScreenFadeAnimation> Animation;
    std::vector<Ref<ColorToggler>> Stages;  ///< On for the stages still ahead.
    std::vector<Ref<Object>> prizesInfo;    ///< By stage.
    std::vector<Ref<DailyEventStageRace>> races;
    Ref<ToggleGroup> tg;  ///< Of the race tiles.
    Ref<Object> GetPrizeButton;
    Ref<Text> PlayOrGetBtnText;
    Ref<Object> FinishedNote;  ///< Takes the button's place once the last prize is taken.
    int selectedID = kNoRace;

    std::vector<Ref<ColorToggler>> Tickets;
    Ref<Object> TicketsRecovery;  ///< Shown while a ticket is missing.
    Ref<Object> RecoverByVideoButton;
    Ref<Text> timer;

    // Handed to each new stage, for the older generator.
    std::vector<const LevelTargetResults*> allLevels;
    std::vector<GameModes> awailibleGameModes;

    void Init();

    // Races and prizes

    /// Takes the prize when it is due, and else starts the selected race.
    void PlayOrGet();
    void SelectStage(int stageId) { selectedID = stageId; }
    /// Spends a ticket, unless the stage has no such race left to win.
    void LoadRace(int id);
    /// Only for a complete stage whose prize is not taken.
    void GetPrize();

    /// Starts a new day when the date has changed or the record is unsound, and draws the stage.
    void CheckStage();
    void NewStage(int index);
    void DrawStage();
    void DrawRaces();
    void Load();
    void Save();

    // Tickets (daily_event_tickets.cpp)

    /// One ticket for a video, once a day.
    void WatchVideo();
    void RestoreAll();
    void CheckTickets();
    void NewTickets() { data->tickets = {}; }
    /// "0h 59m 7s".
    static std::string convertTime(TimeSpan span);

private:
    void OnStart() override { Init(); }
    void OnEnable() override;

    bool IsPrizeDue() const { return data->stage.isStageComplete() && !data->stage.prizeWasGet; }
    void Draw();
    void OnVideoPaid();
    /// `span` is negative: the wait for the next ticket.
    Routine TicketTimer(TimeSpan span);

    DailyEventDataToSave* data = nullptr;
    RoutineHandle timerUI;
};

}  // namespace kv
