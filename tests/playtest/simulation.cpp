#include "playtest/simulation.h"

#include <cmath>

namespace kv {

Simulation::Simulation(const Settings& settings)
    : fps(settings.fps),
      clockStart(settings.now),
      application({.dataFolder = settings.dataFolder,
                   .assetFolder = settings.assetFolder,
                   .seed = settings.seed,
                   .wallClock = [this] { return Now(); }}) {}

void Simulation::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        ++frames;
        application.Frame(1.0 / fps);
    }
}

void Simulation::Run(double seconds) {
    Frames(static_cast<int>(std::lround(seconds * fps)));
}

bool Simulation::RunUntil(const std::function<bool()>& done, double limit) {
    for (auto left = std::llround(limit * fps); !done(); --left) {
        if (left <= 0) return false;
        Frames(1);
    }
    return true;
}

}  // namespace kv
