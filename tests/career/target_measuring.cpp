#include "career/target_measuring.h"

#include <fmt/format.h>

#include "data/car_catalogue.h"
#include "playtest/race_driving.h"
#include "playtest/race_start.h"

namespace kv {
namespace {

// What the first and the last entry allow, against the two measured runs. The autopilot never makes a mistake.
constexpr float kEasyTime = 1.2f;
constexpr float kHardTime = 1.17f;
/// It also holds a slide for far more of the minute than a player can.
constexpr float kEasyDrift = 0.12f;
constexpr float kHardDrift = 0.5f;
/// A player has to find the way through the cones as well.
constexpr float kEasyCones = 1.7f;
constexpr float kHardCones = 1.2f;

constexpr float kEasiestConePoints = 500.0f;
constexpr float kEndlessConePoints = 60000.0f;
constexpr float kPointsStep = 50.0f;

struct Runs {
    float tidy;  ///< In a starter car.
    float best;  ///< At the limit, in the best car as it is sold.
};

Runs Measure(Simulation& game, const LevelTargetResults& level, GameModes mode) {
    const auto drive = [&](std::shared_ptr<PlayerVehicle> car, const DrivingStyle& style) {
        StartSandboxRace(level.levelID, mode, std::move(car));
        return DriveRace(game, style).playerResult;
    };
    const Enums::Setup setup = SetupFor(level, mode);
    return {drive(StarterCar(setup), kTidyStyle), drive(StockCar(CarCatalogue::All().back().model, setup), kFastStyle)};
}

float RoundTo(float step, float value) {
    return std::round(value / step) * step;
}

void Spread(LevelTargetResults::ResultForGameMode& targets, float easiest, float hardest, float step) {
    for (int i = 0; i <= LevelTargetResults::kHardest; ++i) {
        const float share = static_cast<float>(i) / LevelTargetResults::kHardest;
        targets.TargetResults.at(i).targetResult = RoundTo(step, Lerp(easiest, hardest, share));
    }
}

/// The result is what time and fouls have left of the start points, so those are set from what the two runs lost.
Runs MeasureCones(Simulation& game, LevelTargetResults& level, LevelTargetResults::ResultForGameMode& targets) {
    level.GymkhanaStartPoints = kEndlessConePoints;
    const Runs left = Measure(game, level, targets.Mode);
    const Runs lost{kEndlessConePoints - left.tidy, kEndlessConePoints - left.best};

    const float start = RoundTo(kPointsStep, kEasiestConePoints + lost.tidy * kEasyCones);
    level.GymkhanaStartPoints = start;
    Spread(targets, kEasiestConePoints, start - lost.best * kHardCones, kPointsStep);
    return {start - lost.tidy, start - lost.best};
}

}  // namespace

void MeasureTargets(Simulation& game, LevelTargetResults& level) {
    for (LevelTargetResults::ResultForGameMode& targets : level.Targets) {
        const GameModes mode = targets.Mode;
        if (mode == GameModes::Duel || mode == GameModes::Drag) continue;

        const Runs runs = mode == GameModes::Gymkhana ? MeasureCones(game, level, targets) : Measure(game, level, mode);
        if (mode == GameModes::Time) Spread(targets, runs.tidy * kEasyTime, runs.best * kHardTime, 1.0f);
        if (mode == GameModes::Drift) Spread(targets, runs.tidy * kEasyDrift, runs.best * kHardDrift, kPointsStep);

        fmt::print("{:26} starter {:6.1f}  best {:6.1f}  targets", level.BestResultKey(mode), runs.tidy, runs.best);
        for (const auto& entry : targets.TargetResults) fmt::print(" {:4}", entry.targetResult);
        fmt::print("\n");
    }
}

}  // namespace kv
