#pragma once

#include <optional>

#include "playtest/playthrough.h"
#include "soak/holdings.h"
#include "soak/trial.h"

namespace kv::Soak {

/// A player without a plan. It logs all that it does, and throws `Fault` when the game goes wrong.
class Monkey {
public:
    /// Launches the game and waits for the garage.
    Monkey(Trial& trial, Simulation::Settings launchSettings);

    Playthrough& Game() { return *game; }

    /// One action, chosen at random.
    void Act();
    /// Checks the screen, and backs out to the home screen.
    void GoHome();
    /// Closes the game as the window's button does, and checks that all is there after the next launch.
    void Restart();

    bool errorsExpected = false;

private:
    struct Move {
        std::string_view name;
        void (Monkey::*make)();
        int weight;  ///< In the menus.
        int racingWeight;
    };

    static const Move kMoves[];

    void Launch();
    void Relaunch();
    const Move& ChooseMove();
    /// A pixel at which a tap reaches some control.
    std::optional<Vec2> AimAtControl();
    Vec2 AnyPixel();
    void RequireSoundState() const;

    void TapControl();
    void DoubleTap();
    void TapTwoControls();
    void TapAnywhere();
    void Swipe();
    void GoBack();
    void HitKeys();
    void Drive();
    void Look();
    void MoveClock();
    void GoToBackground();
    void Resize();
    void Crash();

    Trial& trial;
    Simulation::Settings settings;
    std::optional<std::string> negativeBalance;  ///< The first seen in any frame.
    Tally taps;                                  ///< By operation.
    std::optional<Playthrough> game;
};

}  // namespace kv::Soak
