#pragma once

namespace kv {

class Object;
struct VehicleSettings;

/// Builds a whole car on `car`: chassis, body, styling parts, lamps, camera mounts and its `VehicleManager`.
void BuildCar(Object& car, VehicleSettings& settings);

}  // namespace kv
