#pragma once

#include <string>
#include <vector>

#include "data/balance/career_balance.h"
#include "tools/balance/balance_tool.h"

namespace kv {

struct AllLevels;

/// Lays out the career: a chapter for each class, with race, drift and rally seasons on tracks drawn by lot.
class CareerBalanceTool : public BalanceTool {
public:
    static constexpr int CHAPTERS = 6;
    static constexpr int SEASONS = 3;   ///< Of each setup in a chapter.
    static constexpr int MISSIONS = 3;  ///< In a season.

    const AllLevels* allLevels = nullptr;
    CareerBalance career;

    /// Builds `career`. Throws `std::runtime_error` when a setup has too few tracks to fill a season.
    void Generate();
    /// Takes the game's table as `career`.
    void Load();
    void Make() const { WriteToJSON(career); }

    std::vector<CareerSeasonRecord> GenerateSeasons(int chapter, Enums::Setup setup) const;
    std::vector<CareerSeasonMission> GenerateMissions(int chapter, int season, Enums::Setup setup) const;

    static std::string GenerateSeasonName(int chapter, int season, Enums::Setup setup);
    static int calculateReqCupsCount(int chapter, int season);
    /// A target between a track's easiest (`min`) and hardest (`max`), harder the later it comes.
    static float calcResult(int chapter, int season, int cupsCount, float min, float max);
    static std::string GenerateDetailPrize() { return "G3.G4.Current"; }
};

}  // namespace kv
