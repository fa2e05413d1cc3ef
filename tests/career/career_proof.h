#pragma once

#include <string>

#include "data/enums.h"
#include "engine/math/math.h"
#include "playtest/simulation.h"
#include "vehicles/ai/driving_style.h"

namespace kv {

struct CareerSeasonRecord;
struct ChampionshipInfo;
struct LevelTargetResults;

/// Has the autopilot drive every race that progress depends on, as the game starts and judges them, and prints what
/// it won. It uses the weakest cars that may enter, with the details that they are sold with.
class CareerProof {
public:
    CareerProof(Simulation& running, const DrivingStyle& drivingStyle) : game(running), style(drivingStyle) {}

    /// For three cups each.
    void DriveMissions();
    /// In the class that each recommends.
    void DriveChampionships();
    /// Every track that a day can draw, at the difficulty of each stage.
    void DriveDailyRaces();

    int RacesLost() const { return lost; }

private:
    /// The races since the last line of the report.
    struct Tally {
        int driven = 0;
        int won = 0;
        float closest = kInfinity;  ///< The least that a result had in hand, as a share of its target.
    };

    void DriveSeason(const CareerSeasonRecord& season);
    /// Drives the race that has been started, and reports it unless it is won.
    void Drive(const std::string& name);
    void Report(const std::string& heading);

    Simulation& game;
    DrivingStyle style;
    Tally tally;
    int lost = 0;
};

/// The model of that class that a player can get first: the weakest.
Enums::AwalibleVehicles FirstModelOf(Enums::Klass klass);

}  // namespace kv
