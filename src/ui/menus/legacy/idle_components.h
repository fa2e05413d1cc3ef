#pragma once

#include "core/game_modes.h"
#include "engine/scene/component.h"

// Components that a scene may carry, and that do nothing.

namespace kv {

class GarageUI;
class PanelTween;

class Instructor final : public Component {};
class Multiplayer final : public Component {};
class NetworkManager final : public Component {};
class OptionalButton final : public Component {};

class MultiplayerGameModes final : public Component {
public:
    Ref<GarageUI> garageUI;
    Ref<PanelTween> Animation;
};

struct PopularMode {
    GameModes gameMode = GameModes::Time;
    int GameCount = 0;
};

}  // namespace kv
