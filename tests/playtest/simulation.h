#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/application.h"

namespace kv {

/// The engine with its clocks in the caller's hands: time moves only when asked, in equal frames.
class Simulation {
public:
    struct Settings {
        std::filesystem::path dataFolder;  ///< Empty: nothing is stored.
        std::filesystem::path assetFolder;
        std::uint64_t seed = 1;
        DateTime now = DateTime::FromLocal({2030, 1, 1, 12});
        int fps = 60;
        AudioOutput audio = AudioOutput::Silent;
    };

    explicit Simulation(const Settings& settings);

    Application& App() { return application; }

    void Frames(int count);
    /// Real seconds.
    void Run(double seconds);
    /// Runs until `done` holds; false when it still does not after `limit` real seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double limit = 300.0);

    /// Moves the wall clock alone, forwards or back.
    void MoveClock(double seconds) { clockStart = clockStart.AddSeconds(seconds); }
    DateTime Now() const { return clockStart.AddSeconds(static_cast<double>(frames) / fps); }

    /// What the game has asked the browser or the mail program to open. Neither is ever started.
    const std::vector<std::string>& OpenedLinks() const { return openedLinks; }

private:
    std::vector<std::string> openedLinks;
    int fps;
    DateTime clockStart;
    std::int64_t frames = 0;
    Application application;
};

}  // namespace kv
