#pragma once

#include <string>

#include "engine/scene/object.h"

namespace kv {
class Kivo_CarControllerV3;
}

/// The door to the vehicle physics.
namespace kv::Kivo {

/// Makes a root object of that name from a car's template, which must put the controller on the object itself.
/// `position` is that of the car's origin, which lies at the height of its hubs.
Kivo_CarControllerV3& SpawnKivo(std::string name, const Builder& carTemplate, Vec3 position, Quat rotation,
                                bool registerAsPlayer, bool controllable, bool engineRunning);

}  // namespace kv::Kivo
