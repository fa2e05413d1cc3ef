/*
 * Builds the career table from the track catalogue: six chapters, each with three seasons of three
 * missions for every setup. Each season draws its own tracks at random, and each mission's targets
 * are placed between the easiest and hardest results of its track. `allLevels` must be set before
 * `Generate`, which only fills `career`; writing the file is a separate step.
 */
#include "tools/balance/career_balance_tool.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/my_math.h"
#include "data/balance/balance_manager.h"
#include "world/all_levels.h"

namespace kv {
namespace {

using Enums::Setup;

// The ends of the difficulty scale on which a target is placed.
constexpr float kEasiestDifficulty = 11.0f;
constexpr float kHardestDifficulty = 82.0f;

// They spread the targets of three cups and of one away from that of two.
constexpr float kLess = 0.975f;
constexpr float kMore = 1.025f;

constexpr std::string_view kTwoCupsCash = "400";
constexpr std::string_view kOneCupCash = "200";

/// 10 for the first, 20 for the second.
int Tens(int index) {
    return index * 10 + 10;
}

// The numbers count from 0, as in "Chapter0.DriftSeason1". Mission ids extend this text, so a
// change here changes them too.
std::string SeasonId(int chapter, int season, Setup setup) {
    return fmt::format("Chapter{}.{}Season{}", chapter, EnumName(setup), season);
}

GameModes ModeOf(Setup setup) {
    return setup == Setup::Drift ? GameModes::Drift : GameModes::Time;
}

std::vector<const LevelTargetResults*> TracksFor(const AllLevels& catalogue, Setup setup) {
    std::vector<const LevelTargetResults*> tracks;
    for (const LevelTargetResults& track : catalogue.levels) {
        // Race and rally share the time mode, so the ground tells them apart: rally needs offroad
        // and race needs none. Drift takes either.
        const bool groundFits = setup == Setup::Drift || track.LevelHasOffroad == (setup == Setup::Rally);
        if (groundFits && track.ContainGameMode(ModeOf(setup))) tracks.push_back(&track);
    }
    return tracks;
}

void SetCups(CareerSeasonMission& mission, const LevelTargetResults& track, int chapter, int season) {
    const float easiest = track.GetTargetResult(mission.mode, LevelTargetResults::kEasiest);
    const float hardest = track.GetTargetResult(mission.mode, LevelTargetResults::kHardest);
    const auto target = [&](int cups, float factor) {
        const float result = CareerBalanceTool::calcResult(chapter, season, cups, easiest, hardest);
        return static_cast<float>(RoundToInt(result * factor));
    };
    // A better result is a higher one in drift but a lower one against the clock, so the factors
    // swap. A raw three-cup result of 10000 in drift becomes 10250, while one of 80 in time
    // becomes 78.
    const bool moreIsBetter = mission.mode == GameModes::Drift;
    mission.cups3 = {target(3, moreIsBetter ? kMore : kLess), CareerBalanceTool::GenerateDetailPrize()};
    mission.cups2 = {target(2, 1.0f), std::string(kTwoCupsCash)};
    mission.cups1 = {target(1, moreIsBetter ? kLess : kMore), std::string(kOneCupCash)};
}

}  // namespace

void CareerBalanceTool::Generate() {
    // Starting from an empty table keeps a second run from appending its chapters to those of the
    // first.
    career = {};
    career.version = kTableVersion;
    for (int chapter = 0; chapter < CHAPTERS; ++chapter) {
        career.careerChapters.push_back({.chapterID = chapter,
                                         .raceSeasons = GenerateSeasons(chapter, Setup::Race),
                                         .driftSeasons = GenerateSeasons(chapter, Setup::Drift),
                                         .rallySeasons = GenerateSeasons(chapter, Setup::Rally)});
    }
}

void CareerBalanceTool::Load() {
    career = BalanceManager::Career();
}

std::vector<CareerSeasonRecord> CareerBalanceTool::GenerateSeasons(int chapter, Setup setup) const {
    std::vector<CareerSeasonRecord> seasons;
    for (int season = 0; season < SEASONS; ++season) {
        // The chapter's number is cast straight to the class, so the two must keep the same order.
        seasons.push_back({.targetSetup = setup,
                           .klass = static_cast<Enums::Klass>(chapter),
                           .seasonID = SeasonId(chapter, season, setup),
                           .nameTerm = GenerateSeasonName(chapter, season, setup),
                           .requiredCupsToUnlock = calculateReqCupsCount(chapter, season),
                           .missions = GenerateMissions(chapter, season, setup)});
    }
    return seasons;
}

std::vector<CareerSeasonMission> CareerBalanceTool::GenerateMissions(int chapter, int season, Setup setup) const {
    std::vector<const LevelTargetResults*> tracks = TracksFor(*allLevels, setup);
    // Each draw below removes a track, so a shorter list would run out before the season is full.
    if (Count(tracks) < MISSIONS) {
        throw std::runtime_error(
            fmt::format("a {} season needs {} tracks, but there are {}", EnumName(setup), MISSIONS, tracks.size()));
    }

    std::vector<CareerSeasonMission> missions(MISSIONS);
    for (int index = 0; index < MISSIONS; ++index) {
        const LevelTargetResults* track = MyMath::GetRandom(tracks);
        // No track comes twice in a season. The next season starts again from the full list, so
        // tracks can recur between seasons.
        std::erase(tracks, track);

        CareerSeasonMission& mission = missions[index];
        mission.missionID = fmt::format("{}.M{}", SeasonId(chapter, season, setup), index);
        mission.trackID = track->levelID;
        mission.mode = ModeOf(setup);
        // Comes after the mode is set, because the targets and the direction of the factors are
        // read from it.
        SetCups(mission, *track, chapter, season);
    }
    return missions;
}

std::string CareerBalanceTool::GenerateSeasonName(int chapter, int season, Setup setup) {
    static const EnumMap<Setup, std::string_view> letters{{Setup::Race, "S"}, {Setup::Drift, "D"}, {Setup::Rally, "R"}};
    // Race in chapter 1, season 2 gives "S2030", both numbers counting from 0.
    return fmt::format("{}{}{}", letters.ValueOf(setup), Tens(chapter), Tens(season));
}

int CareerBalanceTool::calculateReqCupsCount(int chapter, int season) {
    // This equals all the cups of the earlier seasons of one setup. Chapter 1, season 2 has 1 * 3
    // + 2 = 5 seasons before it, so 15 missions at full cups; the very first season needs none.
    return (chapter * SEASONS + season) * MISSIONS * CareerSeasonMission::kMaxCups;
}

float CareerBalanceTool::calcResult(int chapter, int season, int cupsCount, float min, float max) {
    // The first season's one-cup target lies at 10 + 1 * 1 = 11, the easiest end. The last
    // season's three-cup target lies at 60 + 3 * 3 = 69, on a scale that ends at 82.
    return MyMath::Remap(Tens(chapter) + (season + 1) * cupsCount, kEasiestDifficulty, kHardestDifficulty, min, max);
}

}  // namespace kv
