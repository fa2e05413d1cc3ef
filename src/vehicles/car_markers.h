#pragma once

#include "engine/scene/component.h"

// Components without behaviour, which only mark objects of a car or a scene.

namespace kv {

// The four hubs.
class FL final : public Component {};
class FR final : public Component {};
class RL final : public Component {};
class RR final : public Component {};

class Kivo_Chassis final : public Component {};
class KivoWheelCamera final : public Component {};
class CarStyling final : public Component {};
class ShadowHelper final : public Component {};
class Respawner final : public Component {};
class GravityController final : public Component {};

}  // namespace kv
