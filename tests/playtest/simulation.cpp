/*
 * Steps the application in equal frames and derives its wall clock from their count; Run and
 * RunUntil both go through Frames.
 */
#include "playtest/simulation.h"

#include <cmath>

#include "engine/platform/device.h"
#include "engine/platform/network.h"

namespace kv {

// The clock given to the application reads fps, clockStart and frames, so those members have to
// stay declared before it.
Simulation::Simulation(const Settings& settings)
    : fps(settings.fps),
      clockStart(settings.now),
      application({.dataFolder = settings.dataFolder,
                   .assetFolder = settings.assetFolder,
                   .seed = settings.seed,
                   .wallClock = [this] { return Now(); },
                   .audio = settings.audio}) {
    Network::SetReachability(Network::Reachability::LocalAreaNetwork);
    Device::SetLinkOpener([this](const std::string& address) {
        openedLinks.push_back(address);
        return true;
    });
}

void Simulation::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Counted first, so that Now() within a frame already tells the time at its end.
        ++frames;
        application.Frame(1.0 / fps);
    }
}

void Simulation::Run(double seconds) {
    Frames(static_cast<int>(std::lround(seconds * fps)));
}

bool Simulation::RunUntil(const std::function<bool()>& done, double limit) {
    // The condition is also tested after the last frame: 0.5 s at 60 fps allows 30 frames and 31
    // tests.
    for (auto left = std::llround(limit * fps); !done(); --left) {
        if (left <= 0) return false;
        Frames(1);
    }
    return true;
}

}  // namespace kv
