#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "vehicles/ai/driving_style.h"

namespace kv {

class AIDriver;

/// A scene's starting grid, for cars that enter a race by themselves rather than through a game mode.
class CarPlacer final : public Component {
public:
    struct Entrant {
        Ref<AIDriver> driver;
        std::string name;
        Color color = Color::Hex(0xFFFFFF);
        bool isPlayer = false;
    };

    /// The scene's, made on first use.
    static CarPlacer& Instance();

    /// A computer car takes the level's style.
    void Register(Entrant entrant);
    void StartRace();

    DrivingStyle driverSettings = kOpponentStyle;
    std::vector<Entrant> entrants;
};

/// Enters its car with the placer, and starts the race.
class AICar final : public Component {
public:
    void RegisterMe() { StartRoutine(Register()); }

    bool isPlayer = false;

private:
    Routine Register();
};

}  // namespace kv
