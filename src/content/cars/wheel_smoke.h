#pragma once

namespace kv {

class Object;

/// The template of one wheel's tyre smoke, for the hub's `wheelsParticles`.
void BuildWheelSmoke(Object& smoke);

}  // namespace kv
