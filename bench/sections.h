#pragma once

#include <memory>
#include <optional>
#include <string>

// The parts of the benchmark that print tables. Timings register themselves with Google Benchmark instead.

namespace kv::bench {

struct Options {
    std::string only;                      ///< "menus", or the start of the ids of the tracks to measure.
    std::optional<double> rebuildSeconds;  ///< Measured by whoever built this program.
    int repeat = 1;                        ///< Of the drawn races: how many times each is raced, one after the other.
    bool frames = false;                   ///< Of the drawn races: what happened in each of their longest frames.
    double framesOverMs = 0.0;             ///< Those longer than this, or than the goal when 0.
};

/// Plays the whole game, and prints each figure of its speed against its limit.
void PrintLimits(const Options& options);
/// The rows of that table for launching in real time, drawn, and for saving a long inventory. They are measured in
/// a process of their own, so that its memory and its clocks stay apart from the rest of the run.
class LaunchAndSaveFigures {
public:
    struct Figures;

    LaunchAndSaveFigures();
    ~LaunchAndSaveFigures();

    /// While no `Application` is alive.
    void Measure();
    void Print() const;

private:
    std::unique_ptr<Figures> figures;
};

/// The Duels of the table of limits alone, undrawn, with each track's speed as a share of the yardstick's.
void PrintDuels(const Options& options);

/// Over whole races on every track, how often the chase view's near plane cuts into the scenery.
void PrintCameraClearance(const Options& options);

/// The drawn races of the table of limits alone, with the memory they took.
void PrintDrawnOnly(const Options& options);

/// What each pass of a racing frame costs on every track and mode, and how many triangles it draws.
void PrintPasses(const Options& options);

/// How each class drives in each setup, stock and fully upgraded.
void PrintProvingGround();

}  // namespace kv::bench
