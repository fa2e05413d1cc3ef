#pragma once

#include "engine/scene/component.h"

namespace kv {

/// Marks the place on a car from which `CamFollow`'s hood view looks.
class HoodCam final : public Component {};

}  // namespace kv
