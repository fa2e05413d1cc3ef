#pragma once

namespace kv {

class Kivo_CarControllerV3;

/// Applies the values that are stored under the name of the car's object; the others stay. Either way, each axle
/// ends up with the camber and the suspension of its left wheel.
void LoadCustomization(Kivo_CarControllerV3& car);

}  // namespace kv
