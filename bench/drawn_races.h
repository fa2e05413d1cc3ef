#pragma once

#include <string>
#include <vector>

namespace kv {
class Playthrough;
struct LevelTargetResults;
}  // namespace kv

namespace kv::bench {

/// One track and mode, raced with every frame drawn.
struct DrawnRace {
    std::string where;
    double fps = 0.0;  ///< Median, wall.
    double leastFps = 0.0;
    double longestMs = 0.0;  ///< Wall.
    double mostMs = 0.0;

    bool MetGoals() const { return fps >= leastFps && longestMs <= mostMs; }
};

/// Races every mode of each track with every frame drawn at 1280x720, and prints each one's frame rate and longest
/// frame against their goals: each `repeat` times in a row, and with a line for each frame over the goal, or over
/// `framesOverMs` if that is set, when `frames` is set.
std::vector<DrawnRace> PrintDrawnRaces(Playthrough& game, const std::vector<const LevelTargetResults*>& levels,
                                       int repeat = 1, bool frames = false, double framesOverMs = 0.0);

/// What draws the frames, with how many threads, and how fast the machine is at this moment.
void PrintMachine();

}  // namespace kv::bench
