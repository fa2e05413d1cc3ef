#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/ui/inspection.h"
#include "playtest/phase.h"
#include "playtest/simulation.h"

namespace kv {

/// The player tried something that the screen does not allow.
class PlayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The whole game, from its boot scene on, with a player's hands: everything goes through the real input path.
/// What cannot be done throws `PlayError`.
class Playthrough : public Simulation {
public:
    explicit Playthrough(const Settings& settings);

    /// Runs until that phase takes input.
    void Until(Phase phase, double limit = 300.0);

    /// Scrolls the nth visible control with that action into view, and taps its centre.
    void Tap(std::string_view action, int nth = 0);
    /// Whether `Tap` would work now. It scrolls as `Tap` does.
    bool CanTap(std::string_view action, int nth = 0);
    void Slide(std::string_view action, float value);
    /// Down and up again.
    void PressKey(std::string_view key);
    /// Screen pixels, y up.
    void TapAt(Vec2 pixel) { Drag(pixel, pixel); }
    void Drag(Vec2 from, Vec2 to);

    /// As the window's close button does. The game must not be run afterwards.
    void Quit() { App().SetPaused(true); }

    static std::optional<UiInspection::ControlInfo> FindControl(std::string_view action, int nth = 0);

private:
    static Control& Reach(std::string_view action, int nth);
};

}  // namespace kv
